// The list widget: cells filled on demand through the screen's callback actions and reused while scrolling,
// taps, per-row sizes, row removal and refreshing, and callbacks that close the list or replace themselves.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "engine/actions/ActionInstant.h"
#include "engine/nodes/Scene.h"
#include "engine/testing/TestHarness.h"
#include "frame/qorUITableView.h"
#include "game/frame/FrameFixture.h"

namespace {

using tf::Size;
using tf::TableViewCell;
using tf::Vec2;

// A screen's side of the list: fills every cell it is handed (or a new one) with its row as the name and
// records what each callback saw.
class ListScreen : public tftest::SceneTest {
  protected:
    struct Fill {
        ssize_t row;
        TableViewCell* handed;  // the reused cell, or null
    };

    // A 300 x 400 list of 300 x 50 rows in the middle of the scene.
    qorUITableView* makeList(std::uint32_t rows, bool vertical = true) {
        qorUITableView* list = qorUITableView::create(Size(300, 400), Size(300, 50), vertical);
        list->setPosition(360, 640);
        list->cellCount = rows;
        list->setCellProcessCallback(tf::CallFuncN::create([this, list](tf::Node* node) {
            auto* cell = static_cast<TableViewCell*>(node);
            fills.push_back({list->getCurrentIndex(), cell});
            if (!cell) cell = list->addCell();
            cell->setName(std::to_string(list->getCurrentIndex()));
            made.insert(cell);
        }));
        m_scene->addChild(list);
        return list;
    }
    static std::vector<ssize_t> shownRows(const qorUITableView* list) {
        std::vector<ssize_t> rows;
        for (TableViewCell* cell : list->getTableView()->getVisibleCells()) rows.push_back(cell->getIdx());
        return rows;
    }
    static std::vector<ssize_t> rowsFrom(ssize_t first, ssize_t last) {
        std::vector<ssize_t> rows;
        for (ssize_t i = first; i <= last; ++i) rows.push_back(i);
        return rows;
    }
    // Each shown cell carries the name of the row it shows.
    static void expectNamesMatchRows(const qorUITableView* list) {
        for (TableViewCell* cell : list->getTableView()->getVisibleCells())
            EXPECT_EQ(cell->getName(), std::to_string(cell->getIdx()));
    }
    void scrollBy(qorUITableView* list, float points) {
        tf::TableView* table = list->getTableView();
        table->setContentOffset(table->getContentOffset() + Vec2(0, points));
    }

    std::vector<Fill> fills;
    std::set<TableViewCell*> made;
};

TEST_F(ListScreen, CellsAreFilledOnDemandAndReusedAsTheListScrolls) {
    qorUITableView* list = makeList(30);
    std::vector<int> sizeTags;
    tf::CallFuncN* sizeCallback = nullptr;
    sizeCallback = tf::CallFuncN::create([&](tf::Node*) { sizeTags.push_back(sizeCallback->getTag()); });
    list->setCellSizeCallback(sizeCallback);
    EXPECT_EQ(list->getCellSizeCallback(), sizeCallback);
    EXPECT_TRUE(shownRows(list).empty());

    list->reloadData();
    EXPECT_EQ(shownRows(list), rowsFrom(0, 7));  // row 0 at the top
    ASSERT_EQ(fills.size(), 8u);
    for (size_t i = 0; i < fills.size(); ++i) {
        EXPECT_EQ(fills[i].row, static_cast<ssize_t>(i));
        EXPECT_EQ(fills[i].handed, nullptr) << "nothing waits for reuse on the first load";
    }
    expectNamesMatchRows(list);
    for (TableViewCell* cell : list->getTableView()->getVisibleCells())
        EXPECT_EQ(cell->getContentSize(), Size(300, 50));
    const std::vector<ssize_t> allRows = rowsFrom(0, 29);
    EXPECT_EQ(sizeTags, std::vector<int>(allRows.begin(), allRows.end()));

    const std::set<TableViewCell*> firstCells = made;
    fills.clear();
    scrollBy(list, 100.0f);
    EXPECT_EQ(shownRows(list), rowsFrom(2, 9));
    ASSERT_EQ(fills.size(), 2u);
    for (const Fill& fill : fills) {
        EXPECT_NE(fill.handed, nullptr) << "row " << fill.row << " got a new cell instead of a reused one";
        EXPECT_EQ(firstCells.count(fill.handed), 1u);
    }
    expectNamesMatchRows(list);
    EXPECT_EQ(made.size(), 8u);
}

TEST_F(ListScreen, RowCountEdgesAndRemovingRows) {
    struct Case {
        const char* name;
        std::uint32_t rows;
        ssize_t removed;  // -2: none, update the row instead
        std::uint32_t rowsAfter;
        std::vector<ssize_t> shownAfter;
        size_t fillsAfterLoad;
    };
    const Case cases[] = {
        {"a list whose count is never set shows nothing", 0, -2, 0, {}, 0},
        {"removing from an empty list keeps the count at 0", 0, 0, 0, {}, 0},
        {"removing at the count is ignored", 5, 5, 5, rowsFrom(0, 4), 0},
        {"removing a negative row is ignored", 5, -1, 5, rowsFrom(0, 4), 0},
        {"updating the row at the count does nothing", 5, -2, 5, rowsFrom(0, 4), 0},
        {"removing the middle row reloads the rest", 5, 2, 4, rowsFrom(0, 3), 4},
        {"removing the only row empties the list", 1, 0, 0, {}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fills.clear();
        qorUITableView* list = makeList(c.rows);
        list->reloadData();
        fills.clear();
        if (c.removed == -2) {
            list->updateCellAtIndex(static_cast<ssize_t>(c.rows));
        } else {
            list->removeCellAtIndex(c.removed);
        }
        EXPECT_EQ(list->cellCount, c.rowsAfter);
        EXPECT_EQ(list->getTableView()->getNumberOfCells(), static_cast<ssize_t>(c.rowsAfter));
        EXPECT_EQ(shownRows(list), c.shownAfter);
        EXPECT_EQ(fills.size(), c.fillsAfterLoad);
        expectNamesMatchRows(list);
        list->removeFromParent();
    }
}

TEST_F(ListScreen, UpdatingAShownRowRefillsOnlyThatRow) {
    qorUITableView* list = makeList(5);
    list->reloadData();
    fills.clear();
    list->updateCellAtIndex(3);
    ASSERT_EQ(fills.size(), 1u);
    EXPECT_EQ(fills[0].row, 3);
    EXPECT_EQ(shownRows(list), rowsFrom(0, 4));
    expectNamesMatchRows(list);
}

TEST_F(ListScreen, TapsReachTheTouchCallbackWithTheCellAndItsRow) {
    qorUITableView* list = makeList(10);
    list->reloadData();
    tf::TableView* table = list->getTableView();

    // Without a touch callback the cell is remembered, the row is not.
    ASSERT_TRUE(m_harness.tapNode(table->cellAtIndex(1)));
    EXPECT_EQ(list->getTouchedCell(), table->cellAtIndex(1));
    EXPECT_EQ(list->getTouchedIndex(), -1);

    std::vector<std::string> tapped;
    list->setCellTouchCallback(
        tf::CallFuncN::create([&](tf::Node* node) { tapped.push_back(node->getName()); }));
    ASSERT_TRUE(m_harness.tapNode(table->cellAtIndex(3)));
    EXPECT_EQ(tapped, std::vector<std::string>{"3"});
    EXPECT_EQ(list->getTouchedIndex(), 3);
    EXPECT_EQ(list->getTouchedCell(), table->cellAtIndex(3));

    // A drag across rows is a scroll, not a tap.
    const Vec2 from = table->cellAtIndex(5)->convertToWorldSpace(Vec2(150, 25));
    m_harness.touchBegan(from);
    m_harness.touchMoved(from + Vec2(0, 30));
    m_harness.touchMoved(from + Vec2(0, 60));
    m_harness.touchEnded(from + Vec2(0, 60));
    EXPECT_EQ(tapped.size(), 1u);
}

TEST_F(ListScreen, ATapCallbackMayCloseTheListOrReplaceItself) {
    qorUITableView* list = makeList(10);
    list->reloadData();
    int firstRuns = 0, secondRuns = 0;
    list->setCellTouchCallback(tf::CallFuncN::create([&](tf::Node*) {
        ++firstRuns;
        list->setCellTouchCallback(tf::CallFuncN::create([&](tf::Node*) { ++secondRuns; }));
    }));
    m_harness.tapNode(list->getTableView()->cellAtIndex(0));
    m_harness.tapNode(list->getTableView()->cellAtIndex(0));
    EXPECT_EQ(firstRuns, 1);
    EXPECT_EQ(secondRuns, 1);

    int closes = 0;
    list->setCellTouchCallback(tf::CallFuncN::create([&](tf::Node*) {
        ++closes;
        list->removeFromParent();  // the screen closes the list from its own tap
    }));
    m_harness.tapNode(list->getTableView()->cellAtIndex(2));
    m_harness.step(2);
    EXPECT_EQ(closes, 1);
    EXPECT_TRUE(m_scene->getChildren().empty());
}

TEST_F(ListScreen, PerRowSizesApplyToReusedCellsAfterTheyAreFilled) {
    qorUITableView* list = makeList(40);
    auto heightOf = [](ssize_t row) { return 40.0f + 20.0f * static_cast<float>(row % 3); };
    list->setTabelViewNonFixCellSizeCallback(
        [&](tf::TableView*, ssize_t row) { return Size(300, heightOf(row)); });
    // The screen sizes each cell to the fixed size; the per-row size must win.
    tf::RefPtr<tf::CallFuncN> process(list->getCellProcessCallback());
    list->setCellProcessCallback(tf::CallFuncN::create([process, list](tf::Node* node) {
        process->startWithTarget(node);
        process->update(1.0f);
        list->getCurrentCell()->setContentSize(Size(300, 50));
    }));
    list->reloadData();
    scrollBy(list, 500.0f);
    ASSERT_FALSE(fills.empty());
    EXPECT_NE(fills.back().handed, nullptr);
    for (TableViewCell* cell : list->getTableView()->getVisibleCells())
        EXPECT_EQ(cell->getContentSize(), Size(300, heightOf(cell->getIdx()))) << "row " << cell->getIdx();
    expectNamesMatchRows(list);
}

TEST_F(ListScreen, WithoutAProcessCallbackRowsGetEmptyCells) {
    qorUITableView* list = qorUITableView::create(Size(300, 400), Size(300, 100), true);
    list->cellCount = 6;
    m_scene->addChild(list);
    list->reloadData();
    EXPECT_EQ(shownRows(list), rowsFrom(0, 3));
    for (TableViewCell* cell : list->getTableView()->getVisibleCells()) {
        EXPECT_EQ(cell->getContentSize(), Size(300, 100));
        EXPECT_TRUE(cell->getChildren().empty());
    }
}

TEST_F(ListScreen, RefreshAndShowRunOnEveryShownRowInOrderWithoutReloading) {
    qorUITableView* list = makeList(20);
    list->reloadData();
    scrollBy(list, 75.0f);
    const std::vector<TableViewCell*> shown = list->getTableView()->getVisibleCells();
    fills.clear();

    list->refreshTable();
    ASSERT_EQ(fills.size(), shown.size());
    for (size_t i = 0; i < shown.size(); ++i) {
        EXPECT_EQ(fills[i].handed, shown[i]);
        EXPECT_EQ(fills[i].row, shown[i]->getIdx());
    }
    EXPECT_EQ(list->getTableView()->getVisibleCells(), shown);

    std::vector<std::pair<ssize_t, tf::Node*>> showed;
    list->onShowTable();  // no show callback: nothing runs
    list->setCellShowCallback(
        tf::CallFuncN::create([&](tf::Node* node) { showed.emplace_back(list->getCurrentIndex(), node); }));
    list->onShowTable();
    ASSERT_EQ(showed.size(), shown.size());
    for (size_t i = 0; i < shown.size(); ++i) {
        EXPECT_EQ(showed[i].first, shown[i]->getIdx());
        EXPECT_EQ(showed[i].second, shown[i]);
    }
    EXPECT_EQ(list->getCurrentCell(), shown.back());
}

TEST_F(ListScreen, LayoutAndDirection) {
    struct Case {
        bool vertical;
        bool setHorizontal;  // a later setDirection, when applied
        bool apply;
        tf::ScrollView::Direction expected;
    };
    const Case cases[] = {
        {true, false, false, tf::ScrollView::Direction::VERTICAL},
        {false, false, false, tf::ScrollView::Direction::HORIZONTAL},
        {true, true, true, tf::ScrollView::Direction::HORIZONTAL},
        {false, false, true, tf::ScrollView::Direction::VERTICAL},
    };
    for (const Case& c : cases) {
        qorUITableView* list = qorUITableView::create(Size(300, 400), Size(300, 50), c.vertical);
        ASSERT_NE(list, nullptr);
        if (c.apply) list->setDirection(c.setHorizontal);
        EXPECT_EQ(list->getTableView()->getDirection(), c.expected);
        EXPECT_EQ(list->getContentSize(), Size(300, 400));
        EXPECT_EQ(list->getAnchorPoint(), Vec2(0.5f, 0.5f));
        EXPECT_EQ(list->getTableView()->getParent(), list);
        EXPECT_EQ(list->getTableView()->getViewSize(), Size(300, 400));
        EXPECT_EQ(list->getTableView()->getVerticalFillOrder(), tf::TableView::VerticalFillOrder::TOP_DOWN);
    }
}

}  // namespace
