// The medal reward dialog.
#include "home/MedalRecievedDialog.h"

#include <cstdio>
#include <new>

#include "data/MedalModel.h"
#include "engine/nodes/ParticleSystem.h"
#include "frame/CStrinCfg.h"
#include "frame/DialogParts.h"
#include "frame/QorUtils.h"

namespace {
std::string plusAmount(int amount) {
    char text[32];
    std::snprintf(text, sizeof(text), "+ %d", amount);
    return text;
}
}  // namespace

MedalRecievedDialog::MedalRecievedDialog() {
    setBgSize(tf::Size(664.0f, 454.0f));
    setCancelPNG("level_info/cancel.png");
}

MedalRecievedDialog* MedalRecievedDialog::create(MedalModel* medal) {
    if (!medal) return nullptr;
    auto* dialog = new (std::nothrow) MedalRecievedDialog();
    if (!dialog) return nullptr;
    dialog->m_medal = medal;
    if (!dialog->init()) {
        delete dialog;
        return nullptr;
    }
    dialog->autorelease();
    return dialog;
}

void MedalRecievedDialog::initView() {
    if (!m_bg || !m_medal) return;
    const float w = m_bg->getContentSize().width;
    const float h = m_bg->getContentSize().height;

    tf::Sprite* top = qor_CreateSprite("img/dialog_levelinfo_top.png");
    top->setAnchorPoint(tf::Vec2(0.5f, 1.0f));
    if (top->getContentSize().width > 0) top->setScale(w / top->getContentSize().width);
    top->setPosition(w / 2, h);
    m_bg->addChild(top);
    const tf::Size t = top->getContentSize();
    tf::Sprite* icon = qor_CreateSprite(m_medal->getIcon());
    icon->setScale(1.5f);
    icon->setPosition(t.width / 2, t.height - 53.0f);
    top->addChild(icon, 1, "icon");
    if (tf::ParticleSystem* sparkle =
            add_particle("particle/xunzhanglizi_1_1.plist", top, icon->getPosition(), 1.0f))
        sparkle->setName("sparkle");

    tf::Sprite* bar = qor_CreateSprite("level_info/gold_bg.png");
    bar->setPosition(w / 2, h - 263.0f);
    m_bg->addChild(bar);
    const float mid = bar->getContentSize().height / 2;
    tf::Sprite* gold = qor_CreateSprite("level_info/gold.png");
    gold->setPosition(438.0f, mid);
    bar->addChild(gold);
    tf::Label* goldAmount = arialLabel(plusAmount(m_medal->getRewardedGold()), 32);
    goldAmount->setAnchorPoint(tf::Vec2(0.0f, 0.5f));
    goldAmount->setPosition(480.0f, mid);
    bar->addChild(goldAmount, 0, "gold");
    tf::Sprite* diamond = qor_CreateSprite("level_info/diamond.png");
    diamond->setPosition(124.0f, mid);
    bar->addChild(diamond);
    tf::Label* diamondAmount = arialLabel(plusAmount(m_medal->getRewardedDiamond()), 32);
    diamondAmount->setAnchorPoint(tf::Vec2(0.0f, 0.5f));
    diamondAmount->setPosition(175.0f, mid);
    bar->addChild(diamondAmount, 0, "diamond");

    tf::Sprite* line = qor_CreateSprite("level_info/line_red.png");
    line->setPosition(w / 2, h - 328.0f);
    m_bg->addChild(line);

    const bool collected = m_medal->getIsRecieved();
    m_button = dialogButton(
        collected ? "medal/btn_disable.png" : "medal/btn_enable.png",
        [this](tf::Ref* sender) { onConfirmClick(sender); },
        collected ? CLICK_EFFECT_NONE : CLICK_EFFECT_SCALE);
    m_button->setPosition(w / 2, 65.0f);
    if (collected) m_button->setEnabled(false);
    m_bg->addChild(m_button, 1, "button");
    tf::Label* words = collected
                           ? languageLabel(getLocalString("medal_recieved"), 38, tf::Color3B(205, 185, 124))
                           : languageLabel(m_medal->getName(), 38, tf::Color3B(251, 135, 40));
    words->setPosition(m_button->getContentSize().width / 2, m_button->getContentSize().height / 2);
    m_button->addChild(words, 0, "words");
}
