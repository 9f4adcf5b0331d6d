// The real-JNI backend on a JVM this test starts: every bridge call of the table with its exact class, method
// and signature, wrong signatures refused, strings converted both ways, and Java calling exported entries.
#include <gtest/gtest.h>

#include <jni.h>

#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "FakeTypedEntries.h"
#include "engine/base/Log.h"
#include "engine/jni/JniHelper.h"
#include "engine/jni/real/RealJniBackend.h"
#include "support/BridgeTable.h"

using namespace tf;

namespace {

JavaVM* s_vm = nullptr;

// One VM for the whole run: a process can start only one.
class JvmEnvironment : public ::testing::Environment {
  public:
    void SetUp() override {
        std::string classPath = std::string("-Djava.class.path=") + TF_JAVA_CLASSES;
        JavaVMOption options[2];
        options[0].optionString = const_cast<char*>(classPath.c_str());
        // Checked JNI aborts on misuse such as a call made with an exception pending.
        options[1].optionString = const_cast<char*>("-Xcheck:jni");
        JavaVMInitArgs args;
        args.version = JNI_VERSION_1_8;
        args.nOptions = 2;
        args.options = options;
        args.ignoreUnrecognized = JNI_FALSE;
        JNIEnv* env = nullptr;
        ASSERT_EQ(JNI_CreateJavaVM(&s_vm, reinterpret_cast<void**>(&env), &args), JNI_OK);
        for (const tftest::EntryPoint& entry : tftest::entryPoints()) {
            jclass cls = env->FindClass(entry.classPath);
            ASSERT_NE(cls, nullptr) << entry.classPath;
            JNINativeMethod method{const_cast<char*>(entry.name), const_cast<char*>(entry.signature),
                                   entry.fn};
            ASSERT_EQ(env->RegisterNatives(cls, &method, 1), 0) << entry.name;
            env->DeleteLocalRef(cls);
        }
    }
};

::testing::Environment* const s_jvm = ::testing::AddGlobalTestEnvironment(new JvmEnvironment);

class RealJniTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_NE(s_vm, nullptr);
        m_backend = std::make_shared<RealJniBackend>(s_vm);
        JniHelper::setBackend(m_backend);
        JniHelper::resetMissingLog();
        takeRecord();
    }
    void TearDown() override { JniHelper::setBackend(nullptr); }

    // The calls the Java test classes received since the last take.
    static std::string takeRecord() {
        return JniHelper::callStaticStringMethod("tftest/Recorder", "take", "()Ljava/lang/String;");
    }
    std::shared_ptr<RealJniBackend> m_backend;
};

TEST_F(RealJniTest, EveryBridgeMethodIsCalledOnTheJvmWithItsArguments) {
    std::vector<tftest::BridgeRow> rows = tftest::bridgeCalls();
    ASSERT_FALSE(rows.empty());
    for (const tftest::BridgeRow& row : rows) {
        SCOPED_TRACE(row.classPath + "." + row.method + " " + row.signature);
        JniSignature sig;
        ASSERT_TRUE(JniSignature::parse(row.signature, sig));
        std::vector<JniArg> args = tftest::sampleArgs(sig);
        EXPECT_EQ(tftest::describe(sig.result, tftest::callTyped(row, sig, args)),
                  tftest::describe(sig.result, tftest::bridgeAnswer(sig.result, row.method)));
        EXPECT_EQ(takeRecord(), tftest::expectedRecord(row, args) + "\n");
    }
}

TEST_F(RealJniTest, AWrongSignatureFailsOnTheJvmWithTheNeutralValue) {
    for (const tftest::BridgeRow& row : tftest::bridgeCalls()) {
        SCOPED_TRACE(row.classPath + "." + row.method + " " + row.signature);
        JniSignature sig;
        ASSERT_TRUE(JniSignature::parse(row.signature, sig));
        // The same method with one more int parameter in front does not exist.
        std::string wrong = "(I" + row.signature.substr(1);
        std::vector<JniArg> args = tftest::sampleArgs(sig);
        args.insert(args.begin(), JniArg(7));
        JniValue result;
        EXPECT_FALSE(JniHelper::callStatic(row.classPath, row.method, wrong, sig.result, args, result));
        EXPECT_FALSE(result.z);
        EXPECT_EQ(result.i, 0);
        EXPECT_EQ(result.j, 0);
        EXPECT_EQ(result.s, "");
    }
    EXPECT_EQ(takeRecord(), "");
}

TEST_F(RealJniTest, StringsNullsAndExceptions) {
    EXPECT_EQ(JniHelper::callStaticStringMethod(
                  "tftest/Extra", "echo", "(Ljava/lang/String;)Ljava/lang/String;", {tftest::sampleString()}),
              tftest::sampleString());
    EXPECT_EQ(JniHelper::callStaticStringMethod("tftest/Extra", "echo",
                                                "(Ljava/lang/String;)Ljava/lang/String;", {""}),
              "");
    EXPECT_EQ(JniHelper::callStaticStringMethod("tftest/Extra", "nullString", "()Ljava/lang/String;"), "");
    std::vector<std::string> lines;
    LogSink previous = setLogSink([&](LogLevel level, const std::string& line) {
        if (level >= LogLevel::Warn) lines.push_back(line);
    });
    EXPECT_EQ(JniHelper::callStaticIntMethod("tftest/Extra", "boom", "()I"), 0);
    EXPECT_EQ(JniHelper::callStaticIntMethod("tftest/NoSuchClass", "boom", "()I"), 0);
    setLogSink(previous);
    EXPECT_FALSE(lines.empty());
    // Both failures left no exception pending: the next call works.
    EXPECT_EQ(JniHelper::callStaticStringMethod("tftest/Extra", "nullString", "()Ljava/lang/String;"), "");
}

TEST_F(RealJniTest, CallsReleaseTheirStringReferences) {
    // This thread never returns to Java, so a local reference the backend forgot would keep the string
    // alive for good; once released, only Java's weak hold is left and a collection clears it.
    const std::string signature = "(Ljava/lang/String;)Ljava/lang/String;";
    EXPECT_EQ(
        JniHelper::callStaticStringMethod("tftest/Extra", "echoTracked", signature, {"kept only weakly"}),
        "kept only weakly");
    EXPECT_TRUE(JniHelper::callStaticBooleanMethod("tftest/Extra", "lastIsCollected", "()Z"));
}

TEST_F(RealJniTest, JavaCallsTheExportedEntryPointsWithTheirArguments) {
    tftest::takeEntryCalls();
    EXPECT_TRUE(JniHelper::callStaticVoidMethod("tftest/Extra", "fireReports", "()V"));
    std::vector<std::string> calls = tftest::takeEntryCalls();
    const std::vector<std::string> expected = {
        "onRewardedAdViewed",
        "onAppOpenAdsCompleted true 7",
        "onOpponentJoined Zo\xC3\xAB \xF0\x9D\x84\x9E|",
    };
    EXPECT_EQ(calls, expected);
}

TEST_F(RealJniTest, AnotherThreadIsAttachedAndCanCall) {
    std::string got;
    std::thread worker([&] {
        got = JniHelper::callStaticStringMethod("tftest/Extra", "echo",
                                                "(Ljava/lang/String;)Ljava/lang/String;", {"from a worker"});
    });
    worker.join();
    EXPECT_EQ(got, "from a worker");
}

}  // namespace
