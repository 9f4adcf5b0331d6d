// The game's multiplayer exports registered as the Java service class's native methods and called from
// Java with real strings (and null ones): each copies its strings, leaves no exception and no Java
// reference behind, and only queues making sure the bridge exists.
#include <gtest/gtest.h>

#include <jni.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "battle/MultiplayerServicePlatform.h"
#include "engine/jni/JniHelper.h"
#include "engine/jni/real/RealJniBackend.h"
#include "engine/platform/GameThreadQueue.h"

namespace {

const char* const kService = "cn/quillbay/toolkit/MultiplayerGameService";

struct Native {
    const char* name;
    const char* signature;
    void* fn;
};

const Native kNatives[] = {
    {"onGameServiceConnected", "(Z)V",
     reinterpret_cast<void*>(&Java_cn_quillbay_toolkit_MultiplayerGameService_onGameServiceConnected)},
    {"onRoomCreationFinished", "(Z)V",
     reinterpret_cast<void*>(&Java_cn_quillbay_toolkit_MultiplayerGameService_onRoomCreationFinished)},
    {"onRoomLeaveFinished", "(Z)V",
     reinterpret_cast<void*>(&Java_cn_quillbay_toolkit_MultiplayerGameService_onRoomLeaveFinished)},
    {"onOpponentJoined", "(Ljava/lang/String;Ljava/lang/String;)V",
     reinterpret_cast<void*>(&Java_cn_quillbay_toolkit_MultiplayerGameService_onOpponentJoined)},
    {"onGameStarted", "(I)V",
     reinterpret_cast<void*>(&Java_cn_quillbay_toolkit_MultiplayerGameService_onGameStarted)},
    {"onOpponentLeft", "()V",
     reinterpret_cast<void*>(&Java_cn_quillbay_toolkit_MultiplayerGameService_onOpponentLeft)},
    {"onMyLeft", "()V", reinterpret_cast<void*>(&Java_cn_quillbay_toolkit_MultiplayerGameService_onMyLeft)},
    {"onGameMessageReceived", "(Ljava/lang/String;)V",
     reinterpret_cast<void*>(&Java_cn_quillbay_toolkit_MultiplayerGameService_onGameMessageReceived)},
    {"onBattleLeaderboardSynced", "(Ljava/lang/String;)V",
     reinterpret_cast<void*>(&Java_cn_quillbay_toolkit_MultiplayerGameService_onBattleLeaderboardSynced)},
};

JavaVM* s_vm = nullptr;
JNIEnv* s_env = nullptr;

class JvmEnvironment : public ::testing::Environment {
  public:
    void SetUp() override {
        std::string classPath = std::string("-Djava.class.path=") + TF_JAVA_CLASSES;
        JavaVMOption options[2];
        options[0].optionString = const_cast<char*>(classPath.c_str());
        options[1].optionString = const_cast<char*>("-Xcheck:jni");
        JavaVMInitArgs args;
        args.version = JNI_VERSION_1_8;
        args.nOptions = 2;
        args.options = options;
        args.ignoreUnrecognized = JNI_FALSE;
        ASSERT_EQ(JNI_CreateJavaVM(&s_vm, reinterpret_cast<void**>(&s_env), &args), JNI_OK);
        jclass cls = s_env->FindClass(kService);
        ASSERT_NE(cls, nullptr);
        for (const Native& native : kNatives) {
            JNINativeMethod method{const_cast<char*>(native.name), const_cast<char*>(native.signature),
                                   native.fn};
            ASSERT_EQ(s_env->RegisterNatives(cls, &method, 1), 0) << native.name;
        }
        s_env->DeleteLocalRef(cls);
    }
};

::testing::Environment* const s_jvm = ::testing::AddGlobalTestEnvironment(new JvmEnvironment);

TEST(MultiplayerJni, JavaCallsEveryReportAndOnlyTheBridgeIsMade) {
    ASSERT_NE(s_env, nullptr);
    tf::JniHelper::setBackend(std::make_shared<tf::RealJniBackend>(s_vm));
    tf::GameThreadQueue::getInstance()->clear();
    MultiplayerServicePlatform::destroyInstance();

    JNIEnv* env = s_env;
    ASSERT_EQ(env->PushLocalFrame(32), 0);
    jclass cls = env->FindClass(kService);
    ASSERT_NE(cls, nullptr);
    jstring name = env->NewStringUTF("Zo\xC3\xAB");
    jstring json = env->NewStringUTF("{\"type\":1,\"value\":\"57\"}");
    jstring board = env->NewStringUTF("battle_board");
    struct Call {
        const char* name;
        const char* signature;
        std::function<void(jmethodID)> call;
    };
    const std::vector<Call> calls = {
        {"onGameServiceConnected", "(Z)V", [&](jmethodID m) { env->CallStaticVoidMethod(cls, m, JNI_TRUE); }},
        {"onRoomCreationFinished", "(Z)V",
         [&](jmethodID m) { env->CallStaticVoidMethod(cls, m, JNI_FALSE); }},
        {"onRoomLeaveFinished", "(Z)V", [&](jmethodID m) { env->CallStaticVoidMethod(cls, m, JNI_TRUE); }},
        {"onOpponentJoined", "(Ljava/lang/String;Ljava/lang/String;)V",
         [&](jmethodID m) { env->CallStaticVoidMethod(cls, m, name, static_cast<jstring>(nullptr)); }},
        {"onGameStarted", "(I)V",
         [&](jmethodID m) { env->CallStaticVoidMethod(cls, m, static_cast<jint>(12)); }},
        {"onOpponentLeft", "()V", [&](jmethodID m) { env->CallStaticVoidMethod(cls, m); }},
        {"onMyLeft", "()V", [&](jmethodID m) { env->CallStaticVoidMethod(cls, m); }},
        {"onGameMessageReceived", "(Ljava/lang/String;)V",
         [&](jmethodID m) { env->CallStaticVoidMethod(cls, m, json); }},
        {"onGameMessageReceived", "(Ljava/lang/String;)V",
         [&](jmethodID m) { env->CallStaticVoidMethod(cls, m, static_cast<jstring>(nullptr)); }},
        {"onBattleLeaderboardSynced", "(Ljava/lang/String;)V",
         [&](jmethodID m) { env->CallStaticVoidMethod(cls, m, board); }},
    };
    for (const Call& call : calls) {
        SCOPED_TRACE(call.name);
        jmethodID method = env->GetStaticMethodID(cls, call.name, call.signature);
        ASSERT_NE(method, nullptr);
        call.call(method);
        EXPECT_EQ(env->ExceptionCheck(), JNI_FALSE);
    }
    env->PopLocalFrame(nullptr);

    EXPECT_FALSE(MultiplayerServicePlatform::hasInstance()) << "nothing ran on the Java thread";
    EXPECT_EQ(tf::GameThreadQueue::getInstance()->drain(), calls.size());
    ASSERT_TRUE(MultiplayerServicePlatform::hasInstance());
    MultiplayerServicePlatform* bridge = MultiplayerServicePlatform::getInstance();
    EXPECT_EQ(bridge->getOpponentName(), "") << "a report of a joined opponent is not acted on";
    EXPECT_FALSE(bridge->getIsOpponentInRoom());
    MultiplayerServicePlatform::destroyInstance();
    tf::JniHelper::setBackend(nullptr);
}

}  // namespace
