// The game library's entry on a JVM this test starts, called with a real JNI environment as the phone's glue
// calls it once the library is loaded: each call leaves exactly one application object in the holder.
#include <gtest/gtest.h>

#include <jni.h>

#include "engine/platform/Application.h"
#include "engine/platform/LibraryEntry.h"
#include "frame/SceneRoutes.h"
#include "frame/TunefrostApplication.h"

namespace {

JNIEnv* startJvm() {
    static JavaVM* vm = nullptr;
    static JNIEnv* env = nullptr;
    if (vm) return env;
    JavaVMOption options[1];
    options[0].optionString = const_cast<char*>("-Xcheck:jni");
    JavaVMInitArgs args;
    args.version = JNI_VERSION_1_8;
    args.nOptions = 1;
    args.options = options;
    args.ignoreUnrecognized = JNI_FALSE;
    if (JNI_CreateJavaVM(&vm, reinterpret_cast<void**>(&env), &args) != JNI_OK) return nullptr;
    return env;
}

TEST(LibraryEntry, EachLoadLeavesOneApplicationObject) {
    struct Earlier : TunefrostApplication {
        explicit Earlier(bool* gone) : m_gone(gone) {}
        ~Earlier() override { *m_gone = true; }
        bool* m_gone;
    };
    JNIEnv* env = startJvm();
    ASSERT_NE(env, nullptr);
    bool firstGone = false;
    tf::Application::setInstance(new Earlier(&firstGone));
    tf_library_entry(env);
    EXPECT_TRUE(firstGone) << "the object held before is deleted once the new one is stored";
    tf::Application* first = tf::Application::getInstance();
    ASSERT_NE(dynamic_cast<TunefrostApplication*>(first), nullptr);
    EXPECT_TRUE(SceneRoutes::hasMakers()) << "the loading scene must be able to go on";

    // The library loaded again: the object the first load made goes the same way.
    bool secondGone = false;
    tf::Application::setInstance(new Earlier(&secondGone));
    tf_library_entry(env);
    EXPECT_TRUE(secondGone);
    EXPECT_NE(dynamic_cast<TunefrostApplication*>(tf::Application::getInstance()), nullptr);
    EXPECT_EQ(env->ExceptionCheck(), JNI_FALSE);
    tf::Application::setInstance(nullptr);
}

}  // namespace
