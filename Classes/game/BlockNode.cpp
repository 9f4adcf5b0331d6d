// Tiles: kinds, pictures of the current skin, touch area, press, half-pair notes and the long-tile hold.
#include "game/BlockNode.h"

#include <algorithm>
#include <cmath>

#include "data/GameData.h"
#include "data/SongManager.h"
#include "data/SongNoteModel.h"
#include "data/SoundWaitingForPlay.h"
#include "data/ThemeManager.h"
#include "engine/actions/ActionEase.h"
#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/actions/Animate.h"
#include "engine/base/Log.h"
#include "engine/core/Director.h"
#include "engine/core/EventDispatcher.h"
#include "engine/core/EventListener.h"
#include "engine/core/NotificationCenter.h"
#include "engine/core/Touch.h"
#include "engine/nodes/LabelAtlas.h"
#include "engine/nodes/LayerColor.h"
#include "engine/nodes/Scene.h"
#include "engine/platform/Clock.h"
#include "engine/render/Animation.h"
#include "engine/render/AnimationCache.h"
#include "engine/render/SpriteFrameCache.h"
#include "frame/CStrinCfg.h"
#include "game/BlockSpot.h"
#include "game/FadeBlockNode.h"
#include "game/TileEffects.h"
#include "myad/DeviceManager.h"
#include "myad/FunctionLibrary.h"
#include "myad/MobileAdsLibrary.h"
#include "myad/ThinkingAnalyticsLibrary.h"
#include "myad/VideoAdsHandler.h"

namespace {

constexpr float kFixedStep = 0.016f;
constexpr int kSkinLittleStarB = 8;
constexpr int kSkinXmasNew = 14;

bool isFadeSkin() {
    const int skin = ThemeManager::getInstance()->getCurrentThemeType();
    return skin == 10 || skin == 11;
}

float boardSpeed() { return GameData::getInstance()->getBlockMoveSpeed(); }

tf::Action* pulseForever() {
    return tf::RepeatForever::create(
        tf::Sequence::create(tf::ScaleTo::create(0.5f, 1.05f), tf::ScaleTo::create(0.5f, 0.85f)));
}

tf::Animate* cachedAnimation(const std::string& key, const std::vector<std::string>& frameNames, float delay,
                             unsigned int loops) {
    tf::AnimationCache* cache = tf::AnimationCache::getInstance();
    tf::Animation* animation = cache->getAnimation(key);
    if (!animation) {
        std::vector<tf::SpriteFrame*> frames;
        for (const std::string& name : frameNames) {
            tf::SpriteFrame* frame = tf::SpriteFrameCache::getInstance()->getSpriteFrameByName(name);
            if (frame) frames.push_back(frame);
        }
        animation = tf::Animation::createWithSpriteFrames(frames, delay, loops);
        cache->addAnimation(animation, key);
    }
    return tf::Animate::create(animation);
}

void setFrameIfKnown(tf::Sprite* sprite, const std::string& name) {
    if (!sprite) return;
    if (tf::SpriteFrame* frame = tf::SpriteFrameCache::getInstance()->getSpriteFrameByName(name))
        sprite->setSpriteFrame(frame);
}

}  // namespace

BlockNode* BlockNode::create(SongNoteModel* note, const std::vector<SongNoteModel*>& secondNotes,
                             BLOCK_TYPE type) {
    // Song tiles of the fading skins carry their own outlines and particles.
    const int skin = ThemeManager::getInstance()->getCurrentThemeType();
    const bool fading = type == BLOCK_TYPE_NOTE && skin >= THEME_FADE1 && skin <= THEME_FADE3;
    BlockNode* block = fading ? FadeBlockNode::newUninitialised() : new (std::nothrow) BlockNode();
    if (!block) return nullptr;
    block->m_BlockType = type;
    block->setMainNote(note);
    block->setSecondNotes(secondNotes);
    block->m_TilesCount = 1;
    if (note && type == BLOCK_TYPE_NOTE)
        block->m_TilesCount = std::max(1, static_cast<int>(std::ceil(note->getTileLength())));
    if (!block->init()) {
        delete block;
        return nullptr;
    }
    block->autorelease();
    return block;
}

BlockNode* BlockNode::create(BLOCK_TYPE type) {
    auto* block = new (std::nothrow) BlockNode();
    if (!block) return nullptr;
    block->m_BlockType = type;
    block->m_TilesCount = type == BLOCK_TYPE_GUIDE_LONG ? 2 : 1;
    if (!block->init()) {
        delete block;
        return nullptr;
    }
    block->autorelease();
    return block;
}

BlockNode::BlockNode() {
    m_unitWidth = GameData::getInstance()->getBlockUnitWidth();
    m_unitHeight = GameData::getInstance()->getBlockUnitHeight();
    auto* centre = tf::NotificationCenter::getInstance();
    centre->addObserver(this, &BlockNode::onThemeChanged, "theme_change");
    centre->addObserver(this, &BlockNode::onNotesPreloadNotified, "preload");
}

BlockNode::~BlockNode() {
    removeListener();
    auto* centre = tf::NotificationCenter::getInstance();
    centre->removeObserver(this, "theme_change");
    centre->removeObserver(this, "preload");
    tf::safeRelease(m_mainNote);
    for (SongNoteModel*& note : m_secondNotes) tf::safeRelease(note);
}

void BlockNode::setMainNote(SongNoteModel* note) { tf::safeAssign(m_mainNote, note); }

void BlockNode::setSecondNotes(const std::vector<SongNoteModel*>& notes) {
    for (SongNoteModel* note : notes)
        if (note) note->retain();
    for (SongNoteModel*& note : m_secondNotes) tf::safeRelease(note);
    m_secondNotes.clear();
    for (SongNoteModel* note : notes)
        if (note) m_secondNotes.push_back(note);
}

bool BlockNode::init() {
    if (!tf::Sprite::init()) return false;
    m_isLongTile = m_TilesCount > 1;
    initView();
    return true;
}

void BlockNode::onEnter() { tf::Sprite::onEnter(); }

void BlockNode::onExit() {
    removeListener();
    if (m_pressPicture) m_pressPicture->stopAllActions();
    if (m_startLabel) m_startLabel->stopAllActions();
    unscheduleAllCallbacks();
    tf::Sprite::onExit();
}

void BlockNode::setColor(const tf::Color3B& color) {
    if (m_BlockType == BLOCK_TYPE_MULTI_NOTE && m_picture) m_picture->setColor(color);
}

void BlockNode::fitPicture(tf::Sprite* picture) {
    const tf::Size size = picture->getContentSize();
    m_pictureScaleX = size.width > 0.0f ? m_unitWidth / size.width : 1.0f;
    m_pictureScaleY = size.height > 0.0f ? m_unitHeight / size.height : 1.0f;
    picture->setScale(m_pictureScaleX, m_pictureScaleY);
    picture->setPosition(m_unitWidth / 2.0f, m_unitHeight / 2.0f);
}

void BlockNode::initView() {
    switch (m_BlockType) {
        case BLOCK_TYPE_GOLD:
        case BLOCK_TYPE_DIAMOND:
        case BLOCK_TYPE_START:
        case BLOCK_TYPE_MULTI_NOTE:
        case BLOCK_TYPE_GUIDE_SHORT:
        case BLOCK_TYPE_GUIDE_LONG:
            addListener();
            break;
        default:
            break;
    }
    setContentSize(tf::Size(m_unitWidth, m_unitHeight * static_cast<float>(m_isLongTile ? m_TilesCount : 1)));
    const tf::Vec2 centre(m_unitWidth / 2.0f, m_unitHeight / 2.0f);
    ThemeManager* themes = ThemeManager::getInstance();
    switch (m_BlockType) {
        case BLOCK_TYPE_GOLD:
            m_picture = TileEffects::createPicture("block_gold.png");
            fitPicture(m_picture);
            addChild(m_picture);
            m_icon = TileEffects::createPicture("block_gold_icon.png");
            m_icon->setPosition(centre);
            addChild(m_icon);
            break;
        case BLOCK_TYPE_DIAMOND: {
            m_icon = TileEffects::createPicture("block_diamond_light.png");
            m_icon->setPosition(centre);
            addChild(m_icon);
            tf::Sprite* diamond = TileEffects::createPicture("block_diamond_icon.png");
            const tf::Size light = m_icon->getContentSize();
            diamond->setPosition(light.width / 2.0f, light.height / 2.0f);
            m_icon->addChild(diamond);
            break;
        }
        case BLOCK_TYPE_START:
            initStartView();
            break;
        case BLOCK_TYPE_ERROR:
            m_picture = TileEffects::createPicture("block_red.png");
            fitPicture(m_picture);
            addChild(m_picture);
            break;
        default:
            if (m_isLongTile) {
                initLongView();
            } else {
                m_picture = TileEffects::createPicture(themes->getImageBlockBlack());
                fitPicture(m_picture);
                addChild(m_picture);
                m_pressPicture = TileEffects::createPicture(themes->getImageBlockPress());
                m_pressPicture->setPosition(centre);
                m_pressPicture->setScale(0.75f * m_pictureScaleX, 0.75f * m_pictureScaleY);
                m_pressPicture->setOpacity(100);
                m_pressPicture->setVisible(false);
                addChild(m_pressPicture);
            }
            break;
    }
    if (m_BlockType == BLOCK_TYPE_GUIDE_SHORT || m_BlockType == BLOCK_TYPE_GUIDE_LONG) initGuideView();
    onSpecialInitView();
}

void BlockNode::initStartView() {
    m_isStartBlock = true;
    const bool xmas = ThemeManager::getInstance()->getCurrentThemeType() == kSkinXmasNew;
    m_picture = TileEffects::createPicture(xmas ? "img/block_xmas.png"
                                                : ThemeManager::getInstance()->getImageBlockBlack());
    fitPicture(m_picture);
    addChild(m_picture);
    m_startLabel = TileEffects::createStartLabel(40.0f);
    if (m_startLabel) {
        m_startLabel->setPosition(m_unitWidth / 2.0f, m_unitHeight / 2.0f);
        addChild(m_startLabel);
        m_startLabel->runAction(pulseForever());
    }
    if (!SongManager::getInstance()->getIsNotesPreloaded()) {
        if (m_startLabel) m_startLabel->setVisible(false);
        m_loadingPicture = TileEffects::createPicture("block_start_loading.png");
        m_loadingPicture->setPosition(m_unitWidth / 2.0f, m_unitHeight / 2.0f);
        addChild(m_loadingPicture);
        schedule(&BlockNode::onLoadingTurn, 0.2f);
    }
    refreshStartTileButton();
}

void BlockNode::onLoadingTurn(float) {
    if (m_loadingPicture) m_loadingPicture->setRotation(m_loadingPicture->getRotation() - 45.0f);
}

void BlockNode::refreshStartTileButton() {
    const bool wanted = ThemeManager::getInstance()->getCurrentThemeType() == kSkinXmasNew &&
                        !GameData::getInstance()->getIsBuyMerryChrismas();
    if (!wanted) {
        if (m_videoButton) {
            m_videoButton->removeFromParent();
            m_videoButton = nullptr;
        }
        return;
    }
    if (m_videoButton) return;
    m_videoButton =
        TileEffects::createVideoButton(m_unitWidth, m_unitHeight, [this] { onVideoCallback(this); });
    if (m_videoButton) addChild(m_videoButton, 3);
}

void BlockNode::onVideoCallback(tf::Ref*) {
    auto* analytics = ThinkingAnalyticsLibrary::getInstance();
    analytics->trackEventByNameAndList("ad_reward_click", "reward_scenario", "unlockskin");
    if (!DeviceManager::getInstance()->isNetworkConnected()) {
        FunctionLibrary::getInstance()->doAlert(getLocalString("network_error"));
        return;
    }
    if (MobileAdsLibrary::getInstance()->isRewardedAdLoaded()) {
        analytics->trackEventByNameAndList("ad_reward_show", "reward_scenario", "unlockskin");
    } else {
        FunctionLibrary::getInstance()->doAlert(getLocalString("video_not_available"));
    }
    tf::RefPtr<BlockNode> self(this);
    VideoAdsHandler::getInstance()->showVideo(
        [self](tf::Ref*) {
            MobileAdsLibrary::getInstance()->rewardedViewedCallback = nullptr;
            GameData::getInstance()->setIsBuyMerryChrismas(true);
            self->onThemeChanged(nullptr);
            ThinkingAnalyticsLibrary::getInstance()->trackEventByNameAndList("ad_reward_given",
                                                                             "reward_scenario", "unlockskin");
        },
        [](tf::Ref*) { MobileAdsLibrary::getInstance()->rewardedCanceledCallback = nullptr; },
        "yom_merrychrismas_game", "MerryChrismas_Game");
}

void BlockNode::initLongView() {
    ThemeManager* themes = ThemeManager::getInstance();
    const tf::Color3B press = themes->getThemePressColor();
    const float height = getContentSize().height;

    m_pressColourLayer = tf::LayerColor::create(tf::Color4B(press, 255), m_unitWidth, 1.0f);
    m_pressColourLayer->setPosition(0.0f, 0.0f);
    m_pressColourLayer->setVisible(false);
    addChild(m_pressColourLayer, 1);

    m_pressedTop = TileEffects::createPicture("block_black_long_press_top0.png");
    m_pressedTop->setColor(press);
    const tf::Size top = m_pressedTop->getContentSize();
    const float topScale = top.width > 0.0f ? (m_unitWidth + 2.0f) / (0.75f * top.width) : 1.0f;
    m_pressedTop->setScale(topScale);
    m_pressedTop->setAnchorPoint(tf::Vec2(0.5f, 0.0f));
    m_pressedTop->setPosition(m_unitWidth / 2.0f, 0.0f);
    m_pressedTop->setVisible(false);
    addChild(m_pressedTop, 1);
    m_pressedTopHeight = top.height * 0.956f * topScale;

    m_topLight = TileEffects::createPicture(themes->getImageBlockLongPressedTop1());
    m_topLight->setAnchorPoint(tf::Vec2(0.5f, 1.0f));
    m_topLight->setPosition(top.width / 2.0f, top.height);
    m_pressedTop->addChild(m_topLight);

    for (int i = 0; i < m_TilesCount; ++i) {
        const bool last = i == m_TilesCount - 1;
        const std::string name = i == 0 ? themes->getImageBlockLongA()
                                 : last ? themes->getImageBlockLongC()
                                        : themes->getImageBlockLongB();
        tf::Sprite* segment = TileEffects::createPicture(name);
        segment->setAnchorPoint(tf::Vec2(0.5f, 0.0f));
        segment->setPosition(m_unitWidth / 2.0f, static_cast<float>(i) * m_unitHeight);
        const tf::Size size = segment->getContentSize();
        if (size.height > 0.0f) segment->setScaleY((last ? m_unitHeight : m_unitHeight + 1.0f) / size.height);
        if (size.width > 0.0f && m_unitWidth / size.width >= 1.0f)
            segment->setScaleX(m_unitWidth / size.width);
        addChild(segment);
        m_segments.push_back(segment);
    }

    m_spot = BlockSpot::create();
    if (m_spot) {
        m_spot->setPosition(m_unitWidth / 2.0f, 0.0f);
        addChild(m_spot, 2);
    }

    if (m_secondNotes.size() >= 2 && m_mainNote && m_mainNote->getNoteBeats() > 0) {
        const float mainBeats = static_cast<float>(m_mainNote->getNoteBeats());
        int64_t sum = m_secondNotes[0]->getNoteBeats();  // notes may be 2^30 beats long
        std::vector<SongNoteModel*> kept{m_secondNotes[0]};
        for (size_t i = 1; i < m_secondNotes.size(); ++i) {
            SongNoteModel* note = m_secondNotes[i];
            const int64_t before = sum;
            sum += note->getNoteBeats();
            if (note->getIsEmpty()) {
                tf::safeRelease(note);
                continue;
            }
            kept.push_back(note);
            tf::Sprite* spot = TileEffects::createPicture(themes->getImageBlockLongLightSpot());
            spot->setPosition(m_unitWidth / 2.0f, height * static_cast<float>(before) / mainBeats);
            spot->setVisible(false);
            spot->setUserObject(note);
            addChild(spot, 1);
            m_lightSpots.push_back(spot);
        }
        m_secondNotes = kept;
    }
    m_lightSpotCount = static_cast<int>(m_lightSpots.size());
    m_lightSpotDone.assign(m_lightSpots.size(), 0);
}

void BlockNode::initGuideView() {
    const bool shortGuide = m_BlockType == BLOCK_TYPE_GUIDE_SHORT;
    addHand(shortGuide ? 0 : 2, (shortGuide ? 0.5f : 0.34f) * m_unitHeight, m_BlockType, false);
}

void BlockNode::addHand(int handIndex, float y, int gestureType, bool mirrored) {
    m_HasGuideGuesture = true;
    const tf::Vec2 at(m_unitWidth / 2.0f, y);
    if (!m_guideArmature) {
        m_guideArmature = TileEffects::createGuideArmature();
        if (m_guideArmature) {
            m_guideArmature->setPosition(at);
            addChild(m_guideArmature, 4);
        }
    }
    if (m_hand) m_hand->removeFromParent();
    m_hand = TileEffects::createPicture("game_guide/shou" + std::to_string(handIndex) + ".png");
    m_hand->setAnchorPoint(mirrored ? tf::Vec2(0.884f, 0.633f) : tf::Vec2(0.116f, 0.633f));
    m_hand->setFlippedX(mirrored);
    m_hand->setPosition(at);
    addChild(m_hand, 5);
    m_hand->runAction(getUserGuideGuesture(gestureType));
}

tf::Animate* BlockNode::getUserGuideGuesture(int type) {
    auto frames = [](std::initializer_list<int> indices) {
        std::vector<std::string> names;
        for (int i : indices) names.push_back("game_guide/shou" + std::to_string(i) + ".png");
        return names;
    };
    if (type == BLOCK_TYPE_GUIDE_SHORT)
        return cachedAnimation("ani_short_tile", frames({0, 1, 2, 0, 1, 2, 2, 2, 2, 0, 0}), 0.1f, 50);
    if (type == BLOCK_TYPE_GUIDE_LONG)
        return cachedAnimation("ani_long_tile", frames({0, 0, 0, 1, 2, 0, 1, 2}), 0.1f, 1);
    return tf::Animate::create(tf::Animation::create());
}

tf::Animate* BlockNode::getPressTopAni() {
    ThemeManager* themes = ThemeManager::getInstance();
    return cachedAnimation("press_" + themes->getThemeStr(),
                           {themes->getImageBlockLongPressedTop1(), themes->getImageBlockLongPressedTop2(),
                            themes->getImageBlockLongPressedTop3(), themes->getImageBlockLongPressedTop2()},
                           0.05f, 100);
}

void BlockNode::addListener() {
    if (m_listener) return;
    m_listener = tf::EventListenerTouchOneByOne::create();
    m_listener->retain();
    m_listener->setSwallowTouches(true);
    m_listener->onTouchBegan = [this](tf::Touch* t, tf::Event* e) { return TouchBegin(t, e); };
    m_listener->onTouchMoved = [this](tf::Touch* t, tf::Event* e) { TouchMoved(t, e); };
    m_listener->onTouchEnded = [this](tf::Touch* t, tf::Event* e) { TouchEnded(t, e); };
    m_listener->onTouchCancelled = [this](tf::Touch* t, tf::Event* e) { TouchCancelled(t, e); };
    tf::Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(m_listener,
                                                                                              this);
}

void BlockNode::removeListener() {
    if (!m_listener) return;
    tf::Director::getInstance()->getEventDispatcher()->removeEventListener(m_listener);
    tf::safeRelease(m_listener);
}

bool BlockNode::isInTouchArea(const tf::Vec2& point, tf::Node* node) const {
    const tf::Size size = node->getContentSize();
    tf::Rect area(0.0f, 0.0f, size.width, size.height);
    switch (m_BlockType) {
        case BLOCK_TYPE_NOTE:
        case BLOCK_TYPE_GUIDE_SHORT:
        case BLOCK_TYPE_GUIDE_LONG:
            area = tf::Rect(-0.25f * m_unitWidth, -0.5f * m_unitHeight, 1.5f * size.width,
                            size.height + m_unitHeight);
            break;
        case BLOCK_TYPE_MULTI_NOTE:
            area = tf::Rect(0.0f, -0.5f * m_unitHeight, size.width, size.height + 2.0f * m_unitHeight);
            break;
        default:
            break;
    }
    return area.containsPoint(point);
}

void BlockNode::enableStartMode() {
    if (m_BlockType == BLOCK_TYPE_START) return;
    if (m_startLabel) m_startLabel->removeFromParent();
    m_startLabel = TileEffects::createStartLabel(40.0f);
    if (m_startLabel) {
        m_startLabel->setScale(0.8f);
        m_startLabel->setAnchorPoint(tf::Vec2(0.5f, 0.5f));
        m_startLabel->setPosition(m_unitWidth / 2.0f, (m_isLongTile ? 0.1f : 0.5f) * m_unitHeight);
        if (ThemeModel* theme = ThemeManager::getInstance()->getTheme())
            m_startLabel->setColor(theme->getStartReliveColor());
        addChild(m_startLabel, 2);
        m_startLabel->runAction(pulseForever());
    }
    m_isStartBlock = true;
}

void BlockNode::enableFirstSongMode() {
    if (m_BlockType == BLOCK_TYPE_START) return;
    addHand(m_isLongTile ? 2 : 0, (m_isLongTile ? 0.34f : 0.5f) * m_unitHeight,
            m_isLongTile ? BLOCK_TYPE_GUIDE_LONG : BLOCK_TYPE_GUIDE_SHORT, m_ColIndex == 3);
    m_isStartBlock = true;
}

void BlockNode::enableHandGuesture() {
    m_HasGuideGuesture = true;
    if (m_hand) m_hand->removeFromParent();
    m_hand = TileEffects::createPicture("game_guide/shou0.png");
    m_hand->setAnchorPoint(tf::Vec2(0.116f, 0.633f));
    m_hand->setPosition(m_unitWidth / 2.0f, getContentSize().height / 2.0f);
    addChild(m_hand, 5);
    m_hand->runAction(getUserGuideGuesture(BLOCK_TYPE_GUIDE_SHORT));
}

void BlockNode::stopUserGuideEffect() {
    if (!m_HasGuideGuesture) return;
    if (m_hand) {
        m_hand->stopAllActions();
        m_hand->removeFromParent();
        m_hand = nullptr;
    }
    if (m_guideArmature) {
        m_guideArmature->removeFromParent();
        m_guideArmature = nullptr;
    }
}

void BlockNode::onThemeChanged(tf::Ref*) {
    ThemeManager* themes = ThemeManager::getInstance();
    if (m_BlockType == BLOCK_TYPE_MULTI_NOTE || (m_BlockType == BLOCK_TYPE_NOTE && !m_isLongTile)) {
        setFrameIfKnown(m_picture, themes->getImageBlockBlack());
        setFrameIfKnown(m_pressPicture, themes->getImageBlockPress());
    } else if (m_BlockType == BLOCK_TYPE_NOTE) {
        const tf::Color3B press = themes->getThemePressColor();
        if (m_pressColourLayer) m_pressColourLayer->setColor(press);
        if (m_pressedTop) m_pressedTop->setColor(press);
        setFrameIfKnown(m_topLight, themes->getImageBlockLongPressedTop1());
        for (size_t i = 0; i < m_segments.size(); ++i) {
            const bool last = i + 1 == m_segments.size();
            setFrameIfKnown(m_segments[i], i == 0 ? themes->getImageBlockLongA()
                                           : last ? themes->getImageBlockLongC()
                                                  : themes->getImageBlockLongB());
        }
    } else if (m_BlockType == BLOCK_TYPE_START) {
        refreshStartTileButton();
        if (themes->getCurrentThemeType() == kSkinXmasNew) {
            tf::Sprite* xmas = tf::Sprite::create("img/block_xmas.png");
            if (xmas && m_picture) m_picture->setSpriteFrame(xmas->getSpriteFrame());
        } else {
            setFrameIfKnown(m_picture, themes->getImageBlockBlack());
        }
    }
    onSpecialThemeChanged();
}

void BlockNode::onNotesPreloadNotified(tf::Ref*) {
    if (m_BlockType != BLOCK_TYPE_START || !SongManager::getInstance()->getIsNotesPreloaded()) return;
    if (m_startLabel) m_startLabel->setVisible(true);
    if (m_loadingPicture) m_loadingPicture->setVisible(false);
    unschedule(&BlockNode::onLoadingTurn);
}

bool BlockNode::TouchBegin(tf::Touch* touch, tf::Event*) {
    if (m_BlockType == BLOCK_TYPE_ERROR) return false;
    if (m_BlockType == BLOCK_TYPE_START && !SongManager::getInstance()->getIsNotesPreloaded()) return false;
    const tf::Vec2 point = convertTouchToNodeSpace(touch);
    if (!isInTouchArea(point, this)) return false;
    TouchBeginImp(point);
    return true;
}

void BlockNode::TouchBeginImp(const tf::Vec2& point) {
    if (m_touched) return;
    if (m_touchCheckCallback && !m_touchCheckCallback(this)) return;
    if (m_isLongTile && point.y > 1.6f * m_unitHeight) return;
    m_isPlayed = true;
    m_touched = true;
    tf::RefPtr<BlockNode> keep(this);
    switch (m_BlockType) {
        case BLOCK_TYPE_GOLD:
        case BLOCK_TYPE_DIAMOND:
            if (m_icon) m_icon->setVisible(false);
            if (m_picture) m_picture->runAction(tf::FadeOut::create(0.2f));
            break;
        case BLOCK_TYPE_START:
            if (m_picture) m_picture->setOpacity(80);
            break;
        case BLOCK_TYPE_ERROR:
            break;
        case BLOCK_TYPE_MULTI_NOTE:
            ++m_Score;
            if (m_pressPicture) {
                m_pressPicture->setVisible(true);
                m_pressPicture->runAction(tf::ScaleTo::create(0.25f, m_pictureScaleX, m_pictureScaleY));
            }
            if (m_picture) m_picture->runAction(tf::FadeOut::create(0.3f));
            soundMainNote();
            if (!m_secondNotes.empty()) soundNextSecondNote();
            break;
        default: {
            m_TouchStartTime = tf::Clock::getInstance()->monotonicMillis();
            ++m_Score;
            if (m_isLongTile) {
                pressLongTile(point);
            } else {
                pressShortTile();
            }
            if (m_isStartBlock && m_startLabel) {
                m_startLabel->removeFromParent();
                m_startLabel = nullptr;
            }
            onSpecialTouchBeginImp();
            // The first tile of a half pair to be touched sounds the pair's first note; the second one
            // waits until half a cell's time has passed since its partner.
            BlockNode* partner = m_isHalfBlock ? m_AssociateBlock : nullptr;
            if (partner && !partner->getIsPlayed()) {
                std::swap(m_mainNote, partner->m_mainNote);
                soundMainNote();
            } else if (partner) {
                const float speed = boardSpeed();
                const int64_t gap = speed > 0.0f ? static_cast<int64_t>(m_unitHeight * 500.0f / speed) : 0;
                const int64_t since = m_TouchStartTime - partner->getTouchStartTime();
                if (since < gap) {
                    scheduleOnce(&BlockNode::playNote, static_cast<float>(gap - since) / 1000.0f);
                } else {
                    soundMainNote();
                }
            } else {
                soundMainNote();
            }
            if (!m_secondNotes.empty()) {
                soundNextSecondNote();
                if (!m_isLongTile && m_secondNotes.size() >= 2) {
                    const float speed = boardSpeed();
                    m_backgroundNoteTimer =
                        speed > 0.0f ? m_secondNotes[0]->getTileLength() * m_unitHeight / speed : 0.0f;
                    schedule(&BlockNode::onPlayingBackgroundNotes);
                }
            }
            m_holdTravel = point.y;
            if (m_isLongTile) {
                const float reach = m_pressedTop->getPositionY() + m_pressedTopHeight;
                while (m_nextLightSpot < m_lightSpotCount &&
                       m_lightSpots[m_nextLightSpot]->getPositionY() <= reach) {
                    soundNextSecondNote();
                    m_lightSpots[m_nextLightSpot]->setVisible(false);
                    m_lightSpotDone[m_nextLightSpot] = 1;
                    ++m_nextLightSpot;
                }
                if (m_nextLightSpot > 0 && m_spot) {
                    m_spot->setPositionY(reach);
                    m_spot->startSpot();
                }
                schedule(&BlockNode::onLongNoteUpdate);
            }
            break;
        }
    }
    if (m_touchStartCallback) m_touchStartCallback(this);
}

void BlockNode::pressShortTile() {
    if (isFadeSkin()) return;
    if (m_pressPicture) {
        m_pressPicture->setVisible(true);
        m_pressPicture->setScale(0.9f * m_pictureScaleX, 0.9f * m_pictureScaleY);
        m_pressPicture->runAction(tf::Spawn::create(
            tf::ScaleTo::create(0.06f, m_pictureScaleX, m_pictureScaleY), tf::FadeTo::create(0.06f, 100)));
    }
    if (m_picture) m_picture->runAction(tf::FadeOut::create(0.06f));
    if (ThemeManager::getInstance()->getCurrentThemeType() == kSkinLittleStarB) {
        if (tf::Node* particle = TileEffects::createPressParticle(false)) {
            particle->setPosition(m_unitWidth / 2.0f, m_unitHeight / 2.0f);
            addChild(particle, 3);
        }
    }
}

void BlockNode::pressLongTile(const tf::Vec2& point) {
    const float height = getContentSize().height;
    m_pressedTop->setVisible(true);
    m_pressColourLayer->setVisible(true);
    if (!isFadeSkin()) {
        m_topLight->setVisible(true);
        m_topLight->runAction(getPressTopAni());
        if (tf::Node* particle = TileEffects::createPressParticle(true)) {
            const tf::Size top = m_pressedTop->getContentSize();
            if (ThemeManager::getInstance()->getCurrentThemeType() == kSkinLittleStarB) {
                particle->setPosition(top.width / 2.0f, top.height - 120.0f);
            } else {
                particle->setPosition(top.width / 2.0f, top.height - 14.0f);
                particle->setScale(1.8f);
            }
            m_pressedTop->addChild(particle);
        }
    }
    float y = std::min(std::max(point.y, 0.0f), height - m_pressedTopHeight);
    y = std::min(y, 1.25f * m_unitHeight - m_pressedTopHeight);
    m_pressedTop->setPositionY(y);
    m_pressColourLayer->setContentSize(tf::Size(m_unitWidth, y));
    if (!m_lightSpots.empty()) {
        const float reach = y + m_pressedTopHeight;
        const float last = m_lightSpots.back()->getPositionY();
        const float limit = height + 0.25f * m_unitWidth;
        const float factor = (reach + last <= limit || last <= 0.0f) ? 1.0f : (limit - reach) / last;
        for (tf::Sprite* spot : m_lightSpots) {
            spot->setPositionY(reach + factor * spot->getPositionY());
            if (spot->getPositionY() <= height) spot->setVisible(true);
        }
    }
}

void BlockNode::soundMainNote() { SongManager::getInstance()->playNote(m_mainNote, true); }

void BlockNode::soundNextSecondNote() {
    if (m_nextSecondNote < static_cast<int>(m_secondNotes.size()))
        SongManager::getInstance()->playNote(m_secondNotes[m_nextSecondNote], false);
    ++m_nextSecondNote;
}

void BlockNode::playNote(float) { soundMainNote(); }

void BlockNode::playSecondNote() { soundNextSecondNote(); }

void BlockNode::onPlayingBackgroundNotes(float) {
    m_backgroundNoteTimer -= kFixedStep;
    const int count = static_cast<int>(m_secondNotes.size());
    if (m_backgroundNoteTimer <= 0.0f && m_nextSecondNote < count) {
        const float speed = boardSpeed();
        m_backgroundNoteTimer =
            speed > 0.0f ? m_secondNotes[m_nextSecondNote]->getTileLength() * m_unitHeight / speed : 0.0f;
        SongManager::getInstance()->playNote(m_secondNotes[m_nextSecondNote], false);
        ++m_nextSecondNote;
    }
    if (m_nextSecondNote >= count) unschedule(&BlockNode::onPlayingBackgroundNotes);
}

void BlockNode::onLongNoteUpdate(float dt) {
    if (m_touchEndReported || !m_pressedTop) return;
    const float speed = boardSpeed();
    const float y = m_pressedTop->getPositionY();
    const float reach = y + m_pressedTopHeight;
    if (m_nextLightSpot < m_lightSpotCount && m_lightSpots[m_nextLightSpot]->getPositionY() <= reach &&
        m_lightSpotDone[m_nextLightSpot] == 0) {
        soundNextSecondNote();
        m_lightSpots[m_nextLightSpot]->setVisible(false);
        m_lightSpotDone[m_nextLightSpot] = 1;
        if (m_nextLightSpot < m_lightSpotCount - 1) ++m_nextLightSpot;
        if (!isFadeSkin() && m_spot) m_spot->startSpot();
    }
    if (reach >= getContentSize().height) {
        completeHold();
        return;
    }
    const float d = speed * dt;
    m_pressedTop->setPositionY(y + d);
    if (m_spot) m_spot->setPositionY(y + d + m_pressedTopHeight);
    m_pressColourLayer->setContentSize(tf::Size(m_unitWidth, y + d + 1.0f));
    m_holdTravel += d;
    onSpecialLongNoteUpdate();
}

void BlockNode::completeHold() {
    tf::RefPtr<BlockNode> keep(this);
    const float height = getContentSize().height;
    m_holdCompleted = true;
    m_pressedTop->removeFromParent();
    m_pressedTop = nullptr;
    m_topLight = nullptr;
    m_pressColourLayer->setContentSize(tf::Size(m_unitWidth, height));
    m_Score += m_TilesCount;
    showHoldScore();
    const float speed = boardSpeed();
    if (m_nextLightSpot < m_lightSpotCount && m_lightSpots[m_nextLightSpot]->getPositionY() > height &&
        m_nextSecondNote < static_cast<int>(m_secondNotes.size())) {
        while (m_nextLightSpot < m_lightSpotCount) {
            tf::Sprite* spot = m_lightSpots[m_nextLightSpot];
            auto* note = static_cast<SongNoteModel*>(spot->getUserObject());
            const float wait = speed > 0.0f ? (spot->getPositionY() - height) / speed : 0.0f;
            if (SoundWaitingForPlay* entry = SoundWaitingForPlay::create(note, wait))
                SongManager::getInstance()->addWaitingNote(entry);
            ++m_nextLightSpot;
        }
    }
    if (!m_touchEndReported) {
        m_touchEndReported = true;
        if (m_touchEndCallback) m_touchEndCallback(this);
    }
    onSpecialTouchEnd();
    unschedule(&BlockNode::onLongNoteUpdate);
}

void BlockNode::showHoldScore() {
    tf::Scene* scene = tf::Director::getInstance()->getRunningScene();
    if (!scene) return;
    tf::LabelAtlas* label = tf::LabelAtlas::create("/" + std::to_string(m_Score),
                                                   "img/number/game_long_tile_score.png", 60, 87, '/');
    if (!label) return;
    const tf::Size size = getContentSize();
    label->setScale(0.9f);
    label->setAnchorPoint(tf::Vec2(0.5f, 0.0f));
    label->setName("long_tile_score");
    label->setPosition(convertToWorldSpace(tf::Vec2(0.0f, 0.0f)) +
                       tf::Vec2(size.width / 2.0f, size.height + 40.0f));
    scene->addChild(label, 101);
    label->runAction(tf::Sequence::create(
        tf::EaseBackOut::create(tf::MoveBy::create(0.3f, tf::Vec2(0.0f, 65.0f))),
        tf::Spawn::create(tf::MoveBy::create(0.2f, tf::Vec2(0.0f, -45.0f)), tf::FadeOut::create(0.2f)),
        tf::RemoveSelf::create()));
}

void BlockNode::endHold() {
    if (!m_touchEndReported && m_touchEndCallback) {
        m_touchEndReported = true;
        m_touchEndCallback(this);
    }
    if (m_topLight) m_topLight->stopAllActions();
    onSpecialTouchEnd();
    unschedule(&BlockNode::onLongNoteUpdate);
}

void BlockNode::TouchMoved(tf::Touch* touch, tf::Event*) {
    if (!m_touched || !touch) return;
    if (isInTouchArea(convertTouchToNodeSpace(touch), this)) return;
    tf::RefPtr<BlockNode> keep(this);
    m_touched = false;
    removeListener();
    endHold();
}

void BlockNode::TouchEnded(tf::Touch*, tf::Event*) {
    if (!m_touched) return;
    tf::RefPtr<BlockNode> keep(this);
    if (m_isLongTile && m_holdCompleted) {
        for (tf::Sprite* segment : m_segments) segment->setVisible(false);
        if (m_pressColourLayer) {
            m_pressColourLayer->setOpacity(100);
            m_pressColourLayer->runAction(tf::FadeOut::create(0.1f));
        }
    }
    endHold();
    removeListener();
}

void BlockNode::TouchCancelled(tf::Touch*, tf::Event*) {
    if (!m_touched) return;
    tf::RefPtr<BlockNode> keep(this);
    endHold();
    removeListener();
}
