// House-ad views: pictures that ship with the game; taps open the promoted app's store page.
#include "frame/HouseAdViews.h"

#include <new>

#include "data/GameData.h"
#include "engine/actions/ActionInterval.h"
#include "engine/actions/ActionInstant.h"
#include "engine/actions/Animate.h"
#include "engine/base/Log.h"
#include "engine/core/Director.h"
#include "engine/core/EventDispatcher.h"
#include "engine/core/EventListener.h"
#include "engine/nodes/LayerColor.h"
#include "engine/render/Animation.h"
#include "engine/render/AnimationCache.h"
#include "engine/render/SpriteFrameCache.h"
#include "frame/BaseDialog.h"
#include "frame/QorUtils.h"
#include "myad/FunctionLibrary.h"

namespace {
const char* const kWallFrame = "appwall1/AD_%05d.png";
const char* const kWallAnimation = "appwallani_%d";
constexpr int kWallFrames = 106;

// Gives a new view its model, then initialises and autoreleases it; null when either step fails.
template <typename View>
View* withModel(View* view, AdsViewModel* model) {
    if (!view) return nullptr;
    view->setAdsView(model);
    if (!view->init()) {
        delete view;
        return nullptr;
    }
    view->autorelease();
    return view;
}

void openStorePage(AdsViewModel* model) {
    if (model) FunctionLibrary::getInstance()->doOpenStoreUrl(model->getAppId());
}
}  // namespace

tf::EventListenerTouchOneByOne* addTouchBlocker(tf::Node* node) {
    auto* listener = tf::EventListenerTouchOneByOne::create();
    listener->setSwallowTouches(true);
    listener->onTouchBegan = [](tf::Touch*, tf::Event*) { return true; };
    tf::Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, node);
    return listener;
}

// Full-screen promotion.
InterstitialAdsView* InterstitialAdsView::create(AdsViewModel* model) {
    return withModel(new (std::nothrow) InterstitialAdsView(), model);
}

InterstitialAdsView::~InterstitialAdsView() { tf::safeRelease(m_model); }

void InterstitialAdsView::setAdsView(AdsViewModel* model) { tf::safeAssign(m_model, model); }

bool InterstitialAdsView::init() {
    if (!tf::Layer::init()) return false;
    if (!m_model) return true;
    tf::Sprite* picture = tf::Sprite::create(m_model->getFullImg());
    if (!picture) {
        // Without its picture the promotion has nowhere for its buttons: no view is made.
        TF_LOGW("house ad %s: %s cannot be loaded; the full-screen ad is not shown",
                m_model->getAppId().c_str(), m_model->getFullImg().c_str());
        return false;
    }
    addChild(tf::LayerColor::create(tf::Color4B(0, 0, 0, 150)), -1);
    const tf::Size win = tf::Director::getInstance()->getWinSize();
    picture->setPosition(tf::Vec2(win.width / 2, win.height / 2));
    picture->runAction(
        tf::Sequence::create(tf::ScaleTo::create(0.15f, 1.05f), tf::ScaleTo::create(0.1f, 1.0f)));
    addChild(picture);
    const tf::Size size = picture->getContentSize();
    if (MySprite* close = MySprite::create(
            "img/ads/full/close.png", [this](tf::Ref* s) { onClose(s); }, CLICK_EFFECT_SCALE)) {
        close->setTouchAreaSizeScale(2.0f);
        close->setPosition(tf::Vec2(size.width * 0.95f, size.height * 0.97f));
        picture->addChild(close);
    }
    if (MySprite* open = MySprite::create(
            "img/ads/full/open.png", [this](tf::Ref* s) { onOpen(s); }, CLICK_EFFECT_SCALE)) {
        open->setTouchAreaSizeScale(2.0f);
        open->setPosition(tf::Vec2(size.width * 0.5f, size.height * 0.23f));
        picture->addChild(open);
    }
    return true;
}

void InterstitialAdsView::onEnter() {
    tf::Layer::onEnter();
    if (!m_blocker) m_blocker = addTouchBlocker(this);
}

void InterstitialAdsView::onClose(tf::Ref*) { removeFromParent(); }

void InterstitialAdsView::onOpen(tf::Ref*) {
    openStorePage(m_model);
    removeFromParent();
}

// Animated banner.
BannerAdsView* BannerAdsView::create(AdsViewModel* model) {
    return withModel(new (std::nothrow) BannerAdsView(), model);
}

BannerAdsView::~BannerAdsView() { tf::safeRelease(m_model); }

void BannerAdsView::setAdsView(AdsViewModel* model) { tf::safeAssign(m_model, model); }

bool BannerAdsView::init() {
    if (!m_model || !initWithFile(m_model->getBannerImg())) return false;
    initWithCallback([this](tf::Ref*) { openStorePage(m_model); });
    setClickEffect(CLICK_EFFECT_SCALE);
    const tf::Size size = getContentSize();
    const tf::Vec2 centre(size.width / 2, size.height / 2);
    if (tf::Sprite* corner = tf::Sprite::create("img/ads/banner/guanggao_1_2.png")) {
        corner->setAnchorPoint(tf::Vec2(0, 1));
        corner->setPosition(tf::Vec2(0, size.height));
        addChild(corner);
    }
    if (tf::Sprite* ring = qor_CreateSprite("img/ads/banner/guanggao_2_1.png")) {
        ring->setPosition(centre);
        ring->setScale(0.0f);
        ring->setOpacity(0);
        ring->runAction(tf::RepeatForever::create(tf::Sequence::create(
            tf::DelayTime::create(1.0f),
            tf::Spawn::create(tf::ScaleTo::create(0.5f, 1.5f), tf::FadeOut::create(0.5f)),
            tf::DelayTime::create(3.5f), tf::ScaleTo::create(0.0f, 0.0f), tf::FadeIn::create(0.0f))));
        addChild(ring);
    }
    if (tf::Sprite* star = qor_CreateSprite("img/ads/banner/guanggao_4.png")) {
        star->setPosition(centre);
        star->setOpacity(0);
        star->runAction(tf::RepeatForever::create(tf::Sequence::create(
            tf::DelayTime::create(1.0f), tf::FadeIn::create(0.0f),
            tf::Spawn::create(tf::RotateBy::create(0.5f, 360.0f), tf::ScaleTo::create(0.5f, 1.5f)),
            tf::Spawn::create(tf::FadeOut::create(0.4f), tf::ScaleTo::create(0.4f, 0.0f)),
            tf::DelayTime::create(3.1f))));
        addChild(star);
    }
    if (tf::Sprite* sweep = qor_CreateSprite("img/ads/banner/guanggao_2_3.png")) {
        sweep->setPosition(centre);
        sweep->setScaleX(0.0f);
        sweep->setOpacity(0);
        sweep->runAction(tf::RepeatForever::create(tf::Sequence::create(
            tf::DelayTime::create(1.5f), tf::FadeIn::create(0.0f), tf::ScaleTo::create(0.2f, 1.5f, 1.0f),
            tf::ScaleTo::create(0.0f, 0.0f, 1.0f), tf::DelayTime::create(3.3f))));
        addChild(sweep);
    }
    if (tf::Sprite* badge = qor_CreateSprite("img/ads/banner/guanggao_3_1.png")) {
        badge->setAnchorPoint(tf::Vec2(1, 0));
        badge->setPosition(tf::Vec2(size.width, 0));
        addChild(badge);
    }
    return true;
}

// App wall.
AppwallButton* AppwallButton::create() {
    auto* button = new (std::nothrow) AppwallButton();
    if (!button || !button->init()) {
        delete button;
        return nullptr;
    }
    button->autorelease();
    return button;
}

bool AppwallButton::init() {
    if (!initFrameName(tf::formatString(kWallFrame, 0))) return false;
    initWithCallback([this](tf::Ref* sender) { onButtonClicked(sender); });
    setClickEffect(CLICK_EFFECT_SCALE);
    return true;
}

void AppwallButton::onEnter() {
    MySprite::onEnter();
    runWallAnimation();
}

void AppwallButton::runWallAnimation() {
    const std::string name = tf::formatString(kWallAnimation, m_appWallIndex);
    tf::Animation* animation = tf::AnimationCache::getInstance()->getAnimation(name);
    if (!animation) {
        std::vector<tf::SpriteFrame*> frames;
        for (int i = 0; i < kWallFrames; ++i) {
            tf::SpriteFrame* frame =
                tf::SpriteFrameCache::getInstance()->getSpriteFrameByName(tf::formatString(kWallFrame, i));
            if (!frame) break;
            frames.push_back(frame);
        }
        animation = tf::Animation::createWithSpriteFrames(frames, 0.0333f);
        tf::AnimationCache::getInstance()->addAnimation(animation, name);
    }
    runAction(tf::RepeatForever::create(tf::Animate::create(animation)));
}

void AppwallButton::onButtonClicked(tf::Ref*) {
    stopAllActions();
    runWallAnimation();
}

AppWallLayer* AppWallLayer::create() {
    auto* layer = new (std::nothrow) AppWallLayer();
    if (!layer) return nullptr;
    layer->autorelease();
    return layer;
}

AppWallLayer::AppWallLayer() {
    tf::Layer::init();
    create_9scale_mask(this);
    const tf::Size win = tf::Director::getInstance()->getWinSize();
    if (MySprite* close = MySprite::createWithSpriteFrameName(
            "dialog_cancel.png", [this](tf::Ref*) { removeFromParent(); }, CLICK_EFFECT_SCALE)) {
        close->setPosition(tf::Vec2(win.width * 0.9f, win.height * 0.9f));
        close->setTouchAreaSizeScale(2.0f);
        addChild(close, 1);
    }
}

void AppWallLayer::onEnter() {
    tf::Layer::onEnter();
    GameData::getInstance()->setBannterAdsVisible(true);
    if (!m_blocker) m_blocker = addTouchBlocker(this);
}

void AppWallLayer::onExit() {
    if (m_blocker) {
        tf::Director::getInstance()->getEventDispatcher()->removeEventListener(m_blocker);
        m_blocker = nullptr;
    }
    GameData::getInstance()->setBannterAdsVisible(false);
    tf::Layer::onExit();
}
