// Reads the table of bridge methods (class path, method, signature) shared by the JNI and host tests, and
// makes the sample arguments and the answers the test Java classes give.
#pragma once

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/jni/JniHelper.h"

namespace tftest {

struct BridgeRow {
    std::string classPath;
    std::string method;
    std::string signature;
    bool native = false;
};

inline std::vector<BridgeRow> readBridgeTable(const std::string& path) {
    std::vector<BridgeRow> rows;
    std::ifstream in(path);
    std::string line;
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == '#') continue;
        std::istringstream words(line);
        BridgeRow row;
        std::string first;
        words >> first;
        if (first == "native") {
            row.native = true;
            words >> row.classPath;
        } else {
            row.classPath = first;
        }
        words >> row.method >> row.signature;
        if (!row.signature.empty()) rows.push_back(row);
    }
    return rows;
}

inline std::vector<BridgeRow> bridgeCalls() {
    std::vector<BridgeRow> out;
    for (const BridgeRow& row : readBridgeTable(TF_FIXTURES_DIR "/jni/bridge_methods.txt"))
        if (!row.native) out.push_back(row);
    return out;
}

// A string with two-byte, three-byte and four-byte characters, to prove the conversions both ways.
inline const char* sampleString() { return "h\xC3\xA9llo \xE2\x9C\x93 \xF0\x9D\x84\x9E"; }

// Sample arguments for a signature: String, 7, true, 0.5 in the order the signature names them.
inline std::vector<tf::JniArg> sampleArgs(const tf::JniSignature& sig) {
    std::vector<tf::JniArg> args;
    for (tf::JniType type : sig.params) {
        switch (type) {
            case tf::JniType::String:
                args.emplace_back(sampleString());
                break;
            case tf::JniType::Int:
                args.emplace_back(7);
                break;
            case tf::JniType::Boolean:
                args.emplace_back(true);
                break;
            default:
                args.emplace_back(0.5);
                break;
        }
    }
    return args;
}

// How the Java side prints those arguments: "FunctionLibrary.copyToPhoto(a,b)".
inline std::string expectedRecord(const BridgeRow& row, const std::vector<tf::JniArg>& args) {
    std::string shortName = row.classPath.substr(row.classPath.rfind('/') + 1);
    std::string out = shortName + "." + row.method + "(";
    for (size_t k = 0; k < args.size(); ++k) {
        if (k) out += ",";
        switch (args[k].type) {
            case tf::JniType::String:
                out += args[k].s;
                break;
            case tf::JniType::Int:
                out += std::to_string(args[k].i);
                break;
            case tf::JniType::Boolean:
                out += args[k].z ? "true" : "false";
                break;
            default:
                out += "0.5";
                break;
        }
    }
    return out + ")";
}

// The answer a bridge method gives in the tests: the generated Java classes return these, and the registry
// test's host methods too. For a void method, z marks that the call was made.
inline tf::JniValue bridgeAnswer(tf::JniType type, const std::string& method) {
    switch (type) {
        case tf::JniType::Void: {
            tf::JniValue done;
            done.z = true;
            return done;
        }
        case tf::JniType::Boolean:
            return tf::JniValue::ofBool(true);
        case tf::JniType::Int:
            return tf::JniValue::ofInt(42);
        case tf::JniType::Long:
            return tf::JniValue::ofLong(5000000000LL);
        case tf::JniType::Float:
            return tf::JniValue::ofFloat(1.5f);
        case tf::JniType::Double:
            return tf::JniValue::ofDouble(2.75);
        case tf::JniType::String:
            return tf::JniValue::ofString("ret:" + method);
    }
    return tf::JniValue();
}

// Calls the bridge method through the typed call of its signature's result, as the game's bridges do.
inline tf::JniValue callTyped(const BridgeRow& row, const tf::JniSignature& sig,
                              const std::vector<tf::JniArg>& args) {
    using tf::JniHelper;
    const std::string& c = row.classPath;
    const std::string& m = row.method;
    const std::string& s = row.signature;
    tf::JniValue out;
    out.type = sig.result;
    switch (sig.result) {
        case tf::JniType::Void:
            out.z = JniHelper::callStaticVoidMethod(c, m, s, args);
            break;
        case tf::JniType::Boolean:
            out.z = JniHelper::callStaticBooleanMethod(c, m, s, args);
            break;
        case tf::JniType::Int:
            out.i = JniHelper::callStaticIntMethod(c, m, s, args);
            break;
        case tf::JniType::Long:
            out.j = JniHelper::callStaticLongMethod(c, m, s, args);
            break;
        case tf::JniType::Float:
            out.f = JniHelper::callStaticFloatMethod(c, m, s, args);
            break;
        case tf::JniType::Double:
            out.d = JniHelper::callStaticDoubleMethod(c, m, s, args);
            break;
        case tf::JniType::String:
            out.s = JniHelper::callStaticStringMethod(c, m, s, args);
            break;
    }
    return out;
}

// The member of the value that its type uses, as text, for comparing answers.
inline std::string describe(tf::JniType type, const tf::JniValue& v) {
    switch (type) {
        case tf::JniType::Void:
            return v.z ? "called" : "not called";
        case tf::JniType::Boolean:
            return v.z ? "true" : "false";
        case tf::JniType::Int:
            return std::to_string(v.i);
        case tf::JniType::Long:
            return std::to_string(v.j);
        case tf::JniType::Float:
            return std::to_string(v.f);
        case tf::JniType::Double:
            return std::to_string(v.d);
        case tf::JniType::String:
            return "\"" + v.s + "\"";
    }
    return "?";
}

}  // namespace tftest
