// The medals grid and the claim.
#include "home/MedalListLayer.h"

#include <cstdio>
#include <string>

#include "data/GameData.h"
#include "data/MedalsManager.h"
#include "data/SongManager.h"
#include "engine/core/Director.h"
#include "engine/core/NotificationCenter.h"
#include "frame/MultiLangLabelTTF.h"
#include "frame/MySprite.h"
#include "frame/QorUtils.h"
#include "home/MedalItem.h"
#include "myad/FunctionLibrary.h"

tf::Vec2 MedalListLayer::cellPosition(int index, const tf::Size& win, const tf::Size& cellSize, bool tall) {
    const float e = tall ? 30.0f : 0.0f;
    const float gap = (win.width - 3.0f * cellSize.width) / 4.0f;
    const int column = index % 3;
    const int row = index / 3;
    return tf::Vec2(
        cellSize.width / 2 + gap + static_cast<float>(column) * (gap + cellSize.width),
        0.82f * win.height - e - static_cast<float>(row) * (cellSize.height + 0.01f * win.height));
}

std::string MedalListLayer::cellBackground(int index) {
    char name[64];
    std::snprintf(name, sizeof(name), "img/medal_icon/bg%d.png", index / 3 + 1);
    return name;
}

bool MedalListLayer::init() {
    if (!tf::Layer::init()) return false;
    initView();
    return true;
}

void MedalListLayer::initView() {
    const tf::Size win = tf::Director::getInstance()->getWinSize();
    const bool tall = FunctionLibrary::getInstance()->isDeviceIPhoneX();
    const float e = tall ? 30.0f : 0.0f;

    tf::Sprite* title = qor_CreateSprite("language/title_bg.png");
    title->setPosition(0.5f * win.width, 0.956f * win.height - e);
    addChild(title, 1, "title_bar");
    const tf::Size t = title->getContentSize();
    if (MultiLangLabelTTF* words =
            MultiLangLabelTTF::create("setting_medals", 32, tf::Color3B(52, 111, 173))) {
        words->setAnchorPoint(tf::Vec2(0.5f, 0.5f));
        words->setPosition(t.width / 2, t.height / 2);
        title->addChild(words, 0, "title");
    }
    if (MySprite* back = qor_CreateMySprite(
            "language/back.png", [this](tf::Ref* s) { onBackCallback(s); }, CLICK_EFFECT_TINT)) {
        back->setAnchorPoint(tf::Vec2(0.0f, 0.5f));
        back->setPosition(6.0f, 44.0f);
        title->addChild(back, 1, "back");
    }

    MedalsManager* medals = MedalsManager::getInstance();
    medals->sortByEnable();
    const int count = medals->getMedalsCount() < kSlots ? medals->getMedalsCount() : kSlots;
    for (int i = 0; i < count; ++i) {
        MedalModel* medal = medals->getMedals()[i];
        MedalItem* cell = MedalItem::create(medal, qor_CreateSprite(cellBackground(i)));
        if (!cell) continue;
        cell->setPosition(cellPosition(i, win, cell->getContentSize(), tall));
        cell->setMedalRecievedCallback(
            [this](MedalItem* c, MedalModel* m) { onMedalRecievedCallback(c, m); });
        cell->setTag(i);
        addChild(cell);
        m_cells[static_cast<size_t>(i)] = cell;
    }
}

MedalItem* MedalListLayer::getCell(int slot) const {
    return slot >= 0 && slot < kSlots ? m_cells[static_cast<size_t>(slot)] : nullptr;
}

void MedalListLayer::onBackCallback(tf::Ref*) { tf::Director::getInstance()->popScene(); }

void MedalListLayer::onMedalRecievedCallback(MedalItem* cell, MedalModel* medal) {
    if (!cell || !medal) return;
    // The dialog's button is disabled once claimed; this keeps a second claim from paying again whatever
    // path it comes by.
    if (!medal->getIsEnable() || medal->getIsRecieved()) return;
    SongManager::getInstance()->playClickEffect();
    MedalsManager::getInstance()->setRecieved(medal->getID(), true);
    GameData* data = GameData::getInstance();
    data->setGoldNum(data->getGoldNum() + medal->getRewardedGold(), "GET_SCENE", "MEDAL");
    data->setDiamondNum(data->getDiamondNum() + medal->getRewardedDiamond(), "GET_SCENE", "MEDAL");
    cell->updateView(medal);
    tf::NotificationCenter* centre = tf::NotificationCenter::getInstance();
    centre->postNotification("diamond_up");
    centre->postNotification("gold_up");
    centre->postNotification("medal");
    SongManager::getInstance()->playEffect("audio/medal_reward.mp3", false);
}

void MedalListLayer::updateView() {
    MedalsManager* medals = MedalsManager::getInstance();
    medals->sortByEnable();
    const int count = medals->getMedalsCount() < kSlots ? medals->getMedalsCount() : kSlots;
    for (int i = 0; i < count; ++i)
        if (MedalItem* cell = m_cells[static_cast<size_t>(i)]) cell->updateView(medals->getMedals()[i]);
}

void MedalListLayer::onMedalNotified(tf::Ref* object) {
    if (object) updateView();
}
