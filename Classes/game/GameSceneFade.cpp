// The fading-tile song's scene (see the header).
#include "game/GameSceneFade.h"

#include "data/GameData.h"
#include "data/ThemeManager.h"
#include "engine/actions/ActionEase.h"
#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/base/Log.h"
#include "engine/core/Director.h"
#include "engine/io/FileUtils.h"
#include "engine/nodes/Armature.h"
#include "engine/nodes/ArmatureDataManager.h"
#include "engine/nodes/ClippingNode.h"
#include "engine/nodes/LabelAtlas.h"
#include "engine/nodes/Layer.h"
#include "engine/nodes/ParticleSystem.h"
#include "engine/nodes/Scale9Sprite.h"
#include "engine/render/SpriteFrame.h"
#include "engine/render/Texture2D.h"
#include "engine/render/TextureCache.h"
#include "frame/MySprite.h"
#include "game/BlocksLayer.h"
#include "game/SpecialBlockNodeDataManager.h"
#include "myad/DeviceManager.h"

namespace {

const std::string kFolder = "img/special_song/fade/";
const char* const kTextures[] = {"fade_01.png",           "fade_01_bottom.png", "fade_01_city_color.png",
                                 "fade_01_city_grey.png", "fade_02.png",        "fade_02_bottom.jpg",
                                 "fade_02_light.png",     "fade_02_fade_1.png", "fade_02_fade_2.png",
                                 "fade_02_neon.png",      "fade_03.jpg",        "fade_02_ball.png",
                                 "fade_03_1.png",         "fade_03_star_0.png", "fade_03_star_1.png",
                                 "fade_03_star_2.png",    "fade_03_star_3.png", "fade_04.jpg",
                                 "fade_04_1.png"};
const char* const kArmatures[] = {
    "ani/scene1/keji1_1_2.ExportJson", "ani/scene1_liuguang/changjung1luguang.ExportJson",
    "ani/scene1_city/changjing1neibianse.ExportJson", "ani/scene2_ball/changjing2_donghua1.ExportJson",
    "ani/scene2_fade/changjing2_fade.ExportJson"};
const char* const kBgParticles[2] = {"particle/bg/fade1_city_light", "particle/bg/fade3_ray"};
const int kStarCycle[8] = {0, 1, 2, 3, 1, 3, 0, 2};

tf::Size win() { return tf::Director::getInstance()->getWinSize(); }

tf::Sprite* picture(const std::string& name) {
    tf::Sprite* sprite = tf::Sprite::create(kFolder + name);
    if (!sprite) TF_LOGW("fade scene: %s%s is missing; it is not shown", kFolder.c_str(), name.c_str());
    return sprite;
}

tf::Armature* armature(const std::string& name) {
    if (DeviceManager::getInstance()->isLowMemoryDevice()) return nullptr;
    return tf::Armature::create(name);
}

// Drifts forever around where it stands.
tf::Action* drift() {
    return tf::RepeatForever::create(tf::Sequence::create(
        tf::MoveBy::create(4.0f, tf::Vec2(-50, -50)), tf::MoveBy::create(4.0f, tf::Vec2(50, -50)),
        tf::MoveBy::create(4.0f, tf::Vec2(50, 50)), tf::MoveBy::create(4.0f, tf::Vec2(-50, 50))));
}

void fadeAway(tf::Sprite*& sprite, float seconds) {
    if (!sprite) return;
    sprite->runAction(tf::Sequence::create(tf::FadeOut::create(seconds), tf::RemoveSelf::create()));
    sprite = nullptr;
}

}  // namespace

GameSceneFade::GameSceneFade() {
    ThemeManager* themes = ThemeManager::getInstance();
    m_savedTheme = themes->getCurrentThemeType();
    themes->setCurrentThemeType(THEME_FADE1, false);
}

GameSceneFade::~GameSceneFade() {
    ThemeManager::getInstance()->setCurrentThemeType(m_savedTheme, false);
    for (tf::SpriteFrame*& frame : m_bgFrames) tf::safeRelease(frame);
}

void GameSceneFade::onExit() {
    stopAllActions();
    unscheduleAllCallbacks();
    GameScene::onExit();
}

void GameSceneFade::initBgLoading() {
    if (m_loadingCover || m_viewBuilt) return;
    m_loadingCover = picture("fade_loading.jpg");
    if (!m_loadingCover) return;
    m_loadingCover->setPosition(win().width / 2, win().height / 2);
    addChild(m_loadingCover, 10);
}

void GameSceneFade::preloadRecourses() {
    tf::ArmatureDataManager* armatures = tf::ArmatureDataManager::getInstance();
    if (!DeviceManager::getInstance()->isLowMemoryDevice()) {
        armatures->addArmatureFileInfo("animation/perfect/perfect.ExportJson");
        armatures->addArmatureFileInfo("animation/amaizing/very good.ExportJson");
    }
    tf::TextureCache* textures = tf::Director::getInstance()->getTextureCache();
    for (const char* name : kTextures) textures->addImage(kFolder + name);
    for (const char* file : kArmatures)
        if (!armatures->isArmatureFileAdded(kFolder + file)) armatures->addArmatureFileInfo(kFolder + file);
    SpecialBlockNodeDataManager::getInstance()->loadFadeResources();
    tf::FileUtils* files = tf::FileUtils::getInstance();
    for (int i = 0; i < 2; ++i) {
        const std::string base = kFolder + kBgParticles[i];
        const std::string plist = files->fullPathForFilename(base + ".plist");
        if (!plist.empty()) m_bgParticles[i] = files->getValueMapFromFile(plist);
        if (tf::Texture2D* texture = textures->addImage(base + ".png"))
            tf::safeAssign(m_bgFrames[i], tf::SpriteFrame::createWithTexture(
                                              texture, tf::Rect(tf::Vec2(0, 0), texture->getContentSize())));
    }
}

void GameSceneFade::releaseResources() {
    tf::TextureCache* textures = tf::Director::getInstance()->getTextureCache();
    textures->removeTextureForKey("splash_logo.png");
    for (const char* name : kTextures) textures->removeTextureForKey(kFolder + name);
    tf::ArmatureDataManager* armatures = tf::ArmatureDataManager::getInstance();
    for (const char* file : kArmatures) armatures->removeArmatureFileInfo(kFolder + file);
}

void GameSceneFade::initSpecialView() {
    const tf::Size size = win();
    m_stage = 1;
    if (m_backBtn) m_backBtn->setVisible(false);
    if (m_blocksLayer) {
        m_blocksLayer->setVisible(false);
        m_blocksLayer->setOnTileTouchStartCallback([this](BlocksLayer* field) { onBlockTouchStart(field); });
        m_blocksLayer->hideSeparatorLines();
    }
    m_backdrop = tf::Scale9Sprite::createWithSpriteFrameName("white.9.png", tf::Rect(1, 1, 1, 1));
    if (m_backdrop) {
        m_backdrop->setColor(tf::Color3B(28, 28, 28));
        m_backdrop->setPreferredSize(size);
        m_backdrop->setPosition(size.width / 2, size.height / 2);
        addChild(m_backdrop, -1);
    }
    m_intro = armature("keji1_1_2");
    if (!m_intro) {
        // Without the intro the song starts on scene 1 at once.
        scene1_ani_callback();
        return;
    }
    m_intro->setAnchorPoint(tf::Vec2(0.5f, 0.0f));
    m_intro->setPosition(size.width / 2, -29);
    addChild(m_intro, -1);
    m_intro->getAnimation()->setMovementEventCallFunc(
        [this](tf::Armature*, tf::MovementEventType type, const std::string&) {
            if (type == tf::MovementEventType::COMPLETE) scene1_ani_callback();
        });
    m_intro->getAnimation()->play("chengjing1liuguang", -1.0f, 0);
}

void GameSceneFade::scene1_ani_callback() {
    if (m_introDone) return;
    m_introDone = true;
    const tf::Size size = win();
    if (m_backBtn) m_backBtn->setVisible(true);
    if (m_blocksLayer) m_blocksLayer->setVisible(true);
    if (m_intro) {
        // Removed after this callback returns: the armature is still reporting its movement.
        m_intro->runAction(tf::RemoveSelf::create());
        m_intro = nullptr;
    }
    if (m_backdrop) m_backdrop->removeFromParent();
    m_backdrop = nullptr;
    auto place = [this](tf::Sprite* sprite, const tf::Vec2& anchor, const tf::Vec2& at, bool shown) {
        if (!sprite) return sprite;
        sprite->setAnchorPoint(anchor);
        sprite->setPosition(at);
        if (!shown) sprite->setOpacity(0);
        addChild(sprite, -1);
        return sprite;
    };
    const tf::Vec2 bottomMiddle(0.5f, 0.0f);
    m_bg2 = place(picture("fade_02.png"), tf::Vec2(0.5f, 0.696864f), tf::Vec2(size.width / 2, 2000), false);
    m_bg1 = place(picture("fade_01.png"), bottomMiddle, tf::Vec2(size.width / 2, 0), true);
    m_cityColour = place(picture("fade_01_city_color.png"), bottomMiddle, tf::Vec2(size.width / 2, 0), false);
    m_cityGrey = place(picture("fade_01_city_grey.png"), bottomMiddle, tf::Vec2(size.width / 2, 0), true);
    m_bottom1 = place(picture("fade_01_bottom.png"), bottomMiddle, tf::Vec2(size.width / 2, 0), true);
    m_bottom2 = place(picture("fade_02_bottom.jpg"), bottomMiddle, tf::Vec2(size.width / 2, 0), false);
    // The city lights of scene 1, named so that the end of the scroll removes them.
    if (!m_bgParticles[0].empty() && m_bgFrames[0]) {
        if (tf::ParticleSystem* lights = tf::ParticleSystem::create(m_bgParticles[0], m_bgFrames[0])) {
            lights->setName("bg1_particle_0");
            lights->setPosition(size.width / 2, 0.3f * size.height);
            addChild(lights, -1);
        }
    }
}

void GameSceneFade::onSpecialGameStart() {
    m_lightCycles = 0;
    m_light = armature("changjung1luguang");
    if (!m_light) return;
    m_light->setAnchorPoint(tf::Vec2(0.5f, 0.0f));
    m_light->setPosition(win().width / 2, -29);
    addChild(m_light, 0);
    m_light->getAnimation()->setMovementEventCallFunc(
        [this](tf::Armature*, tf::MovementEventType type, const std::string&) {
            if (type == tf::MovementEventType::COMPLETE) scene1_light_ani_callback();
        });
    m_light->getAnimation()->play("chengjing1liuguang", -1.0f, 0);
}

void GameSceneFade::scene1_light_ani_callback() {
    ++m_lightCycles;
    scheduleOnce(&GameSceneFade::onScene1LightAniUpdate, 3.0f);
    if (m_cityColoured) scheduleOnce(&GameSceneFade::onScene1CityAniUpdate, 0.4f);
}

void GameSceneFade::onScene1LightAniUpdate(float) {
    if (m_light) m_light->getAnimation()->play("chengjing1liuguang", -1.0f, 0);
}

void GameSceneFade::onScene1CityAniUpdate(float) {
    if (!m_cityColour) return;
    if (!m_cityArmature) {
        m_cityArmature = armature("changjing1neibianse");
        if (!m_cityArmature) return;
        m_cityArmature->setAnchorPoint(tf::Vec2(0.5f, 0.0f));
        m_cityArmature->setPosition(m_cityColour->getContentSize().width / 2, -9);
        m_cityColour->addChild(m_cityArmature, -1);
    }
    m_cityArmature->getAnimation()->playWithIndex(0, -1.0f, 0);
}

void GameSceneFade::onBlockTouchStart(tf::Ref*) {
    if (m_blocksLayer) onTilesReached(m_blocksLayer->getCurPlayedBlockCount());
}

void GameSceneFade::onTilesReached(int tiles) {
    m_tiles = tiles;
    switch (fadeSceneEventAt(tiles)) {
        case FadeSceneEvent::CityColour:
            onScene1CityChangeColor();
            break;
        case FadeSceneEvent::BottomColour:
            onScene1BottomChangeColor();
            break;
        case FadeSceneEvent::BackgroundColour:
            onScene1BgChangeColor();
            break;
        case FadeSceneEvent::StartScroll:
            onScene1BgStartMove();
            break;
        case FadeSceneEvent::ChangeBackground:
            changeBg();
            break;
        case FadeSceneEvent::StopRays:
            unschedule(&GameSceneFade::onBg3AniUpdate);
            break;
        case FadeSceneEvent::None:
            break;
    }
}

void GameSceneFade::onScene1CityChangeColor() {
    fadeAway(m_cityGrey, 1.0f);
    if (m_cityColour) m_cityColour->runAction(tf::FadeIn::create(1.0f));
    m_cityColoured = true;
}

void GameSceneFade::onScene1BottomChangeColor() {
    fadeAway(m_bottom1, 1.0f);
    if (m_bottom2) m_bottom2->runAction(tf::FadeIn::create(1.0f));
}

void GameSceneFade::onScene1BgChangeColor() {
    fadeAway(m_bg1, 1.0f);
    if (m_bg2) m_bg2->runAction(tf::FadeIn::create(1.0f));
}

void GameSceneFade::onScene1BgStartMove() {
    if (m_scrolling || !m_bg2) return;
    m_ball = picture("fade_02_ball.png");
    if (m_ball) {
        m_ball->setPosition(m_bg2->convertToWorldSpace(tf::Vec2(m_bg2->getContentSize().width / 2, 2020)));
        m_ball->runAction(tf::RepeatForever::create(tf::RotateBy::create(3.25f, 180)));
        addChild(m_ball, -1);
    }
    m_scrolling = true;
    schedule(&GameSceneFade::onScene1LongBgMoved);
}

void GameSceneFade::onScene1LongBgMoved(float dt) {
    if ((m_blocksLayer && m_blocksLayer->getIsGameOver()) || !m_bg2) return;
    const float step = GameData::getInstance()->getBlockMoveSpeed() * 0.1f * dt;
    const float cityY = m_cityColour ? m_cityColour->getPositionY() : -1e9f;
    const float cityHeight = m_cityColour ? m_cityColour->getContentSize().height : 0.0f;
    const FadeScrollStep next =
        fadeScrollStep(m_bg2->getPositionY(), cityY, cityHeight, win().height, step, m_revealStarted);
    const float moved = m_bg2->getPositionY() - next.backgroundY;
    m_bg2->setPositionY(next.backgroundY);
    if (m_ball) m_ball->setPositionY(m_ball->getPositionY() - moved);
    if (m_cityColour) m_cityColour->setPositionY(next.cityY);
    if (next.startReveal) startReveal();
    if (next.finished) finishScroll();
}

void GameSceneFade::startReveal() {
    m_revealStarted = true;
    if (!m_bottom2) return;
    const tf::Size bottom = m_bottom2->getContentSize();
    tf::Node* layers[2] = {};
    for (int i = 0; i < 2; ++i) {
        tf::Sprite* stencil = picture("fade_02_bottom.jpg");
        if (!stencil) return;
        stencil->setAnchorPoint(tf::Vec2(0.0f, 0.0f));
        stencil->setPosition(0, i == 0 ? 0.0f : bottom.height);
        tf::ClippingNode* clip = tf::ClippingNode::create(stencil);
        if (!clip) return;
        clip->setInverted(true);
        clip->setAlphaThreshold(0.5f);
        m_bottom2->addChild(clip);
        layers[i] = clip;
    }
    m_fade1 = picture("fade_02_fade_1.png");
    if (m_fade1) {
        m_fade1->setAnchorPoint(tf::Vec2(0.5f, 0.0f));
        m_fade1->setPosition(bottom.width / 2 + 8, bottom.height - m_fade1->getContentSize().height);
        layers[0]->addChild(m_fade1);
        m_fade1->runAction(
            tf::Sequence::create(tf::DelayTime::create(0.5f), tf::MoveBy::create(2.0f, tf::Vec2(0, 200))));
    }
    const float fade1X = m_fade1 ? m_fade1->getPositionX() : bottom.width / 2 + 8;
    m_fade2 = picture("fade_02_fade_2.png");
    if (m_fade2) {
        m_fade2->setAnchorPoint(tf::Vec2(0.5f, 0.0f));
        m_fade2->setPosition(fade1X + 30, 5);
        layers[1]->addChild(m_fade2);
        m_fade2->runAction(tf::MoveBy::create(1.0f, tf::Vec2(-30, -60)));
    }
    tf::Sprite* bottom2 = m_bottom2;
    runAction(tf::Sequence::create(tf::DelayTime::create(2.5f), tf::CallFunc::create([this, bottom2, fade1X] {
                                       if (m_bottom2 != bottom2 || m_fadeArmature) return;
                                       m_fadeArmature = armature("changjing2_fade");
                                       if (!m_fadeArmature) return;
                                       m_fadeArmature->setPosition(fade1X,
                                                                   bottom2->getContentSize().height + 88);
                                       bottom2->addChild(m_fadeArmature);
                                       m_fadeArmature->getAnimation()->play("fade_zi");
                                   })));
}

void GameSceneFade::finishScroll() {
    m_scrolling = false;
    unschedule(&GameSceneFade::onScene1LongBgMoved);
    unschedule(&GameSceneFade::onScene1LightAniUpdate);
    unschedule(&GameSceneFade::onScene1CityAniUpdate);
    if (m_light) m_light->removeFromParent();
    m_light = nullptr;
    m_cityArmature = nullptr;
    removeChildByName("bg1_particle_0");
    if (m_cityColour) m_cityColour->removeFromParent();
    m_cityColour = nullptr;
    ThemeManager::getInstance()->setCurrentThemeType(THEME_FADE2, false);
}

void GameSceneFade::changeBg() {
    const int old = m_stage++;
    const tf::Size size = win();
    if (old == 1) {
        if (m_ball) {
            m_ball->stopAllActions();
            m_ball->setOpacity(255);
            tf::Action* wander = tf::RepeatForever::create(tf::Sequence::create(
                tf::MoveBy::create(2.0f, tf::Vec2(80, 0)), tf::MoveBy::create(2.0f, tf::Vec2(-80, -80)),
                tf::MoveBy::create(2.0f, tf::Vec2(80, 0)), tf::MoveBy::create(2.0f, tf::Vec2(-80, 80))));
            tf::Sprite* ball = m_ball;
            tf::RefPtr<tf::Action> keepWander(wander);
            m_ball->runAction(tf::Sequence::create(
                tf::DelayTime::create(1.0f),
                tf::Spawn::create(tf::RotateBy::create(3.0f, 60), tf::ScaleTo::create(3.0f, 2.0f),
                                  tf::MoveTo::create(3.0f, tf::Vec2(0, size.height + 150))),
                tf::CallFunc::create([ball, keepWander] {
                    ball->runAction(tf::RepeatForever::create(tf::RotateBy::create(6.0f, 90)));
                    ball->runAction(keepWander.get());
                })));
        }
        if (m_bottom2) {
            m_bottom2->runAction(
                tf::Sequence::create(tf::ScaleTo::create(1.0f, 1.0f, 0.02f), tf::RemoveSelf::create()));
            m_bottom2 = nullptr;
        }
        fadeAway(m_fade1, 0.5f);
        fadeAway(m_fade2, 0.5f);
        if (m_fadeArmature) m_fadeArmature->removeFromParent();
        m_fadeArmature = nullptr;
        m_bg3 = picture("fade_03.jpg");
        if (m_bg3) {
            m_bg3->setScale(1.5f);
            m_bg3->setPosition(size.width / 2, size.height / 2);
            m_bg3->setOpacity(0);
            addChild(m_bg3, -4);
            m_bg3->runAction(tf::Sequence::create(tf::DelayTime::create(1.3f), tf::FadeIn::create(1.2f)));
            m_bg3->runAction(drift());
        }
        m_rayCentre = tf::Vec2(size.width / 2, size.height / 2);
        m_rayLayer = tf::Layer::create();
        if (m_rayLayer) {
            m_rayLayer->setContentSize(size);
            addChild(m_rayLayer, -3);
        }
        if (m_bg2) {
            m_bg2->stopAllActions();
            m_bg2->runAction(tf::Sequence::create(
                tf::ScaleTo::create(0.8f, 1.2f), tf::EaseIn::create(tf::ScaleTo::create(0.5f, 5.0f), 3.0f),
                tf::Spawn::create(tf::FadeOut::create(1.2f), tf::ScaleTo::create(0.5f, 7.0f)),
                tf::RemoveSelf::create()));
            m_bg2 = nullptr;
        }
        unschedule(&GameSceneFade::onScene1LongBgMoved);
        m_scrolling = false;
        runAction(tf::Sequence::create(tf::DelayTime::create(1.5f), tf::CallFunc::create([this] {
                                           if (m_rayLayer && !m_bgParticles[1].empty() && m_bgFrames[1]) {
                                               if (tf::ParticleSystem* ray = tf::ParticleSystem::create(
                                                       m_bgParticles[1], m_bgFrames[1])) {
                                                   ray->setName("bg3_particle_0");
                                                   ray->setPosition(m_rayCentre);
                                                   m_rayLayer->addChild(ray);
                                               }
                                           }
                                           ThemeManager::getInstance()->setCurrentThemeType(THEME_FADE3,
                                                                                            false);
                                           m_rayAngle = 360.0f;
                                           m_rayCalls = 0;
                                           schedule(&GameSceneFade::onBg3AniUpdate, 0.45f);
                                           schedule(&GameSceneFade::onBg3RayUpdate, 0.5f);
                                       })));
    } else if (old == 2) {
        if (m_ball) {
            m_ball->stopAllActions();
            m_ball->runAction(tf::Sequence::create(
                tf::Spawn::create(tf::MoveTo::create(0.5f, tf::Vec2(150, size.height - 150)),
                                  tf::ScaleBy::create(0.5f, 1.15f)),
                tf::EaseIn::create(tf::MoveBy::create(0.1f, tf::Vec2(-2000, 2000)), 2.0f),
                tf::RemoveSelf::create()));
            m_ball = nullptr;
        }
        if (tf::Sprite* flash = picture("fade_04_1.png")) {
            flash->setPosition(size.width / 2, size.height / 2);
            flash->setOpacity(0);
            flash->setScale(0.1f);
            addChild(flash, -2);
            flash->runAction(tf::Sequence::create(tf::DelayTime::create(0.6f), tf::FadeIn::create(0.0f),
                                                  tf::EaseIn::create(tf::ScaleTo::create(0.15f, 60.0f), 2.0f),
                                                  tf::RemoveSelf::create()));
        }
        if (m_bg3) {
            m_bg3->runAction(tf::Sequence::create(tf::DelayTime::create(1.3f), tf::FadeOut::create(0.5f),
                                                  tf::RemoveSelf::create()));
            m_bg3 = nullptr;
        }
        if (tf::Sprite* last = picture("fade_04.jpg")) {
            last->setScale(1.1f);
            last->setOpacity(60);
            last->setPosition(size.width / 2, size.height / 2);
            addChild(last, -4);
            last->runAction(tf::FadeIn::create(2.4f));
            last->runAction(drift());
        }
    }
}

void GameSceneFade::onBg3AniUpdate(float) {
    if (m_rayCalls++ % 4 == 0) m_rayAngle -= 30.0f;
    if (!m_rayLayer) return;
    tf::Sprite* ray = picture("fade_03_1.png");
    if (!ray) return;
    ++m_rayCount;
    ray->setPosition(m_rayCentre);
    ray->setRotation(m_rayAngle);
    ray->setScale(0.1f);
    m_rayLayer->addChild(ray);
    ray->runAction(tf::Sequence::create(
        tf::EaseIn::create(
            tf::Spawn::create(tf::RotateBy::create(0.55f, 20), tf::ScaleTo::create(0.55f, 0.3f)), 2.0f),
        tf::Spawn::create(tf::RotateBy::create(0.55f, 60), tf::ScaleTo::create(0.55f, 1.0f)),
        tf::EaseIn::create(tf::Spawn::create(tf::RotateBy::create(0.17f, 45),
                                             tf::ScaleTo::create(0.17f, 4.0f), tf::FadeTo::create(0.17f, 80)),
                           3.0f),
        tf::DelayTime::create(0.02f),
        tf::Spawn::create(tf::ScaleTo::create(0.25f, 6.0f), tf::FadeOut::create(0.25f)),
        tf::RemoveSelf::create()));
}

void GameSceneFade::onBg3RayUpdate(float) {
    if (!m_rayLayer) return;
    const int index = kStarCycle[m_starCount % 8];
    tf::Sprite* star = picture("fade_03_star_" + std::to_string(index) + ".png");
    if (!star) return;
    ++m_starCount;
    star->setPosition(m_rayCentre);
    star->setScale(0.1f);
    m_rayLayer->addChild(star);
    star->runAction(tf::Sequence::create(
        tf::EaseIn::create(tf::Spawn::create(tf::RotateBy::create(1.2f, 60), tf::ScaleTo::create(1.2f, 1.0f)),
                           3.0f),
        tf::EaseIn::create(
            tf::Spawn::create(tf::RotateBy::create(0.8f, 20), tf::ScaleTo::create(0.8f, 200.0f)), 2.0f),
        tf::RemoveSelf::create()));
}

void GameSceneFade::showCrowns(int step) {
    hideScoreForCrowns();
    static const char* const kEffects[5][2] = {{"perfect", "great"},
                                               {"very good", "Amaizing"},
                                               {"perfect", "Excellent"},
                                               {"perfect", "Crazy"},
                                               {"very good", "Unbelievable"}};
    if (step >= 2 && step <= 6) showPerformanceEffect(kEffects[step - 2][0], kEffects[step - 2][1]);
}

void GameSceneFade::onGameModeChanged(tf::Ref* sender, EGAME_MODE mode) {
    GameScene::onGameModeChanged(sender, mode);
    if (mode == GAME_MODE_ENDLESS) ThemeManager::getInstance()->setCurrentThemeType(THEME_FADE3, false);
}
