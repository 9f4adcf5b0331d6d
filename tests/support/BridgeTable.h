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

}  // namespace tftest
