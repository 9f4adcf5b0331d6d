// The battle result screen's view: the banner and win-rate strips, both players, the reward panel and the
// buttons, and the motions that bring them in.
#include <algorithm>
#include <string>

#include "battle/AIManager.h"
#include "battle/BattleCardRules.h"
#include "battle/MultiplayerGameOverScene.h"
#include "battle/MultiplayerServicePlatform.h"
#include "data/GameData.h"
#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/core/Director.h"
#include "engine/nodes/ArmatureDataManager.h"
#include "engine/nodes/Scale9Sprite.h"
#include "engine/render/TextureCache.h"
#include "frame/CStrinCfg.h"
#include "frame/MultiLanguageManager.h"
#include "frame/QorUtils.h"
#include "frame/RoundImageView.h"
#include "game/LikeButton.h"

namespace {

constexpr const char* kBackground = "img/battle_over_bg.jpg";
constexpr const char* kNumberFont = "fonts/arial.ttf";
constexpr const char* kDefaultAvatar = "battle_over/avatar.png";
constexpr float kAvatarSide = 171.0f;
constexpr float kRewardY = 0.522f;
constexpr float kVideoCardDelay = 0.6f;
const tf::Color4B kRewardColour(118, 133, 253, 255);

tf::Label* textLabel(const std::string& text, const std::string& font, float size, const tf::Vec2& anchor) {
    tf::Label* label = tf::Label::createWithTTF(text, font, size);
    if (label) label->setAnchorPoint(anchor);
    return label;
}

std::string languageFont() { return MultiLanguageManager::getInstance()->getLanguageFont(); }

}  // namespace

void MultiplayerGameOverScene::fadeInTree(tf::Node* node, float delay, float time) {
    if (!node) return;
    node->setOpacity(0);
    node->runAction(tf::Sequence::create(tf::DelayTime::create(delay), tf::FadeIn::create(time)));
    for (tf::Node* child : node->getChildren()) fadeInTree(child, delay, time);
}

void MultiplayerGameOverScene::initView() {
    m_win = tf::Director::getInstance()->getWinSize();
    tf::ArmatureDataManager::getInstance()->addArmatureFileInfo(kWinArmature);
    if (tf::Sprite* bg = qor_CreateSprite(kBackground)) {
        const tf::Size size = bg->getContentSize();
        if (size.width > 0 && size.height > 0)
            bg->setScale(std::max(1.0f, std::max(m_win.width / size.width, m_win.height / size.height)));
        bg->setPosition(m_win.width / 2, m_win.height / 2);
        addChild(bg, -1);
    }
    buildHeader();
    buildPlayers();
    buildRewardPanel();
    buildButtons();
}

void MultiplayerGameOverScene::buildHeader() {
    const float W = m_win.width, H = m_win.height;
    if (tf::Sprite* banner = qor_CreateSprite("img/battle/over_top_bg.png")) {
        banner->setAnchorPoint(tf::Vec2(0.5f, 1.0f));
        banner->setPosition(W / 2, H + banner->getContentSize().height);
        addChild(banner);
        banner->runAction(tf::Sequence::create(tf::MoveTo::create(0.2f, tf::Vec2(W / 2, H)),
                                               tf::MoveBy::create(0.1f, tf::Vec2(0, 10))));
    }
    // A strip from the screen's edge with its caption and value, anchored on that edge; both fade in.
    auto strip = [this](const char* frame, float edgeX, float anchorX, tf::Label*& caption,
                        tf::Label*& value) {
        tf::Scale9Sprite* band = qor_CreateScale9Sprite(frame);
        if (!band) return band;
        band->setAnchorPoint(tf::Vec2(anchorX, 0.5f));
        band->setPosition(edgeX, m_win.height * 0.88f);
        addChild(band);
        caption = textLabel(getLocalString("battle_over_wins"), kNumberFont, 20, tf::Vec2(anchorX, 0));
        value = textLabel("0%", kNumberFont, 25, tf::Vec2(anchorX, 0));
        if (caption) band->addChild(caption);
        if (value) band->addChild(value);
        fadeInTree(band, 0.1f, 0.2f);
        return band;
    };
    m_myRateStrip = strip("battle_over/win_rate_left_bg.png", 0, 0, m_myRateCaption, m_myWinRate);
    if (m_myRateStrip) {
        m_myRateStrip->setPositionX(-m_myRateStrip->getContentSize().width);
        m_myRateStrip->runAction(tf::Sequence::create(tf::DelayTime::create(0.1f),
                                                      tf::MoveTo::create(0.2f, tf::Vec2(0, H * 0.88f))));
    }
    m_opponentRateStrip =
        strip("battle_over/win_rate_right_bg.png", W, 1, m_opponentRateCaption, m_opponentWinRate);
    layoutWinRates();
}

void MultiplayerGameOverScene::layoutWinRates() {
    auto width = [](tf::Node* node) { return node ? node->getContentSize().width : 0.0f; };
    float left = 0.0f;
    if (m_myRateStrip) {
        const float caption = width(m_myRateCaption);
        left = std::max(m_myRateStrip->getContentSize().width, caption + 3 * width(m_myWinRate));
        m_myRateStrip->setContentSize(tf::Size(left, m_myRateStrip->getContentSize().height));
        if (m_myRateCaption) m_myRateCaption->setPosition(5, 8);
        if (m_myWinRate) m_myWinRate->setPosition(5 + caption + 5, 5);
    }
    if (m_opponentRateStrip) {
        const float value = width(m_opponentWinRate);
        const float right = std::max({m_opponentRateStrip->getContentSize().width, left,
                                      width(m_opponentRateCaption) + 5 + value + 10});
        m_opponentRateStrip->setContentSize(tf::Size(right, m_opponentRateStrip->getContentSize().height));
        if (m_opponentWinRate) m_opponentWinRate->setPosition(right - 5, 5);
        if (m_opponentRateCaption) m_opponentRateCaption->setPosition(right - 5 - value - 5, 8);
    }
}

void MultiplayerGameOverScene::updateWinRateLabel() {
    GameData* data = GameData::getInstance();
    if (m_myWinRate)
        m_myWinRate->setString(winRateText(data->getBattleWinTimes(), data->getBattleTotalTimes()));
    if (m_opponentWinRate)
        m_opponentWinRate->setString(winRateText(m_OpponentBattleWinTimes, m_OpponentBattleTotalTimes));
    layoutWinRates();
}

void MultiplayerGameOverScene::buildPlayers() {
    const float W = m_win.width, H = m_win.height;
    MultiplayerServicePlatform* service = MultiplayerServicePlatform::getInstance();
    m_crown = qor_CreateSprite("battle_over/win_crown.png");
    m_crown->setVisible(false);
    addChild(m_crown, 1);

    struct Side {
        float startX, x;
        std::string avatar, url, name;
        int score;
        tf::LabelAtlas** scoreLabel;
        tf::Vec2* at;
    };
    std::string opponentAvatar = kDefaultAvatar;
    std::string opponentUrl = service->getOpponentAvatar();
    if (m_isBattleWithAI) {
        opponentUrl.clear();
        if (m_TheAIPlayer && !m_TheAIPlayer->getAvatar().empty()) opponentAvatar = m_TheAIPlayer->getAvatar();
    }
    const Side sides[2] = {
        {90, W * 0.25f, kDefaultAvatar, service->getPlayerAvatarUrl(), m_MyNickName, m_MyScore,
         &m_myScoreLabel, &m_myAvatarAt},
        {W - 90, W * 0.75f, opponentAvatar, opponentUrl, m_OpponentNickName, m_OpponentScore,
         &m_opponentScoreLabel, &m_opponentAvatarAt},
    };
    for (const Side& side : sides) {
        *side.at = tf::Vec2(side.x, H * 0.76f);
        tf::Sprite* frame = qor_CreateSprite("battle_over/avatar_bg.png");
        frame->setPosition(side.startX, H * 0.76f);
        addChild(frame);
        m_avatarFrameHeight = frame->getContentSize().height;
        if (RoundImageView* avatar =
                RoundImageView::create(side.avatar, side.url, tf::Size(kAvatarSide, kAvatarSide))) {
            qor_ToNodeCenter(avatar, frame);
            frame->addChild(avatar);
        }
        fadeInTree(frame, 0.1f, 0.2f);
        frame->runAction(
            tf::Sequence::create(tf::DelayTime::create(0.1f), tf::MoveTo::create(0.2f, *side.at)));
        if (tf::Label* name = textLabel(side.name, languageFont(), 26, tf::Vec2(0.5f, 0.5f))) {
            name->setPosition(side.x, H * 0.66f);
            addChild(name);
            fadeInTree(name, 0.3f, 0.1f);
        }
        *side.scoreLabel = tf::LabelAtlas::create(std::to_string(side.score),
                                                  "img/number/battle_over_score.png", 43, 57, '0');
        if (*side.scoreLabel) {
            (*side.scoreLabel)->setAnchorPoint(tf::Vec2(0.5f, 0.5f));
            (*side.scoreLabel)->setPosition(side.x, H * 0.618f);
            addChild(*side.scoreLabel);
            fadeInTree(*side.scoreLabel, 0.3f, 0.1f);
        }
    }
    if (tf::Sprite* me = qor_CreateSprite("battle_over/avatar_me.png")) {
        me->setPosition(W * 0.354f, H * 0.7f);
        addChild(me, 1);
        fadeInTree(me, 0.3f, 0.1f);
    }
}

void MultiplayerGameOverScene::showCrownOver(const tf::Vec2& avatarAt) {
    if (!m_crown) return;
    m_crown->setPosition(avatarAt.x, avatarAt.y + m_avatarFrameHeight / 2 + 20);
    m_crown->setScale(1.5f);
    m_crown->setOpacity(0);
    m_crown->setVisible(true);
    m_crown->runAction(
        tf::Sequence::create(tf::DelayTime::create(0.2f),
                             tf::Spawn::create(tf::ScaleTo::create(0.1f, 1.0f), tf::FadeIn::create(0.1f))));
}

void MultiplayerGameOverScene::buildRewardPanel() {
    const float W = m_win.width, H = m_win.height;
    m_rewardPanel = qor_CreateSprite("battle_over/over_score_bg.png");
    m_rewardPanel->setPosition(W / 2, H * kRewardY + 30);
    addChild(m_rewardPanel);
    auto put = [this](tf::Node* node, float x, float y) {
        if (!node) return;
        node->setPosition(x, y);
        m_rewardPanel->addChild(node);
    };
    put(textLabel(getLocalString("home_battle_points"), languageFont(), 40, tf::Vec2(0, 0.5f)), 33, 78);
    m_pointsLabel = textLabel(std::to_string(GameData::getInstance()->getBattlePointsSec()), kNumberFont, 40,
                              tf::Vec2(0.5f, 0.5f));
    put(m_pointsLabel, 374, 78);
    put(qor_CreateSprite("battle_over/diamond.png"), 50, 25);
    m_diamondLabel = textLabel("+" + std::to_string(m_RewardDiamond), kNumberFont, 30, tf::Vec2(0.5f, 0.5f));
    if (m_diamondLabel) m_diamondLabel->setTextColor(kRewardColour);
    put(m_diamondLabel, 134, 25);
    put(qor_CreateSprite("battle_over/gold.png"), 312, 25);
    m_goldLabel = textLabel("+" + std::to_string(m_RewardGold), kNumberFont, 30, tf::Vec2(0.5f, 0.5f));
    if (m_goldLabel) m_goldLabel->setTextColor(kRewardColour);
    put(m_goldLabel, 406, 25);
    m_rewardPanel->setOpacity(0);
    for (tf::Node* child : m_rewardPanel->getChildren()) child->setOpacity(0);
}

void MultiplayerGameOverScene::showRewardsContainer() {
    if (!m_rewardPanel) return;
    const float x = m_win.width / 2, y = m_win.height * kRewardY;
    m_rewardPanel->runAction(tf::Sequence::create(
        tf::Spawn::create(tf::FadeIn::create(0.2f), tf::MoveTo::create(0.2f, tf::Vec2(x, y - 30))),
        tf::MoveTo::create(0.1f, tf::Vec2(x, y + 20)), tf::MoveTo::create(0.1f, tf::Vec2(x, y - 15)),
        tf::MoveTo::create(0.1f, tf::Vec2(x, y + 10)), tf::MoveTo::create(0.1f, tf::Vec2(x, y - 5)),
        tf::MoveTo::create(0.1f, tf::Vec2(x, y))));
    for (tf::Node* child : m_rewardPanel->getChildren()) child->runAction(tf::FadeIn::create(0.2f));
    scheduleOnce(&MultiplayerGameOverScene::showVideoRewards, kVideoCardDelay);
}

void MultiplayerGameOverScene::buildButtons() {
    const float W = m_win.width, H = m_win.height;
    auto button = [this](const char* iconFrame, const MySprite::ClickCallback& click, float x, float y) {
        MySprite* btn = MySprite::createWithSpriteFrameName("over/btn_1.png", click, CLICK_EFFECT_SCALE);
        if (!btn) btn = MySprite::createEmpty(tf::Size(97, 106), click, CLICK_EFFECT_SCALE);
        tf::Sprite* icon = qor_CreateSprite(iconFrame);
        qor_ToNodeCenter(icon, btn);
        btn->addChild(icon);
        btn->setPosition(x, y);
        addChild(btn, 1);
        btn->setVisible(false);
        return btn;
    };
    m_homeBtn = button(
        "over/home.png", [this](tf::Ref* s) { onHomeClick(s); }, W * 0.214f, H * 0.186f);
    m_homeBtn->setIsOnlyOnceClick(true);
    if (!m_homeBtn->getChildren().empty()) {
        if (tf::Texture2D* house = tf::TextureCache::getInstance()->addImage("img/over/house.png")) {
            auto* icon = static_cast<tf::Sprite*>(m_homeBtn->getChildren().front());
            icon->setTexture(house);
        }
    }
    m_replayBtn = button(
        "over/replay.png", [this](tf::Ref* s) { onReplayClick(s); }, W * 0.5f, H * 0.186f);
    m_likeBtn = LikeButton::create(m_SongRecord && m_SongRecord->getIsLiked(), "over/like_enable.png",
                                   "over/like_disable.png");
    if (m_likeBtn) {
        m_likeBtn->setIsLikeUpdateCallback([this](tf::Ref* s, bool liked) { onLike(s, liked); });
        m_likeBtn->setPosition(W * 0.78f, H * 0.186f);
        addChild(m_likeBtn, 1);
        m_likeBtn->setVisible(false);
    }
}

void MultiplayerGameOverScene::showBottomButtons(float) {
    tf::Node* buttons[3] = {m_homeBtn, m_replayBtn, m_likeBtn};
    for (tf::Node* btn : buttons) {
        if (!btn) continue;
        btn->setVisible(true);
        fadeInTree(btn, 0.0f, 0.15f);
        btn->runAction(
            tf::Sequence::create(tf::ScaleTo::create(0.15f, 1.1f), tf::ScaleTo::create(1.0f, 1.0f)));
    }
}
