// The profile tab, the language list and the medals scene on the dialogs' stage: the shipped language list
// read as the game reads it, the home scene on tab 3, and helpers that tap through the real widgets.
#pragma once

#include <string>

#include "DialogStage.h"
#include "engine/ui/ScrollView.h"
#include "home/PersonLayer.h"
#include "home/SettingItem.h"

namespace tftest {

class ProfileStage : public DialogStage {
  protected:
    void SetUp() override {
        DialogStage::SetUp();
        MultiLanguageManager::getInstance()->init("data/language_support.json");
        MultiLanguageManager::getInstance()->loadLanguage(0, false);
    }
    void TearDown() override {
        MultiLanguageManager::getInstance()->reset();
        MultiLanguageManager::getInstance()->loadLanguage(0, false);
        DialogStage::TearDown();
    }
    // The home scene on the profile tab, after its switch.
    HomeScene* openProfile() {
        SignInManager::getInstance()->signIn();
        HomeScene* home = runHome();
        if (!home) return nullptr;
        m_harness->tap(tabPoint(home->getTabBar(), HomeScene::TAB_PERSON));
        seconds(0.5f);
        return home;
    }
    PersonLayer* person() const {
        auto* home = dynamic_cast<HomeScene*>(m_harness->runningScene());
        return home ? home->getPersonLayer() : nullptr;
    }
    // The world point at the middle of a row, the list scrolled so that the row shows.
    tf::Vec2 rowPoint(SettingItem* row, float x = 0.5f) const {
        return row->convertToWorldSpace(
            tf::Vec2(row->getContentSize().width * x, row->getContentSize().height / 2));
    }
    // Scrolls the list so that the row is inside the view.
    void showRow(PersonLayer* page, SettingItem* row) {
        tf::ScrollView* view = page->getScrollView();
        const float y = row->getPositionY();
        view->setContentOffset(tf::Vec2(0.0f, page->getListHeight() / 2 - y), false);
        frames(1);
    }
    std::string labelText(tf::Node* node) const {
        auto* label = dynamic_cast<tf::Label*>(node);
        return label ? label->getString() : std::string("<no label>");
    }
};

}  // namespace tftest
