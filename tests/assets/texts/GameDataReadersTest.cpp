// The shipped level, medal, theme, gift and house-ad tables read through the game's managers hold what the
// files say: a key the reader does not know, or a value it reads differently, shows up here.
#include <gtest/gtest.h>

#include <algorithm>

#include "assets/texts/TableChecks.h"
#include "data/LevelInfoManager.h"
#include "data/LevelRewardManager.h"
#include "data/MedalsManager.h"
#include "data/ThemeManager.h"
#include "engine/io/FileUtils.h"
#include "engine/io/UserDefault.h"
#include "frame/AdsViewManager.h"

namespace {

const std::string kAssets = TF_ASSETS_DIR;

// The asset root of the build and an empty in-memory store: a new player on the shipped tables.
class ShippedTables : public ::testing::Test {
  protected:
    void SetUp() override {
        tf::FileUtils::getInstance()->setDefaultResourceRootPath(kAssets);
        tf::UserDefault::setBackend(tf::UserDefault::Backend::Memory);
        tf::UserDefault::destroyInstance();
    }
    void TearDown() override {
        tf::UserDefault::destroyInstance();
        tf::FileUtils::destroyInstance();
    }
    static rapidjson::Document load(const std::string& file) {
        rapidjson::Document doc;
        tables::Problems problems;
        EXPECT_TRUE(tables::parseJson(tables::readText(kAssets + "/" + file), doc, problems)) << file;
        return doc;
    }
};

tf::Color3B colour(const rapidjson::Value& rgb) {
    return tf::Color3B(static_cast<uint8_t>(rgb[0].GetInt()), static_cast<uint8_t>(rgb[1].GetInt()),
                       static_cast<uint8_t>(rgb[2].GetInt()));
}

TEST_F(ShippedTables, LevelsReadAsWritten) {
    const auto levels = load("data/level_list.json");
    LevelInfoManager::destroyInstance();
    LevelInfoManager* manager = LevelInfoManager::getInstance();
    EXPECT_EQ(manager->getLevelNum(), 1);
    for (rapidjson::SizeType i = 0; i < levels.Size(); ++i) {
        const auto& e = levels[i];
        const LevelInfoModel* model = manager->getLevelInfo(static_cast<int>(i) + 1);
        ASSERT_NE(model, nullptr) << "level " << i + 1;
        EXPECT_EQ(model->getUpgradeXP(), e["upgrade_xp"].GetInt()) << "level " << i + 1;
        EXPECT_EQ(model->getMaxRewardedXP(), e["max_xp"].GetInt()) << "level " << i + 1;
        EXPECT_EQ(model->getStar1RewardXP(), e["star1_xp"].GetInt()) << "level " << i + 1;
        EXPECT_EQ(model->getStar2RewardXP(), e["star2_xp"].GetInt()) << "level " << i + 1;
        EXPECT_EQ(model->getStar3RewardXP(), e["star3_xp"].GetInt()) << "level " << i + 1;
        EXPECT_FLOAT_EQ(model->getXPRewardPerScore(), static_cast<float>(e["score_xp"].GetDouble()));
    }
    LevelInfoManager::destroyInstance();
}

TEST_F(ShippedTables, MedalsReadAsWritten) {
    const auto medals = load("data/medal_list.json");
    MedalsManager::destroyInstance();
    MedalsManager* manager = MedalsManager::getInstance();
    ASSERT_EQ(manager->getMedalsCount(), static_cast<int>(medals["medal_list"].Size()));
    for (const auto& e : medals["medal_list"].GetArray()) {
        const MedalModel* m = manager->getMedal(e["id"].GetInt());
        ASSERT_NE(m, nullptr) << "medal " << e["id"].GetInt();
        EXPECT_EQ(m->getIcon(), e["icon"].GetString());
        EXPECT_EQ(m->getmIconDisabled(), e["icon_disable"].GetString());
        EXPECT_EQ(m->getBackground(), e["bg"].GetString());
        EXPECT_EQ(m->getNameEN(), e["nameEN"].GetString());
        EXPECT_EQ(m->getNameCN(), e["nameCN"].GetString());
        EXPECT_EQ(m->getNameTW(), e["nameTW"].GetString());
        EXPECT_EQ(m->getNamePT(), e["namePT"].GetString());
        EXPECT_EQ(m->getNameAR(), e["nameAR"].GetString());
        EXPECT_EQ(m->getNameES(), e["nameES"].GetString());
        EXPECT_EQ(m->getRewardedGold(), e["reward_gold"].GetInt());
        EXPECT_EQ(m->getRewardedDiamond(), e["reward_diamond"].GetInt());
        EXPECT_FALSE(m->getIsEnable()) << "a new player has earned no medal";
    }
    MedalsManager::destroyInstance();
}

TEST_F(ShippedTables, ThemesReadAsWritten) {
    const auto themes = load("data/theme_list.json");
    ThemeManager::destroyInstance();
    ThemeManager* manager = ThemeManager::getInstance();
    ASSERT_EQ(manager->getThemeCount(), static_cast<int>(themes.Size()));
    int visible = 0;
    for (const auto& e : themes.GetArray()) {
        const std::string name = e["type"].GetString();
        const ThemeModel* t = manager->getTheme(parseThemeType(name));
        ASSERT_NE(t, nullptr) << name;
        EXPECT_EQ(themeTypeName(t->getType()), name);
        EXPECT_EQ(t->getIsVisible(), e["visible"].GetBool()) << name;
        visible += e["visible"].GetBool();
        EXPECT_EQ(t->getPressColor(), colour(e["press_color"])) << name;
        EXPECT_EQ(t->getScoreColor(), colour(e["score_color"])) << name;
        EXPECT_EQ(t->getStartReliveColor(), colour(e["start_relive_color"])) << name;
        std::vector<int> bg;
        for (const auto& b : e["bg"].GetArray()) bg.push_back(b.GetInt());
        EXPECT_EQ(t->getBgList(), bg) << name;
        EXPECT_EQ(t->getBgCount(), static_cast<int>(bg.size())) << name;
        EXPECT_EQ(t->getCurrency(), e["currency"].GetString()) << name;
        EXPECT_EQ(t->getGoodsValue(), e["goods_value"].GetInt()) << name;
        // A new player owns exactly the themes the table leaves unlocked, and the current one.
        const bool unlocked = !e.HasMember("unlock") || e["unlock"].GetBool() || t == manager->getTheme();
        EXPECT_EQ(t->getUnlock(), unlocked) << name;
    }
    EXPECT_EQ(manager->getThemeVisibleCount(), visible);
    EXPECT_EQ(manager->getCurrentThemeType(), THEME_BLACK);
    ASSERT_NE(manager->getTheme(), nullptr) << "a new player has no current theme";
    EXPECT_TRUE(manager->getTheme()->getUnlock());
    ThemeManager::destroyInstance();
}

TEST_F(ShippedTables, LevelGiftsReadAsWritten) {
    const auto gifts = load("data/level_reward_list.json");
    LevelRewardManager::destroyInstance();
    const auto& read = LevelRewardManager::getInstance()->getRewards();
    ASSERT_EQ(read.size(), gifts.Size());
    for (rapidjson::SizeType i = 0; i < gifts.Size(); ++i) {
        EXPECT_EQ(read[i]->getID(), gifts[i]["id"].GetInt());
        EXPECT_EQ(read[i]->getLevel(), gifts[i]["lv"].GetInt());
        EXPECT_EQ(read[i]->getNeedStarNum(), gifts[i]["need_val"].GetInt());
        EXPECT_FALSE(read[i]->getIsOpened());
        EXPECT_TRUE(LevelRewardManager::getInstance()->hasLevelRewardAndNotOpened(read[i]->getLevel()));
    }
    LevelRewardManager::destroyInstance();
}

TEST_F(ShippedTables, HouseAdsReadAsWritten) {
    const auto ads = load("data/ads_list.json");
    AdsViewManager::destroyInstance();
    AdsViewManager* manager = AdsViewManager::getInstance();
    EXPECT_EQ(manager->getAdsCount(), static_cast<int>(std::min<rapidjson::SizeType>(ads.Size(), 3)));
    EXPECT_EQ(manager->getNextFullAds() != nullptr, ads.Size() > 0);
    AdsViewManager::destroyInstance();
}

}  // namespace
