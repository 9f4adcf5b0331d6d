// The gift row inside a level group: the stars collected in the level against the stars the gift needs, a
// grey gift while it cannot be opened, and a bouncing gift with a light sweep once it can.
#pragma once

#include "data/LevelRewardModel.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/Sprite.h"

class MySprite;
class qorUIProgressBar;

class LevelRewardItem : public tf::Node {
  public:
    // The song list makes it 666 x 70. Null when the node cannot be made.
    static LevelRewardItem* create(const tf::Size& size, LevelRewardModel* reward);
    ~LevelRewardItem() override;

    // Shows another gift (null changes nothing).
    void updateRecord(LevelRewardModel* reward);
    // The open or closed look for the player's level and stars.
    void updateView();
    // The gift button: opens the gift dialog (5 diamonds, with the doubling video when one is loaded),
    // named "dialog_lottery"; the gift is stored as opened when its diamonds are credited.
    void onOpenClicked(tf::Ref* sender);
    // What follows once the gift dialog is done: the gift is stored as opened, its group loses the reward
    // flag and "lottery_finish" (the gift's level) lets the list rebuild without this row.
    void onGiftOpened();
    // The steps after the gift dialog for the gift of that id and level: the level-reward rating prompt
    // (when it may show), the opened state, the group's reward flag and "lottery_finish".
    static void finishGiftOpening(int id, int level);
    void onExit() override;

    // The player has reached the gift's level and collected the stars it needs.
    static bool isOpenable(const LevelRewardModel* reward, int playerLevel, int collectedStars);

    const tf::Size& getItemSize() const { return m_itemSize; }
    // Only stores the size; the row keeps the layout it was built with.
    void setItemSize(const tf::Size& size) { m_itemSize = size; }
    LevelRewardModel* getRewardModel() const { return m_reward; }
    // Only stores the gift; updateRecord also redraws.
    void setRewardModel(LevelRewardModel* reward) { m_reward = reward; }
    MySprite* getGiftButton() const { return m_giftBtn; }
    tf::Sprite* getGreyGift() const { return m_greyGift; }
    tf::Sprite* getSweep() const { return m_sweep; }
    qorUIProgressBar* getProgressBar() const { return m_bar; }
    tf::Label* getProgressLabel() const { return m_label; }

  protected:
    LevelRewardItem() = default;
    bool initView();
    void refreshProgress();

    tf::Size m_itemSize;
    // Owned by the reward manager.
    LevelRewardModel* m_reward = nullptr;
    tf::Sprite* m_bg = nullptr;
    tf::Sprite* m_sweep = nullptr;
    qorUIProgressBar* m_bar = nullptr;
    tf::Label* m_label = nullptr;
    tf::Sprite* m_greyGift = nullptr;
    MySprite* m_giftBtn = nullptr;
    tf::Sprite* m_dot = nullptr;
    bool m_particleAdded = false;
};
