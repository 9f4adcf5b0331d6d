// The battle result screen over the home scene, filled as the battle scene fills it, against economy
// constants of its own.
#pragma once

#include <string>

#include "battle/AIManager.h"
#include "battle/BattleCardRules.h"
#include "battle/MultiplayerGameOverScene.h"
#include "battle/MultiplayerServicePlatform.h"
#include "data/SongRecordManager.h"
#include "game/home/HomeFixture.h"

namespace tftest {

// Distinct payouts, so every figure seen comes from this file.
inline constexpr int kWinGold = 70, kLoseGold = 15, kWinDiamonds = 3, kWinPoints = 12;

inline std::string battleInit() {
    std::string init = initJson("[5,10,20]");
    init.erase(init.rfind('}'));
    return init + ",\"gold_for_win_battle\":70,\"gold_for_lose_battle\":15,\"diamond_for_win_battle\":3," +
           "\"score_for_win_battle\":12,\"gold_for_ads\":60,\"diamond_for_ads\":3}\n";
}

class BattleResultTest : public HomeTest {
  protected:
    // The computer opponents and the multiplayer bridge are dropped with the rest of the game's state.
    void SetUp() override {
        HomeTest::SetUp();
        useCatalogue(battleInit());
    }
    // The result screen pushed over the home scene, filled as the battle scene fills it; a board row
    // scrolls by in 0.2 s.
    MultiplayerGameOverScene* openResult(bool finished, int mine, int theirs, int dest = 0,
                                         bool withAI = true) {
        if (!m_home) {
            SignInManager::getInstance()->signIn();
            m_home = runHome();
            if (!m_home) return nullptr;
            tf::SpriteFrameCache::getInstance()->addSpriteFramesWithFile("img/battle.plist");
        }
        GameData::getInstance()->setBlockUnitHeight(320.0f);
        GameData::getInstance()->setBlockMoveSpeed(1600.0f);
        AIPlayer* ai = AIPlayer::create("Akinyi7", "img/avatar/avatar_16.png");
        ai->setDestScore(dest);
        // the battle scene tells the service its computer opponent's name
        MultiplayerServicePlatform::getInstance()->setOpponentName(ai->getNickName());
        MultiplayerGameOverScene* scene = MultiplayerGameOverScene::create(finished);
        if (!scene) return nullptr;
        scene->setSongRecord(SongRecordManager::getInstance()->getRecord(kSongId));
        scene->setMyScore(mine);
        scene->setOpponentScore(theirs);
        scene->setRewardGold(0);
        scene->setRewardDiamond(0);
        scene->setOpponentBattleTotalTimes(1000);
        scene->setOpponentBattleWinTimes(700);
        scene->setIsBattleWithAI(withAI);
        scene->setTheAIPlayer(ai);
        tf::Director::getInstance()->pushScene(scene);
        frames(1);
        return dynamic_cast<MultiplayerGameOverScene*>(m_harness->runningScene());
    }
    bool runningHome() const { return dynamic_cast<HomeScene*>(m_harness->runningScene()) != nullptr; }
    int submitted() const {
        int n = 0;
        for (const auto& c : m_host->gameServices().calls())
            if (c.method == "submitScore" && c.args.size() == 2 && c.args[0] == kBattleLeaderboardId) ++n;
        return n;
    }
    std::string lastSubmitted() const {
        std::string points;
        for (const auto& c : m_host->gameServices().calls())
            if (c.method == "submitScore" && c.args.size() == 2) points = c.args[1];
        return points;
    }
    std::string pvpResult() const {
        std::string result;
        for (const auto& e : m_host->analytics().events())
            if (e.name == "pvp_overpage_enter")
                for (const auto& p : e.params)
                    if (p.first == "pvp_result") result = p.second;
        return result;
    }
    HomeScene* m_home = nullptr;
};

}  // namespace tftest
