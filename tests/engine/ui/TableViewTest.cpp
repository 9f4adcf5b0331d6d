// Table view and scroll view: row layout from per-row sizes, the visible range, reuse, cells leaving the
// tree, taps against drags, the move-check hook and touch switching.
#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <vector>

#include "engine/core/Director.h"
#include "engine/core/EventDispatcher.h"
#include "engine/nodes/Scene.h"
#include "engine/testing/TestHarness.h"
#include "engine/ui/TableView.h"

namespace {

using namespace tf;

// A cell that counts its exits, so a test can see cells leave the tree.
class ProbeCell : public TableViewCell {
  public:
    TF_CREATE_FUNC(ProbeCell)
    static int s_exits;
    static int s_made;
    void onExit() override {
        ++s_exits;
        TableViewCell::onExit();
    }

  protected:
    ProbeCell() { ++s_made; }
};
int ProbeCell::s_exits = 0;
int ProbeCell::s_made = 0;

class Source : public TableViewDataSource, public TableViewDelegate {
  public:
    ssize_t rows = 0;
    Size cell = Size(300, 50);
    std::function<Size(ssize_t)> sizeOf;  // per-row sizes when set
    std::vector<ssize_t> touched;
    int scrolls = 0;
    bool reuse = true;

    Size cellSizeForTable(TableView*) override { return cell; }
    Size tableCellSizeForIndex(TableView* t, ssize_t idx) override {
        return sizeOf ? sizeOf(idx) : cellSizeForTable(t);
    }
    TableViewCell* tableCellAtIndex(TableView* t, ssize_t idx) override {
        TableViewCell* c = reuse ? t->dequeueCell() : nullptr;
        if (c == nullptr) c = ProbeCell::create();
        c->setContentSize(tableCellSizeForIndex(t, idx));
        return c;
    }
    ssize_t numberOfCellsInTableView(TableView*) override { return rows; }
    void tableCellTouched(TableView*, TableViewCell* c) override { touched.push_back(c->getIdx()); }
    void scrollViewDidScroll(ScrollView*) override { ++scrolls; }
};

std::vector<ssize_t> visibleRows(const TableView* t) {
    std::vector<ssize_t> out;
    for (TableViewCell* c : t->getVisibleCells()) out.push_back(c->getIdx());
    return out;
}

std::vector<ssize_t> range(ssize_t first, ssize_t last) {
    std::vector<ssize_t> out;
    for (ssize_t i = first; i <= last; ++i) out.push_back(i);
    return out;
}

class TableViewTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ProbeCell::s_exits = 0;
        ProbeCell::s_made = 0;
        scene = Scene::create();
        h.runScene(scene);
    }
    // A 300 x 400 view at (100, 200) on the scene, top-down, not yet loaded.
    TableView* makeTable(ssize_t rows) {
        source.rows = rows;
        TableView* t = TableView::create(&source, Size(300, 400));
        t->setDelegate(&source);
        t->setVerticalFillOrder(TableView::VerticalFillOrder::TOP_DOWN);
        t->setPosition(100, 200);
        scene->addChild(t);
        return t;
    }
    void drag(const Vec2& from, const Vec2& to, int steps = 4) {
        h.touchBegan(from);
        for (int i = 1; i <= steps; ++i) h.touchMoved(from + (to - from) * (static_cast<float>(i) / steps));
        h.touchEnded(to);
    }

    TestHarness h{Size(720, 1280)};
    Scene* scene = nullptr;
    Source source;
};

TEST_F(TableViewTest, ScrollingThroughManyRowsReusesABoundedSetOfCells) {
    TableView* t = makeTable(300);
    t->setBounceable(false);
    t->reloadData();
    EXPECT_EQ(visibleRows(t), range(0, 7));
    const float top = t->getContentOffset().y;
    std::set<TableViewCell*> distinct;
    // Down through the whole list a few points at a time, then back up.
    for (float y = top; y <= 0.0f; y += 7.0f) {
        t->setContentOffset(Vec2(0, y));
        ASSERT_LE(t->getVisibleCells().size(), 9u);
        for (TableViewCell* c : t->getVisibleCells()) distinct.insert(c);
    }
    t->setContentOffset(Vec2(0, 0));
    EXPECT_EQ(visibleRows(t), range(292, 299));
    for (float y = 0.0f; y >= top; y -= 13.0f) t->setContentOffset(Vec2(0, y));
    EXPECT_LE(ProbeCell::s_made, 10);
    EXPECT_LE(distinct.size(), 10u);
    EXPECT_LE(t->getQueuedCellCount() + t->getVisibleCells().size(), 10u);
}

struct LayoutCase {
    const char* name;
    ScrollView::Direction direction;
    TableView::VerticalFillOrder order;
    std::vector<float> sizes;  // along the axis
    Size content;
    std::vector<Vec2> offsets;  // of each row in the container
};

class TableLayout : public TableViewTest, public ::testing::WithParamInterface<LayoutCase> {};

TEST_P(TableLayout, PerRowSizesGiveContentSizeAndRowOffsets) {
    const LayoutCase& c = GetParam();
    source.rows = static_cast<ssize_t>(c.sizes.size());
    bool horizontal = c.direction == ScrollView::Direction::HORIZONTAL;
    source.sizeOf = [&c, horizontal](ssize_t i) {
        float s = c.sizes[static_cast<size_t>(i)];
        return horizontal ? Size(s, 10) : Size(10, s);
    };
    TableView* t = TableView::create(&source, Size(300, 400));
    t->setDirection(c.direction);
    t->setVerticalFillOrder(c.order);
    scene->addChild(t);
    t->reloadData();
    EXPECT_TRUE(t->getContentSize().equals(c.content))
        << t->getContentSize().width << "x" << t->getContentSize().height;
    for (size_t i = 0; i < c.offsets.size(); ++i) {
        Vec2 o = t->offsetFromIndex(static_cast<ssize_t>(i));
        EXPECT_TRUE(o.equals(c.offsets[i])) << "row " << i << " at " << o.x << "," << o.y;
        // The row found at a point just inside its start is that row.
        Vec2 inside = horizontal                                          ? Vec2(o.x + 1, 5)
                      : c.order == TableView::VerticalFillOrder::TOP_DOWN ? Vec2(5, o.y + c.sizes[i] - 1)
                                                                          : Vec2(5, o.y + 1);
        EXPECT_EQ(t->indexFromOffset(inside), static_cast<ssize_t>(i));
        if (TableViewCell* cell = t->cellAtIndex(static_cast<ssize_t>(i))) {
            EXPECT_TRUE(cell->getPosition().equals(o));
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Layouts, TableLayout,
                         ::testing::Values(LayoutCase{"TopDown",
                                                      ScrollView::Direction::VERTICAL,
                                                      TableView::VerticalFillOrder::TOP_DOWN,
                                                      {100, 50, 200, 150},
                                                      Size(300, 500),
                                                      {Vec2(0, 400), Vec2(0, 350), Vec2(0, 150), Vec2(0, 0)}},
                                           LayoutCase{"BottomUp",
                                                      ScrollView::Direction::VERTICAL,
                                                      TableView::VerticalFillOrder::BOTTOM_UP,
                                                      {100, 50, 200},
                                                      Size(300, 350),
                                                      {Vec2(0, 0), Vec2(0, 100), Vec2(0, 150)}},
                                           LayoutCase{"Horizontal",
                                                      ScrollView::Direction::HORIZONTAL,
                                                      TableView::VerticalFillOrder::TOP_DOWN,
                                                      {120, 80, 300},
                                                      Size(500, 400),
                                                      {Vec2(0, 0), Vec2(120, 0), Vec2(200, 0)}}),
                         [](const ::testing::TestParamInfo<LayoutCase>& info) {
                             return std::string(info.param.name);
                         });

TEST_F(TableViewTest, VisibleRangeFollowsAJumpAndFirstLoadShowsTheTop) {
    source.sizeOf = [](ssize_t i) { return Size(300, i % 2 == 0 ? 40.0f : 60.0f); };  // pairs of 100
    TableView* t = makeTable(100);
    t->setBounceable(false);
    t->reloadData();
    EXPECT_EQ(visibleRows(t), range(0, 7));  // 4 pairs fill 400 exactly
    // Rows 40.. start 2000 below the top (content 5000): an offset of -(5000 - 2000 - 400) shows 40..47.
    t->setContentOffset(Vec2(0, -2600));
    EXPECT_EQ(visibleRows(t), range(40, 47));
    t->setContentOffset(Vec2(0, -2630));  // 30 lower: row 39 shows at the top, row 47 still at the bottom
    EXPECT_EQ(visibleRows(t), range(39, 47));
    // A list shorter than the view rests against its top.
    source.rows = 3;
    t->reloadData();
    EXPECT_EQ(visibleRows(t), range(0, 2));
    EXPECT_FLOAT_EQ(t->getContentOffset().y, 400.0f - 140.0f);
}

TEST_F(TableViewTest, CellsThatScrollOutLeaveTheTreeAndTheirExitRuns) {
    source.reuse = false;  // so a cell that leaves stays out
    TableView* t = makeTable(50);
    t->setBounceable(false);
    t->reloadData();
    TableViewCell* first = t->cellAtIndex(0);
    ASSERT_NE(first, nullptr);
    RefPtr<TableViewCell> watch(first);
    EXPECT_TRUE(first->isRunning());
    const int exitsBefore = ProbeCell::s_exits;
    t->setContentOffset(t->getContentOffset() + Vec2(0, 60));  // row 0 (50 tall) scrolls out at the top
    EXPECT_EQ(t->cellAtIndex(0), nullptr);
    EXPECT_EQ(first->getParent(), nullptr);
    EXPECT_FALSE(first->isRunning());
    EXPECT_EQ(ProbeCell::s_exits, exitsBefore + 1);
    EXPECT_EQ(first->getIdx(), -1);
    EXPECT_EQ(t->getQueuedCellCount(), 1u);
    // Reload sends every shown cell out as well.
    size_t shown = t->getVisibleCells().size();
    t->reloadData();
    EXPECT_EQ(ProbeCell::s_exits, exitsBefore + 1 + static_cast<int>(shown));
}

TEST_F(TableViewTest, UpdateAndRemoveActOnlyOnRowsThatExist) {
    TableView* t = makeTable(5);
    t->reloadData();
    ASSERT_EQ(visibleRows(t), range(0, 4));
    TableViewCell* second = t->cellAtIndex(1);
    t->updateCellAtIndex(1);  // refilled: the same cell comes back from the queue
    EXPECT_EQ(t->cellAtIndex(1), second);
    t->updateCellAtIndex(5);
    t->updateCellAtIndex(-1);
    t->removeCellAtIndex(7);
    EXPECT_EQ(visibleRows(t), range(0, 4));

    source.rows = 4;
    t->removeCellAtIndex(1);
    EXPECT_EQ(visibleRows(t), range(0, 3));
    EXPECT_FLOAT_EQ(t->getContentSize().height, 200.0f);
    for (TableViewCell* c : t->getVisibleCells())
        EXPECT_TRUE(c->getPosition().equals(t->offsetFromIndex(c->getIdx())));
}

TEST_F(TableViewTest, TapTouchesTheCellButADragScrollsInstead) {
    TableView* t = makeTable(40);
    t->reloadData();
    // Row 2 spans 100-150 below the view's top (view top at y = 600).
    h.tap(Vec2(250, 600 - 125));
    EXPECT_EQ(source.touched, std::vector<ssize_t>{2});
    EXPECT_FALSE(t->isTouchMoved());

    Vec2 before = t->getContentOffset();
    source.scrolls = 0;
    drag(Vec2(250, 300), Vec2(250, 420));
    EXPECT_GE(source.scrolls, 4);  // the delegate hears every move
    EXPECT_EQ(source.touched.size(), 1u);
    EXPECT_TRUE(t->isTouchMoved());
    EXPECT_GT(t->getContentOffset().y, before.y + 100.0f);
    // A move below the threshold is still a tap.
    h.touchBegan(Vec2(250, 600 - 125));
    h.touchMoved(Vec2(250, 600 - 122));
    EXPECT_FALSE(t->isDragging());
    h.touchEnded(Vec2(250, 600 - 122));
    EXPECT_EQ(source.touched.size(), 2u);
    // Touches outside the view are not the table's.
    h.tap(Vec2(50, 300));
    EXPECT_EQ(source.touched.size(), 2u);
}

TEST_F(TableViewTest, NonSwallowingListenersInCellsShareTheTouchWithTheDrag) {
    TableView* t = makeTable(40);
    t->reloadData();
    TableViewCell* cell = t->cellAtIndex(1);
    ASSERT_NE(cell, nullptr);
    std::vector<std::string> seen;
    auto* button = EventListenerTouchOneByOne::create();
    button->setSwallowTouches(false);
    button->onTouchBegan = [&seen](Touch*, Event*) {
        seen.push_back("began");
        return true;
    };
    button->onTouchMoved = [&seen](Touch*, Event*) { seen.push_back("moved"); };
    button->onTouchEnded = [&seen](Touch*, Event*) { seen.push_back("ended"); };
    Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(button, cell);

    Vec2 before = t->getContentOffset();
    drag(Vec2(250, 600 - 75), Vec2(250, 600 - 75 + 60), 3);
    EXPECT_EQ(seen, (std::vector<std::string>{"began", "moved", "moved", "moved", "ended"}));
    EXPECT_TRUE(t->isTouchMoved());
    EXPECT_GT(t->getContentOffset().y, before.y + 40.0f);
    EXPECT_TRUE(source.touched.empty());
}

TEST_F(TableViewTest, MoveCheckHookCanStopADrag) {
    TableView* t = makeTable(40);
    t->setBounceable(false);
    t->reloadData();
    std::vector<float> asked;
    bool allow = false;
    t->setMoveCheckCallback([&](Ref* sender, float delta) {
        EXPECT_EQ(sender, t);
        asked.push_back(delta);
        return allow;
    });
    Vec2 start = t->getContentOffset();
    drag(Vec2(250, 300), Vec2(250, 380));
    EXPECT_TRUE(t->getContentOffset().equals(start));
    ASSERT_FALSE(asked.empty());
    for (float d : asked) EXPECT_GT(d, 0.0f);  // upward moves along the vertical axis
    h.step(30);
    EXPECT_TRUE(t->getContentOffset().equals(start));

    allow = true;
    drag(Vec2(250, 300), Vec2(250, 380));
    EXPECT_GT(t->getContentOffset().y, start.y + 60.0f);
}

TEST_F(TableViewTest, BounceReturnsInsideAndTouchCanBeSwitchedOffAndOn) {
    TableView* t = makeTable(40);
    t->reloadData();
    const Vec2 top = t->getContentOffset();
    // Dragging down at the top pulls the content past its end; it glides back once released.
    drag(Vec2(250, 500), Vec2(250, 380));
    EXPECT_LT(t->getContentOffset().y, top.y);
    h.step(60);
    EXPECT_NEAR(t->getContentOffset().y, top.y, 0.01f);

    t->setTouchEnabled(false);
    drag(Vec2(250, 300), Vec2(250, 400));
    EXPECT_NEAR(t->getContentOffset().y, top.y, 0.01f);
    t->setTouchEnabled(true);
    drag(Vec2(250, 300), Vec2(250, 400));
    EXPECT_GT(t->getContentOffset().y, top.y + 50.0f);
}

TEST(ScrollView, OffsetsClampWithoutBounceAndAnimateToTheTarget) {
    TestHarness h(Size(720, 1280));
    Scene* scene = Scene::create();
    h.runScene(scene);
    ScrollView* v = ScrollView::create(Size(200, 100));
    v->setDirection(ScrollView::Direction::HORIZONTAL);
    v->setContentSize(Size(600, 100));
    v->setBounceable(false);
    scene->addChild(v);
    v->setContentOffset(Vec2(50, 0));
    EXPECT_TRUE(v->getContentOffset().equals(Vec2(0, 0)));
    v->setContentOffset(Vec2(-1000, 0));
    EXPECT_TRUE(v->getContentOffset().equals(Vec2(-400, 0)));
    v->setContentOffsetInDuration(Vec2(-100, 0), 0.25f);
    h.step(1);
    EXPECT_LT(v->getContentOffset().x, -100.0f);
    EXPECT_GT(v->getContentOffset().x, -400.0f);
    h.stepSeconds(0.25f);
    EXPECT_TRUE(v->getContentOffset().equals(Vec2(-100, 0)));
    // Children go into the container and move with it.
    Node* child = Node::create();
    v->addChild(child);
    EXPECT_EQ(child->getParent(), v->getContainer());
    // Drawing clips to the view's rectangle in the world.
    struct ScissorProbe : NullRenderer {
        std::vector<Rect> rects;
        void pushScissor(const Rect& r) override {
            rects.push_back(r);
            NullRenderer::pushScissor(r);
        }
    } probe;
    v->setPosition(30, 40);
    probe.beginFrame(Size(720, 1280), Color4F::BLACK);
    scene->visit(&probe, AffineTransform::IDENTITY, true);
    probe.endFrame();
    ASSERT_EQ(probe.rects.size(), 1u);
    EXPECT_TRUE(probe.rects[0].equals(Rect(30, 40, 200, 100)));
    EXPECT_EQ(probe.getScissorDepth(), 0);
}

}  // namespace
