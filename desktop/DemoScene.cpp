// DemoScene: a background, four columns of falling tiles and a pulsing bar.
#include "desktop/DemoScene.h"

#include "engine/actions/ActionEase.h"
#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/core/Director.h"
#include "desktop/NodeShowcase.h"
#include "engine/nodes/LayerColor.h"

namespace tf {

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

    addChild(NodeShowcase::create(), 3, "showcase");
    schedule(&DemoScene::onBeat, 0.5f);
    return true;
}

void DemoScene::onBeat(float dt) { ++m_beats; }

}  // namespace tf
