// The analytics stand-in.
#include "desktop/host/AnalyticsHost.h"

#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include <cstdio>

#include "engine/base/Log.h"
#include "engine/platform/Clock.h"

namespace tf {

namespace {

const char* const kFirebase = "cn/quillbay/toolkit/FirebaseAnalyticsLibrary";
const char* const kThinking = "cn/quillbay/toolkit/ThinkingAnalyticsLibrary";
const char* const kGameAnalytics = "cn/quillbay/toolkit/GameAnalyticsLibrary";

const char* const kS = "(Ljava/lang/String;)V";
const char* const kSSS = "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)V";
const char* const kI = "(I)V";

std::string shortName(const std::string& classPath) { return classPath.substr(classPath.rfind('/') + 1); }

std::vector<std::string> splitList(const std::string& text) {
    std::vector<std::string> out;
    if (text.empty()) return out;
    size_t start = 0;
    while (true) {
        size_t end = text.find(';', start);
        out.push_back(text.substr(start, end == std::string::npos ? std::string::npos : end - start));
        if (end == std::string::npos) break;
        start = end + 1;
    }
    return out;
}

}  // namespace

AnalyticsHost::AnalyticsHost(std::string logPath) : m_logPath(std::move(logPath)) {}

void AnalyticsHost::record(const std::string& sdk, const std::string& method, const std::string& name,
                           std::vector<std::pair<std::string, std::string>> params) {
    Event event;
    event.sdk = sdk;
    event.method = method;
    event.name = name;
    event.params = std::move(params);
    rapidjson::StringBuffer buffer;
    rapidjson::Writer<rapidjson::StringBuffer> writer(buffer);
    writer.StartObject();
    writer.Key("time");
    writer.Int64(Clock::getInstance()->epochSeconds());
    writer.Key("sdk");
    writer.String(sdk.c_str(), static_cast<rapidjson::SizeType>(sdk.size()));
    writer.Key("method");
    writer.String(method.c_str(), static_cast<rapidjson::SizeType>(method.size()));
    writer.Key("event");
    writer.String(name.c_str(), static_cast<rapidjson::SizeType>(name.size()));
    writer.Key("params");
    writer.StartObject();
    for (const auto& param : event.params) {
        writer.Key(param.first.c_str(), static_cast<rapidjson::SizeType>(param.first.size()));
        writer.String(param.second.c_str(), static_cast<rapidjson::SizeType>(param.second.size()));
    }
    writer.EndObject();
    writer.EndObject();
    event.json = buffer.GetString();

    std::lock_guard<std::mutex> lock(m_mutex);
    if (!m_logPath.empty()) {
        FILE* file = std::fopen(m_logPath.c_str(), "ab");
        if (file) {
            std::fprintf(file, "%s\n", event.json.c_str());
            std::fclose(file);
        } else if (!m_writeFailed) {
            TF_LOGW("analytics: cannot append to \"%s\"; events stay in memory", m_logPath.c_str());
            m_writeFailed = true;
        }
    }
    m_events.push(std::move(event));
}

void AnalyticsHost::recordLists(const std::string& sdk, const std::string& method, const std::string& name,
                                const std::string& names, const std::string& values) {
    std::vector<std::string> keys = splitList(names);
    std::vector<std::string> vals = splitList(values);
    if (keys.size() != vals.size())
        TF_LOGW("analytics: %s \"%s\" has %zu names and %zu values; unpaired ones are dropped",
                method.c_str(), name.c_str(), keys.size(), vals.size());
    std::vector<std::pair<std::string, std::string>> params;
    for (size_t k = 0; k < keys.size() && k < vals.size(); ++k) params.emplace_back(keys[k], vals[k]);
    record(sdk, method, name, std::move(params));
}

void AnalyticsHost::install(JniRegistry& registry) {
    auto nameOnly = [this](const char* cls, const char* method) {
        return [this, cls, method](const std::vector<JniArg>& a) {
            record(shortName(cls), method, a[0].s, {});
            return JniValue::none();
        };
    };
    auto lists = [this](const char* cls, const char* method) {
        return [this, cls, method](const std::vector<JniArg>& a) {
            recordLists(shortName(cls), method, a[0].s, a[1].s, a[2].s);
            return JniValue::none();
        };
    };
    auto level = [this](const char* cls, const char* method) {
        return [this, cls, method](const std::vector<JniArg>& a) {
            record(shortName(cls), method, method, {{"level", std::to_string(a[0].i)}});
            return JniValue::none();
        };
    };

    registry.add(kFirebase, "trackEvent", kS, nameOnly(kFirebase, "trackEvent"));
    registry.add(kFirebase, "trackEvent2", kSSS, [this](const std::vector<JniArg>& a) {
        record(shortName(kFirebase), "trackEvent2", a[0].s, {{a[1].s, a[2].s}});
        return JniValue::none();
    });
    registry.add(kFirebase, "trackEvent3", kSSS, lists(kFirebase, "trackEvent3"));
    registry.add(kFirebase, "trackLevelUp", kI, level(kFirebase, "trackLevelUp"));

    registry.add(kThinking, "trackEventByName", kS, nameOnly(kThinking, "trackEventByName"));
    registry.add(kThinking, "trackEventByNameAndList", kSSS, lists(kThinking, "trackEventByNameAndList"));
    registry.add(kThinking, "trackFirstEventByNameAndList", kSSS,
                 lists(kThinking, "trackFirstEventByNameAndList"));
    registry.add(kThinking, "updateUserLevel", kI, level(kThinking, "updateUserLevel"));
    registry.add(kThinking, "updateAbTest", kS, [this](const std::vector<JniArg>& a) {
        record(shortName(kThinking), "updateAbTest", "updateAbTest", {{"group", a[0].s}});
        return JniValue::none();
    });

    registry.add(kGameAnalytics, "doEventByName", kS, nameOnly(kGameAnalytics, "doEventByName"));
    registry.add(
        kGameAnalytics, "doEventVaule", "(Ljava/lang/String;I)V", [this](const std::vector<JniArg>& a) {
            record(shortName(kGameAnalytics), "doEventVaule", a[0].s, {{"value", std::to_string(a[1].i)}});
            return JniValue::none();
        });
    registry.add(kGameAnalytics, "setPlayerLevel", kI, level(kGameAnalytics, "setPlayerLevel"));
    for (const char* method : {"startLevel", "finishLevel", "failLevel"})
        registry.add(kGameAnalytics, method, kS, nameOnly(kGameAnalytics, method));
    for (const char* method : {"buy", "use"}) {
        registry.add(kGameAnalytics, method, "(Ljava/lang/String;ID)V",
                     [this, method](const std::vector<JniArg>& a) {
                         record(shortName(kGameAnalytics), method, a[0].s,
                                {{"count", std::to_string(a[1].i)}, {"price", formatString("%g", a[2].d)}});
                         return JniValue::none();
                     });
    }
}

std::vector<AnalyticsHost::Event> AnalyticsHost::events() const {
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_events.items();
}

void AnalyticsHost::clear() {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_events.clear();
}

}  // namespace tf
