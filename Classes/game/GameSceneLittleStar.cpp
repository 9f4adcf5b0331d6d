// Song 2's night-sky scene (see the header).
#include "game/GameSceneLittleStar.h"

#include <algorithm>

#include "data/GameData.h"
#include "data/SongRecordManager.h"
#include "data/SongManager.h"
#include "data/SongModel.h"
#include "data/ThemeManager.h"
#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/base/Log.h"
#include "engine/core/Director.h"
#include "engine/io/FileUtils.h"
#include "engine/nodes/ArmatureDataManager.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/ParticleSystem.h"
#include "engine/nodes/Scale9Sprite.h"
#include "engine/platform/Random.h"
#include "engine/render/SpriteFrame.h"
#include "engine/render/Texture2D.h"
#include "engine/render/TextureCache.h"
#include "frame/MultiLanguageManager.h"
#include "game/BlocksLayer.h"
#include "myad/DeviceManager.h"

namespace {

const std::string kFolder = "img/special_song/little_star/";
const std::string kParticleFolder = kFolder + "particle/";
constexpr const char* kCover = "xxxload_bg_1.jpg";
const char* const kParticles[] = {"xxx_qp2", "xxx_qp1", "xxx_xs1", "xxx_cs", "xxx_xs3", "xxx_lh"};
const char* const kTextures[] = {
    "xxx_bg_1.jpg",  "xxx_bg_1_hline.jpg", "xxx_bg_1_tree_0.png", "xxx_bg_1_tree_1.png", "xxx_bg_1_light.png",
    "xxx_bg_2.jpg",  "xxx_bg_2_city.png",  "xxx_bg_3.jpg",        "xxx_bg_3_1.png",      "xxx_bg_4.jpg",
    "xxx_pic_3.png", "xxx_pic_4.png",      "xxx_pic_5.png",       "xxxj_pic_1.png"};

tf::Size win() { return tf::Director::getInstance()->getWinSize(); }

tf::Sprite* picture(const std::string& name) {
    tf::Sprite* sprite = tf::Sprite::create(kFolder + name);
    if (!sprite) TF_LOGW("night-sky scene: %s%s is missing; it is not shown", kFolder.c_str(), name.c_str());
    return sprite;
}

tf::Sprite* placed(tf::Sprite* sprite, const tf::Vec2& anchor, const tf::Vec2& at) {
    if (!sprite) return nullptr;
    sprite->setAnchorPoint(anchor);
    sprite->setPosition(at);
    return sprite;
}

// Runs `action`, then removes the node; the caller forgets its pointer.
template <typename T>
void runThenRemove(T*& node, tf::FiniteTimeAction* action) {
    if (!node) return;
    node->stopAllActions();
    node->runAction(tf::Sequence::create(action, tf::RemoveSelf::create()));
    node = nullptr;
}

const tf::Vec2 kBottomMiddle(0.5f, 0.0f);
const tf::Vec2 kTopMiddle(0.5f, 1.0f);

}  // namespace

GameSceneLittleStar::GameSceneLittleStar() {
    ThemeManager* themes = ThemeManager::getInstance();
    m_savedTheme = themes->getCurrentThemeType();
    themes->setCurrentThemeType(THEME_BLACK, false);
}

GameSceneLittleStar::~GameSceneLittleStar() {
    ThemeManager::getInstance()->setCurrentThemeType(m_savedTheme, false);
    for (tf::SpriteFrame*& frame : m_frames) tf::safeRelease(frame);
}

void GameSceneLittleStar::onExit() {
    unscheduleAllCallbacks();
    GameScene::onExit();
}

void GameSceneLittleStar::initBgLoading() {
    if (m_loadingCover || m_viewBuilt) return;
    m_loadingCover = picture(kCover);
    if (!m_loadingCover) return;
    m_loadingCover->setPosition(win().width / 2, win().height / 2);
    addChild(m_loadingCover, 10);
}

void GameSceneLittleStar::preloadRecourses() {
    tf::TextureCache* textures = tf::Director::getInstance()->getTextureCache();
    // The cover keeps its own texture while it fades; the cache need not.
    textures->removeTextureForKey(kFolder + kCover);
    if (!DeviceManager::getInstance()->isLowMemoryDevice()) {
        tf::ArmatureDataManager* armatures = tf::ArmatureDataManager::getInstance();
        armatures->addArmatureFileInfo("animation/perfect/perfect.ExportJson");
        armatures->addArmatureFileInfo("animation/amaizing/very good.ExportJson");
    }
    tf::FileUtils* files = tf::FileUtils::getInstance();
    for (int i = 0; i < kParticleCount; ++i) {
        if (m_frames[i]) continue;
        const std::string base = kParticleFolder + kParticles[i];
        const std::string plist = files->fullPathForFilename(base + ".plist");
        if (!plist.empty()) m_dicts[i] = files->getValueMapFromFile(plist);
        if (m_dicts[i].empty()) TF_LOGW("night-sky scene: %s.plist could not be read", base.c_str());
        if (tf::Texture2D* texture = textures->addImage(base + ".png"))
            tf::safeAssign(m_frames[i], tf::SpriteFrame::createWithTexture(
                                            texture, tf::Rect(tf::Vec2(0, 0), texture->getContentSize())));
    }
    for (const char* name : kTextures) textures->addImage(kFolder + name);
}

void GameSceneLittleStar::releaseResources() {
    for (tf::SpriteFrame*& frame : m_frames) tf::safeRelease(frame);
    tf::TextureCache* textures = tf::Director::getInstance()->getTextureCache();
    textures->removeTextureForKey("splash_logo.png");
    for (const char* name : kTextures) textures->removeTextureForKey(kFolder + name);
}

tf::ParticleSystem* GameSceneLittleStar::makeParticle(Particle which, const std::string& name,
                                                      const tf::Vec2& at) {
    // A particle file that could not be read adds nothing.
    if (m_dicts[which].empty()) return nullptr;
    tf::ParticleSystem* particle = tf::ParticleSystem::create(m_dicts[which], m_frames[which]);
    if (!particle) return nullptr;
    if (!name.empty()) particle->setName(name);
    particle->setPosition(at);
    particle->setScale(1.2f);
    addChild(particle, -1);
    return particle;
}

void GameSceneLittleStar::initSpecialView() {
    const tf::Size size = win();
    m_bgPhase = 1;
    m_background = placed(picture("xxx_bg_1.jpg"), kBottomMiddle, tf::Vec2(size.width / 2, 0));
    if (m_background) {
        addChild(m_background, -1);
        m_horizon1 = placed(picture("xxx_bg_1_hline.jpg"), kTopMiddle,
                            tf::Vec2(m_background->getContentSize().width / 2, 450));
        if (m_horizon1) m_background->addChild(m_horizon1);
    }
    auto tree = [this](const std::string& name, float x) {
        tf::Sprite* sprite = placed(picture(name), kBottomMiddle, tf::Vec2(x, 0));
        if (sprite) addChild(sprite, -1);
        return sprite;
    };
    m_treeL = tree("xxx_bg_1_tree_0.png", size.width / 2 - 200);
    m_treeR = tree("xxx_bg_1_tree_0.png", size.width / 2 + 200);
    m_bigTreeL = tree("xxx_bg_1_tree_1.png", size.width / 2);
    if (m_bigTreeL) m_bigTreeL->setFlippedX(true);
    m_bigTreeR = tree("xxx_bg_1_tree_1.png", size.width / 2);
    m_light = placed(picture("xxx_bg_1_light.png"), kTopMiddle, tf::Vec2(size.width, 1370));
    if (m_light) {
        m_light->setOpacity(0);
        addChild(m_light, -1);
    }
    makeParticle(kXs1, "bg_particle_star2", tf::Vec2(size.width / 2, size.height / 2));
    if (m_blocksLayer)
        m_blocksLayer->setLongTileTouchStartCallback(
            [this](BlocksLayer* field) { onLongBlockTouchStart(field); });
    if (SongRecordManager::getInstance()->getCurPlaySong()) buildSongCard();
}

void GameSceneLittleStar::buildSongCard() {
    SongRecordModel* record = SongRecordManager::getInstance()->getCurPlaySong();
    if (!addSongCardPanel()) return;
    const float unitH = m_songCard->getContentSize().height;
    const tf::Size card = m_songCard->getContentSize();
    if (tf::Sprite* icon = tf::Sprite::createWithSpriteFrameName("song_info/song_icon.png")) {
        placed(icon, kBottomMiddle, tf::Vec2(36, unitH - 65))->setScale(0.8f);
        m_songCard->addChild(icon);
    }
    const float titleY = unitH - 56;
    if (tf::Label* title = tf::Label::createWithTTF(
            record->getTitle(), MultiLanguageManager::getInstance()->getLanguageFont(), 40)) {
        title->setColor(tf::Color3B(90, 146, 255));
        title->setAnchorPoint(tf::Vec2(0, 0));
        title->setPosition(68, titleY);
        m_songCard->addChild(title);
    }
    if (tf::Sprite* mark = placed(picture("xxxj_pic_1.png"), tf::Vec2(0, 0.5f), tf::Vec2(10, titleY - 5)))
        m_songCard->addChild(mark);
    if (tf::Sprite* icon = tf::Sprite::createWithSpriteFrameName("song_info/record_icon.png")) {
        placed(icon, kBottomMiddle, tf::Vec2(36, unitH - 123))->setScale(0.8f);
        m_songCard->addChild(icon);
    }
    if (tf::Label* best =
            tf::Label::createWithTTF(std::to_string(record->getBestScore()), "fonts/arial.ttf", 52)) {
        best->setColor(tf::Color3B(244, 78, 160));
        best->setAnchorPoint(tf::Vec2(0, 0));
        best->setPosition(68, unitH - 123);
        m_songCard->addChild(best);
    }
    if (tf::Sprite* corner =
            placed(picture("xxxj_bg_1.png"), tf::Vec2(1, 1), tf::Vec2(card.width, card.height)))
        m_songCard->addChild(corner, -1);
}

void GameSceneLittleStar::onSpecialGameStart() {
    auto drift = [](tf::Sprite* tree, float scale, const tf::Vec2& by) {
        if (tree)
            tree->runAction(
                tf::Spawn::create(tf::ScaleTo::create(40.0f, scale), tf::MoveBy::create(40.0f, by)));
    };
    drift(m_treeL, 1.2f, tf::Vec2(-400, -120));
    drift(m_treeR, 1.2f, tf::Vec2(400, -120));
    drift(m_bigTreeL, 2.0f, tf::Vec2(-1500, -600));
    drift(m_bigTreeR, 2.0f, tf::Vec2(1500, -600));
    if (m_light)
        m_light->runAction(tf::Sequence::create(tf::DelayTime::create(3.0f), tf::FadeIn::create(0.5f),
                                                tf::RotateBy::create(20.0f, 90)));
}

void GameSceneLittleStar::onScoreIncreasing(tf::Ref*, int score) {
    showScore(score);
    const int tiles = m_tiles;
    if (tiles <= m_lastSceneryTiles) return;
    m_lastSceneryTiles = tiles;
    if (SongModel* song =
            SongManager::getInstance()->getSongByID(SongManager::getInstance()->getCurSongID())) {
        int thresholds[6];
        for (int k = 1; k <= 6; ++k) thresholds[k - 1] = song->getScoreNeedForStar(k);
        if (const int step = littleStarStarStep(tiles, thresholds)) {
            setCurStarNum(step);
            showCrowns(step);
            if (step == 2 || step == 3) changeBg();
        }
    }
    onTilesReached(tiles);
}

void GameSceneLittleStar::onTilesReached(int tiles) {
    switch (littleStarEventAt(tiles)) {
        case LittleStarEvent::BigTreesAway:
            sendBigTreesAway();
            break;
        case LittleStarEvent::ChangeBackground:
            changeBg();
            break;
        case LittleStarEvent::DeepSky: {
            removeChildByName("bg_particle_star2");
            removeChildByName("bg_particle_star2_1");
            const tf::Size size = win();
            makeParticle(kXs3, "bg_particle_star4", tf::Vec2(size.width / 2, size.height / 2));
            changeBg();
            break;
        }
        case LittleStarEvent::None:
            break;
    }
}

void GameSceneLittleStar::sendBigTreesAway() {
    auto away = [](tf::Sprite*& tree, const tf::Vec2& by) {
        runThenRemove(tree, tf::Spawn::create(tf::ScaleTo::create(6.0f, 2.0f), tf::MoveBy::create(6.0f, by)));
    };
    away(m_bigTreeL, tf::Vec2(-1000, -100));
    away(m_bigTreeR, tf::Vec2(1000, -100));
    if (m_horizon1) m_horizon1->stopAllActions();
}

void GameSceneLittleStar::onLongBlockTouchStart(tf::Ref*) {
    if (m_cityOpened || !m_blocksLayer || !littleStarCityOpensAt(m_blocksLayer->getCurPlayedBlockCount()))
        return;
    m_cityOpened = true;
    runThenRemove(m_treeL, tf::MoveBy::create(4.0f, tf::Vec2(-1000, -500)));
    runThenRemove(m_treeR, tf::MoveBy::create(4.0f, tf::Vec2(1000, -500)));
    if (m_horizon2) {
        const tf::Size line = m_horizon2->getContentSize();
        if (tf::ParticleSystem* glow = tf::ParticleSystem::create(kParticleFolder + "xxx1_bc_1_1.plist")) {
            glow->setPositionType(tf::ParticleSystem::PositionType::Grouped);
            glow->setPosition(line.width / 2, line.height);
            m_horizon2->addChild(glow);
        }
        const float x = m_horizon2->getParent() ? m_horizon2->getParent()->getContentSize().width / 2 : 0.0f;
        runThenRemove(m_horizon2, tf::MoveTo::create(2.5f, tf::Vec2(x, 0)));
    }
    if (m_city) {
        const float x = m_city->getParent() ? m_city->getParent()->getContentSize().width / 2 : 0.0f;
        m_city->runAction(tf::MoveTo::create(2.5f, tf::Vec2(x, m_city->getContentSize().height / 2)));
    }
}

void GameSceneLittleStar::changeBg() {
    if (m_bgPhase > 3) return;
    ++m_bgPhase;
    switch (m_bgPhase) {
        case 2:
            enterPhase2();
            break;
        case 3:
            enterPhase3();
            break;
        default:
            enterPhase4();
            break;
    }
}

void GameSceneLittleStar::enterPhase2() {
    const tf::Size size = win();
    tf::Sprite* next = placed(picture("xxx_bg_2.jpg"), kBottomMiddle, tf::Vec2(size.width / 2, 0));
    const float lineY = m_horizon1 ? m_horizon1->getPositionY() : 450.0f;
    runThenRemove(m_horizon1, tf::FadeOut::create(3.0f));
    runThenRemove(m_light, tf::FadeOut::create(1.0f));
    tf::Sprite* old = m_background;
    runThenRemove(old, tf::FadeOut::create(3.0f));
    m_background = next;
    if (!next) return;
    addChild(next, -3);
    const float half = next->getContentSize().width / 2;
    m_city = picture("xxx_bg_2_city.png");
    if (m_city) {
        m_city->setPosition(half, -m_city->getContentSize().height / 2);
        next->addChild(m_city);
    }
    m_horizon2 = placed(picture("xxx_bg_1_hline.jpg"), kTopMiddle, tf::Vec2(half, lineY));
    if (m_horizon2) next->addChild(m_horizon2);
}

void GameSceneLittleStar::enterPhase3() {
    const tf::Size size = win();
    tf::Sprite* next = placed(picture("xxx_bg_3.jpg"), kBottomMiddle, tf::Vec2(size.width / 2, 0));
    // The city and the second horizon go with the old background.
    runThenRemove(m_city, tf::FadeOut::create(2.0f));
    m_horizon2 = nullptr;
    tf::Sprite* old = m_background;
    runThenRemove(old, tf::FadeOut::create(2.0f));
    m_background = next;
    m_scrollLeft = 0.0f;
    if (!next) return;
    const tf::Size bg = next->getContentSize();
    float topHeight = 0.0f;
    if (tf::Sprite* top =
            placed(picture("xxx_bg_3_1.png"), kBottomMiddle, tf::Vec2(bg.width / 2, bg.height))) {
        topHeight = top->getContentSize().height;
        next->addChild(top);
    }
    m_scrollLeft = std::max(bg.height + topHeight - size.height, 0.0f);
    addChild(next, -4);
}

void GameSceneLittleStar::enterPhase4() {
    const tf::Size size = win();
    if (tf::Sprite* far =
            placed(picture("xxx_bg_4.jpg"), tf::Vec2(0.5f, 0.5f), tf::Vec2(size.width / 2, size.height / 2)))
        addChild(far, -6);
    m_skyScrolling = true;
    schedule(&GameSceneLittleStar::onLongBgMove);
    ThemeManager::getInstance()->setCurrentThemeType(THEME_LITTLESTARB, false);
}

void GameSceneLittleStar::onLongBgMove(float dt) {
    const float step = skyScrollStep(m_scrollLeft, GameData::getInstance()->getBlockMoveSpeed(), dt);
    if (m_background) m_background->setPositionY(m_background->getPositionY() - step);
    if (m_scrollLeft > 0.0f) return;
    // The top of the tall sky has reached the top of the window.
    m_skyScrolling = false;
    unschedule(&GameSceneLittleStar::onLongBgMove);
    ThemeManager::getInstance()->setCurrentThemeType(THEME_LITTLESTARB, false);
}

void GameSceneLittleStar::showCrowns(int step) {
    hideScoreForCrowns();
    const tf::Size size = win();
    switch (step) {
        case 1:
            showPerformanceEffect("perfect", "good");
            makeParticle(kCs, "bg_particle_star2_1", tf::Vec2(size.width / 2, 500));
            ThemeManager::getInstance()->setCurrentThemeType(THEME_LITTLESTARA, false);
            break;
        case 2:
            showPerformanceEffect("perfect", "great");
            if (!m_meteors.isStarted()) {
                m_meteors.start(*tf::Random::getInstance());
                schedule(&GameSceneLittleStar::createSomeRandomMeteors);
            }
            break;
        case 3:
            showPerformanceEffect("very good", "Amaizing");
            if (!m_fireworksStarted) {
                m_fireworksStarted = true;
                m_fireworks = planFireworks(*tf::Random::getInstance());
                schedule(&GameSceneLittleStar::onFireworkShowing);
            }
            break;
        case 4:
            showPerformanceEffect("perfect", "Excellent");
            break;
        case 5:
            showPerformanceEffect("perfect", "Crazy");
            break;
        case 6:
            showPerformanceEffect("very good", "Unbelievable");
            break;
        default:
            break;
    }
}

void GameSceneLittleStar::createSomeRandomMeteors(float dt) {
    const tf::Size size = win();
    for (const tf::Vec2& at : m_meteors.step(dt, *tf::Random::getInstance(), size)) {
        tf::Sprite* meteor = placed(picture("xxx_pic_5.png"), kBottomMiddle, at);
        if (!meteor) continue;
        ++m_meteorCount;
        meteor->setRotation(45);
        addChild(meteor, -1);
        meteor->runAction(tf::Sequence::create(
            tf::MoveTo::create(1.5f, meteorTarget(at, size.width, meteor->getContentSize().height)),
            tf::RemoveSelf::create()));
    }
}

void GameSceneLittleStar::onFireworkShowing(float dt) {
    bool allDone = false;
    for (size_t i : fireworksStep(m_fireworks, dt, allDone)) {
        ++m_fireworksShown;
        if (tf::ParticleSystem* burst = makeParticle(kLh, "", m_fireworks[i].position))
            burst->setAutoRemoveOnFinish(true);
    }
    if (!allDone) return;
    unschedule(&GameSceneLittleStar::onFireworkShowing);
    const tf::Size size = win();
    auto shootingStar = [&](const std::string& name, float seconds) {
        tf::Sprite* star = picture(name);
        if (!star) return star;
        star->setPosition(size.width, size.height);
        addChild(star, -1);
        star->runAction(tf::RepeatForever::create(
            tf::Sequence::create(tf::MoveTo::create(seconds, tf::Vec2(0, 0)),
                                 tf::MoveTo::create(0.01f, tf::Vec2(size.width, size.height)))));
        return star;
    };
    m_shootingStar1 = shootingStar("xxx_pic_3.png", 20.0f);
    m_shootingStar2 = shootingStar("xxx_pic_4.png", 18.0f);
}
