// A large card that grants a reward for watching a rewarded video (120 gold, 6 diamonds, a lucky draw or a
// gift of gold or diamonds), and the repeating hop that reward icons make.
#pragma once

#include <functional>

#include "engine/actions/ActionInterval.h"
#include "engine/nodes/Node.h"
#include "frame/MySprite.h"
#include "frame/Property.h"

enum GAME_OVER_VIDEO_REWARD_TYPE : int {
    GAME_OVER_VIDEO_REWARD_RANDOM = -1,  // create only: one of gold, diamonds and the lucky draw
    GAME_OVER_VIDEO_REWARD_GOLD = 0,
    GAME_OVER_VIDEO_REWARD_DIAMOND = 1,
    GAME_OVER_VIDEO_REWARD_LOTTERY = 2,
    GAME_OVER_VIDEO_REWARD_GIFT = 3,
};

class GameOverVideoRewardItem : public tf::Node {
  public:
    using Listener = std::function<void(tf::Ref* sender)>;
    static constexpr int kGoldReward = 120;
    static constexpr int kDiamondReward = 6;

    // A card of that kind (GAME_OVER_VIDEO_REWARD_RANDOM draws one of 0-2); null on failure.
    static GameOverVideoRewardItem* create(GAME_OVER_VIDEO_REWARD_TYPE kind, bool hasBreathAni);
    ~GameOverVideoRewardItem() override;
    void onEnter() override;

    TF_PROPERTY(GAME_OVER_VIDEO_REWARD_TYPE, RewardType, GAME_OVER_VIDEO_REWARD_DIAMOND)
    TF_PROPERTY(int, RewardCount, 0)
    TF_FLAG(HasBreathAni, false)
    // Passed to the reward dialog that follows the video.
    TF_FLAG(NeedShowTopBar, false)

  public:
    // A light sweep over the card, clipped to the diamond card's picture.
    void startSplashAni(float delay, float sweepTime);
    // Gold and lucky-draw cards pulse forever after the delay; the others stay still.
    void startBreathAni(float delay);
    // Run with the card just before the video shows.
    void setOnRewardStartListener(const Listener& listener) { m_onRewardStart = listener; }
    // Kept; nothing runs it.
    void setOnRewardFinishListener(const Listener& listener) { m_onRewardFinish = listener; }
    void onClick(tf::Ref* sender);
    void onLotteryRewarded(tf::Ref* sender) {}

    MySprite* getButton() const { return m_button; }
    bool getGiftIsGold() const { return m_giftIsGold; }
    int getGiftAmount() const { return m_giftAmount; }

  protected:
    GameOverVideoRewardItem() = default;
    bool buildView();
    void onVideoViewed();
    const char* kindName() const;

    MySprite* m_button = nullptr;
    bool m_giftIsGold = false;
    int m_giftAmount = 0;
    Listener m_onRewardStart;
    Listener m_onRewardFinish;
};
