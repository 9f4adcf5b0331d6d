// A row of the song list that advertises another application of ours: its icon, its name and a play button
// that opens the application's store page. It takes one house ad of the ads list (not owned).
#pragma once

#include "engine/nodes/Label.h"
#include "engine/nodes/Sprite.h"

class AdsViewModel;
class MySprite;

class SongAdsViewItem : public tf::Node {
  public:
    // A row of that size for the ad (may be null: the row shows no name and no icon). Null when init fails.
    static SongAdsViewItem* create(const tf::Size& size, AdsViewModel* ad);
    bool init() override;
    // Shows another ad: its name, and its icon file as a whole picture (hidden when the file cannot be had).
    void updateRecord(AdsViewModel* ad);
    // The play button: the store page of the ad's application; nothing else changes.
    void onBtnOpened(tf::Ref* sender);

    const tf::Size& getItemSize() const { return m_itemSize; }
    void setItemSize(const tf::Size& size) { m_itemSize = size; }
    AdsViewModel* getAdsModel() const { return m_ad; }
    void setAdsModel(AdsViewModel* ad) { m_ad = ad; }
    tf::Label* getNameLabel() const { return m_name; }
    tf::Sprite* getIcon() const { return m_icon; }
    MySprite* getPlayButton() const { return m_button; }

  protected:
    SongAdsViewItem() = default;
    void initView();

    tf::Size m_itemSize;
    // Owned by the ads manager.
    AdsViewModel* m_ad = nullptr;
    tf::Label* m_name = nullptr;
    tf::Sprite* m_icon = nullptr;
    tf::Sprite* m_flag = nullptr;
    MySprite* m_button = nullptr;
};
