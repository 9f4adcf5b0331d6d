// The JNI call facility on the desktop registry: every bridge method by its exact key, neutral answers and a
// single log line for missing methods, signature checks and the string conversions.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/base/Log.h"
#include "engine/jni/JniHelper.h"
#include "engine/jni/JniRegistry.h"
#include "support/BridgeTable.h"

using namespace tf;

namespace {

// Captures warnings for the length of a test.
class LogCapture {
  public:
    LogCapture() {
        m_previous = setLogSink([this](LogLevel level, const std::string& line) {
            if (level >= LogLevel::Warn) lines.push_back(line);
        });
    }
    ~LogCapture() { setLogSink(m_previous); }
    std::vector<std::string> lines;

  private:
    LogSink m_previous;
};

class JniRegistryTest : public ::testing::Test {
  protected:
    void SetUp() override {
        m_registry = std::make_shared<JniRegistry>();
        JniHelper::setBackend(m_registry);
        JniHelper::resetMissingLog();
    }
    void TearDown() override { JniHelper::setBackend(nullptr); }
    std::shared_ptr<JniRegistry> m_registry;
};

TEST_F(JniRegistryTest, EveryBridgeMethodIsReachedByItsExactKeyWithItsArguments) {
    std::vector<tftest::BridgeRow> rows = tftest::bridgeCalls();
    ASSERT_FALSE(rows.empty());
    for (const tftest::BridgeRow& row : rows) {
        SCOPED_TRACE(row.classPath + "." + row.method + " " + row.signature);
        JniSignature sig;
        ASSERT_TRUE(JniSignature::parse(row.signature, sig));
        std::vector<JniArg> args = tftest::sampleArgs(sig);
        std::vector<JniArg> received;
        int calls = 0;
        ASSERT_TRUE(
            m_registry->add(row.classPath, row.method, row.signature, [&](const std::vector<JniArg>& a) {
                received = a;
                ++calls;
                return tftest::bridgeAnswer(sig.result, row.method);
            }));
        EXPECT_EQ(tftest::describe(sig.result, tftest::callTyped(row, sig, args)),
                  tftest::describe(sig.result, tftest::bridgeAnswer(sig.result, row.method)));
        EXPECT_EQ(calls, 1);
        EXPECT_EQ(tftest::expectedRecord(row, received), tftest::expectedRecord(row, args));
        m_registry->clear();
    }
}

TEST_F(JniRegistryTest, AMissingMethodGivesTheNeutralValueAndOneLogLine) {
    const std::string cls = "cn/quillbay/toolkit/Nowhere";
    LogCapture log;
    for (int round = 0; round < 3; ++round) {
        EXPECT_FALSE(JniHelper::callStaticVoidMethod(cls, "v", "()V"));
        EXPECT_FALSE(JniHelper::callStaticBooleanMethod(cls, "z", "()Z"));
        EXPECT_EQ(JniHelper::callStaticIntMethod(cls, "i", "()I"), 0);
        EXPECT_EQ(JniHelper::callStaticLongMethod(cls, "j", "()J"), 0);
        EXPECT_EQ(JniHelper::callStaticFloatMethod(cls, "f", "()F"), 0.0f);
        EXPECT_EQ(JniHelper::callStaticDoubleMethod(cls, "d", "()D"), 0.0);
        EXPECT_EQ(
            JniHelper::callStaticStringMethod(cls, "s", "(Ljava/lang/String;)Ljava/lang/String;", {"x"}), "");
    }
    ASSERT_EQ(log.lines.size(), 7u);
    EXPECT_NE(log.lines[0].find("cn/quillbay/toolkit/Nowhere.v ()V"), std::string::npos) << log.lines[0];
}

TEST_F(JniRegistryTest, OnlyTheExactSignatureMatches) {
    const std::string cls = "cn/quillbay/toolkit/GameServiceLibrary";
    int calls = 0;
    m_registry->add(cls, "submitScore", "(Ljava/lang/String;I)V", [&](const std::vector<JniArg>&) {
        ++calls;
        return JniValue::none();
    });
    LogCapture log;
    struct Case {
        const char* method;
        const char* signature;
        JniType result;
        std::vector<JniArg> args;
    };
    const std::vector<Case> cases = {
        {"submitScore", "(Ljava/lang/String;J)V", JniType::Void, {}},               // other parameter type
        {"submitScore", "(Ljava/lang/String;I)Z", JniType::Boolean, {"board", 5}},  // other result type
        {"submitscore", "(Ljava/lang/String;I)V", JniType::Void, {"board", 5}},     // other method name
    };
    for (const Case& c : cases) {
        JniValue result;
        EXPECT_FALSE(JniHelper::callStatic(cls, c.method, c.signature, c.result, c.args, result))
            << c.signature;
    }
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(log.lines.size(), cases.size());
    EXPECT_TRUE(JniHelper::callStaticVoidMethod(cls, "submitScore", "(Ljava/lang/String;I)V", {"board", 5}));
    EXPECT_EQ(calls, 1);
}

TEST_F(JniRegistryTest, CallsWhoseArgumentsOrResultKindContradictTheSignatureFail) {
    const std::string cls = "cn/quillbay/toolkit/FunctionLibrary";
    int calls = 0;
    auto count = [&](const std::vector<JniArg>&) {
        ++calls;
        return JniValue::ofBool(true);
    };
    m_registry->add(cls, "copyToPhoto", "(Ljava/lang/String;Ljava/lang/String;)Z", count);
    m_registry->add(cls, "doShake", "(I)V", count);
    LogCapture log;
    // Too few arguments, an int where a String goes, and a void call of a boolean method.
    EXPECT_FALSE(JniHelper::callStaticBooleanMethod(cls, "copyToPhoto",
                                                    "(Ljava/lang/String;Ljava/lang/String;)Z", {"a"}));
    EXPECT_FALSE(JniHelper::callStaticVoidMethod(cls, "doShake", "(I)V", {"7"}));
    EXPECT_FALSE(JniHelper::callStaticVoidMethod(cls, "copyToPhoto",
                                                 "(Ljava/lang/String;Ljava/lang/String;)Z", {"a", "b"}));
    EXPECT_EQ(calls, 0);
    // One line per class, method and signature: the two copyToPhoto calls share theirs.
    EXPECT_EQ(log.lines.size(), 2u);
}

TEST_F(JniRegistryTest, WithNoBackendEveryCallIsMissing) {
    JniHelper::setBackend(nullptr);
    LogCapture log;
    EXPECT_FALSE(
        JniHelper::callStaticBooleanMethod("cn/quillbay/toolkit/AdmobLibrary", "isFullAdLoaded", "()Z"));
    EXPECT_EQ(JniHelper::callStaticStringMethod("cn/quillbay/toolkit/FunctionLibrary", "getCurVersionName",
                                                "()Ljava/lang/String;"),
              "");
    EXPECT_EQ(log.lines.size(), 2u);
}

TEST_F(JniRegistryTest, HostStringsReadBackAndNullReadsEmpty) {
    HostJString text(tftest::sampleString());
    EXPECT_EQ(JniHelper::jstringToString(nullptr, text.get()), tftest::sampleString());
    EXPECT_EQ(JniHelper::jstringToString(nullptr, nullptr), "");
}

TEST(JniSignatureTest, ParsesTheKindsBridgesUseAndRejectsTheRest) {
    struct Case {
        const char* text;
        bool ok;
        size_t params;
        JniType result;
    };
    const Case cases[] = {
        {"()V", true, 0, JniType::Void},
        {"(Ljava/lang/String;ID)V", true, 3, JniType::Void},
        {"(ZI)V", true, 2, JniType::Void},
        {"()Ljava/lang/String;", true, 0, JniType::String},
        {"()J", true, 0, JniType::Long},
        {"()F", true, 0, JniType::Float},
        {"", false, 0, JniType::Void},
        {"V", false, 0, JniType::Void},
        {"(V)V", false, 0, JniType::Void},
        {"(I", false, 0, JniType::Void},
        {"(I)", false, 0, JniType::Void},
        {"()VV", false, 0, JniType::Void},
        {"([I)V", false, 0, JniType::Void},
        {"(Ljava/lang/Object;)V", false, 0, JniType::Void},
        {"(Ljava/lang/String)V", false, 0, JniType::Void},
    };
    for (const Case& c : cases) {
        JniSignature sig;
        EXPECT_EQ(JniSignature::parse(c.text, sig), c.ok) << c.text;
        if (!c.ok) continue;
        EXPECT_EQ(sig.params.size(), c.params) << c.text;
        EXPECT_EQ(sig.result, c.result) << c.text;
    }
}

TEST(JniStringTest, Utf8AndUtf16ConvertBothWaysAndBadBytesBecomeReplacements) {
    struct Case {
        std::string utf8;
        std::u16string utf16;
        std::string back;  // what the UTF-16 turns into again
    };
    const Case cases[] = {
        {"", u"", ""},
        {"plain", u"plain", "plain"},
        {tftest::sampleString(), u"h\u00e9llo \u2713 \U0001D11E", tftest::sampleString()},
        {"a\xFF"
         "b",
         u"a\uFFFDb",
         "a\xEF\xBF\xBD"
         "b"},                                                      // a byte that starts nothing
        {"\xC0\xAF", u"\uFFFD\uFFFD", "\xEF\xBF\xBD\xEF\xBF\xBD"},  // an overlong '/'
        {"\xED\xA0\x80", u"\uFFFD\uFFFD\uFFFD", "\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD"},  // a surrogate
        {"\xE2\x9C", u"\uFFFD\uFFFD", "\xEF\xBF\xBD\xEF\xBF\xBD"},  // cut short at the end
    };
    for (const Case& c : cases) {
        EXPECT_EQ(utf8ToUtf16(c.utf8), c.utf16) << c.utf8;
        EXPECT_EQ(utf16ToUtf8(c.utf16), c.back) << c.utf8;
    }
    // A lone surrogate from Java becomes U+FFFD rather than invalid UTF-8.
    EXPECT_EQ(utf16ToUtf8(std::u16string(1, char16_t(0xD834))), "\xEF\xBF\xBD");
}

}  // namespace
