// The house ads of "data/ads_list.json" (at most three).
#pragma once

#include <string>

#include "frame/AdsViewModel.h"

class AdsViewManager : public tf::Ref {
  public:
    static constexpr int kMaxAds = 3;

    static AdsViewManager* getInstance();
    static void destroyInstance();
    ~AdsViewManager() override;

    TF_PROPERTY(int, AdsCount, 0)
    TF_PROPERTY(int, CurBannerAdsIndex, 0)
    TF_PROPERTY(int, CurFullAdsIndex, 0)

  public:
    AdsViewModel* getNextBannerAds() const { return m_ads[0]; }
    AdsViewModel* getNextFullAds() const { return m_ads[0]; }
    AdsViewModel* getAdsById(const std::string& id) const;
    AdsViewModel* getAdsByName(const std::string& name) const;

  private:
    AdsViewManager() = default;
    void init();
    static AdsViewManager* _instance;
    AdsViewModel* m_ads[kMaxAds] = {};
};
