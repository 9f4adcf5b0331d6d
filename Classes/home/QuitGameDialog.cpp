// The quit dialog.
#include "home/QuitGameDialog.h"

#include "data/GameData.h"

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

// Gap: the title and the yes / no buttons come with the dialogs work.
void QuitGameDialog::initView() {}
