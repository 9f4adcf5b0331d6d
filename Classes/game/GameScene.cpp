// The playing scene's set-up, head-up display, play-field callbacks, pause and the first song's tutorial.
#include "game/GameScene.h"

#include "data/GameData.h"
#include "data/SongManager.h"
#include "data/SongModel.h"
#include "data/SongRecordManager.h"
#include "data/ThemeManager.h"
#include "data/ToturialManager.h"
#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/base/Log.h"
#include "engine/core/Director.h"
#include "engine/core/NotificationCenter.h"
#include "engine/io/FileUtils.h"
#include "engine/nodes/Armature.h"
#include "engine/nodes/ArmatureDataManager.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/ParticleSystem.h"
#include "engine/nodes/Scale9Sprite.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/TextureCache.h"
#include "frame/CStrinCfg.h"
#include "frame/GameConfig.h"
#include "frame/MultiLanguageManager.h"
#include "frame/QorUtils.h"
#include "frame/SceneRoutes.h"
#include "game/SongCardStyle.h"
#include "game/StarCrownProgressView.h"
#include "game/ThemeSelectSlider.h"
#include "myad/DeviceManager.h"
#include "myad/FirebaseAnalyticsService.h"
#include "myad/FullAdsHandler.h"
#include "myad/ThinkingAnalyticsLibrary.h"
#include "myad/VideoAdsHandler.h"

namespace {

// Numbers the pictures 0 to 11. preloadRecourses and releaseResources both loop up to this count,
// so a twelfth index would be neither decoded ahead nor dropped from the cache.
constexpr int kBackgroundCount = 12;
// The armature stands one step above its glow, which goes in at kEffectParticleZ, and both stand
// above the field and the labels, which are added at z 1.
constexpr int kEffectZ = 101;
constexpr int kEffectParticleZ = 100;
constexpr int kGuideZ = 101;
constexpr const char* kLoadingPicture = "img/song_loading.jpg";
constexpr const char* kSplashLogo = "splash_logo.png";
constexpr const char* kPauseNotice = "show_pause_layer";

// Each row is a particle file and its picture. The row number is the index that addCrownParticle
// takes, and the count of 5 is repeated there and in preloadRecourses, so a new row needs all
// three changed.
const char* const kParticleFiles[5][2] = {
    {"particle/game/lizibeijing_0.plist", "particle/game/game_bg_0.png"},
    {"particle/game/lizibeijing_1.plist", "particle/game/game_bg_1.png"},
    {"particle/game/lizibeijing_2.plist", "particle/game/game_bg_2.png"},
    {"particle/game/lizibeijing_3.plist", "particle/game/game_bg_3.png"},
    {"particle/home_bg_heart.plist", "particle/home_bg_heart.png"},
};

// Index 3 gives "img/game_bg_3.jpg". The same string serves as the texture cache key when a
// picture is loaded and when it is removed, so both sides must build it here.
std::string backgroundPath(int index) { return "img/game_bg_" + std::to_string(index) + ".jpg"; }

// On such a device the armatures and backgrounds are not preloaded, performance effects are not
// shown and the background stays the same through the run. preloadRecourses and releaseResources
// must test it alike.
bool lowMemory() { return DeviceManager::getInstance()->isLowMemoryDevice(); }

tf::Size winSize() { return tf::Director::getInstance()->getWinSize(); }

// The song set in SongManager, which can differ from the record that SongRecordManager holds as
// current. The result may be null, and the callers test for it.
SongModel* loadedSong() {
    SongManager* songs = SongManager::getInstance();
    return songs->getSongByID(songs->getCurSongID());
}

// A label's pulse and its hiding under the crown display run side by side: each stops only its own kind.
constexpr int kPulseActionTag = 0x5055;
constexpr int kHideActionTag = 0x4849;

// Grows the node to the given scale and back in 0.2 seconds. A pulse still running is stopped and
// the scale put back to 1 first, so quick hits restart the beat instead of starting from a
// half-grown size.
void pulse(tf::Node* node, float scale) {
    if (!node) return;
    node->stopAllActionsByTag(kPulseActionTag);
    node->setScale(1.0f);
    tf::Action* action =
        tf::Sequence::create(tf::ScaleTo::create(0.1f, scale), tf::ScaleTo::create(0.1f, 1.0f));
    action->setTag(kPulseActionTag);
    node->runAction(action);
}

// Joins the values in the order of the key list "song_name;song_enter_type;song_enter_placement",
// which both the start_enter and the start_tap events send. Changing the order here means changing
// it in both lists. The record must not be null.
std::string enterValues(SongRecordModel* record) {
    SongRecordManager* records = SongRecordManager::getInstance();
    return record->getSongName() + ";" + records->getFromType() + ";" + records->getFormScene();
}

}  // namespace

// A character that is no hex digit counts as 0, so a malformed colour gives a darker one rather
// than an error.
int hex_char_value(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return 0;
}

// Takes exactly six digits with no leading '#', and any other length gives black. "FF8000" becomes
// red 15*16+15 = 255, green 8*16+0 = 128 and blue 0.
tf::Color3B createColor3B_hexStr(const std::string& hex) {
    if (hex.size() != 6) return tf::Color3B::BLACK;
    auto byte = [&hex](size_t at) {
        return static_cast<uint8_t>(hex_char_value(hex[at]) * 16 + hex_char_value(hex[at + 1]));
    };
    return tf::Color3B(byte(0), byte(2), byte(4));
}

// The observer lives as long as the scene object, not just while it is on screen, so a notice can
// arrive before the view is built. onPauseNotice tests for the field for that reason, and the
// destructor must remove the same name.
GameScene::GameScene() {
    tf::NotificationCenter::getInstance()->addObserver(this, &GameScene::onPauseNotice, kPauseNotice);
}

GameScene::~GameScene() { tf::NotificationCenter::getInstance()->removeObserver(this, kPauseNotice); }

// Puts up the cover first, then asks for a picture in the background; when that arrives,
// onBackgroundLoaded does the heavy loading and builds the view. The cover can thus be drawn
// before the blocking work begins.
void GameScene::onEnter() {
    GameData::getInstance()->setBannterAdsVisible(false);
    CSceneEx::onEnter();
    initBgLoading();
    // Entering the scene a second time must not start another load, which would lead to a second
    // build of the view.
    if (m_loadingStarted) return;
    m_loadingStarted = true;
    // The loader's callback comes later, so this reference keeps the scene alive until then. The
    // callback still checks that the scene is running, because a scene held only by the reference
    // has already been left.
    tf::RefPtr<GameScene> self(this);
    tf::Director::getInstance()->getTextureCache()->addImageAsync(kSplashLogo, [self](tf::Texture2D*) {
        if (self->isRunning() && !self->m_viewBuilt) self->onBackgroundLoaded();
    });
}

// Loading must come before initView, which draws the first background and would otherwise decode
// it itself. m_viewBuilt is set after the build, and from then on initBgLoading adds no new cover.
void GameScene::onBackgroundLoaded() {
    preloadRecourses();
    initView();
    m_viewBuilt = true;
    if (m_loadingCover) {
        // The cover removes itself at the end of its fade, so the pointer is cleared at once and
        // no later code can reach a node that is gone.
        m_loadingCover->runAction(tf::Sequence::create(tf::FadeOut::create(0.3f), tf::RemoveSelf::create()));
        m_loadingCover = nullptr;
    }
}

// Scheduled steps such as onDelayBlockEnable are cancelled and both ad handlers are told to drop
// their callbacks before the resources go, so that none of them acts on a scene that has been
// left.
void GameScene::onExit() {
    unscheduleAllCallbacks();
    FullAdsHandler::getInstance()->cleanFullCallbacks();
    VideoAdsHandler::getInstance()->cleanVideoCallbacks();
    releaseResources();
    CSceneEx::onExit();
}

// Does nothing when a cover is up or the view is built, so onEnter can call it each time. When the
// picture is missing the scene simply loads without a cover.
void GameScene::initBgLoading() {
    if (m_loadingCover || m_viewBuilt) return;
    m_loadingCover = tf::Sprite::create(kLoadingPicture);
    if (!m_loadingCover) return;
    m_loadingCover->setPosition(winSize().width / 2, winSize().height / 2);
    // At z 10 the cover hides the field, labels and buttons, which initView adds at z 1 while the
    // cover is still up.
    addChild(m_loadingCover, 10);
}

// Fills what the run will need: armatures and backgrounds where memory allows, and on every device
// the particle dictionaries and frames that addCrownParticle reads. releaseResources is its
// counterpart.
void GameScene::preloadRecourses() {
    tf::TextureCache* textures = tf::Director::getInstance()->getTextureCache();
    if (!lowMemory()) {
        tf::ArmatureDataManager* armatures = tf::ArmatureDataManager::getInstance();
        armatures->addArmatureFileInfo("animation/perfect/perfect.ExportJson");
        armatures->addArmatureFileInfo("animation/amaizing/very good.ExportJson");
        // The first background is drawn at once; the others decode on the loader's thread meanwhile, so
        // a later change of background finds its picture ready without holding the start.
        const int first = ThemeManager::getInstance()->getThemeBgIndex(0);
        textures->addImage(backgroundPath(first));
        for (int i = 0; i < kBackgroundCount; ++i)
            if (i != first) textures->addImageAsync(backgroundPath(i), nullptr);
    }
    tf::FileUtils* files = tf::FileUtils::getInstance();
    for (int i = 0; i < 5; ++i) {
        // A filled slot already owns one reference; making its frame again would overwrite the
        // pointer and leak that reference.
        if (m_particleFrames[i]) continue;
        // The dictionary is stored before the picture is tried, so a slot can hold a dictionary
        // with a null frame. addCrownParticle tests the dictionary alone.
        m_particleDicts[i] = files->getValueMapFromFile(files->fullPathForFilename(kParticleFiles[i][0]));
        tf::Texture2D* texture = textures->addImage(kParticleFiles[i][1]);
        if (!texture) continue;
        m_particleFrames[i] = tf::SpriteFrame::createWithTexture(
            texture, tf::Rect(0, 0, texture->getContentSize().width, texture->getContentSize().height));
        // createWithTexture hands back an autoreleased frame, so it is retained to last beyond
        // this call. releaseResources gives that reference back.
        if (m_particleFrames[i]) m_particleFrames[i]->retain();
    }
}

void GameScene::releaseResources() {
    tf::TextureCache* textures = tf::Director::getInstance()->getTextureCache();
    textures->removeTextureForKey(kSplashLogo);
    if (!lowMemory()) {
        for (int i = 0; i < kBackgroundCount; ++i) textures->removeTextureForKey(backgroundPath(i));
    }
    // The loop variable is a reference to the pointer, so the null reaches the array itself. A
    // second call then releases nothing twice, and preloadRecourses sees the slot as empty.
    for (tf::SpriteFrame*& frame : m_particleFrames) {
        if (frame) frame->release();
        frame = nullptr;
    }
}

// Builds a hidden reward counter on the right edge and hands its number label back through the
// reference. When the plate's frame is missing it returns null and leaves the label pointer as it
// was, so callers must expect either to be null.
tf::Sprite* GameScene::makeCounter(const std::string& icon, float y, tf::LabelAtlas*& label) {
    tf::Sprite* counter = tf::Sprite::createWithSpriteFrameName("game/bonus_icon_bg.png");
    if (!counter) return nullptr;
    // Anchored at the middle of its right side, so the plate ends 10 units from the screen's edge
    // whatever its width. flyToCounter relies on this anchor to find the plate's left edge.
    counter->setAnchorPoint(tf::Vec2(1.0f, 0.5f));
    counter->setPosition(winSize().width - 10, y);
    addChild(counter, 1);
    if (tf::Sprite* picture = tf::Sprite::createWithSpriteFrameName(icon)) {
        picture->setPosition(0, picture->getContentSize().height / 2);
        counter->addChild(picture);
    }
    // This strip begins at '.', not '0' as the score's strip does. The characters run '.', '/',
    // '0', so the digit 0 is read from the third cell, each cell being 23 by 55.
    label = tf::LabelAtlas::create("0", "img/info_number.png", 23, 55, '.');
    if (label) {
        label->setAnchorPoint(tf::Vec2(0.5f, 0.5f));
        label->setPosition(counter->getContentSize().width / 2, counter->getContentSize().height / 2);
        counter->addChild(label);
    }
    counter->setVisible(false);
    return counter;
}

// Builds the playing view once, starting with the field and its callbacks. Each part may fail to
// load and leave a null pointer, which is why the later handlers test before use.
void GameScene::initView() {
    const tf::Size win = winSize();
    m_blocksLayer = BlocksLayer::create(win.width, win.height, 4, 4);
    if (m_blocksLayer) {
        m_blocksLayer->setScoredCallback([this](BlocksLayer* f, int total) { onScoreIncreasing(f, total); });
        m_blocksLayer->setGameOverCallback([this](BlocksLayer* f) { onGameOver(f); });
        m_blocksLayer->setGameStartCallback([this](BlocksLayer* f) { onGameStart(f); });
        m_blocksLayer->setGameChangeCallback(
            [this](BlocksLayer* f, EGAME_MODE m) { onGameModeChanged(f, m); });
        // Any kind other than gold is handled as a diamond, so a new reward tile kind would need
        // its own branch here.
        m_blocksLayer->setRewardTileCallback([this](BLOCK_TYPE kind, const tf::Vec2& at) {
            kind == BLOCK_TYPE_GOLD ? pokeGold(at) : pokeDiamond(at);
        });
        addChild(m_blocksLayer, 1);
    }

    m_scoreLabel = tf::LabelAtlas::create("0", "img/number/game_score.png", 48, 75, '0');
    // This point also fixes the row for the rest of the display: the skip or back button shares
    // its height, and the two reward counters stand 30 above and 30 below it.
    const tf::Vec2 scoreAt(0.5f * win.width, 0.938f * win.height);
    if (m_scoreLabel) {
        m_scoreLabel->setColor(tf::Color3B::WHITE);
        m_scoreLabel->setAnchorPoint(tf::Vec2(0.5f, 0.5f));
        m_scoreLabel->setPosition(scoreAt);
        addChild(m_scoreLabel, 1);
    }

    if (SongModel* song = loadedSong()) {
        // Stars count from 1 and the array from 0, so thresholds[0] holds the need for star 1 and
        // thresholds[5] that for star 6. Despite the getter's name, the values are compared with
        // tiles played, not with the score.
        int thresholds[6];
        for (int k = 1; k <= 6; ++k) thresholds[k - 1] = song->getScoreNeedForStar(k);
        m_progressView = StarCrownProgressView::create(
            thresholds, "game/progress_star_enable.png", "game/progress_star_disable.png",
            "game/progress_crown_enable.png", "game/progress_crown_disable.png");
    }
    if (m_progressView) {
        m_progressView->setFlashPng("game/star_flash.png", "game/crown_flash.png");
        m_progressView->setAnchorPoint(tf::Vec2(0.0f, 0.5f));
        // Anchored at its left side, so its own width is subtracted to end it at 96% of the
        // screen. On a 720 wide screen a view 200 wide starts at 691.2 - 200 = 491.2.
        m_progressView->setPosition(0.96f * win.width - m_progressView->getContentSize().width,
                                    0.95f * win.height);
        m_progressView->setProgressTiles(0);
        m_progressView->setVisible(false);
        addChild(m_progressView, 1);
    }

    m_goldCounter = makeCounter("game/bonus_icon_gold.png", scoreAt.y + 30, m_goldCountLabel);
    m_diamondCounter = makeCounter("game/bonus_icon_diamond.png", scoreAt.y - 30, m_diamondCountLabel);

    // The first song gets a skip button and other songs a back button. One of m_skipBtn and
    // m_backBtn therefore stays unset, and code that shows or hides them must test each.
    if (getIsFromFirstSong()) {
        m_skipBtn = MySprite::createEmpty(
            tf::Size(200, 60),
            [this](tf::Ref*) {
                // Set before the field is told to skip, so that whatever the field calls back
                // during skipToOver already sees the flag.
                m_skipped = true;
                if (m_blocksLayer) m_blocksLayer->skipToOver();
            },
            CLICK_EFFECT_SCALE);
        if (m_skipBtn) {
            m_skipBtn->setIsOnlyOnceClick(true);
            m_skipBtn->setPosition(120, scoreAt.y);
            addChild(m_skipBtn, 1);
            const float half = m_skipBtn->getContentSize().height / 2;
            MultiLangLabelTTF* label =
                MultiLangLabelTTF::create("newuser_skip", 50, tf::Color3B(255, 252, 137));
            // Tracks where the words end, so the arrow can follow them. With a label 80 wide it
            // becomes 85, and an arrow 30 wide is centred at 85 + 15 + 5 = 105. Without a label
            // the arrow moves to the left margin.
            float right = 5;
            if (label) {
                label->setAnchorPoint(tf::Vec2(0.0f, 0.5f));
                label->setPosition(5, half);
                m_skipBtn->addChild(label);
                right = 5 + label->getContentSize().width;
            }
            if (tf::Sprite* arrow = qor_CreateSprite("img/first_song/xs_skip.png")) {
                arrow->setPosition(right + arrow->getContentSize().width / 2 + 5, half);
                m_skipBtn->addChild(arrow);
            }
            m_skipBtn->setVisible(false);
        }
    } else {
        m_backBtn = MySprite::createWithSpriteFrameName(
            "back.png", [this](tf::Ref*) { onkeyBack(); }, CLICK_EFFECT_SCALE);
        if (m_backBtn) {
            m_backBtn->setIsOnlyOnceClick(true);
            m_backBtn->setTouchAreaSizeScale(2.0f);
            m_backBtn->setPosition(70, scoreAt.y);
            addChild(m_backBtn, 1);
        }
    }

    // Must follow the creation of the field and the back button, because it hides both and
    // schedules their return.
    initSpecialView();

    SongRecordManager* records = SongRecordManager::getInstance();
    // The run is booked against the song actually played, whoever started it.
    if (SongModel* song = loadedSong()) {
        SongRecordModel* played = records->getRecord(song->getID());
        if (played && played != records->getCurPlaySong()) records->setCurPlaySong(played);
    }
    if (SongRecordModel* record = records->getCurPlaySong()) {
        ThinkingAnalyticsLibrary::getInstance()->trackEventByNameAndList(
            "start_enter", "song_name;song_enter_type;song_enter_placement", enterValues(record));
        GameData* data = GameData::getInstance();
        // A song unlocked by level raises the flag even when the run was opened some other way.
        // The flag is only raised here, not lowered for other songs.
        if (!data->getIsPlayLevelGame() && (record->getUnlockType() == SONG_UNLOCK_LEVEL ||
                                            record->getUnlockType() == SONG_UNLOCK_LEVEL_REWARD)) {
            data->setIsPlayLevelGame(true);
        }
    }
}

// Turns a step of the run into the current theme's picture index and then into a centred sprite.
// The sprite is not yet added to the scene, since callers choose the depth; null means the picture
// could not be loaded.
tf::Sprite* GameScene::makeBackground(int step) const {
    tf::Sprite* bg = tf::Sprite::create(backgroundPath(ThemeManager::getInstance()->getThemeBgIndex(step)));
    if (!bg) return nullptr;
    bg->setScale(GameConfig::getInstance()->getBgScale());
    bg->setPosition(winSize().width / 2, winSize().height / 2);
    return bg;
}

// Makes the strip at the foot of the screen that holds the song's details until the run starts. It
// returns false only when the card node itself cannot be made; a missing panel picture just leaves
// the card without a backing.
bool GameScene::addSongCardPanel() {
    float cardHeight = GameData::getInstance()->getBlockUnitHeight();
    // The stored height may not have been set yet, so zero or less falls back to the height of one
    // row of the field.
    if (cardHeight <= 0 && m_blocksLayer) cardHeight = m_blocksLayer->getUnitHeight();
    m_songCard = tf::Sprite::create();
    if (!m_songCard) return false;
    m_songCard->setContentSize(tf::Size(winSize().width, cardHeight));
    m_songCard->setAnchorPoint(tf::Vec2(0, 0));
    m_songCard->setPosition(0, 0);
    addChild(m_songCard, 1);
    const tf::Size card = m_songCard->getContentSize();
    // The rect marks the middle of the picture, which is stretched to fill the card, while the
    // borders around it keep their thickness.
    if (tf::Scale9Sprite* panel =
            tf::Scale9Sprite::createWithSpriteFrameName("song_info/bg.png", tf::Rect(100, 100, 100, 60))) {
        panel->setContentSize(card);
        panel->setPosition(card.width / 2, card.height / 2);
        m_songCard->addChild(panel, -1);
    }
    return true;
}

// Lays out what the player sees before the first tap: the first background, the song card and,
// outside the first song, the theme picker. onGameStart later removes the card with everything on
// it.
void GameScene::initSpecialView() {
    const tf::Size win = winSize();
    m_background = makeBackground(0);
    m_backgroundStep = 0;
    if (m_background) addChild(m_background, -1);

    // Without a card there is nothing to hold the rows, and the field and back button then simply
    // stay visible, as the hiding comes further down.
    if (!addSongCardPanel()) return;
    const tf::Size card = m_songCard->getContentSize();
    SongRecordModel* record = SongRecordManager::getInstance()->getCurPlaySong();
    if (!record) {
        if (SongModel* song = loadedSong())
            record = SongRecordManager::getInstance()->getRecord(song->getID());
    }
    // Without a record the card shows 0 as the best score.
    const int best = record ? record->getBestScore() : 0;
    // In a right-to-left language the card's rows are read from the right: icons stand there and the
    // words run leftwards from them.
    const bool rtl =
        MultiLanguageManager::isRightToLeft(MultiLanguageManager::getInstance()->getCurLanguageType());
    // A spot carries an x and a matching anchor. Both have to be applied together, or the text
    // would run the wrong way from its starting point.
    const song_card::Spot words = song_card::leadingSpot(0.131f, card.width, rtl);
    // The plain card needs both conditions. A first song on a device with enough memory, or a
    // later song on any device, gets the skin pictures of the other branch.
    if (getIsFromFirstSong() && lowMemory()) {
        if (tf::Sprite* icon = tf::Sprite::createWithSpriteFrameName("song_info/song_icon.png")) {
            icon->setPosition(song_card::centredX(0.064f, card.width, rtl), 0.7625f * card.height);
            m_songCard->addChild(icon);
        }
        if (record) {
            if (tf::Label* title = tf::Label::createWithTTF(
                    record->getTitle(), MultiLanguageManager::getInstance()->getLanguageFont(), 50)) {
                title->setColor(tf::Color3B(song_card::kTitle.r, song_card::kTitle.g, song_card::kTitle.b));
                title->setAnchorPoint(tf::Vec2(words.anchorX, 0.5f));
                title->setPosition(words.x, 0.7625f * card.height);
                m_songCard->addChild(title);
            }
        }
        if (tf::Sprite* icon = tf::Sprite::createWithSpriteFrameName("song_info/record_icon.png")) {
            icon->setPosition(song_card::centredX(0.064f, card.width, rtl), 0.5f * card.height);
            m_songCard->addChild(icon);
        }
        if (tf::Label* score = tf::Label::createWithTTF(std::to_string(best), "fonts/arial.ttf", 52)) {
            score->setColor(
                tf::Color3B(song_card::kBestScore.r, song_card::kBestScore.g, song_card::kBestScore.b));
            score->setAnchorPoint(tf::Vec2(words.anchorX, 0.5f));
            score->setPosition(words.x, 0.5f * card.height);
            m_songCard->addChild(score);
        }
    } else {
        if (tf::Sprite* prompt = qor_CreateSprite("skin/game_0.png")) {
            const song_card::Spot spot = song_card::leadingSpot(0.05f, card.width, rtl);
            prompt->setAnchorPoint(tf::Vec2(spot.anchorX, 0.5f));
            prompt->setPosition(spot.x, 0.7625f * card.height);
            m_songCard->addChild(prompt);
            if (MultiLangLabelTTF* label =
                    MultiLangLabelTTF::create("to_choose_skin", 46,
                                              tf::Color3B(song_card::kSkinPrompt.r, song_card::kSkinPrompt.g,
                                                          song_card::kSkinPrompt.b))) {
                // beside the picture, on the side away from the row's start
                label->setAnchorPoint(tf::Vec2(spot.anchorX, 0.5f));
                // The label is a child of the picture, so x is measured in the picture's own
                // space: 0 is its left edge and its width is its right edge.
                label->setPosition(rtl ? 0.0f : prompt->getContentSize().width,
                                   prompt->getContentSize().height / 2);
                prompt->addChild(label);
            }
        }
        if (tf::Sprite* bestPicture = qor_CreateSprite("skin/game_01.png")) {
            // Screen fractions can be used inside the card because the card's lower left corner
            // lies at the screen's origin. Moving the card would move this picture with it.
            bestPicture->setPosition(0.75f * win.width + 30, 0.938f * win.height);
            m_songCard->addChild(bestPicture);
            const tf::Size p = bestPicture->getContentSize();
            tf::Texture2D* digits =
                tf::Director::getInstance()->getTextureCache()->addImage("skin/game_fraction02.png");
            // The strip holds ten digits side by side, so a strip 300 wide gives cells of 30. A
            // missing strip, or one narrower than 10, gives 0 and the label is left out.
            const int charWidth = digits ? static_cast<int>(digits->getContentSize().width / 10) : 0;
            if (charWidth > 0) {
                if (tf::LabelAtlas* bestLabel =
                        tf::LabelAtlas::create(std::to_string(best), "skin/game_fraction02.png", charWidth,
                                               static_cast<int>(digits->getContentSize().height), '0')) {
                    bestLabel->setAnchorPoint(tf::Vec2(0, 0));
                    bestLabel->setPosition(p.width + charWidth / 2.0f, 0);
                    bestPicture->addChild(bestLabel);
                }
            }
        }
    }
    if (!getIsFromFirstSong()) {
        // Built in two steps: once init succeeds the picker is autoreleased and the card keeps it,
        // otherwise it is deleted here. Deleting the null left by a failed allocation does
        // nothing.
        auto* picker = new (std::nothrow) ThemeSelectSlider();
        if (picker && picker->init()) {
            picker->autorelease();
            picker->setBgVisible(false);
            picker->setPosition(0.04f * win.width, -20);
            picker->setOnThemeSliderCallback([this](THEME_TYPE theme) { onThemeSelect(theme); });
            m_songCard->addChild(picker);
            m_themePicker = picker;
        } else {
            delete picker;
        }
    }

    // Both stay hidden until onDelayBlockEnable shows them 0.2 seconds later.
    if (m_backBtn) m_backBtn->setVisible(false);
    if (m_blocksLayer) m_blocksLayer->setVisible(false);
    scheduleOnce(&GameScene::onDelayBlockEnable, 0.2f);
}

void GameScene::onDelayBlockEnable(float) {
    if (m_backBtn) m_backBtn->setVisible(true);
    if (m_blocksLayer) m_blocksLayer->setVisible(true);
}

// Stores the chosen theme first, then swaps the picture of the background in place, so its
// position, depth and scale are kept. If the new picture cannot be loaded the old one stays on
// show.
void GameScene::onThemeSelect(THEME_TYPE theme) {
    ThemeManager::getInstance()->setCurrentThemeType(theme, true);
    if (!m_background) return;
    const std::string path = backgroundPath(ThemeManager::getInstance()->getThemeBgIndex(0));
    tf::Texture2D* texture = tf::Director::getInstance()->getTextureCache()->addImage(path);
    if (!texture) return;
    // The frame is cut to the size of the picture now on show, which relies on the background
    // pictures sharing one size; a larger one would be cropped.
    const tf::Size size = m_background->getContentSize();
    if (tf::SpriteFrame* frame =
            tf::SpriteFrame::createWithTexture(texture, tf::Rect(0, 0, size.width, size.height))) {
        m_background->setSpriteFrame(frame);
    }
}

// Switches the scene from its waiting look to the running one, then reports the start. The visual
// part comes before the record is looked up, so a run without a record still starts properly and
// merely goes unreported.
void GameScene::onGameStart(BlocksLayer* field) {
    if (m_songCard) {
        m_songCard->runAction(tf::Sequence::create(tf::FadeOut::create(0.1f), tf::RemoveSelf::create()));
        m_songCard = nullptr;
        // The picker is a child of the card and goes with it, so its pointer has to be cleared at
        // the same time.
        m_themePicker = nullptr;
    }
    if (m_backBtn) m_backBtn->setVisible(false);
    if (m_skipBtn) m_skipBtn->setVisible(true);
    // Replaced by an empty callback so that a later start of the same field does not report the
    // song again.
    if (field) field->setGameStartCallback([](BlocksLayer*) {});
    onSpecialGameStart();

    SongRecordModel* record = SongRecordManager::getInstance()->getCurPlaySong();
    if (!record) return;
    const std::string name = record->getSongName();
    if (!name.empty())
        FirebaseAnalyticsService::getInstance()->trackEvent2("SONG_GAME_START", "SONG_NAME", name);
    ThinkingAnalyticsLibrary* thinking = ThinkingAnalyticsLibrary::getInstance();
    thinking->trackEventByNameAndList("start_tap", "song_name;song_enter_type;song_enter_placement",
                                      enterValues(record));
    GameData* data = GameData::getInstance();
    // The sync comes before the count is read below. Only counts of 1, 2 and 3 send a further
    // event, and the first of these carries the name without the way the song was entered.
    data->SyncPlayIndexCount(record->getID());
    const std::string fromType = SongRecordManager::getInstance()->getFromType();
    switch (data->GetPlayIndexCount()) {
        case 1:
            thinking->trackEventByNameAndList("newuser_firstsong", "song_name", name);
            break;
        case 2:
            thinking->trackEventByNameAndList("newuser_secondsong", "song_name;song_enter_type",
                                              name + ";" + fromType);
            break;
        case 3:
            thinking->trackEventByNameAndList("newuser_thirdsong", "song_name;song_enter_type",
                                              name + ";" + fromType);
            break;
        default:
            break;
    }
}

// Keeps two separate numbers: the score, shown on the label, and the tiles played, which drive the
// progress view. onScoreIncreasing calls this first because it compares the refreshed tile count
// with the star thresholds.
void GameScene::showScore(int score) {
    m_score = score;
    m_tiles = m_blocksLayer ? m_blocksLayer->getCurPlayedBlockCount() : 0;
    if (m_scoreLabel) {
        m_scoreLabel->setString(std::to_string(score));
        pulse(m_scoreLabel, 1.3f);
    }
    if (m_progressView) {
        m_progressView->setVisible(true);
        m_progressView->setProgressTiles(m_tiles);
    }
}

void GameScene::onScoreIncreasing(tf::Ref*, int score) {
    showScore(score);
    SongModel* song = loadedSong();
    if (!song) return;
    int star = 0;
    for (int k = 1; k <= 6; ++k) {
        // Tests for equality, not for at least, so a star is celebrated on the tile that reaches
        // it and not again on later ones. If two stars share a threshold the higher one wins.
        if (m_tiles == song->getScoreNeedForStar(k)) star = k;
    }
    if (star == 0) return;
    setCurStarNum(star);
    showCrowns(star);
    // Stars 1 and 2 use background steps 1 and 2, while stars 3 to 6 use steps 4 to 7. Step 3 is
    // left out here because the bonus mode asks for it.
    changeThemeBg(star <= 2 ? star : star + 1);
}

// Fades the score out for about 2.5 seconds to make room for the crown display. A new crown
// restarts the wait: one arriving after 1 second keeps the score hidden until about 3.5 seconds
// from the first.
void GameScene::hideScoreForCrowns() {
    if (!m_scoreLabel) return;
    m_scoreLabel->stopAllActionsByTag(kHideActionTag);
    tf::Action* hide = tf::Sequence::create(tf::FadeOut::create(0.01f), tf::DelayTime::create(2.5f),
                                            tf::FadeIn::create(0.01f));
    hide->setTag(kHideActionTag);
    m_scoreLabel->runAction(hide);
}

// Plays the effect for a star and moves the background particles on to the next set. The particles
// are found again by name, so the name given when adding one must match the name used when a later
// step removes it.
void GameScene::showCrowns(int step) {
    hideScoreForCrowns();
    switch (step) {
        case 1:
            addCrownParticle(0, "bg_particle_0", tf::Vec2(495, 1024));
            showPerformanceEffect("perfect", "good");
            break;
        case 2:
            showPerformanceEffect("perfect", "great");
            addCrownParticle(4, "bg_particle_heart", tf::Vec2(600, 660));
            break;
        case 3:
            // Steps 1 and 2 each added particles and step 2 removed none, so both sets are cleared
            // here. Step 6 neither adds nor removes any, which leaves those of step 5 running.
            removeChildByName("bg_particle_0");
            removeChildByName("bg_particle_heart");
            addCrownParticle(1, "bg_particle_1", tf::Vec2(400, 1000));
            showPerformanceEffect("very good", "Amaizing");
            break;
        case 4:
            removeChildByName("bg_particle_1");
            addCrownParticle(2, "bg_particle_2", tf::Vec2(500, 1024));
            showPerformanceEffect("perfect", "Excellent");
            break;
        case 5:
            removeChildByName("bg_particle_2");
            addCrownParticle(3, "bg_particle_3", tf::Vec2(600, 640));
            showPerformanceEffect("perfect", "Crazy");
            break;
        case 6:
            showPerformanceEffect("very good", "Unbelievable");
            break;
        default:
            break;
    }
}

void GameScene::addCrownParticle(int index, const std::string& name, const tf::Vec2& position) {
    // Built from the dictionary cached on entering; a particle file that could not be read adds nothing.
    if (index < 0 || index >= 5 || m_particleDicts[index].empty()) return;
    tf::ParticleSystem* particle =
        tf::ParticleSystem::create(m_particleDicts[index], m_particleFrames[index]);
    if (!particle) return;
    particle->setScale(1.2f);
    particle->setPosition(position);
    particle->setName(name);
    addChild(particle, -1);
}

// Shows an armature movement with a glow behind it. The two strings are keys into the animation
// data and must match its spelling exactly.
void GameScene::showPerformanceEffect(const std::string& armature, const std::string& movement) {
    if (lowMemory()) return;
    // Noted before the armature is created, so the name and count record what was asked for even
    // when the animation is missing. On a low-memory device nothing is noted.
    m_lastEffect = armature + "/" + movement;
    ++m_effectCount;
    const tf::Vec2 at(0.5f * winSize().width, 0.8f * winSize().height);
    if (tf::Armature* effect = tf::Armature::create(armature)) {
        effect->setPosition(at);
        addChild(effect, kEffectZ);
        // The listener is in place before play is called, so the end of the movement cannot be
        // missed and the armature gets removed.
        effect->getAnimation()->setMovementEventCallFunc(
            [this](tf::Armature* a, tf::MovementEventType type, const std::string& id) {
                movement_callback(a, type, id);
            });
        effect->getAnimation()->play(movement);
    }
    if (tf::ParticleSystem* glow = tf::ParticleSystem::create("particle/game_peform_bg.plist")) {
        glow->setAutoRemoveOnFinish(true);
        glow->setPosition(at);
        addChild(glow, kEffectParticleZ);
    }
}

void GameScene::movement_callback(tf::Armature* armature, tf::MovementEventType type, const std::string&) {
    // Removed on the next action step, not from inside its own update.
    if (armature && type == tf::MovementEventType::COMPLETE) armature->runAction(tf::RemoveSelf::create());
}

void GameScene::changeThemeBg(int step) {
    if (lowMemory()) return;
    ThemeModel* theme = ThemeManager::getInstance()->getTheme();
    // Steps beyond the theme's pictures keep the current background. With four pictures, steps 1
    // to 3 change it and step 4 is ignored.
    if (!theme || theme->getBgCount() < 2 || step >= theme->getBgCount()) return;
    tf::Sprite* next = makeBackground(step);
    if (!next) return;
    // Step 1 goes in at z -2 and step 4 at -5, so as long as steps rise the new picture lies
    // behind the old one and appears as that fades. The particles at z -1 stay in front.
    addChild(next, -(step + 1));
    if (m_background) {
        m_background->runAction(tf::Sequence::create(tf::FadeOut::create(1.0f), tf::RemoveSelf::create()));
    }
    m_background = next;
    m_backgroundStep = step;
}

// Bonus mode swaps the progress view for the reward counters, and endless mode hides the counters
// again. Other modes change nothing here.
void GameScene::onGameModeChanged(tf::Ref*, EGAME_MODE mode) {
    if (mode == GAME_MODE_BONUS) {
        if (m_progressView) m_progressView->setVisible(false);
        if (m_goldCounter) m_goldCounter->setVisible(true);
        if (m_diamondCounter) m_diamondCounter->setVisible(true);
        SongManager::getInstance()->playEffect("audio/bouns_time.mp3");
        if (tf::ParticleSystem* coins = tf::ParticleSystem::create("particle/qiangjinbi.plist")) {
            coins->setAutoRemoveOnFinish(true);
            coins->setPosition(0.5f * winSize().width, winSize().height + 100);
            addChild(coins, 1);
        }
        changeThemeBg(3);
        scheduleOnce(&GameScene::onDelayGameModeChangeTipsShow, 0.5f);
    } else if (mode == GAME_MODE_ENDLESS) {
        if (m_goldCounter) m_goldCounter->setVisible(false);
        if (m_diamondCounter) m_diamondCounter->setVisible(false);
        scheduleOnce(&GameScene::onDelayGameModeChangeTipsShow, 0.5f);
        changeThemeBg(4);
    }
}

// Reads the mode again instead of remembering it, because it may have changed in the half second
// since the tip was scheduled.
void GameScene::onDelayGameModeChangeTipsShow(float) {
    if (!m_blocksLayer) return;
    if (m_blocksLayer->getGameMode() == GAME_MODE_BONUS) showPerformanceEffect("very good", "Bonus Time");
    if (m_blocksLayer->getGameMode() == GAME_MODE_ENDLESS) showPerformanceEffect("very good", "Endless Mode");
}

void GameScene::flyToCounter(const std::string& picture, const tf::Vec2& position, tf::Sprite* counter,
                             const std::function<void()>& done) {
    tf::Sprite* icon = qor_CreateSprite(picture);
    if (!icon || !counter) {
        if (done) done();
        return;
    }
    // The field reports the spot in its own space, but the icon is a child of the scene, so the
    // point is converted first.
    icon->setPosition(m_blocksLayer ? m_blocksLayer->convertToWorldSpace(position) : position);
    addChild(icon, 1);
    // The counter's position is its right edge, so taking off the width gives the left edge, where
    // makeCounter put the small picture. A counter 120 wide at x 710 gives a target of 590.
    const tf::Vec2 target(counter->getPositionX() - counter->getContentSize().width, counter->getPositionY());
    tf::RefPtr<GameScene> self(this);
    icon->runAction(tf::Sequence::create(tf::MoveTo::create(1.0f, target), tf::FadeOut::create(0.3f),
                                         tf::CallFunc::create([done] {
                                             if (done) done();
                                         }),
                                         tf::RemoveSelf::create()));
    // Runs beside the sequence above and lasts as long as the flight, so the icon shrinks while it
    // moves.
    icon->runAction(tf::ScaleTo::create(1.0f, 0.3f));
}

// The total rises at once, but the label waits for the icon to land. afterGoldPoked prints the
// current total, so after two picks half a second apart the label goes straight to 2 on the first
// landing.
void GameScene::pokeGold(const tf::Vec2& position) {
    ++m_goldPicked;
    flyToCounter("block_gold_icon.png", position, m_goldCounter, [this] { afterGoldPoked(); });
}

void GameScene::afterGoldPoked() {
    if (!m_goldCountLabel) return;
    m_goldCountLabel->setString(std::to_string(m_goldPicked));
    pulse(m_goldCountLabel, 1.1f);
}

void GameScene::pokeDiamond(const tf::Vec2& position) {
    ++m_diamondsPicked;
    flyToCounter("block_diamond_icon.png", position, m_diamondCounter, [this] { afterDiamondPoked(); });
}

void GameScene::afterDiamondPoked() {
    if (!m_diamondCountLabel) return;
    m_diamondCountLabel->setString(std::to_string(m_diamondsPicked));
    pulse(m_diamondCountLabel, 1.1f);
}

// While a run is going this pauses it and stays in the scene. Before the start, or when the run is
// already paused, it leaves for the home scene.
void GameScene::onkeyBack() {
    SongManager::getInstance()->playClickEffect();
    SongRecordManager::getInstance()->finishGamePlay(0, 0);
    if (m_blocksLayer && m_blocksLayer->getIsStarted() && !m_blocksLayer->getIsPaused()) {
        m_blocksLayer->pauseGame();
        return;
    }
    SceneRoutes::replaceWithHome();
}

void GameScene::onPauseNotice(tf::Ref*) {
    // The notice can come before the field exists or after the run has ended, and in both cases
    // there is nothing to pause.
    if (m_gameOverFlag || !m_blocksLayer) return;
    // A pause needs a row to resume from; without one the run goes on when the game comes back.
    if (m_blocksLayer->getIsStarted() && !m_blocksLayer->getIsPaused() && m_blocksLayer->canPause()) {
        m_blocksLayer->pauseGame();
    }
}

// Builds the banner and its text once and reuses them. The key matters only when the label is
// first made; later texts are set directly by onUserGuideFinished.
void GameScene::showGuideBanner(const std::string& key) {
    const tf::Size win = winSize();
    if (!m_guideTitle) {
        m_guideTitle = qor_CreateSprite("img/guide/title.png");
        if (m_guideTitle) {
            m_guideTitle->setAnchorPoint(tf::Vec2(0.5f, 0.0f));
            m_guideTitle->setPosition(win.width / 2, 0);
            // Stretches the banner sideways to the full screen and leaves its height alone, so the
            // label can be centred on the unscaled height. A picture 640 wide on a 720 screen gets
            // 1.125.
            if (m_guideTitle->getContentSize().width > 0)
                m_guideTitle->setScaleX(win.width / m_guideTitle->getContentSize().width);
            addChild(m_guideTitle, kGuideZ);
        }
    }
    if (!m_guideLabel) {
        m_guideLabel = MultiLangLabelTTF::create(key, 50, tf::Color3B::WHITE);
        if (m_guideLabel) {
            const float bannerHeight = m_guideTitle ? m_guideTitle->getContentSize().height : 0.0f;
            m_guideLabel->setPosition(win.width / 2, bannerHeight / 2);
            m_guideLabel->setName("guide_title");
            addChild(m_guideLabel, kGuideZ);
        }
    }
}

// Starts the short-tile stage of the guide. onUserGuideFinished and afterUserGuideFinished then
// lead through the long-tile stage to the real run. The finish callback is set before the guide
// starts so that the end of a stage is not missed.
void GameScene::startTutorial() {
    if (!m_blocksLayer) return;
    m_blocksLayer->setUserGuideFinishCallback([this](BlocksLayer* f) { onUserGuideFinished(f); });
    m_blocksLayer->startUserGuideMode(BLOCK_TYPE_GUIDE_SHORT);
    showGuideBanner("tutorial_short_tile_tips");
    if (m_scoreLabel) m_scoreLabel->setVisible(false);
}

// Records the finished stage, updates the banner and leaves the move to the next stage to
// afterUserGuideFinished after a short delay. A missing field is treated as the short stage.
void GameScene::onUserGuideFinished(BlocksLayer* field) {
    const BLOCK_TYPE kind = field ? field->getCurUserGuideBlockType() : BLOCK_TYPE_GUIDE_SHORT;
    if (kind == BLOCK_TYPE_GUIDE_SHORT) {
        ToturialManager::getInstance()->setToturial(0, true);
        if (m_guideLabel) m_guideLabel->setString(getLocalString("tutorial_long_tile_tips"));
        showPerformanceEffect("perfect", "perfect");
        scheduleOnce(&GameScene::afterUserGuideFinished, 0.5f);
    } else if (kind == BLOCK_TYPE_GUIDE_LONG) {
        ToturialManager::getInstance()->setToturial(1, true);
        if (m_guideLabel) {
            m_guideLabel->setString(getLocalString("tutorial_short_tile_done"));
            // Shows the closing words for 0.3 + 0.03 + 0.5 = 0.83 seconds, which ends before the 1
            // second delay that clears the rest of the guide.
            m_guideLabel->runAction(tf::Sequence::create(
                tf::Spawn::create(tf::FadeIn::create(0.3f), tf::ScaleTo::create(0.3f, 1.0f)),
                tf::DelayTime::create(0.03f),
                tf::Spawn::create(tf::FadeOut::create(0.5f), tf::ScaleTo::create(0.5f, 1.4f)),
                tf::RemoveSelf::create()));
            m_guideLabel = nullptr;
        }
        scheduleOnce(&GameScene::afterUserGuideFinished, 1.0f);
        // The score was set back to 0 after the short stage, so this judges the long tile alone. A
        // score of 0 gets no praise.
        if (m_score == 1) showPerformanceEffect("perfect", "good");
        if (m_score >= 2) showPerformanceEffect("perfect", "perfect");
    }
}

// The field still reports the stage just finished. After the short one the long one starts; after
// the long one the guide's remains are cleared and the real run begins.
void GameScene::afterUserGuideFinished(float) {
    m_score = 0;
    m_tiles = 0;
    if (!m_blocksLayer) return;
    if (m_blocksLayer->getCurUserGuideBlockType() == BLOCK_TYPE_GUIDE_SHORT) {
        m_blocksLayer->startUserGuideMode(BLOCK_TYPE_GUIDE_LONG);
        return;
    }
    if (m_guideTitle) {
        m_guideTitle->runAction(tf::Sequence::create(tf::FadeOut::create(0.1f), tf::RemoveSelf::create()));
        m_guideTitle = nullptr;
    }
    if (m_scoreLabel) {
        m_scoreLabel->setString("0");
        m_scoreLabel->setVisible(true);
    }
    // The song and the field are reset and normal mode is set before startAfterGuideMode, so the
    // real run does not inherit anything from the practice tiles.
    SongManager::getInstance()->reset();
    m_blocksLayer->reset();
    m_blocksLayer->setGameMode(GAME_MODE_NORMAL);
    m_blocksLayer->startAfterGuideMode();
}
