// The language list and the medals scene: a language change that every visible screen follows and that
// outlives a restart, the row's drag rule, the medal grid, a claim credited exactly once.
#include <algorithm>
#include <string>
#include <vector>

#include "ProfileStage.h"
#include "data/MedalModel.h"
#include "engine/io/UserDefault.h"
#include "engine/nodes/ParticleSystem.h"
#include "frame/CStrinCfg.h"
#include "frame/MultiLangLabelTTF.h"
#include "frame/qorUITableView.h"
#include "home/LanguageListItem.h"
#include "home/LanguageSetScene.h"
#include "home/MedalItem.h"
#include "home/MedalListLayer.h"
#include "home/MedalRecievedDialog.h"
#include "home/MedalScene.h"

namespace tftest {
namespace {

// The drifting hearts and bubbles of the backdrop draw under the scene's list, never across its rows.
void expectBackdropUnder(tf::Node* scene, tf::Node* list) {
    ASSERT_NE(scene, nullptr);
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(list->getParent(), scene);
    int particles = 0;
    for (tf::Node* child : scene->getChildren()) {
        if (!dynamic_cast<tf::ParticleSystem*>(child)) continue;
        ++particles;
        EXPECT_LT(child->getLocalZOrder(), list->getLocalZOrder());
    }
    EXPECT_EQ(particles, 2);
}

TEST(LanguageRowTouchMachine, ADragOfMoreThanFivePointsOrLeavingTheRowSelectsNothing) {
    const struct {
        const char* name;
        bool beganInside;
        std::vector<std::pair<bool, float>> moves;  // inside, y
        bool endedInside;
        bool selects;
    } cases[] = {
        {"tap", true, {}, true, true},
        {"five up", true, {{true, 105.0f}}, true, true},
        {"six down", true, {{true, 94.0f}}, true, false},
        {"out and back", true, {{false, 100.0f}, {true, 100.0f}}, true, false},
        {"there and back", true, {{true, 110.0f}, {true, 100.0f}}, true, false},
        {"ends outside", true, {}, false, false},
    };
    for (const auto& c : cases) {
        LanguageRowTouch touch;
        touch.moved = true;
        ASSERT_EQ(touch.began(c.beganInside, 100.0f), c.beganInside) << c.name;
        for (const auto& m : c.moves) touch.move(m.first, m.second);
        EXPECT_EQ(touch.ended(c.endedInside), c.selects) << c.name;
    }
    LanguageRowTouch outside;
    EXPECT_FALSE(outside.began(false, 0.0f));
}

TEST(MedalNames, LanguagesWithoutTheirOwnNameShowTheEnglishOne) {
    MedalModel medal;
    medal.setNameEN("en");
    medal.setNameCN("cn");
    medal.setNameES("es");
    medal.setNamePT("pt");
    medal.setNameAR("ar");
    medal.setNameTW("tw");
    const struct {
        int language;
        const char* name;
    } cases[] = {{0, "en"}, {1, "cn"},  {2, "en"},  {4, "en"},  {5, "es"}, {7, "en"},
                 {9, "en"}, {11, "pt"}, {12, "ar"}, {20, "en"}, {21, "tw"}};
    for (const auto& c : cases) EXPECT_EQ(medal.getNameFor(c.language), c.name) << c.language;
}

TEST(MedalGrid, CellsFillThreeColumnsRowByRow) {
    const tf::Size win(720.0f, 1280.0f);
    const tf::Size cell(210.0f, 260.0f);
    const float gap = (720.0f - 630.0f) / 4.0f;
    const struct {
        int index;
        int column;
        int row;
    } cases[] = {{0, 0, 0}, {2, 2, 0}, {3, 0, 1}, {5, 2, 1}, {8, 2, 2}};
    for (const auto& c : cases) {
        const tf::Vec2 p = MedalListLayer::cellPosition(c.index, win, cell, false);
        EXPECT_FLOAT_EQ(p.x, 105.0f + gap + static_cast<float>(c.column) * (gap + 210.0f)) << c.index;
        EXPECT_FLOAT_EQ(p.y, 0.82f * 1280.0f - static_cast<float>(c.row) * (260.0f + 12.8f)) << c.index;
        EXPECT_EQ(MedalListLayer::cellBackground(c.index),
                  "img/medal_icon/bg" + std::to_string(c.row + 1) + ".png");
    }
    EXPECT_FLOAT_EQ(MedalListLayer::cellPosition(5, win, cell, true).y,
                    MedalListLayer::cellPosition(5, win, cell, false).y - 30.0f);
}

// ---- the language scene -----------------------------------------------------------------------------------

class Languages : public ProfileStage {
  protected:
    LanguageSetScene* openLanguages() {
        if (!openProfile()) return nullptr;
        PersonLayer* page = person();
        SettingItem* row = page->getRow(PERSON_ROW_LANGUAGE);
        showRow(page, row);
        m_harness->tap(rowPoint(row));
        frames(3);
        return dynamic_cast<LanguageSetScene*>(m_harness->runningScene());
    }
    LanguageListItem* rowOf(int language) {
        for (LanguageListItem* row : m_harness->findAllByType<LanguageListItem>())
            if (row->getLanguageType() == language && row->isRunning()) return row;
        return nullptr;
    }
    std::string tickOf(LanguageListItem* row) const {
        tf::SpriteFrame* frame = row->getTick()->getSpriteFrame();
        for (bool current : {true, false}) {
            const char* name = LanguageListItem::tickFrame(current);
            if (frame && frame == tf::SpriteFrameCache::getInstance()->getSpriteFrameByName(name))
                return name;
        }
        return "";
    }
};

TEST_F(Languages, ListsEveryOfferedLanguageInItsOwnNameWithATickOnTheCurrentOne) {
    LanguageSetScene* scene = openLanguages();
    ASSERT_NE(scene, nullptr);
    MultiLanguageManager* languages = MultiLanguageManager::getInstance();
    ASSERT_EQ(languages->getSupportLanguageCount(), 13);
    EXPECT_EQ(scene->getTable()->cellCount, 13u);
    // Scroll through the whole list so every row is built once.
    std::vector<int> seen;
    tf::TableView* table = scene->getTable()->getTableView();
    for (float y = table->minContainerOffset().y; y <= 0.0f; y += 100.0f) {
        table->setContentOffset(tf::Vec2(0, y), false);
        frames(1);
        for (LanguageListItem* row : m_harness->findAllByType<LanguageListItem>()) {
            if (!row->isRunning()) continue;
            const int type = row->getLanguageType();
            if (std::find(seen.begin(), seen.end(), type) == seen.end()) seen.push_back(type);
            const auto& list = languages->getDisplayNameList();
            bool listed = false;
            for (int i = 0; i < 13; ++i)
                if (list[static_cast<size_t>(i)].value == type) {
                    listed = true;
                    EXPECT_EQ(row->getNameLabel()->getString(), list[static_cast<size_t>(i)].name);
                }
            EXPECT_TRUE(listed) << type;
            EXPECT_EQ(tickOf(row), LanguageListItem::tickFrame(type == 0)) << type;
        }
    }
    EXPECT_EQ(seen.size(), 13u);
}

TEST_F(Languages, ATapSwitchesTheGameAtOnceEveryScreenFollowsAndARestartKeepsIt) {
    LanguageSetScene* scene = openLanguages();
    ASSERT_NE(scene, nullptr);
    tf::TableView* table = scene->getTable()->getTableView();
    table->setContentOffset(tf::Vec2(0, 0), false);  // the last rows, Arabic among them
    frames(1);
    LanguageListItem* arabic = rowOf(12);
    ASSERT_NE(arabic, nullptr);
    const float offset = table->getContentOffset().y;
    m_host->notePlayer().clearPlayed();
    m_harness->tapNode(arabic);
    frames(2);

    MultiLanguageManager* languages = MultiLanguageManager::getInstance();
    EXPECT_EQ(languages->getCurLanguageType(), 12);
    EXPECT_EQ(tf::UserDefault::getInstance()->getIntegerForKey("game_lang", -1), 12);
    EXPECT_EQ(m_host->notePlayer().played().size(), 1u);
    EXPECT_EQ(tickOf(arabic), "language/item_selected.png");
    // The tick left English at once; the list stayed where it was.
    table->setContentOffset(tf::Vec2(0, table->minContainerOffset().y), false);
    frames(1);
    ASSERT_NE(rowOf(0), nullptr);
    EXPECT_EQ(tickOf(rowOf(0)), "language/item_selected_no.png");
    table->setContentOffset(tf::Vec2(0, offset), false);
    frames(1);
    const std::string arabicTitle = getLocalString("language");
    EXPECT_NE(arabicTitle, "Language");
    auto* title = dynamic_cast<MultiLangLabelTTF*>(m_harness->findByName("title", scene));
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->getString(), arabicTitle);

    // The home scene under the list followed too: every row title, caption and unit of the profile.
    tf::Director::getInstance()->popScene();
    frames(2);
    PersonLayer* page = person();
    ASSERT_NE(page, nullptr);
    int checked = 0;
    for (MultiLangLabelTTF* label : m_harness->findAllByType<MultiLangLabelTTF>(page)) {
        EXPECT_EQ(label->getString(), getLocalString(label->getLocalStringKey()))
            << label->getLocalStringKey();
        EXPECT_EQ(label->getFontFile(), languages->getLanguageFont(12));
        ++checked;
    }
    EXPECT_GE(checked, 15);
    EXPECT_EQ(dynamic_cast<tf::Label*>(page->getRow(PERSON_ROW_SOUND)->getTitleTTF())->getString(),
              getLocalString("setting_sound"));

    // Tapping the current language changes nothing but still plays the click note.
    scene = openLanguages();
    ASSERT_NE(scene, nullptr);
    scene->getTable()->getTableView()->setContentOffset(tf::Vec2(0, 0), false);
    frames(1);
    int posts = 0;
    NoticeRecorder notices({"notify_language"});
    m_host->notePlayer().clearPlayed();
    m_harness->tapNode(rowOf(12));
    frames(2);
    posts = static_cast<int>(notices.posts.size());
    EXPECT_EQ(posts, 0);
    EXPECT_EQ(m_host->notePlayer().played().size(), 1u);

    // A restart of the game: the language comes back from the store.
    m_harness->runScene(tf::Scene::create());
    frames(1);
    languages->reset();
    EXPECT_EQ(languages->getCurLanguageType(), 0);
    languages->init("data/language_support.json");
    restart();
    EXPECT_EQ(languages->getCurLanguageType(), 12);
    EXPECT_EQ(getLocalString("language"), arabicTitle);
    EXPECT_EQ(GameData::getInstance()->getCurLanguageType(), 12);
}

TEST_F(Languages, TheBackdropDriftsUnderTheList) {
    LanguageSetScene* scene = openLanguages();
    ASSERT_NE(scene, nullptr);
    expectBackdropUnder(scene, scene->getTable());
}

TEST_F(Languages, ADragOverTheListSelectsNothingAndTheBackButtonPops) {
    LanguageSetScene* scene = openLanguages();
    ASSERT_NE(scene, nullptr);
    LanguageListItem* french = rowOf(2);
    ASSERT_NE(french, nullptr);
    const tf::Vec2 start = french->convertToWorldSpace(
        tf::Vec2(french->getContentSize().width / 2, french->getContentSize().height / 2));
    m_harness->touchBegan(start);
    m_harness->touchMoved(start + tf::Vec2(0, 4));
    m_harness->touchMoved(start + tf::Vec2(0, 40));
    m_harness->touchEnded(start + tf::Vec2(0, 40));
    frames(30);
    EXPECT_EQ(MultiLanguageManager::getInstance()->getCurLanguageType(), 0);
    tf::Node* back = m_harness->findByName("back", scene);
    ASSERT_NE(back, nullptr);
    m_harness->tapNode(back);
    frames(3);
    EXPECT_NE(dynamic_cast<HomeScene*>(m_harness->runningScene()), nullptr);
}

TEST_F(Languages, OnATallScreenTheListIsShorterAndTheTitleBarTaller) {
    struct Shape {
        float tableHeight;
        float barHeight;
    };
    std::vector<Shape> shapes;
    for (float frameHeight : {1280.0f, 1440.0f}) {
        SCOPED_TRACE(frameHeight);
        m_harness.reset();
        m_host.reset();
        m_frameSize = tf::Size(720.0f, frameHeight);
        LanguageSetScene* scene = openLanguages();
        ASSERT_NE(scene, nullptr);
        ASSERT_NE(scene->getTitleBar(), nullptr);
        shapes.push_back({scene->getTable()->getTableView()->getViewSize().height,
                          scene->getTitleBar()->getContentSize().height});
    }
    const float h = tf::Director::getInstance()->getWinSize().height;
    EXPECT_FLOAT_EQ(shapes[0].tableHeight, 0.916f * h);
    EXPECT_FLOAT_EQ(shapes[0].barHeight, 0.084f * h);
    EXPECT_FLOAT_EQ(shapes[1].tableHeight, shapes[0].tableHeight - 60.0f);
    EXPECT_FLOAT_EQ(shapes[1].barHeight, shapes[0].barHeight + 60.0f);
}

// ---- the medals scene
// ---------------------------------------------------------------------------------------

class Medals : public ProfileStage {
  protected:
    MedalListLayer* openMedals() {
        if (!openProfile()) return nullptr;
        PersonLayer* page = person();
        SettingItem* row = page->getRow(PERSON_ROW_MEDALS);
        showRow(page, row);
        m_harness->tap(rowPoint(row));
        frames(3);
        auto* scene = dynamic_cast<MedalScene*>(m_harness->runningScene());
        return scene ? scene->getListLayer() : nullptr;
    }
};

TEST_F(Medals, TheBackdropDriftsUnderTheGrid) {
    MedalListLayer* list = openMedals();
    ASSERT_NE(list, nullptr);
    expectBackdropUnder(m_harness->runningScene(), list);
}

TEST_F(Medals, EarnedMedalsComeFirstInTableOrderAndTheSixthCellSitsSecondRowThirdColumn) {
    MedalsManager* medals = MedalsManager::getInstance();
    for (int id : {7, 2, 4}) medals->setEnable(id, true);
    MedalListLayer* grid = openMedals();
    ASSERT_NE(grid, nullptr);
    const std::vector<int> expected = {2, 4, 7, 1, 3, 5, 6, 8, 9};
    for (int i = 0; i < 9; ++i) {
        MedalItem* cell = grid->getCell(i);
        ASSERT_NE(cell, nullptr) << i;
        EXPECT_EQ(cell->getMedalModel()->getID(), expected[static_cast<size_t>(i)]) << i;
        EXPECT_EQ(cell->getTag(), i);
        EXPECT_EQ(cell->getSplash() != nullptr, i < 3) << "earned and unclaimed cells glow";
    }
    MedalItem* sixth = grid->getCell(5);
    const tf::Vec2 p = MedalListLayer::cellPosition(5, tf::Director::getInstance()->getWinSize(),
                                                    sixth->getContentSize(), false);
    EXPECT_FLOAT_EQ(sixth->getPositionX(), p.x);
    EXPECT_FLOAT_EQ(sixth->getPositionY(), p.y);
    EXPECT_GT(sixth->getPositionX(), grid->getCell(4)->getPositionX());
    EXPECT_LT(sixth->getPositionY(), grid->getCell(2)->getPositionY());
    EXPECT_EQ(sixth->getBackground()->getName(), "img/medal_icon/bg2.png");
    // A medal not earned ignores taps.
    m_harness->tapNode(grid->getCell(4));
    frames(2);
    EXPECT_EQ(m_harness->findByType<MedalRecievedDialog>(), nullptr);
}

TEST_F(Medals, AClaimCreditsTheRewardExactlyOnce) {
    MedalsManager* medals = MedalsManager::getInstance();
    medals->setEnable(2, true);
    MedalModel* medal = medals->getMedal(2);
    ASSERT_NE(medal, nullptr);
    setBalances(1000, 10);
    MedalListLayer* grid = openMedals();
    ASSERT_NE(grid, nullptr);
    MedalItem* cell = grid->getCell(0);
    ASSERT_EQ(cell->getMedalModel(), medal);
    NoticeRecorder notices({"gold_up", "diamond_up", "medal"});

    m_harness->tapNode(cell);
    frames(30);
    MedalRecievedDialog* dialog = m_harness->findByType<MedalRecievedDialog>();
    ASSERT_NE(dialog, nullptr);
    ASSERT_TRUE(dialog->getButton()->isEnabled());
    m_harness->tapNode(dialog->getButton());
    seconds(0.5f);
    EXPECT_EQ(gold(), 1000 + medal->getRewardedGold());
    EXPECT_EQ(diamonds(), 10 + medal->getRewardedDiamond());
    EXPECT_TRUE(medal->getIsRecieved());
    EXPECT_EQ(notices.values("gold_up").size(), 1u);
    EXPECT_EQ(notices.values("diamond_up").size(), 1u);
    EXPECT_EQ(notices.values("medal").size(), 1u);
    EXPECT_EQ(cell->getSplash(), nullptr);
    EXPECT_EQ(m_harness->findByType<MedalRecievedDialog>(), nullptr);
    EXPECT_FALSE(medals->hasMedalToRecieve());

    // Reopened: the button is disabled and says so; tapping it pays nothing.
    m_harness->tapNode(cell);
    frames(30);
    dialog = m_harness->findByType<MedalRecievedDialog>();
    ASSERT_NE(dialog, nullptr);
    EXPECT_FALSE(dialog->getButton()->isEnabled());
    EXPECT_EQ(labelText(dialog->getButton()->getChildByName("words")), getLocalString("medal_recieved"));
    m_harness->tapNode(dialog->getButton());
    frames(30);
    // A second claim by any path pays nothing either.
    grid->onMedalRecievedCallback(cell, medal);
    grid->onMedalRecievedCallback(nullptr, medal);
    grid->onMedalRecievedCallback(cell, nullptr);
    EXPECT_EQ(gold(), 1000 + medal->getRewardedGold());
    EXPECT_EQ(diamonds(), 10 + medal->getRewardedDiamond());
    EXPECT_EQ(notices.values("medal").size(), 1u);

    // The claim is stored: a restart reads it back.
    m_harness->runScene(tf::Scene::create());
    frames(1);
    MedalsManager::destroyInstance();
    EXPECT_TRUE(MedalsManager::getInstance()->getMedal(2)->getIsRecieved());
}

TEST_F(Medals, NamesFollowTheLanguage) {
    MedalListLayer* grid = openMedals();
    ASSERT_NE(grid, nullptr);
    MedalItem* cell = grid->getCell(0);
    MultiLanguageManager* languages = MultiLanguageManager::getInstance();
    for (int language : {5, 4, 12, 1}) {
        languages->changeLanguage(language);
        EXPECT_EQ(cell->getNameLabel()->getString(), cell->getMedalModel()->getNameFor(language)) << language;
        EXPECT_EQ(cell->getNameLabel()->getFontFile(), languages->getLanguageFont(language));
    }
    EXPECT_EQ(cell->getMedalModel()->getNameFor(4), cell->getMedalModel()->getNameEN());
}

}  // namespace
}  // namespace tftest
