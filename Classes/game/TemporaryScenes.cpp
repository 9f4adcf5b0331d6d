// Temporary result and home stand-ins: plain text on a dark background.
#include "game/TemporaryScenes.h"

#include <functional>

#include "data/SongRecordManager.h"
#include "data/SongRecordModel.h"
#include "engine/core/Director.h"
#include "engine/nodes/Label.h"
#include "frame/MySprite.h"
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

// A tap anywhere starts a song: the stand-ins lead back into the game, as the real screens will.
void addTapToPlay(tf::Scene* scene, const std::function<int()>& songToPlay) {
    const tf::Size win = tf::Director::getInstance()->getWinSize();
    MySprite* area = MySprite::createEmpty(win, [songToPlay](tf::Ref*) {
        SongRecordManager::getInstance()->startGamePlay(songToPlay(), false);
    });
    if (!area) return;
    area->setIsOnlyOnceClick(true);
    area->setPosition(win.width / 2, win.height / 2);
    scene->addChild(area, 2);
}

int firstSongId() {
    SongRecordModel* first = SongRecordManager::getInstance()->getFirstSong();
    return first ? first->getID() : 0;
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
        "Tap to play again",
    };
    addLines(this, m_lines);
    const int played = record ? record->getID() : 0;
    addTapToPlay(this, [played] { return played > 0 ? played : firstSongId(); });
    return true;
}

bool TemporaryHomeScene::init() {
    if (!CSceneEx::init()) return false;
    setSceneBgColor(tf::Color4B(20, 24, 40, 255));
    addLines(this, {"Home (temporary screen)", "", "Tap to play"});
    addTapToPlay(this, [] {
        SongRecordModel* last = SongRecordManager::getInstance()->getCurPlaySong();
        return last ? last->getID() : firstSongId();
    });
    return true;
}
