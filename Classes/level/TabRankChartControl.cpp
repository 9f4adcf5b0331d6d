// The song list's tab controls.
#include "level/TabRankChartControl.h"

#include <new>

#include "data/GameData.h"
#include "data/SongManager.h"
#include "engine/actions/ActionInterval.h"
#include "engine/core/Director.h"
#include "engine/core/EventDispatcher.h"
#include "engine/core/NotificationCenter.h"
#include "frame/CStrinCfg.h"
#include "frame/MultiLangLabelTTF.h"
#include "frame/MultiLanguageManager.h"
#include "frame/QorUtils.h"
#include "frame/SlashOnNode.h"

namespace {

constexpr int kPulseTag = 0x7d07;
const tf::Color3B kLeftIdle(248, 112, 247);
const tf::Color3B kCentreIdle(234, 54, 255);
const tf::Color3B kRightIdle(105, 196, 245);

// Which tab each third selects: left levels, centre songs, right liked.
constexpr int kZoneTab[3] = {SONG_RANK_LEVEL, SONG_RANK_SONGS, SONG_RANK_FAVORITE};

tf::EventListenerTouchOneByOne* addSwallowingListener(tf::Node* node) {
    auto* listener = tf::EventListenerTouchOneByOne::create();
    listener->setSwallowTouches(true);
    tf::Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, node);
    return listener;
}

void removeListener(tf::RefPtr<tf::EventListenerTouchOneByOne>& listener) {
    if (listener) tf::Director::getInstance()->getEventDispatcher()->removeEventListener(listener.get());
    listener.reset();
}

// Which part of a w-wide control a point's x lies in, for parts equal parts; -1 outside the control.
int zoneIn(const tf::Vec2& p, const tf::Size& size, int parts) {
    if (!tf::Rect(0, 0, size.width, size.height).containsPoint(p)) return -1;
    for (int k = 1; k < parts; ++k)
        if (p.x < size.width * static_cast<float>(k) / static_cast<float>(parts)) return k - 1;
    return parts - 1;
}

// Runs the select callback once with the owner kept alive and the callable copied out of its slot.
template <typename Owner>
void report(Owner* owner, const std::function<void(tf::Ref*, int, int)>& slot, int oldTab, int newTab) {
    tf::RefPtr<Owner> keep(owner);
    std::function<void(tf::Ref*, int, int)> callback = slot;
    if (callback) callback(owner, oldTab, newTab);
}

}  // namespace

TabRankChartControl* TabRankChartControl::create(int rankType) {
    auto* control = new (std::nothrow) TabRankChartControl();
    if (!control) return nullptr;
    control->m_rankType = rankType;
    if (!control->init() || !control->initView()) {
        delete control;
        return nullptr;
    }
    control->autorelease();
    return control;
}

TabRankChartControl::~TabRankChartControl() {
    tf::NotificationCenter::getInstance()->removeAllObservers(this);
    removeListener(m_listener);
}

bool TabRankChartControl::initView() {
    m_bg = qor_CreateSprite("rank/rank_bg.png");
    const tf::Size size = m_bg->getContentSize();
    const float w = size.width, h = size.height;
    setContentSize(size);
    m_bg->setPosition(w / 2, h / 2);
    addChild(m_bg);

    m_highlights[0] = qor_CreateSprite("rank/left_sel.png");
    m_highlights[0]->setAnchorPoint(tf::Vec2(0, 0.5f));
    m_highlights[0]->setPosition(0, h / 2);
    m_highlights[1] = qor_CreateSprite("rank/center_sel.png");
    m_highlights[1]->setPosition(w / 2, h / 2);
    m_highlights[2] = qor_CreateSprite("rank/right_sel.png");
    m_highlights[2]->setAnchorPoint(tf::Vec2(1, 0.5f));
    m_highlights[2]->setPosition(w, h / 2);
    for (tf::Sprite* highlight : m_highlights) addChild(highlight);

    m_leftLabel = MultiLangLabelTTF::create("rank_level", 35, tf::Color3B::WHITE);
    m_rightLabel = MultiLangLabelTTF::create("rank_favorite", 35, tf::Color3B::WHITE);
    for (MultiLangLabelTTF* label : {m_leftLabel, m_rightLabel}) {
        if (!label) continue;
        label->setAnchorPoint(tf::Vec2(0.5f, 0.5f));
        addChild(label, 1);
    }
    if (m_leftLabel) m_leftLabel->setPosition(0.174f * w, 0.5625f * h);
    if (m_rightLabel) m_rightLabel->setPosition(0.826f * w, 0.5625f * h);

    m_musicIcon = qor_CreateSprite("rank/music_icon.png");
    m_musicIcon->setAnchorPoint(tf::Vec2(1, 0.5f));
    m_musicIconSel = qor_CreateSprite("rank/music_icon_sel.png");
    m_centreLabel = tf::Label::createWithTTF(getLocalString("rank_songs"),
                                             MultiLanguageManager::getInstance()->getLanguageFont(), 35);
    m_centreLabel->setAnchorPoint(tf::Vec2(0, 0.5f));
    addChild(m_musicIcon, 1);
    addChild(m_musicIconSel, 1);
    addChild(m_centreLabel, 1);
    layoutCentreGroup();
    createSlashOnNode(m_musicIcon, "rank/music_icon.png", "img/battle/start_slash.png", 0.9f, 0.01f, true,
                      2.0f, 0.01f);

    for (int i = 0; i < 4; ++i) {
        m_dots[i] = qor_CreateSprite("notify_dot.png");
        const tf::Size dot = m_dots[i]->getContentSize();
        float x = w - 5 - dot.width / 2;
        if (i == 0 || i == 3) x = m_highlights[0]->getContentSize().width - 5 - dot.width / 2;
        if (i == 1) x = w / 2 + m_highlights[1]->getContentSize().width / 2 - 5 - dot.width / 2;
        m_dots[i]->setPosition(x, h - 5 - dot.height / 2);
        m_dots[i]->setVisible(i == 3 && GameData::getInstance()->getIsLevelUp());
        addChild(m_dots[i], 2);
    }

    tf::NotificationCenter::getInstance()->addObserver(this, &TabRankChartControl::onLanguageChanged,
                                                       "notify_language");
    updateRankType(m_rankType);
    return true;
}

void TabRankChartControl::layoutCentreGroup() {
    const tf::Size size = getContentSize();
    const float iconWidth = m_musicIcon->getContentSize().width * m_musicIcon->getScaleX();
    const float labelWidth = m_centreLabel->getContentSize().width * m_centreLabel->getScaleX();
    const tf::Vec2 meet((size.width + iconWidth - labelWidth) / 2, size.height / 2 + 4);
    m_musicIcon->setPosition(meet);
    m_centreLabel->setPosition(meet);
    m_musicIconSel->setAnchorPoint(m_musicIcon->getAnchorPoint());
    m_musicIconSel->setPosition(m_musicIcon->getPosition());
}

void TabRankChartControl::onLanguageChanged(tf::Ref*) {
    m_centreLabel->setFontFile(MultiLanguageManager::getInstance()->getLanguageFont());
    m_centreLabel->setString(getLocalString("rank_songs"));
    layoutCentreGroup();
}

tf::Label* TabRankChartControl::getLabel(int i) const {
    if (i == 0) return m_leftLabel;
    if (i == 1) return m_centreLabel;
    if (i == 2) return m_rightLabel;
    return nullptr;
}

void TabRankChartControl::updateRankType(int rankType) {
    m_rankType = rankType;
    for (tf::Sprite* highlight : m_highlights) highlight->setVisible(false);
    tf::Color3B left = kLeftIdle, centre = kCentreIdle, right = kRightIdle;
    if (rankType == SONG_RANK_LEVEL) {
        m_highlights[0]->setVisible(true);
        left = tf::Color3B::WHITE;
    } else if (rankType == SONG_RANK_FAVORITE) {
        m_highlights[2]->setVisible(true);
        right = tf::Color3B::WHITE;
    } else if (rankType == SONG_RANK_SONGS) {
        m_highlights[1]->setVisible(true);
        centre = tf::Color3B::WHITE;
    }
    if (m_leftLabel) m_leftLabel->setColor(left);
    if (m_rightLabel) m_rightLabel->setColor(right);
    m_centreLabel->setColor(centre);
    m_musicIconSel->setVisible(rankType == SONG_RANK_SONGS);
    if (rankType == SONG_RANK_LEVEL) {
        m_dots[3]->setVisible(false);
        if (GameData::getInstance()->getIsLevelUp()) GameData::getInstance()->SyncIsLevelUp(false);
    }
}

void TabRankChartControl::changeRankType(int rankType) {
    if (rankType == m_rankType) return;
    const int old = m_rankType;
    updateRankType(rankType);
    report(this, m_callback, old, rankType);
}

void TabRankChartControl::showNotify(int index, bool show) {
    if (index < 0 || index > 2) return;
    tf::Sprite* dot = m_dots[index];
    dot->stopAllActions();
    dot->setScale(1.0f);
    dot->setVisible(show);
    if (!show) return;
    tf::Action* pulse = tf::RepeatForever::create(tf::Sequence::create(
        tf::DelayTime::create(0.7f), tf::ScaleTo::create(0.1f, 0.9f), tf::ScaleTo::create(0.2f, 1.05f),
        tf::ScaleTo::create(0.2f, 0.9f), tf::ScaleTo::create(0.2f, 1.05f), tf::ScaleTo::create(0.1f, 1.0f),
        tf::DelayTime::create(0.3f)));
    pulse->setTag(kPulseTag);
    dot->runAction(pulse);
}

void TabRankChartControl::onEnter() {
    tf::Node::onEnter();
    if (m_listener) return;
    m_listener = tf::RefPtr<tf::EventListenerTouchOneByOne>(addSwallowingListener(this));
    m_listener->onTouchBegan = [this](tf::Touch* t, tf::Event* e) { return onTouchBegan(t, e); };
    m_listener->onTouchMoved = [this](tf::Touch* t, tf::Event* e) { onTouchMoved(t, e); };
    m_listener->onTouchEnded = [this](tf::Touch* t, tf::Event* e) { onTouchEnded(t, e); };
}

void TabRankChartControl::onExit() {
    removeListener(m_listener);
    tf::Node::onExit();
}

int TabRankChartControl::zoneOf(const tf::Vec2& p) const { return zoneIn(p, getContentSize(), 3); }

bool TabRankChartControl::onTouchBegan(tf::Touch* touch, tf::Event*) {
    m_pressedZone = zoneOf(convertTouchToNodeSpace(touch));
    if (m_pressedZone < 0) return false;
    m_cancelled = false;
    return true;
}

void TabRankChartControl::onTouchMoved(tf::Touch* touch, tf::Event*) {
    if (zoneOf(convertTouchToNodeSpace(touch)) != m_pressedZone) m_cancelled = true;
}

void TabRankChartControl::onTouchEnded(tf::Touch*, tf::Event*) {
    if (m_cancelled || m_pressedZone < 0) return;
    const int old = m_rankType;
    const int tab = kZoneTab[m_pressedZone];
    tf::RefPtr<TabRankChartControl> keep(this);
    if (tab != old) updateRankType(tab);
    report(this, m_callback, old, tab);
    SongManager::getInstance()->playClickEffect();
}

// ---- the two-way switch
// ---------------------------------------------------------------------------------------

TabRankControl* TabRankControl::create(int rankType, bool challenge) {
    auto* control = new (std::nothrow) TabRankControl();
    if (!control) return nullptr;
    control->m_rankType = rankType;
    control->m_isChallenge = challenge;
    const std::string bg = challenge ? "challenge/rank_bg.png" : "song/rank_bg.png";
    if (!control->initWithSpriteFrameName(bg) || !control->initView()) {
        delete control;
        return nullptr;
    }
    control->autorelease();
    return control;
}

TabRankControl::~TabRankControl() { removeListener(m_listener); }

bool TabRankControl::initView() {
    const tf::Size size = getContentSize();
    m_left = qor_CreateSprite(m_isChallenge ? "challenge/rank_default.png" : "song/rank_difficult.png");
    m_left->setAnchorPoint(tf::Vec2(1, 0.5f));
    m_left->setPosition(size.width / 2 - 1, size.height / 2);
    m_right = qor_CreateSprite(m_isChallenge ? "challenge/rank_like.png" : "song/rank_like.png");
    m_right->setAnchorPoint(tf::Vec2(0, 0.5f));
    m_right->setPosition(size.width / 2 + 1, size.height / 2);
    addChild(m_left);
    addChild(m_right);
    updateRankType(m_rankType);
    return true;
}

void TabRankControl::updateRankType(int rankType) {
    m_rankType = rankType;
    m_left->setVisible(rankType == 0);
    m_right->setVisible(rankType == 1);
}

int TabRankControl::zoneOf(const tf::Vec2& p) const { return zoneIn(p, getContentSize(), 2); }

void TabRankControl::onEnter() {
    tf::Sprite::onEnter();
    if (m_listener) return;
    m_listener = tf::RefPtr<tf::EventListenerTouchOneByOne>(addSwallowingListener(this));
    m_listener->onTouchBegan = [this](tf::Touch* t, tf::Event*) {
        m_pressedZone = zoneOf(convertTouchToNodeSpace(t));
        m_cancelled = false;
        return m_pressedZone >= 0;
    };
    m_listener->onTouchMoved = [this](tf::Touch* t, tf::Event*) {
        if (zoneOf(convertTouchToNodeSpace(t)) != m_pressedZone) m_cancelled = true;
    };
    m_listener->onTouchEnded = [this](tf::Touch*, tf::Event*) {
        if (m_cancelled || m_pressedZone < 0) return;
        const int old = m_rankType;
        tf::RefPtr<TabRankControl> keep(this);
        if (m_pressedZone != old) updateRankType(m_pressedZone);
        report(this, m_callback, old, m_pressedZone);
        SongManager::getInstance()->playClickEffect();
    };
}

void TabRankControl::onExit() {
    removeListener(m_listener);
    tf::Sprite::onExit();
}
