// The level-up dialog.
#include "level/LevelUpDialog.h"

#include "data/GameData.h"
#include "data/LevelInfoManager.h"
#include "data/LevelUpCredit.h"
#include "data/SongManager.h"
#include "data/SongRecordManager.h"
#include "engine/actions/ActionEase.h"
#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/nodes/ClippingNode.h"
#include "frame/BoxedNotice.h"
#include "frame/CStrinCfg.h"
#include "frame/DialogParts.h"
#include "frame/QorUtils.h"

namespace {

constexpr float kPanelWidth = 676.0f;
const tf::Color3B kTitleColour(244, 192, 255);

// The reward icon and its "+ %d" amount: the icon appears 34 below its place and jumps up into it, the
// amount slides in from the left.
void addRewardItem(tf::Node* row, const char* icon, int amount, float x) {
    const float y = row->getContentSize().height / 2;
    tf::Sprite* sprite = qor_CreateSprite(icon);
    sprite->setPosition(x - 43, y - 34);
    sprite->setOpacity(0);
    row->addChild(sprite, 1);
    sprite->runAction(tf::Sequence::create(
        tf::DelayTime::create(0.15f), tf::FadeIn::create(0.01f),
        tf::Spawn::create(tf::MoveBy::create(0.15f, tf::Vec2(43, 34)), tf::ScaleTo::create(0.15f, 1.2f)),
        tf::ScaleTo::create(0.15f, 1.0f)));
    tf::Label* label = arialLabel("+ " + std::to_string(amount), 32);
    label->setAnchorPoint(tf::Vec2(0, 0.5f));
    label->setPosition(x + 4, y);
    label->setOpacity(0);
    row->addChild(label, 1);
    label->runAction(tf::Sequence::create(
        tf::DelayTime::create(0.15f),
        tf::Spawn::create(tf::FadeIn::create(0.2f), tf::MoveBy::create(0.2f, tf::Vec2(30, 0)))));
}

}  // namespace

LevelUpDialog::LevelUpDialog() {
    LevelInfoManager* levels = LevelInfoManager::getInstance();
    m_level = levels->getLevelNum();
    m_songs = SongRecordManager::getInstance()->getRecordsByLevel(m_level);
    m_RewardGold = levels->getLevelUpRewardGold(m_level);
    m_RewardDiamond = levels->getLevelUpRewardDiamond(m_level);
    setBgSize(tf::Size(kPanelWidth, panelHeight(m_songs.size())));
    setCancelPNG("level_info/cancel.png");
    SongRecordManager::getInstance()->setFromType("pop");
}

LevelUpDialog::~LevelUpDialog() = default;

bool LevelUpDialog::init() { return tf::Layer::init(); }

void LevelUpDialog::checkFurtherLevels() {
    if (m_levelsChecked) return;
    m_levelsChecked = true;
    // A level reached and not yet worked out is credited here, once, like any other.
    for (int i = 0; i <= LevelInfoManager::kLevelCount; ++i) {
        LevelUpCredit more;
        const bool rose = creditLevelUpStep(0, more);
        postBoxedInteger("level_up", 0);
        if (!rose) break;
        m_level = LevelInfoManager::getInstance()->getLevelNum();
        m_songs = SongRecordManager::getInstance()->getRecordsByLevel(m_level);
        m_RewardGold += more.gold;
        m_RewardDiamond += more.diamonds;
        setBgSize(tf::Size(kPanelWidth, panelHeight(m_songs.size())));
    }
}

void LevelUpDialog::onEnter() {
    checkFurtherLevels();
    NinePNGBaseDialog::onEnter();
    GameData::getInstance()->setBannterAdsVisible(true);
    SongManager::getInstance()->playEffect("audio/leveup.mp3");
}

void LevelUpDialog::onExit() {
    if (m_bg) m_bg->stopAllActions();
    if (m_whiteBg) m_whiteBg->stopAllActions();
    NinePNGBaseDialog::onExit();
    GameData::getInstance()->setBannterAdsVisible(false);
    DestroyCallback callback = std::move(m_onDestroyCallback);
    m_onDestroyCallback = nullptr;
    if (callback) callback();
}

void LevelUpDialog::initView() {
    if (!m_bg) return;
    const float w = m_bg->getContentSize().width;
    const float t = m_bg->getContentSize().height;

    tf::Sprite* top = qor_CreateSprite("img/dialog_levelinfo_top.png");
    top->setAnchorPoint(tf::Vec2(0.5f, 1.0f));
    if (top->getContentSize().width > 0) top->setScale(w / top->getContentSize().width);
    top->setPosition(w / 2, t);
    m_bg->addChild(top);
    if (m_cancelBtn) m_cancelBtn->setOpacity(128);

    tf::Label* outline = languageLabel("LEVEL UP", 75, kTitleColour);
    outline->enableOutline(tf::Color4B(kTitleColour.r, kTitleColour.g, kTitleColour.b, 255), 2);
    outline->setPosition(w / 2, t - 140);
    m_bg->addChild(outline);
    tf::Label* title = languageLabel("LEVEL UP", 75, kTitleColour);
    title->setPosition(w / 2, t - 145);
    m_bg->addChild(title);

    tf::Sprite* badge = qor_CreateSprite("level_info/lv_bg.png");
    badge->setPosition(w / 2, t - 18);
    m_bg->addChild(badge, 2);
    const tf::Size b = badge->getContentSize();
    tf::Label* shade = languageLabel(std::to_string(m_level), 89, tf::Color3B(228, 114, 165));
    shade->setPosition(b.width / 2, b.height / 2 - 4);
    badge->addChild(shade);
    tf::Label* number = languageLabel(std::to_string(m_level), 89);
    number->setName("level");
    number->setPosition(b.width / 2, b.height / 2);
    badge->addChild(number);

    initRewardRow(t);
    tf::Sprite* line = qor_CreateSprite("level_info/line_red.png");
    line->setPosition(w / 2, t - 328);
    m_bg->addChild(line);
    initUnlockSongList(t);

    // The panel grows past its size and settles, with a burst at each step.
    tf::RefPtr<LevelUpDialog> self(this);
    m_bg->stopAllActions();
    m_bg->setScale(0.1f);
    m_bg->runAction(tf::Sequence::create(
        tf::ScaleTo::create(0.15f, 1.15f), tf::CallFunc::create([self, w, t] {
            if (self->m_bg)
                add_particle("particle/levelup_blocks.plist", self->m_bg, tf::Vec2(w / 2, t - 208), 1.0f);
        }),
        tf::ScaleTo::create(0.15f, 1.0f), tf::CallFunc::create([self, w, t] {
            if (self->m_bg)
                add_particle("particle/go_sjxx_2.plist", self->m_bg, tf::Vec2(w / 2, t - 208), 1.0f);
        })));
    if (m_whiteBg) {
        m_whiteBg->stopAllActions();
        m_whiteBg->setScale(0.1f);
        m_whiteBg->runAction(
            tf::Sequence::create(tf::ScaleTo::create(0.15f, 1.15f), tf::ScaleTo::create(0.15f, 1.0f)));
    }
    allElementsFadeIn();
}

void LevelUpDialog::initRewardRow(float t) {
    const float w = m_bg->getContentSize().width;
    tf::Sprite* row = qor_CreateSprite("level_info/gold_bg.png");
    row->setPosition(w / 2, t - 265);
    m_bg->addChild(row);
    const float rw = row->getContentSize().width;
    addRewardItem(row, "level_info/gold.png", getRewardGold(), rw * 0.2f);
    addRewardItem(row, "level_info/diamond.png", getRewardDiamond(), rw * 0.62f);
}

void LevelUpDialog::initUnlockSongList(float t) {
    const float w = m_bg->getContentSize().width;
    if (m_songs.empty()) {
        if (m_cancelBtn) m_cancelBtn->setVisible(true);
        return;
    }
    if (m_cancelBtn) m_cancelBtn->setVisible(false);
    tf::RefPtr<LevelUpDialog> self(this);
    for (size_t i = 0; i < m_songs.size(); ++i) {
        SongRecordModel* record = m_songs[i];
        tf::Scale9Sprite* row = qor_CreateScale9Sprite("bg_grey.9.png", tf::Size(610, 166));
        row->setColor(tf::Color3B(219, 246, 255));
        row->setAnchorPoint(tf::Vec2(0.5f, 1.0f));
        const tf::Vec2 place(w / 2, t - 345 - 180.0f * static_cast<float>(i));
        row->setPosition(place.x - w, place.y);
        m_bg->addChild(row);

        tf::Sprite* icon = qor_CreateSprite(record->getSongIcon());
        icon->setAnchorPoint(tf::Vec2(0, 0.5f));
        icon->setPosition(20, 83);
        row->addChild(icon);
        tf::Label* title = languageLabel(record->getTitle(), 29, tf::Color3B(83, 115, 173));
        title->setAnchorPoint(tf::Vec2(0, 0.5f));
        title->setPosition(200, 133);
        row->addChild(title);

        MySprite* play = dialogButton(
            "level_info/btn_play.png",
            [this](tf::Ref* sender) {
                tf::RefPtr<LevelUpDialog> keep(this);
                onSongPlayed(sender);
            },
            CLICK_EFFECT_SCALE);
        play->setPosition(507, 44);
        play->setUserObject(record);
        play->setName("play");
        row->addChild(play);
        const tf::Size p = play->getContentSize();
        tf::Sprite* glow = qor_CreateSprite("level_info/btn_play_light.png");
        glow->setPosition(p.width / 2, p.height / 2);
        play->addChild(glow, -1);
        glow->runAction(tf::RepeatForever::create(
            tf::Sequence::create(tf::FadeOut::create(1.3f), tf::FadeIn::create(1.3f))));
        tf::Label* text = languageLabel(getLocalString("btn_play"), 32);
        text->setPosition(p.width / 2, p.height / 2);
        play->addChild(text, 2);
        tf::ClippingNode* clip = tf::ClippingNode::create(qor_CreateSprite("level_info/btn_play.png"));
        clip->setAlphaThreshold(0.1f);
        clip->getStencil()->setPosition(p.width / 2, p.height / 2);
        play->addChild(clip, 1);
        tf::Sprite* shine = qor_CreateSprite("level_info/btn_play_slash.png");
        shine->setPosition(-p.width / 2, p.height / 2);
        clip->addChild(shine);
        shine->runAction(tf::RepeatForever::create(tf::Sequence::create(
            tf::MoveTo::create(1.0f, tf::Vec2(p.width * 1.5f, p.height / 2)), tf::DelayTime::create(1.0f),
            tf::CallFuncN::create([p](tf::Node* node) { node->setPosition(-p.width / 2, p.height / 2); }))));

        const bool last = i + 1 == m_songs.size();
        row->runAction(tf::Sequence::create(tf::DelayTime::create(0.6f + 0.3f * static_cast<float>(i)),
                                            tf::EaseSineOut::create(tf::MoveTo::create(0.2f, place)),
                                            last ? static_cast<tf::FiniteTimeAction*>(tf::CallFunc::create(
                                                       [self] { self->onLastRowArrived(); }))
                                                 : tf::DelayTime::create(0.0f)));
    }
}

void LevelUpDialog::onLastRowArrived() {
    if (m_cancelBtn) m_cancelBtn->setVisible(true);
}

void LevelUpDialog::onCancelClick(tf::Ref* sender) { NinePNGBaseDialog::onCancelClick(sender); }

void LevelUpDialog::onSongPlayed(tf::Ref* sender) {
    auto* button = dynamic_cast<tf::Node*>(sender);
    auto* record = button ? dynamic_cast<SongRecordModel*>(button->getUserObject()) : nullptr;
    if (!record || !m_songSelectCallback) return;
    SongSelectCallback callback = m_songSelectCallback;
    tf::RefPtr<LevelUpDialog> keep(this);
    callback(this, record);
}
