// The host settings file reader.
#include "desktop/host/HostSettings.h"

#include <rapidjson/document.h>

#include <fstream>

#include "engine/base/JsonText.h"
#include "engine/base/Log.h"

namespace tf {

namespace {

using Object = rapidjson::Value::ConstObject;

void badMember(const char* where, const char* name, const char* want) {
    TF_LOGW("host settings: \"%s%s\" is not %s; the default stays", where, name, want);
}

void readBool(const rapidjson::Value& obj, const char* where, const char* name, bool& out) {
    auto it = obj.FindMember(name);
    if (it == obj.MemberEnd()) return;
    if (it->value.IsBool()) {
        out = it->value.GetBool();
    } else {
        badMember(where, name, "true or false");
    }
}

void readNumber(const rapidjson::Value& obj, const char* where, const char* name, double& out, double min,
                double max) {
    auto it = obj.FindMember(name);
    if (it == obj.MemberEnd()) return;
    if (it->value.IsNumber() && it->value.GetDouble() >= min && it->value.GetDouble() <= max) {
        out = it->value.GetDouble();
    } else {
        badMember(where, name, "a number in range");
    }
}

void readString(const rapidjson::Value& obj, const char* where, const char* name, std::string& out) {
    auto it = obj.FindMember(name);
    if (it == obj.MemberEnd()) return;
    if (it->value.IsString()) {
        out = it->value.GetString();
    } else {
        badMember(where, name, "a string");
    }
}

void readAd(const rapidjson::Value& root, const char* name, const char* outcomes[], size_t outcomeCount,
            AdSettings& out) {
    auto it = root.FindMember(name);
    if (it == root.MemberEnd()) return;
    if (!it->value.IsObject()) {
        badMember("", name, "an object");
        return;
    }
    const std::string where = std::string(name) + ".";
    const rapidjson::Value& ad = it->value;
    std::string load;
    readString(ad, where.c_str(), "load", load);
    if (load == "delay") {
        out.load = AdLoadMode::Delay;
    } else if (load == "instant") {
        out.load = AdLoadMode::Instant;
    } else if (load == "never") {
        out.load = AdLoadMode::Never;
    } else if (!load.empty()) {
        badMember(where.c_str(), "load", "\"delay\", \"instant\" or \"never\"");
    }
    readNumber(ad, where.c_str(), "loadSeconds", out.loadSeconds, 0.0, 3600.0);
    readNumber(ad, where.c_str(), "showSeconds", out.showSeconds, 0.0, 3600.0);
    std::string outcome;
    readString(ad, where.c_str(), "outcome", outcome);
    if (outcome.empty()) return;
    for (size_t k = 0; k < outcomeCount; ++k) {
        if (outcome == outcomes[k]) {
            out.outcome = outcome;
            return;
        }
    }
    badMember(where.c_str(), "outcome", "a known outcome");
}

}  // namespace

bool HostSettings::parse(const std::string& json, HostSettings& out) {
    rapidjson::Document doc;
    if (!tf::parseJson(doc, json.c_str(), json.size(), "host settings") || !doc.IsObject()) {
        TF_LOGW("host settings: not a JSON object; using the defaults");
        return false;
    }
    static const char* kRewarded[] = {"viewed", "cancel", "none"};
    static const char* kInterstitial[] = {"closed", "clickClosed", "none"};
    readAd(doc, "rewarded", kRewarded, 3, out.rewarded);
    readAd(doc, "interstitial", kInterstitial, 3, out.interstitial);
    double number = out.bannerHeight;
    readNumber(doc, "", "bannerHeight", number, 0.0, 10000.0);
    out.bannerHeight = static_cast<float>(number);
    readNumber(doc, "", "bannerShowSeconds", out.bannerShowSeconds, -1.0, 3600.0);
    readBool(doc, "", "privacySettingsEnabled", out.privacySettingsEnabled);
    readBool(doc, "", "networkConnected", out.networkConnected);
    readString(doc, "", "country", out.country);
    readString(doc, "", "versionName", out.versionName);
    readBool(doc, "", "copyToPhotoSucceeds", out.copyToPhotoSucceeds);
    readBool(doc, "", "gameServicesAvailable", out.gameServicesAvailable);
    readBool(doc, "", "gameServicesConnected", out.gameServicesConnected);
    readBool(doc, "", "reportGameServicesAtStart", out.reportGameServicesAtStart);
    number = static_cast<double>(out.totalMemoryMB);
    readNumber(doc, "", "totalMemoryMB", number, -1.0, 1e9);
    out.totalMemoryMB = static_cast<std::int64_t>(number);
    number = static_cast<double>(out.freeMemoryMB);
    readNumber(doc, "", "freeMemoryMB", number, -1.0, 1e9);
    out.freeMemoryMB = static_cast<std::int64_t>(number);
    std::string format = out.notePathFormat;
    readString(doc, "", "notePathFormat", format);
    // The format is handed to a printf-style formatter: exactly one %s and no other conversion.
    size_t first = format.find('%');
    if (first != std::string::npos && format.compare(first, 2, "%s") == 0 &&
        format.find('%', first + 2) == std::string::npos) {
        out.notePathFormat = format;
    } else {
        badMember("", "notePathFormat", "a path with one %s");
    }
    auto rc = doc.FindMember("remoteConfig");
    if (rc != doc.MemberEnd()) {
        if (!rc->value.IsObject()) {
            badMember("", "remoteConfig", "an object");
        } else {
            for (const auto& entry : rc->value.GetObject()) {
                const rapidjson::Value& v = entry.value;
                std::string key = entry.name.GetString();
                if (v.IsString()) {
                    out.remoteConfig[key] = v.GetString();
                } else if (v.IsBool()) {
                    out.remoteConfig[key] = v.GetBool() ? "true" : "false";
                } else if (v.IsInt64()) {
                    out.remoteConfig[key] = std::to_string(v.GetInt64());
                } else if (v.IsNumber()) {
                    out.remoteConfig[key] = formatString("%.17g", v.GetDouble());
                } else {
                    badMember("remoteConfig.", key.c_str(), "a string, boolean or number");
                }
            }
        }
    }
    return true;
}

bool HostSettings::loadFile(const std::string& path, HostSettings& out) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        TF_LOGW("host settings: cannot read \"%s\"; using the defaults", path.c_str());
        return false;
    }
    // A settings file is a few hundred bytes; reading stops past the cap, so /dev/zero or a huge file is
    // refused instead of filling memory.
    std::string text(kMaxFileBytes + 1, '\0');
    in.read(&text[0], static_cast<std::streamsize>(text.size()));
    text.resize(static_cast<std::size_t>(in.gcount()));
    if (text.size() > kMaxFileBytes) {
        TF_LOGW("host settings: \"%s\" is larger than %zu bytes; using the defaults", path.c_str(),
                kMaxFileBytes);
        return false;
    }
    return parse(text, out);
}

}  // namespace tf
