// The JNI call facility: static Java methods found by class path, name and JNI signature, called through
// the installed backend (real JNI on a phone, a registry of host methods on the desktop).
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/jni/JniTypes.h"

namespace tf {

enum class JniType { Void, Boolean, Int, Long, Float, Double, String };

// One argument of a call; the kinds a bridge passes: String (UTF-8), I, Z and D.
struct JniArg {
    JniArg(const char* value) : type(JniType::String), s(value ? value : "") {}
    JniArg(const std::string& value) : type(JniType::String), s(value) {}
    JniArg(int value) : type(JniType::Int), i(value) {}
    JniArg(bool value) : type(JniType::Boolean), z(value) {}
    JniArg(double value) : type(JniType::Double), d(value) {}

    JniType type;
    std::string s;
    int32_t i = 0;
    bool z = false;
    double d = 0.0;
};

// A call's result; the member of the signature's return type is the one that counts.
struct JniValue {
    JniType type = JniType::Void;
    bool z = false;
    int32_t i = 0;
    int64_t j = 0;
    float f = 0.0f;
    double d = 0.0;
    std::string s;

    static JniValue none() { return JniValue(); }
    static JniValue ofBool(bool v);
    static JniValue ofInt(int32_t v);
    static JniValue ofLong(int64_t v);
    static JniValue ofFloat(float v);
    static JniValue ofDouble(double v);
    static JniValue ofString(std::string v);
};

// A parsed method signature such as "(Ljava/lang/String;ID)V".
struct JniSignature {
    std::vector<JniType> params;
    JniType result = JniType::Void;
    // False for malformed text or a type the facility does not pass (arrays, objects other than String).
    static bool parse(const std::string& text, JniSignature& out);
};

class JniBackend {
  public:
    virtual ~JniBackend() = default;
    virtual const char* getName() const = 0;
    // Calls the static method; false when its class or method cannot be found or the call failed.
    // The arguments already match the parsed signature.
    virtual bool callStatic(const std::string& classPath, const std::string& method,
                            const std::string& signature, const JniSignature& parsed,
                            const std::vector<JniArg>& args, JniValue& result) = 0;
    // Copies a string handed to an exported entry point; null reads as "".
    virtual std::string readString(void* env, void* str) = 0;
};

class JniHelper {
  public:
    // Installs the backend every call goes through; null leaves every method missing.
    static void setBackend(std::shared_ptr<JniBackend> backend);
    static std::shared_ptr<JniBackend> getBackend();

    // The general call: false when the method is missing (logged once per class, method and signature),
    // when the arguments or the expected result do not match the signature, or when the call failed.
    static bool callStatic(const std::string& classPath, const std::string& method,
                           const std::string& signature, JniType expected, const std::vector<JniArg>& args,
                           JniValue& result);

    // The typed calls give false, 0, 0.0 or "" when the method is missing; a Java null string gives "".
    static bool callStaticVoidMethod(const std::string& classPath, const std::string& method,
                                     const std::string& signature, const std::vector<JniArg>& args = {});
    static bool callStaticBooleanMethod(const std::string& classPath, const std::string& method,
                                        const std::string& signature, const std::vector<JniArg>& args = {});
    static int32_t callStaticIntMethod(const std::string& classPath, const std::string& method,
                                       const std::string& signature, const std::vector<JniArg>& args = {});
    static int64_t callStaticLongMethod(const std::string& classPath, const std::string& method,
                                        const std::string& signature, const std::vector<JniArg>& args = {});
    static float callStaticFloatMethod(const std::string& classPath, const std::string& method,
                                       const std::string& signature, const std::vector<JniArg>& args = {});
    static double callStaticDoubleMethod(const std::string& classPath, const std::string& method,
                                         const std::string& signature, const std::vector<JniArg>& args = {});
    static std::string callStaticStringMethod(const std::string& classPath, const std::string& method,
                                              const std::string& signature,
                                              const std::vector<JniArg>& args = {});

    // A Java string passed to an exported entry point, copied to UTF-8 at once; null gives "". The env is
    // taken untyped so entry points built with jni.h and with the engine's own declarations share this.
    static std::string jstringToString(void* env, jstring str);

    // Forgets which missing methods were already logged (tests).
    static void resetMissingLog();
};

// UTF-8 <-> UTF-16 for Java strings; malformed UTF-8 becomes U+FFFD rather than being passed on.
std::u16string utf8ToUtf16(const std::string& text);
std::string utf16ToUtf8(const std::u16string& text);

}  // namespace tf
