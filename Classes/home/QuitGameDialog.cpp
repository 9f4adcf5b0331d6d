// The quit dialog.
#include "home/QuitGameDialog.h"

#include "data/GameData.h"
#include "frame/CStrinCfg.h"
#include "frame/DialogParts.h"
#include "frame/QorUtils.h"

QuitGameDialog::QuitGameDialog() {
    setBgPNG("img/dialog_bg_short.png");
    setTopBgPNG("img/dialog_signin_top.png");
}

bool QuitGameDialog::init() { return tf::Layer::init(); }

void QuitGameDialog::onEnter() {
    BaseDialog::onEnter();
    GameData::getInstance()->setBannterAdsVisible(true);
    initView();
}

void QuitGameDialog::onExit() {
    BaseDialog::onExit();
    GameData::getInstance()->setBannterAdsVisible(false);
}

void QuitGameDialog::initView() {
    if (!m_bg) return;
    const float w = getLayoutSize().width;
    const float h = getLayoutSize().height;
    tf::Label* title = languageLabel(getLocalString("quit_title"), 50);
    title->setPosition(w * 0.5f, h * 0.64f);
    m_bg->addChild(title, 1);

    const struct {
        const char* picture;
        const char* key;
        tf::Color3B colour;
        float x;
        bool yes;
    } buttons[] = {{"quit/yes.png", "quit_yes", tf::Color3B(121, 224, 246), 0.25f, true},
                   {"quit/no.png", "quit_no", tf::Color3B::WHITE, 0.75f, false}};
    for (const auto& b : buttons) {
        const bool yes = b.yes;
        MySprite* button = dialogButton(
            b.picture,
            [this, yes](tf::Ref* sender) {
                tf::RefPtr<QuitGameDialog> keep(this);
                if (yes) {
                    onConfirmClick(sender);
                } else {
                    onCancelClick(sender);
                }
            },
            CLICK_EFFECT_SCALE);
        button->setIsOnlyOnceClick(true);
        button->setName(yes ? "yes" : "no");
        button->setPosition(w * b.x, h * 0.14f);
        m_bg->addChild(button, 1);
        tf::Label* text = languageLabel(getLocalString(b.key), 30, b.colour);
        text->setPosition(button->getContentSize().width / 2, button->getContentSize().height / 2);
        button->addChild(text);
        (yes ? m_yes : m_no) = button;
    }
}
