// The JNI call facility's front: signature checks, the missing-method log and the typed calls.
#include "engine/jni/JniHelper.h"

#include <mutex>
#include <set>
#include <tuple>

#include "engine/base/Log.h"

namespace tf {

namespace {

std::mutex s_mutex;
std::shared_ptr<JniBackend> s_backend;
std::set<std::tuple<std::string, std::string, std::string>> s_logged;

const char* typeName(JniType type) {
    switch (type) {
        case JniType::Void:
            return "void";
        case JniType::Boolean:
            return "boolean";
        case JniType::Int:
            return "int";
        case JniType::Long:
            return "long";
        case JniType::Float:
            return "float";
        case JniType::Double:
            return "double";
        case JniType::String:
            return "String";
    }
    return "?";
}

// Logs a failed call once per class, method and signature: a bridge called every frame must not flood the
// log.
void logOnce(const std::string& classPath, const std::string& method, const std::string& signature,
             const char* why) {
    {
        std::lock_guard<std::mutex> lock(s_mutex);
        if (!s_logged.emplace(classPath, method, signature).second) return;
    }
    TF_LOGW("jni: %s.%s %s: %s", classPath.c_str(), method.c_str(), signature.c_str(), why);
}

bool parseType(const std::string& text, size_t& pos, JniType& out, bool allowVoid) {
    if (pos >= text.size()) return false;
    char c = text[pos++];
    switch (c) {
        case 'V':
            out = JniType::Void;
            return allowVoid;
        case 'Z':
            out = JniType::Boolean;
            return true;
        case 'I':
            out = JniType::Int;
            return true;
        case 'J':
            out = JniType::Long;
            return true;
        case 'F':
            out = JniType::Float;
            return true;
        case 'D':
            out = JniType::Double;
            return true;
        case 'L': {
            static const std::string kString = "java/lang/String;";
            if (text.compare(pos, kString.size(), kString) != 0) return false;
            pos += kString.size();
            out = JniType::String;
            return true;
        }
        default:
            return false;
    }
}

}  // namespace

JniValue JniValue::ofBool(bool v) {
    JniValue r;
    r.type = JniType::Boolean;
    r.z = v;
    return r;
}

JniValue JniValue::ofInt(int32_t v) {
    JniValue r;
    r.type = JniType::Int;
    r.i = v;
    return r;
}

JniValue JniValue::ofLong(int64_t v) {
    JniValue r;
    r.type = JniType::Long;
    r.j = v;
    return r;
}

JniValue JniValue::ofFloat(float v) {
    JniValue r;
    r.type = JniType::Float;
    r.f = v;
    return r;
}

JniValue JniValue::ofDouble(double v) {
    JniValue r;
    r.type = JniType::Double;
    r.d = v;
    return r;
}

JniValue JniValue::ofString(std::string v) {
    JniValue r;
    r.type = JniType::String;
    r.s = std::move(v);
    return r;
}

bool JniSignature::parse(const std::string& text, JniSignature& out) {
    out = JniSignature();
    if (text.empty() || text[0] != '(') return false;
    size_t pos = 1;
    while (pos < text.size() && text[pos] != ')') {
        JniType type;
        if (!parseType(text, pos, type, false)) return false;
        out.params.push_back(type);
    }
    if (pos >= text.size()) return false;
    ++pos;  // ')'
    if (!parseType(text, pos, out.result, true)) return false;
    return pos == text.size();
}

void JniHelper::setBackend(std::shared_ptr<JniBackend> backend) {
    std::lock_guard<std::mutex> lock(s_mutex);
    s_backend = std::move(backend);
}

std::shared_ptr<JniBackend> JniHelper::getBackend() {
    std::lock_guard<std::mutex> lock(s_mutex);
    return s_backend;
}

void JniHelper::resetMissingLog() {
    std::lock_guard<std::mutex> lock(s_mutex);
    s_logged.clear();
}

bool JniHelper::callStatic(const std::string& classPath, const std::string& method,
                           const std::string& signature, JniType expected, const std::vector<JniArg>& args,
                           JniValue& result) {
    result = JniValue();
    result.type = expected;
    JniSignature parsed;
    if (!JniSignature::parse(signature, parsed)) {
        logOnce(classPath, method, signature, "malformed or unsupported signature");
        return false;
    }
    if (parsed.result != expected) {
        logOnce(classPath, method, signature,
                formatString("called for a %s result, the signature gives %s", typeName(expected),
                             typeName(parsed.result))
                    .c_str());
        return false;
    }
    bool argsMatch = parsed.params.size() == args.size();
    for (size_t k = 0; argsMatch && k < args.size(); ++k) argsMatch = parsed.params[k] == args[k].type;
    if (!argsMatch) {
        logOnce(classPath, method, signature, "the arguments do not match the signature");
        return false;
    }
    std::shared_ptr<JniBackend> backend = getBackend();
    if (!backend) {
        logOnce(classPath, method, signature, "no Java side: the call does nothing");
        return false;
    }
    JniValue out;
    if (!backend->callStatic(classPath, method, signature, parsed, args, out)) {
        logOnce(classPath, method, signature,
                formatString("missing or failed on the %s backend", backend->getName()).c_str());
        return false;
    }
    out.type = expected;
    result = std::move(out);
    return true;
}

bool JniHelper::callStaticVoidMethod(const std::string& classPath, const std::string& method,
                                     const std::string& signature, const std::vector<JniArg>& args) {
    JniValue value;
    return callStatic(classPath, method, signature, JniType::Void, args, value);
}

bool JniHelper::callStaticBooleanMethod(const std::string& classPath, const std::string& method,
                                        const std::string& signature, const std::vector<JniArg>& args) {
    JniValue value;
    return callStatic(classPath, method, signature, JniType::Boolean, args, value) && value.z;
}

int32_t JniHelper::callStaticIntMethod(const std::string& classPath, const std::string& method,
                                       const std::string& signature, const std::vector<JniArg>& args) {
    JniValue value;
    return callStatic(classPath, method, signature, JniType::Int, args, value) ? value.i : 0;
}

int64_t JniHelper::callStaticLongMethod(const std::string& classPath, const std::string& method,
                                        const std::string& signature, const std::vector<JniArg>& args) {
    JniValue value;
    return callStatic(classPath, method, signature, JniType::Long, args, value) ? value.j : 0;
}

float JniHelper::callStaticFloatMethod(const std::string& classPath, const std::string& method,
                                       const std::string& signature, const std::vector<JniArg>& args) {
    JniValue value;
    return callStatic(classPath, method, signature, JniType::Float, args, value) ? value.f : 0.0f;
}

double JniHelper::callStaticDoubleMethod(const std::string& classPath, const std::string& method,
                                         const std::string& signature, const std::vector<JniArg>& args) {
    JniValue value;
    return callStatic(classPath, method, signature, JniType::Double, args, value) ? value.d : 0.0;
}

std::string JniHelper::callStaticStringMethod(const std::string& classPath, const std::string& method,
                                              const std::string& signature, const std::vector<JniArg>& args) {
    JniValue value;
    return callStatic(classPath, method, signature, JniType::String, args, value) ? value.s : std::string();
}

std::string JniHelper::jstringToString(void* env, jstring str) {
    if (!str) return std::string();
    std::shared_ptr<JniBackend> backend = getBackend();
    if (!backend) return std::string();
    return backend->readString(env, static_cast<void*>(str));
}

std::u16string utf8ToUtf16(const std::string& text) {
    std::u16string out;
    out.reserve(text.size());
    const auto* p = reinterpret_cast<const unsigned char*>(text.data());
    const size_t n = text.size();
    size_t k = 0;
    while (k < n) {
        unsigned char c = p[k];
        uint32_t cp = 0;
        size_t len = 0;
        if (c < 0x80) {
            cp = c;
            len = 1;
        } else if ((c & 0xE0) == 0xC0) {
            cp = c & 0x1F;
            len = 2;
        } else if ((c & 0xF0) == 0xE0) {
            cp = c & 0x0F;
            len = 3;
        } else if ((c & 0xF8) == 0xF0) {
            cp = c & 0x07;
            len = 4;
        }
        bool ok = len > 0 && k + len <= n;
        for (size_t m = 1; ok && m < len; ++m) {
            if ((p[k + m] & 0xC0) != 0x80) ok = false;
            cp = (cp << 6) | (p[k + m] & 0x3F);
        }
        // Overlong forms, surrogates and values past U+10FFFF are not characters.
        static const uint32_t kMin[] = {0, 0, 0x80, 0x800, 0x10000};
        if (ok && (cp < kMin[len] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF))) ok = false;
        if (!ok) {
            out.push_back(u'\uFFFD');
            ++k;
            continue;
        }
        if (cp >= 0x10000) {
            cp -= 0x10000;
            out.push_back(static_cast<char16_t>(0xD800 + (cp >> 10)));
            out.push_back(static_cast<char16_t>(0xDC00 + (cp & 0x3FF)));
        } else {
            out.push_back(static_cast<char16_t>(cp));
        }
        k += len;
    }
    return out;
}

std::string utf16ToUtf8(const std::u16string& text) {
    std::string out;
    out.reserve(text.size());
    for (size_t k = 0; k < text.size(); ++k) {
        uint32_t cp = text[k];
        if (cp >= 0xD800 && cp <= 0xDBFF && k + 1 < text.size() && text[k + 1] >= 0xDC00 &&
            text[k + 1] <= 0xDFFF) {
            cp = 0x10000 + ((cp - 0xD800) << 10) + (text[k + 1] - 0xDC00);
            ++k;
        } else if (cp >= 0xD800 && cp <= 0xDFFF) {
            cp = 0xFFFD;  // a lone surrogate
        }
        if (cp < 0x80) {
            out.push_back(static_cast<char>(cp));
        } else if (cp < 0x800) {
            out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
            out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
        } else if (cp < 0x10000) {
            out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
            out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
        } else {
            out.push_back(static_cast<char>(0xF0 | (cp >> 18)));
            out.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
        }
    }
    return out;
}

}  // namespace tf
