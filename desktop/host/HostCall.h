// One call a Java stand-in received, as the tests read it back: the method and its arguments as text.
#pragma once

#include <string>
#include <vector>

#include "engine/base/Log.h"
#include "engine/jni/JniHelper.h"

namespace tf {

struct HostCall {
    std::string method;
    std::vector<std::string> args;
};

// The arguments as text: strings as they are, booleans "true"/"false", numbers in decimal.
inline HostCall makeHostCall(const std::string& method, const std::vector<JniArg>& args) {
    HostCall call;
    call.method = method;
    for (const JniArg& arg : args) {
        switch (arg.type) {
            case JniType::String:
                call.args.push_back(arg.s);
                break;
            case JniType::Boolean:
                call.args.push_back(arg.z ? "true" : "false");
                break;
            case JniType::Int:
                call.args.push_back(std::to_string(arg.i));
                break;
            default:
                call.args.push_back(formatString("%g", arg.d));
                break;
        }
    }
    return call;
}

}  // namespace tf
