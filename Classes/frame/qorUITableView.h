// A scrolling list of cells of a fixed or per-row size on the engine's table view, filled on demand by
// callback actions the screen supplies. The screen sets cellCount, then reloadData.
#pragma once

#include <sys/types.h>

#include <cstdint>
#include <functional>
#include <string>

#include "engine/actions/ActionInstant.h"
#include "engine/ui/TableView.h"

class qorUITableView : public tf::Node, public tf::TableViewDataSource, public tf::TableViewDelegate {
  public:
    // The size of a row when rows differ.
    using NonFixCellSizeCallback = std::function<tf::Size(tf::TableView*, ssize_t)>;

    // A view of viewSize showing rows of cellSize, top-down, scrolling vertically or horizontally.
    static qorUITableView* create(const tf::Size& viewSize, const tf::Size& cellSize, bool vertical);
    ~qorUITableView() override;
    using tf::Node::init;
    bool init(const tf::Size& viewSize, const tf::Size& cellSize, bool vertical);

    // The engine table's questions and notifications.
    tf::TableViewCell* tableCellAtIndex(tf::TableView* table, ssize_t idx) override;
    tf::Size tableCellSizeForIndex(tf::TableView* table, ssize_t idx) override;
    ssize_t numberOfCellsInTableView(tf::TableView* table) override;
    void scrollViewDidScroll(tf::ScrollView* view) override {}
    void scrollViewDidZoom(tf::ScrollView* view) override {}
    void tableCellTouched(tf::TableView* table, tf::TableViewCell* cell) override;
    tf::Size cellSizeForTable(tf::TableView* table) override { return m_cellSize; }

    // Run on the tapped cell.
    virtual tf::CallFuncN* getCellTouchCallback() const { return m_cellTouchCallback; }
    virtual void setCellTouchCallback(tf::CallFuncN* callback);
    // Run on every cell the table asks for (the cell is null when none waits for reuse; see addCell).
    virtual tf::CallFuncN* getCellProcessCallback() const { return m_cellProcessCallback; }
    virtual void setCellProcessCallback(tf::CallFuncN* callback);
    // Run with its tag set to the row whenever a row's size is asked for.
    virtual tf::CallFuncN* getCellSizeCallback() const { return m_cellSizeCallback; }
    virtual void setCellSizeCallback(tf::CallFuncN* callback);
    // Run on every shown cell by onShowTable.
    virtual tf::CallFuncN* getCellShowCallback() const { return m_cellShowCallback; }
    virtual void setCellShowCallback(tf::CallFuncN* callback);
    // Kept for the screen.
    virtual tf::Vec2 getOriginContentOffset() const { return m_originContentOffset; }
    virtual void setOriginContentOffset(tf::Vec2 offset) { m_originContentOffset = offset; }

    // True scrolls horizontally, false vertically.
    void setDirection(bool horizontal);
    void reloadData();
    // Refills one shown row; rows from cellCount on are ignored.
    void updateCellAtIndex(ssize_t row);
    // Drops one row below cellCount and reloads; other rows are ignored.
    void removeCellAtIndex(ssize_t row);
    // Runs the process callback on every shown cell, in row order, without reloading.
    void refreshTable();
    // Runs the show callback on every shown cell, in row order.
    void onShowTable();
    // For the process callback when it is handed no cell: a new cell of the current row, sized, made the
    // current cell.
    tf::TableViewCell* addCell();
    tf::TableViewCell* getCurrentCell() const { return m_currentCell; }
    ssize_t getCurrentIndex() const { return m_currentIndex; }
    tf::TableView* getTableView() const { return m_table; }
    tf::TableViewCell* getTouchedCell() const { return m_touchedCell; }
    ssize_t getTouchedIndex() const { return m_touchedIndex; }
    void setBounceable(bool bounceable);
    void setMoveCheckCallback(const tf::ScrollView::MoveCheckCallback& check);
    void setTabelViewNonFixCellSizeCallback(const NonFixCellSizeCallback& callback);
    // Lists here have no frame.
    void setEnableFrame(bool enable, const std::string& picture) {}

    // Rows to show; the screen sets it before reloadData.
    std::uint32_t cellCount = 0;

  protected:
    qorUITableView() = default;
    // Runs callback on target now, as the actions of a screen expect.
    static void runOn(tf::CallFuncN* callback, tf::Node* target);
    tf::Size rowSize(ssize_t row);
    // Each shown cell in turn as the current cell, callback run on it.
    void runOnShownCells(tf::CallFuncN* callback);

    tf::CallFuncN* m_cellTouchCallback = nullptr;
    tf::CallFuncN* m_cellProcessCallback = nullptr;
    tf::CallFuncN* m_cellSizeCallback = nullptr;
    tf::CallFuncN* m_cellShowCallback = nullptr;
    ssize_t m_currentIndex = 0;
    tf::Size m_cellSize;
    tf::Size m_viewSize;
    tf::TableViewCell* m_touchedCell = nullptr;
    ssize_t m_touchedIndex = -1;
    tf::Vec2 m_originContentOffset;
    tf::TableView* m_table = nullptr;
    tf::TableViewCell* m_currentCell = nullptr;
    NonFixCellSizeCallback m_nonFixCellSize;
};
