// One cell of the medals grid: the medal on its row's background, its name in the current language, and
// while earned but not collected a turning splash behind a pulsing icon. A tap on an earned medal opens its
// reward dialog; medals not yet earned ignore taps.
#pragma once

#include <functional>

#include "engine/core/EventListener.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/Sprite.h"

class MedalModel;

class MedalItem : public tf::Sprite {
  public:
    using RecievedCallback = std::function<void(MedalItem*, MedalModel*)>;

    // An autoreleased cell on "img/medal_item_bg.png" for the medal, on background (the medal's own
    // background when null); null without a medal or when the picture is missing.
    static MedalItem* create(MedalModel* medal, tf::Sprite* background);
    ~MedalItem() override;

    // Shows another medal (or the same one after a change): icon, name, glow and the claim listener.
    void updateView(MedalModel* medal);
    void setMedalRecievedCallback(const RecievedCallback& callback) { m_recievedCallback = callback; }
    // The dialog's confirm: runs the claim callback with this cell and its medal.
    void onRecievedClick(tf::Ref* sender);
    // Installs the claim listener unless there is one.
    void addRecieveLisnter();
    // The name in the language now current, in its font.
    void onLanguageNotified(tf::Ref* object);

    tf::Sprite* getBackground() const { return m_background; }
    void setBackground(tf::Sprite* background) { m_background = background; }
    MedalModel* getMedalModel() const { return m_medal; }
    void setMedalModel(MedalModel* medal) { m_medal = medal; }
    tf::Sprite* getIcon() const { return m_icon; }
    tf::Label* getNameLabel() const { return m_nameLabel; }
    tf::Sprite* getSplash() const { return m_splash; }

  protected:
    MedalItem();
    bool initView();
    void glow();
    void stopGlow();
    bool openDialog(const tf::Vec2& world);

    tf::Sprite* m_background = nullptr;
    MedalModel* m_medal = nullptr;
    tf::Sprite* m_icon = nullptr;
    tf::Label* m_nameLabel = nullptr;
    tf::Sprite* m_splash = nullptr;
    RecievedCallback m_recievedCallback;
    tf::EventListenerTouchOneByOne* m_listener = nullptr;
};
