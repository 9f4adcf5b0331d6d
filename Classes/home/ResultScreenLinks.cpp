// The result screen's makers, filled with the real top bar and dialogs.
#include "home/ResultScreenLinks.h"

#include <new>

#include "game/GameOverLinks.h"
#include "home/TopBarLayer.h"

namespace {

template <typename T>
T* make() {
    T* node = new (std::nothrow) T();
    if (!node) return nullptr;
    if (!node->init()) {
        delete node;
        return nullptr;
    }
    node->autorelease();
    return node;
}

}  // namespace

void installResultScreenLinks() {
    GameOverLinks& links = GameOverLinks::get();
    links.createTopBar = []() -> tf::Node* { return make<TopBarLayer>(); };
    links.setLevelBadgeCallback = [](tf::Node* bar, GameOverLinks::Action action) {
        if (auto* topBar = dynamic_cast<TopBarLayer*>(bar)) topBar->setLevelRedClickCallback(action);
    };
}
