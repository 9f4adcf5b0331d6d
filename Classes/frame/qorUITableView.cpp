// The list widget: rows from cellCount, cells from the screen's process callback, taps to its touch callback.
#include "frame/qorUITableView.h"

#include <new>
#include <vector>

qorUITableView* qorUITableView::create(const tf::Size& viewSize, const tf::Size& cellSize, bool vertical) {
    auto* view = new (std::nothrow) qorUITableView();
    if (view && view->tf::Node::init() && view->init(viewSize, cellSize, vertical)) {
        view->autorelease();
        return view;
    }
    delete view;
    return nullptr;
}

qorUITableView::~qorUITableView() {
    if (m_table) {
        // The table may outlive this widget when someone else holds it; it must not call back here.
        m_table->setDataSource(nullptr);
        m_table->setDelegate(nullptr);
    }
    tf::safeRelease(m_cellTouchCallback);
    tf::safeRelease(m_cellProcessCallback);
    tf::safeRelease(m_cellSizeCallback);
    tf::safeRelease(m_cellShowCallback);
    tf::safeRelease(m_touchedCell);
}

bool qorUITableView::init(const tf::Size& viewSize, const tf::Size& cellSize, bool vertical) {
    m_table = tf::TableView::create(this, viewSize);
    if (!m_table) return false;
    m_table->setDelegate(this);
    setDirection(!vertical);
    m_table->setVerticalFillOrder(tf::TableView::VerticalFillOrder::TOP_DOWN);
    m_table->setContentOffset(tf::Vec2::ZERO, false);
    setContentSize(viewSize);
    setAnchorPoint(tf::Vec2(0.5f, 0.5f));
    addChild(m_table);
    m_viewSize = viewSize;
    m_cellSize = cellSize;
    return true;
}

void qorUITableView::runOn(tf::CallFuncN* callback, tf::Node* target) {
    // The callback may replace itself (and so release this action) or remove the list while it runs.
    tf::RefPtr<tf::CallFuncN> keep(callback);
    callback->startWithTarget(target);
    callback->update(1.0f);
    callback->stop();
}

void qorUITableView::setCellTouchCallback(tf::CallFuncN* callback) {
    tf::safeAssign(m_cellTouchCallback, callback);
}

void qorUITableView::setCellProcessCallback(tf::CallFuncN* callback) {
    tf::safeAssign(m_cellProcessCallback, callback);
}

void qorUITableView::setCellSizeCallback(tf::CallFuncN* callback) {
    tf::safeAssign(m_cellSizeCallback, callback);
}

void qorUITableView::setCellShowCallback(tf::CallFuncN* callback) {
    tf::safeAssign(m_cellShowCallback, callback);
}

tf::TableViewCell* qorUITableView::tableCellAtIndex(tf::TableView* table, ssize_t idx) {
    m_currentCell = table->dequeueCell();
    m_currentIndex = idx;
    if (m_cellProcessCallback) {
        runOn(m_cellProcessCallback, m_currentCell);
    } else if (!m_currentCell) {
        // Without a process callback the row still gets a cell, an empty one.
        addCell();
    }
    if (m_nonFixCellSize && m_currentCell) m_currentCell->setContentSize(m_nonFixCellSize(table, idx));
    return m_currentCell;
}

tf::Size qorUITableView::tableCellSizeForIndex(tf::TableView* table, ssize_t idx) {
    if (m_cellSizeCallback) {
        m_cellSizeCallback->setTag(static_cast<int>(idx));
        runOn(m_cellSizeCallback, nullptr);
    }
    return rowSize(idx);
}

tf::Size qorUITableView::rowSize(ssize_t row) {
    return m_nonFixCellSize ? m_nonFixCellSize(m_table, row) : m_cellSize;
}

ssize_t qorUITableView::numberOfCellsInTableView(tf::TableView* table) {
    return static_cast<ssize_t>(cellCount);
}

void qorUITableView::tableCellTouched(tf::TableView* table, tf::TableViewCell* cell) {
    tf::safeAssign(m_touchedCell, cell);
    if (!m_cellTouchCallback) return;
    tf::RefPtr<qorUITableView> self(this);
    m_touchedIndex = cell->getIdx();
    runOn(m_cellTouchCallback, cell);
}

void qorUITableView::setDirection(bool horizontal) {
    m_table->setDirection(horizontal ? tf::ScrollView::Direction::HORIZONTAL
                                     : tf::ScrollView::Direction::VERTICAL);
}

void qorUITableView::reloadData() { m_table->reloadData(); }

void qorUITableView::updateCellAtIndex(ssize_t row) {
    if (row < 0 || row >= static_cast<ssize_t>(cellCount)) return;
    m_table->updateCellAtIndex(row);
}

void qorUITableView::removeCellAtIndex(ssize_t row) {
    if (row < 0 || row >= static_cast<ssize_t>(cellCount)) return;
    --cellCount;
    m_table->removeCellAtIndex(row);
    m_table->reloadData();
}

void qorUITableView::runOnShownCells(tf::CallFuncN* callback) {
    tf::RefPtr<qorUITableView> self(this);
    // A copy: the callback may change which cells are shown.
    std::vector<tf::TableViewCell*> shown = m_table->getVisibleCells();
    std::vector<tf::RefPtr<tf::TableViewCell>> keep(shown.begin(), shown.end());
    for (tf::TableViewCell* cell : shown) {
        m_currentCell = cell;
        m_currentIndex = cell->getIdx();
        if (callback) runOn(callback, cell);
    }
}

void qorUITableView::refreshTable() { runOnShownCells(m_cellProcessCallback); }

void qorUITableView::onShowTable() { runOnShownCells(m_cellShowCallback); }

tf::TableViewCell* qorUITableView::addCell() {
    tf::TableViewCell* cell = tf::TableViewCell::create();
    if (!cell) return nullptr;
    cell->setIdx(m_currentIndex);
    cell->setContentSize(rowSize(m_currentIndex));
    m_currentCell = cell;
    return cell;
}

void qorUITableView::setBounceable(bool bounceable) { m_table->setBounceable(bounceable); }

void qorUITableView::setMoveCheckCallback(const tf::ScrollView::MoveCheckCallback& check) {
    m_table->setMoveCheckCallback(check);
}

void qorUITableView::setTabelViewNonFixCellSizeCallback(const NonFixCellSizeCallback& callback) {
    m_nonFixCellSize = callback;
}
