// The medals scene.
#include "home/MedalScene.h"

#include <new>

#include "data/GameData.h"
#include "home/MedalListLayer.h"
#include "home/SceneBackdrop.h"

void MedalScene::onEnter() {
    BaseScene::onEnter();
    GameData::getInstance()->setBannterAdsVisible(true);
    // Built once: coming back from a scene pushed over this one keeps the grid it has.
    if (m_list) return;
    addHomeBackdrop(this);
    auto* list = new (std::nothrow) MedalListLayer();
    if (!list) return;
    if (!list->init()) {
        delete list;
        return;
    }
    list->autorelease();
    addChild(list);
    m_list = list;
}

void MedalScene::onExit() {
    GameData::getInstance()->setBannterAdsVisible(false);
    BaseScene::onExit();
}
