// Writes test Java classes for every bridge method of the table: each records its call with its arguments
// and gives a fixed answer of its return type; native lines become native method declarations.
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace {

struct Method {
    std::string name;
    std::vector<std::string> params;  // Java type names
    std::string result;
    bool native = false;
};

std::string javaType(const std::string& sig, size_t& pos) {
    char c = sig[pos++];
    switch (c) {
        case 'V':
            return "void";
        case 'Z':
            return "boolean";
        case 'I':
            return "int";
        case 'J':
            return "long";
        case 'F':
            return "float";
        case 'D':
            return "double";
        case 'L': {
            size_t end = sig.find(';', pos);
            std::string cls = sig.substr(pos, end - pos);
            pos = end + 1;
            for (char& ch : cls)
                if (ch == '/') ch = '.';
            return cls;
        }
    }
    return "";
}

std::string answer(const Method& m) {
    if (m.result == "boolean") return "true";
    if (m.result == "int") return "42";
    if (m.result == "long") return "5000000000L";
    if (m.result == "float") return "1.5f";
    if (m.result == "double") return "2.75";
    return "\"ret:" + m.name + "\"";
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s TABLE OUTDIR\n", argv[0]);
        return 2;
    }
    std::ifstream in(argv[1]);
    if (!in) {
        std::fprintf(stderr, "cannot read %s\n", argv[1]);
        return 1;
    }
    std::map<std::string, std::vector<Method>> classes;
    std::string line;
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == '#') continue;
        std::istringstream words(line);
        std::string first, cls, name, sig;
        words >> first;
        Method m;
        if (first == "native") {
            m.native = true;
            words >> cls;
        } else {
            cls = first;
        }
        words >> name >> sig;
        m.name = name;
        size_t pos = 1;
        while (pos < sig.size() && sig[pos] != ')') m.params.push_back(javaType(sig, pos));
        ++pos;
        m.result = javaType(sig, pos);
        classes[cls].push_back(m);
    }
    const std::string out = argv[2];
    std::ofstream sources(out + "/sources.txt");
    for (const auto& entry : classes) {
        const std::string& path = entry.first;
        size_t slash = path.rfind('/');
        std::string pkg = path.substr(0, slash);
        std::string shortName = path.substr(slash + 1);
        for (char& ch : pkg)
            if (ch == '/') ch = '.';
        std::string dir = out + "/" + path.substr(0, slash);
        std::string mk = "mkdir -p '" + dir + "'";
        if (std::system(mk.c_str()) != 0) return 1;
        std::string file = out + "/" + path + ".java";
        std::ofstream java(file);
        java << "// Generated test stand-in for the bridge class " << path << ".\n";
        java << "package " << pkg << ";\n\npublic class " << shortName << " {\n";
        for (const Method& m : entry.second) {
            java << "    public static " << (m.native ? "native " : "") << m.result << " " << m.name << "(";
            for (size_t k = 0; k < m.params.size(); ++k) java << (k ? ", " : "") << m.params[k] << " a" << k;
            if (m.native) {
                java << ");\n";
                continue;
            }
            java << ") {\n        tftest.Recorder.add(\"" << shortName << "." << m.name << "(\"";
            for (size_t k = 0; k < m.params.size(); ++k) java << (k ? " + \",\" + " : " + ") << "a" << k;
            java << " + \")\");\n";
            if (m.result != "void") java << "        return " << answer(m) << ";\n";
            java << "    }\n";
        }
        java << "}\n";
        sources << file << "\n";
    }
    return 0;
}
