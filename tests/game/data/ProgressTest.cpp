// Player levels, daily sign-in, the home-page task, tutorial steps, medals, themes and level gifts.
#include <climits>
#include <set>

#include "PlayerFixture.h"
#include "engine/base/Log.h"
#include "engine/platform/Random.h"
#include "engine/render/Image.h"
#include "engine/render/SpriteFrame.h"

namespace {

using tftest::PlayerData;

const char* const kLevels =
    R"([{"upgrade_xp":100,"max_xp":100,"star1_xp":5,"star2_xp":10,"star3_xp":20,"score_xp":0.5},)"
    R"({"upgrade_xp":150},{"upgrade_xp":200}])";

class Progress : public PlayerData {
  protected:
    LevelInfoManager* levels() { return LevelInfoManager::getInstance(); }
};

TEST_F(Progress, LevelsFromTheStoredTotal) {
    m_assets.write("data/level_list.json", kLevels);
    const struct {
        int total;
        int level;
        int within;
    } cases[] = {{0, 1, 0}, {99, 1, 99}, {100, 2, 0}, {260, 3, 10}, {100000, 99, 100000 - 450 - 200 * 95}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.total);
        GameData::getInstance()->saveDataByKeyValue("xp_sec", c.total);
        restart();
        EXPECT_EQ(levels()->getLevelNum(), c.level);
        EXPECT_EQ(levels()->getNextLevelCurrentXP(), std::min(c.within, levels()->getNextLevelTotalXP()));
    }
}

TEST_F(Progress, AddingExperienceRisesOneLevelACall) {
    m_assets.write("data/level_list.json", kLevels);
    restart();
    EXPECT_TRUE(levels()->addLevelXPValue(500));
    EXPECT_EQ(levels()->getLevelNum(), 2);
    EXPECT_TRUE(levels()->addLevelXPValue(0));
    EXPECT_EQ(levels()->getLevelNum(), 3);
    EXPECT_EQ(GameData::getInstance()->loadIntDataByKey("xp_sec", 0), 500);
    EXPECT_FALSE(m_host.recordsOf("updateUserLevel").empty());
    restart();
    EXPECT_EQ(levels()->getLevelNum(), 4) << "what one call left over is worked out at the next start";
    EXPECT_EQ(levels()->getXPRewardByScore(1, 57, 2, 0), 29 + 5 + 10);
    EXPECT_EQ(levels()->getXPRewardByScore(1, 57, 2, 2), 29);
    EXPECT_EQ(levels()->getXPRewardByScore(1, 1000, 0, 0), 100) << "capped at the level's maximum";
    EXPECT_EQ(levels()->getXPRewardByScore(0, 57, 2, 0), 0);
    EXPECT_EQ(levels()->getLevelUpRewardGold(1), 100);
    EXPECT_EQ(levels()->getLevelUpRewardGold(40), 490);
    EXPECT_EQ(levels()->getLevelUpRewardGold(41), 500);
}

// A hostile level table (a rate past the float range, star rewards that add past INT_MAX) gives rewards
// within the int range instead of undefined conversions.
TEST_F(Progress, ExperienceFromAHostileTableStaysInTheIntRange) {
    m_assets.write("data/level_list.json",
                   R"([{"max_xp":2147483647,"score_xp":1e308,"star1_xp":2147483647,"star2_xp":2147483647},)"
                   R"({"max_xp":-5,"score_xp":-1e308,"star1_xp":-2147483647,"star2_xp":-2147483647}])");
    restart();
    EXPECT_EQ(levels()->getXPRewardByScore(1, 57, 2, 0), 2147483647);
    EXPECT_EQ(levels()->getXPRewardByScore(2, 57, 2, 0), -2147483647 - 1);
    EXPECT_EQ(levels()->getXPRewardByScore(1, 0, 0, 0), 0) << "no score, no stars";
}

// A total at the top of the int range stays there when more is added, so the next start still finds the
// player's level in it; a requirement at the bottom of the range is paid without wrapping.
TEST_F(Progress, ExperienceAtTheEndsOfTheIntRangeIsHeldThere) {
    m_assets.write("data/level_list.json", kLevels);
    GameData::getInstance()->saveDataByKeyValue("xp_sec", INT_MAX - 5);
    restart();
    EXPECT_EQ(levels()->getLevelNum(), 99);
    EXPECT_FALSE(levels()->addLevelXPValue(100));
    EXPECT_EQ(GameData::getInstance()->loadIntDataByKey("xp_sec", 0), INT_MAX);
    restart();
    EXPECT_EQ(levels()->getLevelNum(), 99);

    m_assets.write("data/level_list.json", R"([{"upgrade_xp":-2147483648}])");
    GameData::getInstance()->saveDataByKeyValue("xp_sec", 0);
    restart();
    EXPECT_EQ(levels()->getLevelNum(), 99);
    EXPECT_FALSE(levels()->addLevelXPValue(1));
}

TEST_F(Progress, ALevelThatNeedsNoExperienceIsPaidOnceAcrossRestarts) {
    m_assets.write("data/level_list.json", R"([{"upgrade_xp":100},{"upgrade_xp":0},{"upgrade_xp":150}])");
    restart();
    EXPECT_TRUE(levels()->addLevelXPValue(100));
    EXPECT_TRUE(levels()->addLevelXPValue(0));
    EXPECT_EQ(levels()->getLevelNum(), 3);
    for (int start = 0; start < 2; ++start) {
        SCOPED_TRACE(start);
        restart();
        EXPECT_EQ(levels()->getLevelNum(), 3);
        EXPECT_FALSE(levels()->addLevelXPValue(0));
    }
}

TEST_F(Progress, SignInOncePerDayWithASevenDayCycle) {
    SignInManager* signIn = SignInManager::getInstance();
    EXPECT_FALSE(signIn->hasSignInToday());
    signIn->signIn();
    signIn->signIn();
    EXPECT_EQ(store()->getIntegerForKey("login_days"), 1);
    EXPECT_EQ(store()->getStringForKey("latest_login"), "2026,6,15,165");
    EXPECT_TRUE(signIn->hasSignInToday());
    store()->setIntegerForKey("login_days", 13);
    restart();
    EXPECT_EQ(SignInManager::getInstance()->getTodaySignInRewardType(), 2);
    EXPECT_EQ(SignInManager::getInstance()->getTodaySignInRewardVal(), 10);
}

// A clock set back before the last sign-in neither offers today's sign-in again nor moves the stored date
// back; a clock moved on past it opens the next day as usual.
TEST_F(Progress, ASignInDatedLaterThanTodayCountsAsTaken) {
    const struct {
        const char* stored;
        int year, month, day;
        bool taken;
    } cases[] = {
        {"2027,1,2,1", 2026, 12, 31, true},     // set back over the new year
        {"2026,6,15,165", 2026, 6, 10, true},   // set back within the year
        {"2026,6,15,165", 2026, 6, 15, true},   // the same day
        {"2026,6,15,165", 2026, 6, 16, false},  // the next day
        {"2025,12,31,364", 2026, 1, 1, false},  // the next day, over the new year
        {"2026,12,31,364", 2027, 1, 2, false},  // a later year with a smaller day of the year
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored);
        store()->setStringForKey("latest_login", c.stored);
        store()->setIntegerForKey("login_days", 4);
        setDate(c.year, c.month, c.day);
        restart();
        SignInManager* signIn = SignInManager::getInstance();
        EXPECT_EQ(signIn->hasSignInToday(), c.taken);
        signIn->signIn();
        EXPECT_EQ(store()->getIntegerForKey("login_days"), c.taken ? 4 : 5);
        if (c.taken) {
            EXPECT_EQ(store()->getStringForKey("latest_login"), c.stored);
        }
        EXPECT_TRUE(signIn->hasSignInToday());
    }
}

TEST_F(Progress, SignInStreaksAcrossTheNewYear) {
    m_assets.write("data/init.json",
                   R"({"gold_for_signin_init":20,"gold_for_signin_acc":10,"gold_for_signin_max":60,)"
                   R"("diamond_for_signin_init":1,"diamond_for_signin_acc":1,"diamond_for_signin_max":3})");
    const struct {
        const char* stored;
        int days;
        int year, month, day;
        int gold;
        int diamonds;
    } cases[] = {
        {"2025,12,31,364", 6, 2026, 1, 1, 60, 3},  // common year: the streak goes on, capped
        {"2024,12,31,365", 2, 2025, 1, 1, 40, 3},  // leap year
        {"2025,12,31,364", 2, 2026, 1, 3, 20, 1},  // two days away: starts again
        {"2026,3,1,59", 1, 2026, 3, 2, 30, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored);
        store()->setStringForKey("latest_login", c.stored);
        store()->setIntegerForKey("login_days", c.days);
        setDate(c.year, c.month, c.day);
        restart();
        EXPECT_EQ(SignInManager::getInstance()->getGoldRewardForSignIn(), c.gold);
        EXPECT_EQ(SignInManager::getInstance()->getDiamondRewardForSignIn(), c.diamonds);
    }
}

TEST_F(Progress, TheActivityWindowCountsCalendarDays) {
    setDate(2025, 10, 28);
    SignInManager::getInstance()->activeToday();
    EXPECT_TRUE(SignInManager::getInstance()->isActiveFirstDay());
    const std::string first = store()->getStringForKey("active_days");
    EXPECT_EQ(first.substr(0, 11), "2025,300,1,");
    setDate(2025, 10, 29);
    restart();
    SignInManager::getInstance()->activeToday();
    EXPECT_TRUE(SignInManager::getInstance()->isActiveSecondDay());
    EXPECT_TRUE(SignInManager::getInstance()->isActiveOnDay(1));
    setDate(2026, 1, 6);
    restart();
    EXPECT_EQ(SignInManager::getInstance()->getDaysLaterAfterFirstActivity(), 70);
    const std::string before = store()->getStringForKey("active_days");
    SignInManager::getInstance()->activeToday();
    EXPECT_EQ(store()->getStringForKey("active_days"), before);
    EXPECT_FALSE(SignInManager::getInstance()->isActive7Days());
}

// A damaged store's first activity date at the ends of the int range gives a day count at the end of the
// int range, and the day's activity is still recorded.
TEST_F(Progress, AnActivityDateAtTheIntLimitsCountsWithoutOverflow) {
    setDate(2026, 1, 6);
    const struct {
        const char* stored;
        int days;
    } cases[] = {{"-2147483648,5,1", 2147483647}, {"2147483647,2147483647,1", -2147483647 - 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored);
        store()->setStringForKey("active_days", c.stored);
        restart();
        EXPECT_EQ(SignInManager::getInstance()->getDaysLaterAfterFirstActivity(), c.days);
        SignInManager::getInstance()->activeToday();
        EXPECT_FALSE(SignInManager::getInstance()->isActive7Days());
    }
}

TEST_F(Progress, HomePageTaskAndCooldowns) {
    SongHomePageManager* home = SongHomePageManager::getInstance();
    EXPECT_TRUE(home->getUnlockSong());
    EXPECT_EQ(home->getUnlockLv(), 1);
    EXPECT_EQ(home->getTaskSongId(), 0);
    EXPECT_EQ(home->getTaskGold(), 100);
    EXPECT_EQ(home->getTaskDiamond(), 1);
    EXPECT_EQ(home->getCurrentSong(), 2);
    EXPECT_TRUE(home->canTurnTableFree());
    EXPECT_TRUE(home->canTurnTableTask());
    home->updateTurnTabelFreeTime();
    EXPECT_FALSE(home->canTurnTableFree());
    m_clock.setEpochSeconds(m_clock.epochSeconds() + 61);
    EXPECT_TRUE(home->canTurnTableFree());
    home->setNewTask();
    EXPECT_EQ(home->getTaskSongId(), 2) << "no level songs: the fallback song";
    EXPECT_GE(home->getTaskGold(), 100);
    EXPECT_LE(home->getTaskGold(), 500);
    EXPECT_FALSE(home->canTurnTableTask());
    EXPECT_EQ(store()->getIntegerForKey("mTaskGold"), home->getTaskGold());
}

TEST_F(Progress, TaskSongsComeFromReachedLevelsWithStarsAboveNine) {
    m_assets.write("data/level_list.json", R"([{"upgrade_xp":1}])");
    std::string rows;
    for (int level : {1, 9, 10, 12, 13})
        rows += tf::formatString("%d,%d,s.json,4,%d,10,100,120,1,1,0,0\n", level, 100 + level, level);
    m_assets.write("data/song_list.csv",
                   std::string(tftest::kCatalogueHeader) + "0,1,s.json,0,0,10,100,120,1,1,0,0\n" + rows);
    GameData::getInstance()->saveDataByKeyValue("xp_sec", 11);
    restart();
    ASSERT_EQ(LevelInfoManager::getInstance()->getLevelNum(), 12);
    SongRecordManager::getInstance()->getRecord(112)->setBestTiles(10);
    std::set<int> drawn;
    tf::ScriptedRandom random;
    tf::Random* previous = tf::Random::setInstance(&random);
    for (int i = 0; i < 200; ++i) {
        SongHomePageManager::getInstance()->setTaskSongId();
        drawn.insert(SongHomePageManager::getInstance()->getTaskSongId());
    }
    tf::Random::setInstance(previous);
    EXPECT_EQ(drawn, (std::set<int>{101, 109, 112}));
    EXPECT_EQ(SongHomePageManager::getInstance()->getHomePageList(),
              (std::vector<int>{101, 109, 110, 112, 113}));
}

TEST_F(Progress, TutorialStepsAreStoredTogether) {
    store()->setStringForKey("toturial_steps", "1,0,0,1");
    restart();
    ToturialManager* steps = ToturialManager::getInstance();
    EXPECT_TRUE(steps->isToturial(0));
    EXPECT_TRUE(steps->isToturial(3));
    EXPECT_FALSE(steps->isToturial(6));
    steps->setToturial(6, true);
    EXPECT_EQ(store()->getStringForKey("toturial_steps"), "1,0,0,1,0,0,1");
    store()->setStringForKey("toturial_steps", "marker");
    steps->setToturial(3, true);
    steps->setToturial(7, true);
    EXPECT_EQ(store()->getStringForKey("toturial_steps"), "marker") << "no change, no write";
}

TEST_F(Progress, MedalsKeepTheirStateAndOrder) {
    std::string list = R"({"medal_list":[)";
    for (int id = 1; id <= 4; ++id)
        list += tf::formatString(R"(%s{"id":%d,"nameEN":"M%d"})", id > 1 ? "," : "", id, id);
    m_assets.write("data/medal_list.json", list + "]}");
    store()->setStringForKey("medal_2", "1;0");
    store()->setStringForKey("medal_4", "1");
    restart();
    MedalsManager* medals = MedalsManager::getInstance();
    ASSERT_EQ(medals->getMedalsCount(), 4);
    EXPECT_TRUE(medals->hasMedalToRecieve());
    medals->sortByEnable();
    std::vector<int> order;
    for (int i = 0; i < medals->getMedalsCount(); ++i) order.push_back(medals->getMedals()[i]->getID());
    EXPECT_EQ(order, (std::vector<int>{2, 4, 1, 3}));
    medals->moveAndSort(3, 0);
    EXPECT_EQ(medals->getMedals()[0]->getID(), 3);
    EXPECT_FALSE(medals->setEnable(42, true));
    EXPECT_TRUE(medals->setRecieved(2, true));
    EXPECT_TRUE(medals->setRecieved(4, true));
    EXPECT_FALSE(medals->hasMedalToRecieve());
    EXPECT_EQ(store()->getStringForKey("medal_4"), "1;1");
}

TEST_F(Progress, ThemesUnlockAndSwitch) {
    m_assets.write("data/theme_list.json",
                   R"([{"type":"black","visible":true,"bg":[1,2]},)"
                   R"({"type":"pink","visible":true,"unlock":false,"press_color":[255,0,128]},)"
                   R"({"type":"blue","unlock":false},{"type":"fade2","unlock":false}])");
    store()->setBoolForKey("theme_blue", true);
    store()->setIntegerForKey("theme", 11);
    restart();
    ThemeManager* themes = ThemeManager::getInstance();
    EXPECT_EQ(themes->getThemeCount(), 4);
    EXPECT_EQ(themes->getThemeVisibleCount(), 2);
    EXPECT_TRUE(themes->getTheme(THEME_BLACK)->getUnlock());
    EXPECT_FALSE(themes->getTheme(THEME_PINK)->getUnlock());
    EXPECT_TRUE(themes->getTheme(THEME_BLUE)->getUnlock());
    EXPECT_TRUE(themes->getTheme(THEME_FADE2)->getUnlock()) << "the stored current theme is always usable";
    int notices = 0;
    tf::Ref* owner = GameData::getInstance();
    tf::NotificationCenter::getInstance()->addObserver(
        owner, [&notices](tf::Ref*) { ++notices; }, "theme_change");
    themes->setCurrentThemeType(THEME_FADE2, true);
    EXPECT_EQ(notices, 0);
    themes->setCurrentThemeType(THEME_PINK, false);
    EXPECT_EQ(notices, 1);
    EXPECT_EQ(store()->getIntegerForKey("theme"), 11);
    EXPECT_EQ(themes->getThemePressColor(), tf::Color3B(255, 0, 128));
    themes->setCurrentThemeType(THEME_BLACK, true);
    EXPECT_EQ(store()->getIntegerForKey("theme"), 0);
    EXPECT_EQ(themes->getThemeBgIndex(0), 1);
    EXPECT_EQ(themes->getThemeBgIndex(5), 2);
    tf::NotificationCenter::getInstance()->removeAllObservers(owner);
    EXPECT_EQ(parseThemeType("xmasnew"), THEME_XMASNEW);
    EXPECT_EQ(parseThemeType("Pink"), THEME_BLACK);
}

TEST_F(Progress, ThemeColoursOutOfRangeAreClampedToAChannel) {
    // Numbers far past the int range, below zero, fractional, and not numbers at all.
    m_assets.write("data/theme_list.json",
                   R"([{"type":"black","visible":true,"press_color":[2.5e15,-1e300,300.7],)"
                   R"("score_color":[12.9,"x",null]}])");
    restart();
    ThemeManager* themes = ThemeManager::getInstance();
    themes->setCurrentThemeType(THEME_BLACK, false);
    EXPECT_EQ(themes->getThemePressColor(), tf::Color3B(255, 0, 255));
    EXPECT_EQ(themes->getTheme(THEME_BLACK)->getScoreColor(), tf::Color3B(12, 0, 0));
}

TEST_F(Progress, ThemePicturesBorrowWhereAThemeHasNone) {
    // For each theme value: the name each picture group uses (own name, or the theme it borrows from).
    const struct {
        const char* press;
        const char* top1;
        const char* top2;
        const char* light;
    } expected[15] = {
        {"black", "black", "black", "black"},
        {"pink", "pink", "pink", "pink"},
        {"yellow", "yellow", "yellow", "yellow"},
        {"violet", "violet", "violet", "violet"},
        {"blue", "blue", "blue", "blue"},
        {"cyan", "cyan", "cyan", "cyan"},
        {"green", "green", "green", "green"},
        {"black", "black", "black", "black"},
        {"black", "black", "black", "black"},
        {"fade0", "fade0", "fade0", "fade0"},
        {"black", "fade1", "black", "black"},
        {"black", "yellow", "yellow", "yellow"},
        {"black", "green", "green", "black"},
        {"xmas", "xmas", "xmas", "xmas"},
        {"xmasnew", "xmasnew", "xmasnew", "xmasnew"},
    };
    ThemeManager* themes = ThemeManager::getInstance();
    for (int type = 0; type < 15; ++type) {
        themes->setCurrentThemeType(static_cast<THEME_TYPE>(type), false);
        const std::string own = themeTypeName(type);
        const auto& e = expected[type];
        SCOPED_TRACE(own);
        EXPECT_EQ(themes->getImageBlockBlack(), "block_" + own + ".png");
        EXPECT_EQ(themes->getImageBlockLongA(), "block_" + own + "_long_a.png");
        EXPECT_EQ(themes->getImageBlockLongB(), "block_" + own + "_long_b.png");
        EXPECT_EQ(themes->getImageBlockLongC(), "block_" + own + "_long_c.png");
        EXPECT_EQ(themes->getImageBlockPress(), std::string("block_") + e.press + "_pressed.png");
        EXPECT_EQ(themes->getImageBlockLongPressedTop1(),
                  std::string("block_") + e.top1 + "_long_press_top1.png");
        EXPECT_EQ(themes->getImageBlockLongPressedTop2(),
                  std::string("block_") + e.top2 + "_long_press_top2.png");
        EXPECT_EQ(themes->getImageBlockLongPressedTop3(),
                  std::string("block_") + e.top2 + "_long_press_top3.png");
        EXPECT_EQ(themes->getImageBlockLongLightSpot(), std::string("block_") + e.light + "_light_spot.png");
        EXPECT_EQ(themes->getImageBlockLongLightSpot1(),
                  std::string("block_") + e.light + "_light_spot_1.png");
        EXPECT_EQ(themes->getImageBlockLongLightSpot2(),
                  std::string("block_") + e.light + "_light_spot_2.png");
    }
}

// The night-sky theme presses long tiles with its own particle; every theme presses short tiles with the
// night-sky short one; the long-tile light has no particle.
TEST_F(Progress, PressParticlesFollowTheTheme) {
    const struct {
        const char* file;
        int width;
        int count;
    } setups[] = {{"particle/tiles_press", 2, 1},
                  {"img/special_song/little_star/particle/xxx_xs6", 3, 6},
                  {"img/special_song/little_star/particle/xxx_xs7", 4, 7}};
    for (const auto& setup : setups) {
        m_assets.write(
            std::string(setup.file) + ".plist",
            tf::formatString("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\"><dict>"
                             "<key>maxParticles</key><integer>%d</integer></dict></plist>",
                             setup.count));
        tf::Image picture(setup.width, 2);
        ASSERT_TRUE(picture.saveToPNG(m_assets.root() + "/" + setup.file + ".png"));
    }
    ThemeManager* themes = ThemeManager::getInstance();
    themes->loadParticles();
    const struct {
        THEME_TYPE theme;
        int longCount;
        float longWidth;
    } cases[] = {{THEME_LITTLESTARB, 7, 4.0f}, {THEME_LITTLESTARA, 1, 2.0f}, {THEME_PINK, 1, 2.0f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(themeTypeName(c.theme));
        themes->setCurrentThemeType(c.theme, false);
        EXPECT_EQ(themes->getParticleLongTilePressVM()["maxParticles"].asInt(), c.longCount);
        ASSERT_NE(themes->getParticleLongTilePressFrame(), nullptr);
        EXPECT_FLOAT_EQ(themes->getParticleLongTilePressFrame()->getRect().size.width, c.longWidth);
        EXPECT_EQ(themes->getParticleShortTilePressVM()["maxParticles"].asInt(), 6);
        ASSERT_NE(themes->getParticleShortTilePressFrame(), nullptr);
        EXPECT_FLOAT_EQ(themes->getParticleShortTilePressFrame()->getRect().size.width, 3.0f);
        EXPECT_TRUE(themes->getParticleLongTileLightVM().empty());
        EXPECT_EQ(themes->getParticleLongTileLightFrame(), nullptr);
    }
}

TEST_F(Progress, LevelGiftsStoreTheirOpenedState) {
    m_assets.write(
        "data/level_reward_list.json",
        R"([{"id":1,"lv":1,"need_val":0},{"id":2,"lv":2,"need_val":3},{"id":3,"lv":3,"need_val":6}])");
    restart();
    LevelRewardManager* gifts = LevelRewardManager::getInstance();
    EXPECT_TRUE(gifts->hasLevelRewardAndNotOpened(2));
    gifts->saveRewardOpened(2, true);
    EXPECT_EQ(store()->getStringForKey("lv_red"), "1,0;2,1;3,0;");
    store()->setStringForKey("lv_red", "marker");
    gifts->saveRewardOpened(2, true);
    EXPECT_EQ(store()->getStringForKey("lv_red"), "marker");
    store()->setStringForKey("lv_red", "1,0;2,1;junk;9,1;3");
    restart();
    EXPECT_FALSE(LevelRewardManager::getInstance()->hasLevelRewardAndNotOpened(2));
    EXPECT_TRUE(LevelRewardManager::getInstance()->hasLevelRewardAndNotOpened(3));
    EXPECT_TRUE(
        LevelRewardManager::getInstance()->isOpenable(LevelRewardManager::getInstance()->getLevelReword(1)));
}

}  // namespace
