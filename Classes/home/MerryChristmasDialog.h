// The seasonal offer: a festive panel that gives the player the Christmas skin (theme 14) for one rewarded
// video. No screen of the game opens it; an opener adds it to the running scene and sets its finish
// callback. The dialog never removes itself: closing (the close button, or the play button once the skin is
// owned) runs the finish callback once with the dialog, and the opener takes it away.
#pragma once

#include <functional>

#include "engine/nodes/Layer.h"
#include "engine/nodes/Sprite.h"

class MySprite;
class MultiLangLabelTTF;

// What a press of the play button does.
enum class SeasonalPlayStep {
    CLOSE,            // the skin is owned: the dialog closes (once)
    NOTHING,          // owned and already closed
    NO_NETWORK,       // alert "network_error", no video
    VIDEO,            // a video is loaded: "ad_reward_show", then the video
    VIDEO_NOT_READY,  // alert "video_not_available", then the video flow all the same (it waits for one)
};
SeasonalPlayStep seasonalPlayStep(bool skinOwned, bool closed, bool online, bool videoLoaded);

class MerryChristmasDialog : public tf::Layer {
  public:
    using Callback = std::function<void(tf::Ref*)>;
    static constexpr int kSkinTheme = 14;

    TF_CREATE_FUNC(MerryChristmasDialog)
    // Stops its timers and actions.
    ~MerryChristmasDialog() override;

    // Enters as a node, then builds the panel (once).
    void onEnter() override;
    // Leaves as a node; a video still running loses its outcome.
    void onExit() override;
    void initView();

    // The play button: offers the video while the skin is not owned, else closes.
    void onVideoCallback(tf::Ref* sender);
    // The close button: runs the finish callback once.
    void onQuitCallback(tf::Ref* sender);
    // The video was watched: the skin is owned and worn, the panel shows it (once; a second report does
    // nothing).
    void onVideoViewed();
    // The video was not watched: only the play button's pulse starts again.
    void onVideoCancelled();
    // Switches the panel to the owned state.
    void _updateUI();
    void setFinishCallback(const Callback& callback) { m_finishCallback = callback; }

    MySprite* getPlayButton() const { return m_playButton; }
    MySprite* getCloseButton() const { return m_closeButton; }
    tf::Sprite* getPanel() const { return m_panel; }
    tf::Sprite* getGotIcon() const { return m_gotIcon; }
    tf::Sprite* getVideoIcon() const { return m_videoIcon; }
    MultiLangLabelTTF* getSkinLabel() const { return m_skinLabel; }
    MultiLangLabelTTF* getPlayLabel() const { return m_playLabel; }
    MultiLangLabelTTF* getGetLabel() const { return m_getLabel; }
    bool isClosed() const { return m_closed; }

  protected:
    MerryChristmasDialog() = default;
    void finish();
    void startPulse();

    MySprite* m_playButton = nullptr;
    MySprite* m_closeButton = nullptr;
    tf::Sprite* m_panel = nullptr;
    tf::Sprite* m_gotIcon = nullptr;
    tf::Sprite* m_videoIcon = nullptr;
    MultiLangLabelTTF* m_skinLabel = nullptr;
    MultiLangLabelTTF* m_playLabel = nullptr;
    MultiLangLabelTTF* m_getLabel = nullptr;
    Callback m_finishCallback;
    bool m_closed = false;
    bool m_built = false;
};
