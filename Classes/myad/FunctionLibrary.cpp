// Device functions bridge: each operation is one static Java call, except the tall-screen test.
#include "myad/FunctionLibrary.h"

#include "engine/core/Director.h"
#include "engine/jni/JniHelper.h"
#include "engine/platform/GLView.h"

using tf::JniHelper;

namespace {
// Forwards device requests to static methods of the Java class named in m_javaClassName, and hands
// back their text or yes/no answers unchanged. Each call pairs a Java method name with a JNI
// descriptor that must match the Java declaration, and the two descriptors kept here serve the
// common one-string shapes. The tall-screen test stays in C++ and reads the engine's window size
// instead.
const char* const kOneString = "(Ljava/lang/String;)V";
const char* const kGivesString = "()Ljava/lang/String;";
}  // namespace

FunctionLibrary::FunctionLibrary() = default;

FunctionLibrary* FunctionLibrary::getInstance() {
    // Built on the first call and kept until the program exits; callers get a pointer they do not
    // own.
    static FunctionLibrary instance;
    return &instance;
}

void FunctionLibrary::doRate() { JniHelper::callStaticVoidMethod(m_javaClassName, "doRate", "()V"); }

void FunctionLibrary::doShake(int strength) {
    JniHelper::callStaticVoidMethod(m_javaClassName, "doShake", "(I)V", {strength});
}

void FunctionLibrary::doSendEmail() {
    JniHelper::callStaticVoidMethod(m_javaClassName, "doSendEmail", "()V");
}

void FunctionLibrary::doAlert(const std::string& text) {
    // The Java method is called alert, without the prefix used on the C++ side.
    JniHelper::callStaticVoidMethod(m_javaClassName, "alert", kOneString, {text});
}

void FunctionLibrary::openWebUrl(const std::string& url) {
    JniHelper::callStaticVoidMethod(m_javaClassName, "openWebUrl", kOneString, {url});
}

std::string FunctionLibrary::getVersionName() {
    return JniHelper::callStaticStringMethod(m_javaClassName, "getCurVersionName", kGivesString);
}

std::string FunctionLibrary::getReleaseVersion() {
    return JniHelper::callStaticStringMethod(m_javaClassName, "GetReleaseVersion", kGivesString);
}

std::string FunctionLibrary::getCurrentCountry() {
    return JniHelper::callStaticStringMethod(m_javaClassName, "getCurrentCountry", kGivesString);
}

bool FunctionLibrary::copyToPhoto(const std::string& path, const std::string& name) {
    // The final Z in the descriptor is JNI's boolean, which matches the boolean call used here.
    return JniHelper::callStaticBooleanMethod(m_javaClassName, "copyToPhoto",
                                              "(Ljava/lang/String;Ljava/lang/String;)Z", {path, name});
}

void FunctionLibrary::doShareImage(const std::string& first, const std::string& second,
                                   const std::string& third) {
    JniHelper::callStaticVoidMethod(m_javaClassName, "doShareImage",
                                    "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)V",
                                    {first, second, third});
}

void FunctionLibrary::doOpenStoreUrl(const std::string& appId) {
    JniHelper::callStaticVoidMethod(m_javaClassName, "doOpenStoreUrl", kOneString, {appId});
}

bool FunctionLibrary::isNetworkConnected() {
    return JniHelper::callStaticBooleanMethod(m_javaClassName, "isNetworkConnected", "()Z");
}

bool FunctionLibrary::getIsADMOBScreenOut() {
    return JniHelper::callStaticBooleanMethod(m_javaClassName, "getIsADMOBScreenOut", "()Z");
}

bool FunctionLibrary::isDeviceIPhoneX() const {
    tf::GLView* view = tf::Director::getInstance()->getOpenGLView();
    // Without a window the screen counts as not tall.
    if (!view) return false;
    const tf::Size& frame = view->getFrameSize();
    // Keeps a zero width out of the division below.
    if (frame.width <= 0.0f) return false;
    // 1080 x 2160 gives exactly 2.0 and counts as tall, while 1080 x 1920 gives about 1.78 and
    // does not. A wide window such as 2160 x 1080 gives 0.5, so the test suits portrait only.
    return frame.height / frame.width >= 2.0f;
}
