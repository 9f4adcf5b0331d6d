// GL_CHECK: runs one GL call and reports any GL error with the file, line and call text.
#pragma once

namespace tf {

// Logs the error; aborts in debug builds and in CI runs (CI=true), where a GL error must fail loudly.
void reportGLError(unsigned int error, const char* call, const char* file, int line);
// Pulls every pending GL error and reports it; gives true when there was none.
bool checkGLErrors(const char* call, const char* file, int line);
// True when a GL error is fatal in this process (debug build, or CI=true in the environment).
bool isGLErrorFatal();

}  // namespace tf

#define GL_CHECK(call)                                  \
    do {                                                \
        call;                                           \
        ::tf::checkGLErrors(#call, __FILE__, __LINE__); \
    } while (0)
