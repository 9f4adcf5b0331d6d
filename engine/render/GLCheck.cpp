// Reporting of GL errors found by GL_CHECK.
#include "engine/render/GLCheck.h"

#include <GLES2/gl2.h>

#include <cstdlib>
#include <cstring>

#include "engine/base/Log.h"

namespace tf {

bool isGLErrorFatal() {
#ifndef NDEBUG
    return true;
#else
    static const bool fatal = [] {
        const char* ci = std::getenv("CI");
        return ci != nullptr && std::strcmp(ci, "true") == 0;
    }();
    return fatal;
#endif
}

void reportGLError(unsigned int error, const char* call, const char* file, int line) {
    TF_LOGE("GL error 0x%04x at %s:%d in %s", error, file, line, call);
    if (isGLErrorFatal()) std::abort();
}

bool checkGLErrors(const char* call, const char* file, int line) {
    bool clean = true;
    // A lost context keeps reporting errors; stop after a few so this can never spin.
    for (int i = 0; i < 8; ++i) {
        GLenum error = glGetError();
        if (error == GL_NO_ERROR) break;
        clean = false;
        reportGLError(error, call, file, line);
    }
    return clean;
}

}  // namespace tf
