// The device-functions stand-in.
#include "desktop/host/FunctionHost.h"

#include <cstdlib>
#include <fstream>

#include "engine/base/Log.h"
#include "engine/io/FileUtils.h"

#ifndef TF_VERSION_NAME
#define TF_VERSION_NAME "1.0.0"
#endif

namespace tf {

namespace {

const char* const kFunction = "cn/quillbay/toolkit/FunctionLibrary";
// How long an alert's toast stays, as a short toast on the phone does.
constexpr double kToastSeconds = 2.0;

}  // namespace

FunctionHost::FunctionHost(const HostSettings& settings, HostOverlay& overlay, std::string dataDir)
    : m_settings(settings), m_overlay(overlay), m_dataDir(std::move(dataDir)) {
    if (!m_dataDir.empty() && m_dataDir.back() != '/') m_dataDir += '/';
}

std::string FunctionHost::buildVersionName() { return TF_VERSION_NAME; }

std::string FunctionHost::countryFromLocale() {
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(name);
        if (!value || !*value) continue;
        std::string locale = value;
        size_t underscore = locale.find('_');
        if (underscore == std::string::npos) break;
        std::string country = locale.substr(underscore + 1, 2);
        bool letters = country.size() == 2;
        for (char& c : country) {
            if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
            letters = letters && c >= 'A' && c <= 'Z';
        }
        if (letters) return country;
        break;
    }
    return "US";
}

bool FunctionHost::copyToPhoto(const std::string& path, const std::string& name) {
    if (!m_settings.copyToPhotoSucceeds) return false;
    // Only the file name counts: a name with folders in it must not write outside the album.
    size_t slash = name.find_last_of('/');
    std::string fileName = slash == std::string::npos ? name : name.substr(slash + 1);
    if (fileName.empty() || fileName == "." || fileName == "..") {
        TF_LOGW("host: copyToPhoto: \"%s\" is no file name", name.c_str());
        return false;
    }
    FileUtils* files = FileUtils::getInstance();
    std::string source = FileUtils::isAbsolutePath(path) ? path : files->fullPathForFilename(path);
    std::ifstream in(source, std::ios::binary);
    if (source.empty() || !in) {
        TF_LOGW("host: copyToPhoto: cannot read \"%s\"", path.c_str());
        return false;
    }
    const std::string album = m_dataDir + "album/";
    if (!files->createDirectory(album)) return false;
    std::ofstream out(album + fileName, std::ios::binary | std::ios::trunc);
    out << in.rdbuf();
    out.close();
    if (!out) {
        TF_LOGW("host: copyToPhoto: cannot write \"%s\"", (album + fileName).c_str());
        return false;
    }
    return true;
}

void FunctionHost::install(JniRegistry& registry) {
    auto on = [this, &registry](const char* method, const char* signature,
                                std::function<JniValue(const std::vector<JniArg>&)> fn) {
        registry.add(kFunction, method, signature, [this, method, fn](const std::vector<JniArg>& args) {
            HostCall call = makeHostCall(method, args);
            TF_LOGI("host: FunctionLibrary.%s%s%s", method, call.args.empty() ? "" : " ",
                    call.args.empty() ? "" : call.args[0].c_str());
            m_calls.push(std::move(call));
            return fn ? fn(args) : JniValue::none();
        });
    };
    // Pages, rating, e-mail, sharing and shaking are recorded and logged; nothing is opened or spawned.
    on("doRate", "()V", nullptr);
    on("doShake", "(I)V", nullptr);
    on("doSendEmail", "()V", nullptr);
    on("openWebUrl", "(Ljava/lang/String;)V", nullptr);
    on("doOpenStoreUrl", "(Ljava/lang/String;)V", nullptr);
    on("doShareImage", "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)V", nullptr);
    on("alert", "(Ljava/lang/String;)V", [this](const std::vector<JniArg>& a) {
        if (m_overlay.showToast) m_overlay.showToast(a[0].s, kToastSeconds);
        return JniValue::none();
    });
    auto version = [this](const std::vector<JniArg>&) {
        return JniValue::ofString(m_settings.versionName.empty() ? buildVersionName()
                                                                 : m_settings.versionName);
    };
    on("getCurVersionName", "()Ljava/lang/String;", version);
    on("GetReleaseVersion", "()Ljava/lang/String;", version);
    on("getCurrentCountry", "()Ljava/lang/String;", [this](const std::vector<JniArg>&) {
        return JniValue::ofString(m_settings.country.empty() ? countryFromLocale() : m_settings.country);
    });
    on("copyToPhoto", "(Ljava/lang/String;Ljava/lang/String;)Z",
       [this](const std::vector<JniArg>& a) { return JniValue::ofBool(copyToPhoto(a[0].s, a[1].s)); });
    on("isNetworkConnected", "()Z",
       [this](const std::vector<JniArg>&) { return JniValue::ofBool(m_settings.networkConnected); });
    on("getIsADMOBScreenOut", "()Z", [](const std::vector<JniArg>&) { return JniValue::ofBool(false); });
}

}  // namespace tf
