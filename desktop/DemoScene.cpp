// DemoScene: a background, four columns of falling tiles, a pulsing bar, the drawing nodes and the effects.
#include "desktop/DemoScene.h"

#include "engine/actions/ActionEase.h"
#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/core/Director.h"
#include "engine/core/EventDispatcher.h"
#include "engine/core/EventListener.h"
#include "engine/jni/JniHelper.h"
#include "desktop/EffectsShowcase.h"
#include "desktop/NodeShowcase.h"
#include "engine/nodes/LayerColor.h"

namespace tf {

namespace {

const char* const kNotePlayer = "cn/quillbay/toolkit/NotePlayerLibrary";
const char* const kTune[] = {"e2", "e2", "g2", "a2", "c3", "c3", "a2", "g2", "g2", "a2", "g2"};

}  // namespace

bool DemoScene::init() {
    if (!Scene::init()) return false;
    Size win = getContentSize();
    addChild(LayerColor::create(Color4B(24, 28, 48, 255)), -1, "background");

    float columnWidth = win.width / 4.0f;
    float tileHeight = win.height / 4.0f;
    for (int column = 0; column < 4; ++column) {
        LayerColor* tile = LayerColor::create(Color4B(10, 10, 14, 255), columnWidth - 4.0f, tileHeight);
        tile->setPosition(column * columnWidth + 2.0f, win.height + column * tileHeight * 0.5f);
        tile->setTag(column);
        addChild(tile, 1);
        float start = tile->getPositionY();
        // Falls past the bottom, then starts again above the top.
        tile->runAction(RepeatForever::create(
            Sequence::create(MoveBy::create(2.0f, Vec2(0, -(start + tileHeight))),
                             CallFuncN::create([start](Node* n) { n->setPositionY(start); }), nullptr)));
    }

    LayerColor* bar = LayerColor::create(Color4B(222, 131, 248, 255), win.width * 0.6f, 24.0f);
    bar->setIgnoreAnchorPointForPosition(false);
    bar->setAnchorPoint(Vec2(0.5f, 0.5f));
    bar->setPosition(win.width / 2.0f, 40.0f);
    addChild(bar, 2, "bar");
    bar->runAction(RepeatForever::create(
        Sequence::create(EaseSineOut::create(ScaleTo::create(0.25f, 1.1f)), ScaleTo::create(0.25f, 1.0f),
                         FadeTo::create(0.5f, 160), FadeTo::create(0.5f, 255), nullptr)));

    // The drawing nodes at seven tenths in the top-left corner; the effects take the right edge and the
    // bottom strip.
    NodeShowcase* showcase = NodeShowcase::create();
    showcase->setAnchorPoint(Vec2(0, 1));
    showcase->setScale(0.7f);
    addChild(showcase, 3, "showcase");
    addChild(EffectsShowcase::create(), 4, "effects");

    // The Java side's note player decodes its samples in the background, as at the game's start.
    JniHelper::callStaticVoidMethod(kNotePlayer, "startPreload2", "()V");
    auto* taps = EventListenerTouchOneByOne::create();
    taps->onTouchBegan = [this](Touch*, Event*) {
        playNextNote();
        return true;
    };
    Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(taps, this);
    schedule(&DemoScene::onBeat, 0.5f);
    return true;
}

void DemoScene::onBeat(float dt) { ++m_beats; }

void DemoScene::playNextNote() {
    const char* note = kTune[m_nextNote];
    m_nextNote = (m_nextNote + 1) % static_cast<int>(sizeof(kTune) / sizeof(kTune[0]));
    JniHelper::callStaticVoidMethod(kNotePlayer, "playSound", "(Ljava/lang/String;)V",
                                    {std::string("music/") + note + ".mp3"});
    JniHelper::callStaticVoidMethod("cn/quillbay/toolkit/FirebaseAnalyticsLibrary", "trackEvent2",
                                    "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)V",
                                    {"demo_note", "note", note});
}

}  // namespace tf
