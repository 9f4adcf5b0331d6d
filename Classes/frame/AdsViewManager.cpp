// House ads read once from "data/ads_list.json".
#include "frame/AdsViewManager.h"

#include <rapidjson/document.h>

#include "data/JsonFields.h"
#include "engine/base/Log.h"
#include "engine/io/FileUtils.h"
#include "engine/io/UserDefault.h"

AdsViewManager* AdsViewManager::_instance = nullptr;

namespace {
const char* const kAdsList = "data/ads_list.json";

bool readString(const rapidjson::Value& entry, const char* name, std::string& out) {
    auto it = entry.FindMember(name);
    if (it == entry.MemberEnd() || !it->value.IsString()) return false;
    out = it->value.GetString();
    return true;
}

// The string members every ad carries besides its store id.
const char* const kRequired[] = {"name",     "banner_img",      "event_banner_show", "event_banner_open",
                                 "full_img", "event_full_show", "event_full_open"};

// The first required member that is missing or not a string, or null when all are there.
const char* missingRequired(const rapidjson::Value& entry) {
    std::string value;
    for (const char* name : kRequired)
        if (!readString(entry, name, value)) return name;
    return nullptr;
}

std::string member(const rapidjson::Value& entry, const char* name) {
    std::string value;
    readString(entry, name, value);
    return value;
}
}  // namespace

AdsViewManager* AdsViewManager::getInstance() {
    if (!_instance) {
        _instance = new AdsViewManager();
        _instance->init();
    }
    return _instance;
}

void AdsViewManager::destroyInstance() { tf::safeRelease(_instance); }

AdsViewManager::~AdsViewManager() {
    for (AdsViewModel*& ad : m_ads) tf::safeRelease(ad);
}

void AdsViewManager::init() {
    if (!tf::FileUtils::getInstance()->isFileExist(kAdsList)) return;
    rapidjson::Document doc;
    if (readJsonTable(kAdsList, doc) && doc.IsArray() && !doc.Empty()) {
        for (rapidjson::SizeType i = 0; i < kMaxAds && i < doc.Size(); ++i) {
            const auto& entry = doc[i];
            std::string appId;
            if (!entry.IsObject() || !readString(entry, "android_id", appId) || appId.empty()) {
                TF_LOGW("%s: ad %u has no store id and is skipped", kAdsList, i);
                continue;
            }
            if (const char* missing = missingRequired(entry)) {
                TF_LOGW("%s: ad %u (%s) lacks \"%s\" and is skipped", kAdsList, i, appId.c_str(), missing);
                continue;
            }
            auto* ad = new AdsViewModel();
            ad->setAppId(appId);
            ad->setAppName(member(entry, "name"));
            std::string value;
            if (readString(entry, "icon", value)) ad->setAppIcon(value);
            ad->setBannerImg(member(entry, "banner_img"));
            ad->setBannerEventShow(member(entry, "event_banner_show"));
            ad->setBannerEventOpen(member(entry, "event_banner_open"));
            std::string img, show, open;
            if (readString(entry, "banner2_img", img) && readString(entry, "event_banner2_show", show) &&
                readString(entry, "event_banner2_open", open)) {
                ad->setBanner2Img(img);
                ad->setBanner2EventShow(show);
                ad->setBanner2EventOpen(open);
            }
            ad->setFullImg(member(entry, "full_img"));
            ad->setFullEventShow(member(entry, "event_full_show"));
            ad->setFullEventOpen(member(entry, "event_full_open"));
            auto portrait = entry.FindMember("portrait");
            ad->setIsPortrait(portrait != entry.MemberEnd() && portrait->value.IsTrue());
            m_ads[m_AdsCount++] = ad;
        }
    } else if (!doc.IsArray()) {
        // An empty list is how a build ships without house ads; anything else is a broken file.
        TF_LOGW("%s is not a JSON array; there are no house ads", kAdsList);
    }
    m_CurBannerAdsIndex = tf::UserDefault::getInstance()->getIntegerForKey("banner_index", 0);
    m_CurFullAdsIndex = tf::UserDefault::getInstance()->getIntegerForKey("full_index", 0);
}

AdsViewModel* AdsViewManager::getAdsById(const std::string& id) const {
    for (AdsViewModel* ad : m_ads) {
        if (ad && ad->getAppId() == id) return ad;
    }
    return nullptr;
}

AdsViewModel* AdsViewManager::getAdsByName(const std::string& name) const {
    for (AdsViewModel* ad : m_ads) {
        if (ad && ad->getAppName() == name) return ad;
    }
    return nullptr;
}
