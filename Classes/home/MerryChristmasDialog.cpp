// The seasonal skin offer.
#include "home/MerryChristmasDialog.h"

#include "data/GameData.h"
#include "data/ThemeManager.h"
#include "engine/actions/ActionInterval.h"
#include "engine/actions/Animate.h"
#include "engine/core/Director.h"
#include "frame/BaseDialog.h"
#include "frame/CStrinCfg.h"
#include "frame/MultiLangLabelTTF.h"
#include "frame/MySprite.h"
#include "frame/QorUtils.h"
#include "frame/TouchBlocking.h"
#include "myad/DeviceManager.h"
#include "myad/FunctionLibrary.h"
#include "myad/MobileAdsLibrary.h"
#include "myad/ThinkingAnalyticsLibrary.h"
#include "myad/VideoAdsHandler.h"

namespace {

constexpr int kButtonZ = 100;
const tf::Color3B kSkinColour(247, 115, 209);
const tf::Color3B kButtonTextColour(254, 95, 110);

void track(const char* event) {
    ThinkingAnalyticsLibrary::getInstance()->trackEventByNameAndList(event, "reward_scenario", "unlockskin");
}

void alertKey(const char* key) {
    if (FunctionLibrary* library = FunctionLibrary::getInstance()) library->doAlert(getLocalString(key));
}

}  // namespace

SeasonalPlayStep seasonalPlayStep(bool skinOwned, bool closed, bool online, bool videoLoaded) {
    if (skinOwned) return closed ? SeasonalPlayStep::NOTHING : SeasonalPlayStep::CLOSE;
    if (!online) return SeasonalPlayStep::NO_NETWORK;
    return videoLoaded ? SeasonalPlayStep::VIDEO : SeasonalPlayStep::VIDEO_NOT_READY;
}

MerryChristmasDialog::~MerryChristmasDialog() {
    unscheduleAllCallbacks();
    stopAllActions();
}

void MerryChristmasDialog::onEnter() {
    tf::Layer::onEnter();
    if (m_built) return;
    m_built = true;
    initView();
}

void MerryChristmasDialog::onExit() {
    // The video's outcome holds the dialog; a dialog that has gone hears nothing more of it.
    VideoAdsHandler::getInstance()->cleanVideoCallbacks();
    tf::Layer::onExit();
}

void MerryChristmasDialog::initView() {
    tf::Node* mask = create_9scale_mask(this);
    if (!mask) {
        // Without the mask picture the panel still stands over an invisible full-window blocker.
        mask = tf::Node::create();
        const tf::Size win = tf::Director::getInstance()->getWinSize();
        mask->setAnchorPoint(tf::Vec2(0.5f, 0.5f));
        mask->setContentSize(win);
        mask->setPosition(win.width / 2, win.height / 2);
        addChild(mask, -1);
    }
    addSwallowingListener(mask);

    m_panel = qor_CreateSprite("merrychristmas/popup_xmas_bg.png");
    m_panel->setPosition(mask->getContentSize().width / 2, mask->getContentSize().height / 2);
    m_panel->setScale(0.0f);
    m_panel->runAction(createDialogPopIn());
    mask->addChild(m_panel);
    const float w = m_panel->getContentSize().width;
    const float h = m_panel->getContentSize().height;

    tf::Sprite* block = qor_CreateSprite("merrychristmas/popup_xmas_block1.png");
    block->setPosition(w * 0.32f, h * 0.53f);
    if (tf::Animate* turns = qor_CreateAni("merrychristmas/popup_xmas_block", 2, 1.0f, false))
        block->runAction(tf::RepeatForever::create(turns));
    m_panel->addChild(block);

    tf::Sprite* title = qor_CreateSprite("merrychristmas/popup_xmas_tittle.png");
    title->setPosition(w * 0.65f, h * 0.9f);
    m_panel->addChild(title);

    m_skinLabel = MultiLangLabelTTF::create("Xmas_Skin", 30, kSkinColour);
    m_skinLabel->setAnchorPoint(tf::Vec2(0.5f, 0.5f));
    m_skinLabel->setPosition(w * 0.71f, h * 0.6f);
    m_panel->addChild(m_skinLabel);

    m_gotIcon = qor_CreateSprite("merrychristmas/popup_xmas_icon_get.png");
    m_gotIcon->setPosition(w * 0.71f, h * 0.59f);
    m_gotIcon->setScale(3.0f);
    m_gotIcon->setOpacity(0);
    m_gotIcon->setVisible(false);
    m_panel->addChild(m_gotIcon);

    m_playButton =
        MySprite::createEmpty(tf::Size(350, 100), [this](tf::Ref* sender) { onVideoCallback(sender); });
    m_playButton->setPosition(w * 0.7f, h * 0.06f);
    m_panel->addChild(m_playButton, kButtonZ);
    const tf::Size button = m_playButton->getContentSize();

    m_playLabel = MultiLangLabelTTF::create("Xmas_Play", 40, kButtonTextColour);
    m_playLabel->setAnchorPoint(tf::Vec2(0.5f, 0.5f));
    m_playLabel->setPosition(button.width / 2, button.height / 2);
    m_playLabel->setVisible(false);
    m_playButton->addChild(m_playLabel);

    m_videoIcon = qor_CreateSprite("merrychristmas/popup_xmas_ad.png");
    m_videoIcon->setAnchorPoint(tf::Vec2(1.0f, 0.5f));
    m_getLabel = MultiLangLabelTTF::create("Xmas_Get", 40, kButtonTextColour);
    m_getLabel->setAnchorPoint(tf::Vec2(0.0f, 0.5f));
    // The icon and the word side by side, 20 apart, centred as a pair on the button.
    const float pair = m_videoIcon->getContentSize().width + 20 + m_getLabel->getContentSize().width;
    const float left = (button.width - pair) / 2;
    m_videoIcon->setPosition(left + m_videoIcon->getContentSize().width, button.height / 2);
    m_getLabel->setPosition(left + m_videoIcon->getContentSize().width + 20, button.height / 2);
    m_playButton->addChild(m_videoIcon);
    m_playButton->addChild(m_getLabel);
    startPulse();

    m_closeButton = MySprite::createWithSpriteFrameName("merrychristmas/dingyue_exit_btn.png",
                                                        [this](tf::Ref* sender) { onQuitCallback(sender); });
    if (!m_closeButton)
        m_closeButton =
            MySprite::createEmpty(tf::Size(64, 64), [this](tf::Ref* sender) { onQuitCallback(sender); });
    m_closeButton->setPosition(w * 0.88f, h * 1.07f);
    m_closeButton->setTouchAreaSizeScale(2.5f);
    m_panel->addChild(m_closeButton, kButtonZ);

    if (GameData::getInstance()->getIsBuyMerryChrismas()) _updateUI();
}

void MerryChristmasDialog::startPulse() {
    if (!m_playButton) return;
    m_playButton->stopAllActions();
    m_playButton->setScale(1.0f);
    m_playButton->runAction(tf::RepeatForever::create(
        tf::Sequence::create(tf::ScaleTo::create(0.5f, 1.05f), tf::ScaleTo::create(1.0f, 0.95f))));
}

void MerryChristmasDialog::onVideoCallback(tf::Ref*) {
    GameData* data = GameData::getInstance();
    const bool owned = data->getIsBuyMerryChrismas();
    if (!owned) track("ad_reward_click");
    switch (seasonalPlayStep(owned, m_closed, DeviceManager::getInstance()->isNetworkConnected(),
                             MobileAdsLibrary::getInstance()->isRewardedAdLoaded())) {
        case SeasonalPlayStep::CLOSE:
            finish();
            return;
        case SeasonalPlayStep::NOTHING:
            return;
        case SeasonalPlayStep::NO_NETWORK:
            alertKey("network_error");
            return;
        case SeasonalPlayStep::VIDEO:
            track("ad_reward_show");
            break;
        case SeasonalPlayStep::VIDEO_NOT_READY:
            alertKey("video_not_available");
            break;
    }
    // The handler drops both outcomes once one of them has run; onExit drops them when the dialog goes.
    tf::RefPtr<MerryChristmasDialog> self(this);
    VideoAdsHandler::getInstance()->showVideo([self](tf::Ref*) { self->onVideoViewed(); },
                                              [self](tf::Ref*) { self->onVideoCancelled(); },
                                              "yom_merrychrismas", "MerryChrismas");
}

void MerryChristmasDialog::onVideoViewed() {
    GameData* data = GameData::getInstance();
    if (data->getIsBuyMerryChrismas()) return;
    data->setIsBuyMerryChrismas(true);
    ThemeManager::getInstance()->setCurrentThemeType(static_cast<THEME_TYPE>(kSkinTheme), true);
    startPulse();
    _updateUI();
    track("ad_reward_given");
}

void MerryChristmasDialog::onVideoCancelled() { startPulse(); }

void MerryChristmasDialog::_updateUI() {
    if (m_skinLabel) m_skinLabel->runAction(tf::FadeOut::create(0.25f));
    if (m_gotIcon) {
        m_gotIcon->setVisible(true);
        m_gotIcon->runAction(tf::Sequence::create(
            tf::DelayTime::create(0.1f),
            tf::Spawn::create(tf::ScaleTo::create(0.1f, 1.0f), tf::FadeIn::create(0.1f))));
    }
    if (m_playLabel) m_playLabel->setVisible(true);
    if (m_videoIcon) m_videoIcon->setVisible(false);
    if (m_getLabel) m_getLabel->setVisible(false);
}

void MerryChristmasDialog::onQuitCallback(tf::Ref*) { finish(); }

void MerryChristmasDialog::finish() {
    if (m_closed) return;
    m_closed = true;
    tf::RefPtr<MerryChristmasDialog> keep(this);
    Callback callback = m_finishCallback;
    if (callback) callback(this);
}
