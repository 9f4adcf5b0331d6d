// Widget button: which touch sequences click, the pressed and disabled pictures, callbacks that remove the
// button, and a button in a table cell whose press a drag cancels.
#include <gtest/gtest.h>

#include <vector>

#include "engine/nodes/Scene.h"
#include "engine/nodes/Sprite.h"
#include "engine/render/Image.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/Texture2D.h"
#include "engine/testing/TestHarness.h"
#include "engine/ui/Button.h"
#include "engine/ui/TableView.h"
#include "support/LogCapture.h"

namespace {

using namespace tf;

class ButtonTest : public ::testing::Test {
  protected:
    void SetUp() override {
        texture = Texture2D::createWithImage(Image(100, 40));
        for (const char* name : {"btn/normal.png", "btn/pressed.png", "btn/off.png"})
            SpriteFrameCache::getInstance()->addSpriteFrame(
                SpriteFrame::createWithTexture(texture.get(), Rect(0, 0, 100, 40)), name);
        scene = Scene::create();
        h.runScene(scene);
    }
    // A 100 x 40 button centred on (200, 300).
    Button* makeButton() {
        Button* b = Button::create("btn/normal.png", "btn/pressed.png", "btn/off.png");
        b->setPosition(200, 300);
        b->addClickEventListener([this](Ref* sender) { clicks.push_back(sender); });
        scene->addChild(b);
        return b;
    }
    static bool shows(const Button* b, const std::string& frame) {
        for (Node* c : b->getChildren())
            if (c->isVisible() && TestHarness::showsFrame(c, frame)) return true;
        return false;
    }

    TestHarness h{Size(720, 1280)};
    RefPtr<Texture2D> texture;
    Scene* scene = nullptr;
    std::vector<Ref*> clicks;
};

struct Sequence {
    const char* name;
    std::vector<Vec2> points;  // down, moves..., up
    bool clicks;
};

class ButtonSequences : public ButtonTest, public ::testing::WithParamInterface<Sequence> {};

TEST_P(ButtonSequences, OnlyAPressReleasedInsideClicks) {
    Button* b = makeButton();
    const auto& p = GetParam().points;
    h.touchBegan(p.front());
    for (size_t i = 1; i + 1 < p.size(); ++i) h.touchMoved(p[i]);
    h.touchEnded(p.back());
    EXPECT_EQ(clicks.size(), GetParam().clicks ? 1u : 0u);
    if (GetParam().clicks) {
        EXPECT_EQ(clicks[0], b);
    }
    EXPECT_FALSE(b->isHighlighted());
}

INSTANTIATE_TEST_SUITE_P(
    Touches, ButtonSequences,
    ::testing::Values(
        Sequence{"Tap", {Vec2(200, 300), Vec2(200, 300)}, true},
        Sequence{"WiggleInside", {Vec2(160, 290), Vec2(240, 310), Vec2(245, 315)}, true},
        Sequence{"OutAndBack", {Vec2(200, 300), Vec2(400, 300), Vec2(200, 300), Vec2(200, 300)}, true},
        Sequence{"ReleasedOutside", {Vec2(200, 300), Vec2(400, 300), Vec2(400, 300)}, false},
        Sequence{"StartedOutside", {Vec2(100, 300), Vec2(200, 300), Vec2(200, 300)}, false}),
    [](const ::testing::TestParamInfo<Sequence>& info) { return std::string(info.param.name); });

TEST_F(ButtonTest, PicturesFollowPressAndEnabledState) {
    Button* b = makeButton();
    EXPECT_TRUE(shows(b, "btn/normal.png"));
    h.touchBegan(Vec2(200, 300));
    EXPECT_TRUE(b->isHighlighted());
    EXPECT_TRUE(shows(b, "btn/pressed.png"));
    h.touchCancelled(Vec2(200, 300));
    EXPECT_TRUE(shows(b, "btn/normal.png"));
    EXPECT_TRUE(clicks.empty());

    b->setEnabled(false);
    EXPECT_TRUE(shows(b, "btn/off.png"));
    h.tap(Vec2(200, 300));
    EXPECT_TRUE(clicks.empty());
    b->setEnabled(true);
    h.tap(Vec2(200, 300));
    EXPECT_EQ(clicks.size(), 1u);
}

TEST_F(ButtonTest, MissingPictureGivesNullAndAClickMayRemoveTheButton) {
    testing_support::LogCapture log;
    EXPECT_EQ(Button::create("btn/none.png"), nullptr);
    EXPECT_TRUE(log.contains("btn/none.png"));

    Button* b = makeButton();
    int calls = 0;
    b->addClickEventListener([&calls](Ref* sender) {
        ++calls;
        static_cast<Node*>(sender)->removeFromParent();
    });
    h.tap(Vec2(200, 300));
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(scene->getChildrenCount(), 0u);
    h.tap(Vec2(200, 300));
    EXPECT_EQ(calls, 1);
}

// One button per row of a table.
class ButtonRows : public TableViewDataSource {
  public:
    std::vector<ssize_t>* clicked = nullptr;
    Size cellSizeForTable(TableView*) override { return Size(300, 100); }
    ssize_t numberOfCellsInTableView(TableView*) override { return 30; }
    TableViewCell* tableCellAtIndex(TableView* t, ssize_t idx) override {
        TableViewCell* cell = t->dequeueCell();
        if (cell == nullptr) {
            cell = TableViewCell::create();
            Button* b = Button::create("btn/normal.png");
            b->setSwallowTouches(false);
            b->setPosition(150, 50);
            b->setName("button");
            cell->addChild(b);
        }
        auto* b = cell->getChildByName<Button*>("button");
        b->addClickEventListener([this, idx](Ref*) { clicked->push_back(idx); });
        return cell;
    }
};

TEST_F(ButtonTest, ADragOfTheTableCancelsTheButtonsPress) {
    std::vector<ssize_t> clicked;
    ButtonRows rows;
    rows.clicked = &clicked;
    TableView* t = TableView::create(&rows, Size(300, 400));
    t->setVerticalFillOrder(TableView::VerticalFillOrder::TOP_DOWN);
    t->setPosition(50, 100);
    scene->addChild(t);
    t->reloadData();
    // Row 1's button is centred 150 below the view's top (y 500).
    h.tap(Vec2(200, 350));
    EXPECT_EQ(clicked, std::vector<ssize_t>{1});
    float before = t->getContentOffset().y;
    h.touchBegan(Vec2(200, 350));
    h.touchMoved(Vec2(200, 354));
    h.touchMoved(Vec2(200, 370));
    h.touchEnded(Vec2(200, 370));
    EXPECT_EQ(clicked.size(), 1u);
    EXPECT_GT(t->getContentOffset().y, before + 10.0f);
}

}  // namespace
