// The temporary result stand-in: plain text on a dark background.
#include "game/TemporaryScenes.h"

#include "data/SongRecordManager.h"
#include "data/SongRecordModel.h"
#include "engine/core/Director.h"
#include "engine/nodes/Label.h"
#include "frame/MySprite.h"
#include "frame/SceneRoutes.h"
#include "game/GameOverDataManager.h"

namespace {

void addLines(tf::Scene* scene, const std::vector<std::string>& lines) {
    const tf::Size win = tf::Director::getInstance()->getWinSize();
    float y = win.height * 0.75f;
    for (const std::string& line : lines) {
        if (tf::Label* label = tf::Label::createWithTTF(line, "fonts/arial.ttf", 44)) {
            label->setPosition(win.width / 2, y);
            scene->addChild(label, 1);
        }
        y -= 70;
    }
}

std::string yesNo(bool value) { return value ? "yes" : "no"; }

// A tap anywhere leads home, as the result screen's home button will.
void addTapToGoHome(tf::Scene* scene) {
    const tf::Size win = tf::Director::getInstance()->getWinSize();
    MySprite* area = MySprite::createEmpty(win, [](tf::Ref*) { SceneRoutes::replaceWithHome(); });
    if (!area) return;
    area->setIsOnlyOnceClick(true);
    area->setPosition(win.width / 2, win.height / 2);
    scene->addChild(area, 2);
}

}  // namespace

bool TemporaryResultScene::init() {
    if (!CSceneEx::init()) return false;
    setSceneBgColor(tf::Color4B(20, 24, 40, 255));
    GameOverDataManager* run = GameOverDataManager::getInstance();
    SongRecordModel* record = run->getRecord();
    m_lines = {
        "Result (temporary screen)",
        record ? record->getTitle() : std::string("no song"),
        "Score " + std::to_string(run->getScore()) + "   Tiles " + std::to_string(run->getTiles()),
        "Stars and crowns " + std::to_string(run->getCrownNum()),
        "Gold +" + std::to_string(run->getRewardGold()) + "   Diamonds +" +
            std::to_string(run->getRewardDiamond()),
        "Experience +" + std::to_string(run->getRewardEXP()),
        "New record " + yesNo(run->getIsNewRecord()) + "   Level up " + yesNo(run->getIsLevelUp()),
        "",
        "Tap to go home",
    };
    addLines(this, m_lines);
    addTapToGoHome(this);
    return true;
}
