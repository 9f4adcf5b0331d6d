// The home scenery page's named screens.
#include "home/HomePageScreens.h"

#include "data/SongHomePageManager.h"
#include "frame/MakeNode.h"
#include "frame/NamedScreens.h"
#include "home/HomeNamedScreens.h"
#include "home/HomePage.h"
#include "home/HomePageBoxDialog.h"
#include "home/HomePageBoxUpgradeDialog.h"
#include "home/HomePageTaskCompleteDialog.h"
#include "home/HomePageTaskDialog.h"
#include "home/HomePageUpDialog.h"
#include "home/HomePageUpSongDialog.h"
#include "home/HomePageUpgradeBtnDialog.h"

namespace {

template <typename T>
NamedScreens::Maker dialogScreen() {
    return [] { return DialogScreenScene::create([]() -> tf::Node* { return qor_MakeNode<T>(); }); };
}

}  // namespace

void installHomePageNamedScreens() {
    NamedScreens::add("homepage", "the home scenery page at the stored scenery level", [] {
        return DialogScreenScene::create([]() -> tf::Node* { return HomePage::create(); });
    });
    NamedScreens::add("homepage_box", "the home page's treasure box", dialogScreen<HomePageBoxDialog>());
    NamedScreens::add("homepage_box_upgrade", "the home page's box rising a level",
                      dialogScreen<HomePageBoxUpgradeDialog>());
    NamedScreens::add("homepage_task", "the home page's song task", dialogScreen<HomePageTaskDialog>());
    NamedScreens::add("homepage_task_complete", "the home page's completed task, counting to the next", [] {
        // As the page's task button does: a due task is drawn first, so there is a time to count down.
        SongHomePageManager* home = SongHomePageManager::getInstance();
        if (home->canTurnTableTask()) home->setNewTask();
        return DialogScreenScene::create(
            []() -> tf::Node* { return qor_MakeNode<HomePageTaskCompleteDialog>(); });
    });
    NamedScreens::add("homepage_up", "the home page's level-up banner", dialogScreen<HomePageUpDialog>());
    NamedScreens::add("homepage_up_song", "the songs a new level unlocks",
                      dialogScreen<HomePageUpSongDialog>());
    NamedScreens::add("homepage_upgrade_btn", "the home page's big upgrade button",
                      dialogScreen<HomePageUpgradeBtnDialog>());
}
