// The home page's level-up banner: the new level on a flickering banner with wings and a burst, the level's
// diamond and gold rewards (shown, not credited), the next scenery stage, and a button back home.
#pragma once

#include "frame/BaseDialog.h"

class HomePageUpDialog : public NinePNGBaseDialog {
  public:
    // Takes the current level's rewards.
    HomePageUpDialog();
    ~HomePageUpDialog() override;

    void onEnter() override;
    void initView() override;
    // Replaces the running scene with a new home scene, without a transition.
    void onHomePage(tf::Ref* sender);

    int getGold() const { return m_gold; }
    int getDiamonds() const { return m_diamonds; }
    tf::Node* getLevelLabel() const { return m_levelLabel; }
    tf::Sprite* getBanner() const { return m_banner; }
    MySprite* getHomeButton() const { return m_homeButton; }

  protected:
    int m_gold = 0;
    int m_diamonds = 0;
    tf::Sprite* m_banner = nullptr;
    tf::Node* m_levelLabel = nullptr;
    MySprite* m_homeButton = nullptr;
};
