// Reports from the host's Java stand-ins back to the game, made the way Java makes them: by calling the
// game's exported entry points (Java_cn_quillbay_toolkit_<class>_<method>) with a JNI env and class first.
#pragma once

#include <string>
#include <vector>

#include "engine/jni/JniHelper.h"

namespace tf {

class HostReports {
  public:
    struct Entry {
        const char* classPath;
        const char* method;
        const char* signature;
        void* fn;  // null when the program exports no such entry point
    };

    // Every report the Java side can make, with the game's entry point when the program has one.
    static std::vector<Entry> entries();
    // Calls the entry point with the arguments (which must match its signature); false, logged once per
    // report, when the program exports no such entry point or the arguments do not fit.
    static bool send(const std::string& classPath, const std::string& method,
                     const std::vector<JniArg>& args = {});
};

}  // namespace tf
