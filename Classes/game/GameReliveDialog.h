// The relive offer after a failed run: a countdown ring, a rewarded-video button and optionally a diamond
// button, and a second-chance view when the player declines with a good score.
#pragma once

#include <vector>

#include "engine/nodes/LabelAtlas.h"
#include "engine/nodes/ProgressTimer.h"
#include "frame/BaseDialog.h"

enum GAME_RELIVE_TYPE : int32_t {
    RELIVE_TYPE_VIDEO_OR_DIAMOND = 1,
    RELIVE_TYPE_VIDEO = 2,
    RELIVE_USED_DIAMOND = 3,
};

class GameReliveDialog : public NinePNGBaseDialog {
  public:
    // Null when init fails, else the autoreleased dialog offering those buttons.
    static GameReliveDialog* create(GAME_RELIVE_TYPE offer, bool isDoubleCheck);
    ~GameReliveDialog() override;

    bool init() override;
    void onEnter() override;
    void onExit() override;
    void initView() override;
    void onCancelClick(tf::Ref* sender) override;

    TF_PROPERTY(GAME_RELIVE_TYPE, ReliveType, RELIVE_TYPE_VIDEO)
    TF_PROPERTY(GAME_RELIVE_TYPE, ReliveUsedType, static_cast<GAME_RELIVE_TYPE>(0))
    TF_FLAG(DoubleCheck, false)
    TF_PROPERTY(int, RecordScore, 0)
    TF_PROPERTY(int, CurScore, 0)
    TF_FLAG(CanceledManually, true)
    TF_PROPERTY(int, ReliveDiamondCost, 0)
    TF_PROPERTY(int, ReliveTimes, 0)
  public:
    virtual void onCountingDown(float dt);

    void onCountingDownCallback(tf::Ref* sender);
    void onVideoBtnCallback(tf::Ref* sender);
    void onDiamondBtnCallback(tf::Ref* sender);
    void onVideoAdsLoaded();
    void initDoubleReliveView();

    // Read by tests and the scene.
    float getTimeLeft() const { return m_timeLeft; }
    tf::ProgressTimer* getProgressRing() const { return m_ring; }
    tf::LabelAtlas* getCounter() const { return m_counter; }
    MySprite* getReliveCancelBtn() const { return m_cancel; }
    MySprite* getVideoBtn() const { return m_videoBtn; }
    MySprite* getDiamondBtn() const { return m_diamondBtn; }
    bool isCounting() const { return m_counting; }

  protected:
    GameReliveDialog();
    void startCounting();
    void stopCounting();
    MySprite* makeVideoButton(float y, float contentLift);
    void songEvent(const char* name) const;
    void finish(const Callback& callback);

    float m_timeLeft = 0.0f;
    bool m_counting = false;
    tf::Sprite* m_videoIcon = nullptr;
    std::vector<tf::Node*> m_firstViewNodes;
    tf::ProgressTimer* m_ring = nullptr;
    tf::LabelAtlas* m_counter = nullptr;
    MySprite* m_cancel = nullptr;
    MySprite* m_videoBtn = nullptr;
    MySprite* m_diamondBtn = nullptr;
};
