// The host's on-screen presenters.
#include "desktop/host/HostScenePresenter.h"

#include <memory>

#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/base/Log.h"
#include "engine/core/Director.h"
#include "engine/core/EventDispatcher.h"
#include "engine/core/EventListener.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/LayerColor.h"
#include "engine/nodes/Scene.h"

namespace tf {

namespace {

const char* const kFont = "fonts/arial.ttf";

// A white label centred at the point; null (the text is then only logged) when no font opens.
void addCentredText(Node* parent, const std::string& text, float size, const Size& box, const Vec2& at) {
    Label* label =
        Label::createWithTTF(text, kFont, size, box, TextHAlignment::CENTER, TextVAlignment::CENTER);
    if (!label) return;
    label->setTextColor(Color4B(255, 255, 255, 255));
    label->setAnchorPoint(Vec2(0.5f, 0.5f));
    label->setPosition(at);
    parent->addChild(label);
}

struct PresenterState {
    RefPtr<Node> ad;  // the placeholder on screen, if any
};

}  // namespace

void HostScenePresenter::install(HostOverlay& overlay) {
    auto state = std::make_shared<PresenterState>();
    overlay.showAd = [state](const std::string& kind) {
        Scene* scene = Director::getInstance()->getRunningScene();
        TF_LOGI("host: showing a %s advertisement", kind.c_str());
        if (!scene) return;
        if (state->ad && state->ad->getParent()) state->ad->removeFromParent();
        Size win = Director::getInstance()->getWinSize();
        LayerColor* ad = LayerColor::create(Color4B(16, 16, 16, 235), win.width, win.height);
        // Like a real full-screen ad, it takes every touch while it is up.
        auto* blocker = EventListenerTouchOneByOne::create();
        blocker->setSwallowTouches(true);
        blocker->onTouchBegan = [](Touch*, Event*) { return true; };
        Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(blocker, ad);
        addCentredText(ad, "advertisement", 48.0f, Size::ZERO, Vec2(win.width / 2.0f, win.height / 2.0f));
        scene->addChild(ad, kZOrder, kAdName);
        state->ad = RefPtr<Node>(ad);
    };
    overlay.hideAd = [state] {
        if (state->ad && state->ad->getParent()) state->ad->removeFromParent();
        state->ad = RefPtr<Node>();
    };
    overlay.showToast = [](const std::string& text, double seconds) {
        TF_LOGI("host toast: %s", text.c_str());
        Scene* scene = Director::getInstance()->getRunningScene();
        if (!scene) return;
        Size win = Director::getInstance()->getWinSize();
        if (Node* old = scene->getChildByName(kToastName)) old->removeFromParent();
        const Size strip(win.width * 0.8f, 80.0f);
        LayerColor* toast = LayerColor::create(Color4B(0, 0, 0, 180), strip.width, strip.height);
        toast->setPosition(win.width * 0.1f, win.height * 0.15f);
        addCentredText(toast, text, 30.0f, Size(strip.width - 40.0f, strip.height),
                       Vec2(strip.width / 2.0f, strip.height / 2.0f));
        toast->runAction(
            Sequence::create(DelayTime::create(static_cast<float>(seconds)), RemoveSelf::create(), nullptr));
        scene->addChild(toast, kZOrder + 1, kToastName);
    };
}

}  // namespace tf
