// The desktop host.
#include "desktop/host/DesktopHost.h"

#include "engine/base/Log.h"
#include "engine/io/FileUtils.h"
#include "engine/jni/JniHelper.h"

namespace tf {

namespace {

std::string withSlash(std::string dir) {
    if (!dir.empty() && dir.back() != '/') dir += '/';
    return dir;
}

}  // namespace

DesktopHost::DesktopHost(HostSettings settings, std::string dataDir)
    : m_settings(std::move(settings)),
      m_registry(std::make_shared<JniRegistry>()),
      m_analytics(dataDir.empty() ? std::string() : withSlash(dataDir) + kAnalyticsFileName),
      m_ads(m_settings, m_timeline, m_overlay),
      m_functions(m_settings, m_overlay, dataDir),
      m_gameServices(m_settings, m_timeline),
      m_remoteConfig(m_settings),
      m_device(m_settings),
      m_notePlayer(m_settings),
      m_dataDir(dataDir) {
    m_overlay.showToast = [](const std::string& text, double) { TF_LOGI("host toast: %s", text.c_str()); };
    m_overlay.showAd = [](const std::string& kind) {
        TF_LOGI("host: showing a %s advertisement", kind.c_str());
    };
}

DesktopHost::~DesktopHost() { stop(); }

void DesktopHost::start() {
    if (m_started) return;
    if (!m_dataDir.empty()) FileUtils::getInstance()->createDirectory(m_dataDir);
    m_analytics.install(*m_registry);
    m_ads.install(*m_registry);
    m_functions.install(*m_registry);
    m_gameServices.install(*m_registry);
    m_remoteConfig.install(*m_registry);
    m_device.install(*m_registry);
    m_notePlayer.install(*m_registry);
    // The app activity answers one question; the desktop is no old Android.
    m_registry->add("com/marrowlane/Tunefrost/AppActivity", "isKITKAT", "()Z",
                    [](const std::vector<JniArg>&) { return JniValue::ofBool(false); });
    // The multiplayer class is inert: the game calls none of its methods, and it never reports.
    JniHelper::setBackend(m_registry);
    m_gameServices.start();
    m_started = true;
}

void DesktopHost::stop() {
    if (!m_started) return;
    if (JniHelper::getBackend() == m_registry) JniHelper::setBackend(nullptr);
    m_notePlayer.waitForPreload();
    m_timeline.clear();
    m_started = false;
}

void DesktopHost::update(double dt) { m_timeline.advance(dt); }

}  // namespace tf
