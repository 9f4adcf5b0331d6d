// Table view: row positions from the data source's sizes, the visible range, cell reuse and cell taps.
#include "engine/ui/TableView.h"

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/core/Touch.h"

namespace tf {

TableView* TableView::create(TableViewDataSource* dataSource, const Size& viewSize) {
    auto* table = new (std::nothrow) TableView();
    if (table && table->init() && table->initWithSource(dataSource, viewSize)) {
        table->autorelease();
        return table;
    }
    delete table;
    return nullptr;
}

bool TableView::initWithSource(TableViewDataSource* source, const Size& viewSize) {
    if (!initWithViewSize(viewSize, nullptr)) return false;
    m_dataSource = source;
    m_relay.table = this;
    ScrollView::setDelegate(&m_relay);
    setDirection(Direction::VERTICAL);
    return true;
}

TableView::~TableView() {
    for (TableViewCell* c : m_cellsUsed) c->release();
    for (TableViewCell* c : m_cellsFreed) c->release();
}

void TableView::setDelegate(TableViewDelegate* delegate) { m_tableDelegate = delegate; }

void TableView::setVerticalFillOrder(VerticalFillOrder order) {
    if (m_fillOrder == order) return;
    m_fillOrder = order;
    m_offsetPlaced = false;
    if (m_cellCount > 0) reloadData();
}

void TableView::Relay::scrollViewDidScroll(ScrollView* view) {
    table->refill();
    if (table->m_tableDelegate) table->m_tableDelegate->scrollViewDidScroll(view);
}

void TableView::Relay::scrollViewDidZoom(ScrollView* view) {
    if (table->m_tableDelegate) table->m_tableDelegate->scrollViewDidZoom(view);
}

void TableView::computePositions() {
    m_positions.assign(static_cast<size_t>(m_cellCount) + 1, 0.0f);
    const bool horizontal = m_direction == Direction::HORIZONTAL;
    float at = 0.0f;
    for (ssize_t i = 0; i < m_cellCount; ++i) {
        m_positions[static_cast<size_t>(i)] = at;
        Size s = m_dataSource ? m_dataSource->tableCellSizeForIndex(this, i) : Size::ZERO;
        float extent = horizontal ? s.width : s.height;
        if (!(extent >= 0.0f)) {  // negative or not a number
            TF_LOGW("TableView: row %zd has size %g along the axis; 0 used", i, extent);
            extent = 0.0f;
        }
        at += extent;
    }
    m_positions[static_cast<size_t>(m_cellCount)] = at;
}

void TableView::updateContentSize() {
    float total = m_positions.empty() ? 0.0f : m_positions.back();
    Size size =
        m_direction == Direction::HORIZONTAL ? Size(total, m_viewSize.height) : Size(m_viewSize.width, total);
    ScrollView::setContentSize(size);
    // The offset rests inside the new content.
    if (!m_dragging) m_container->setPosition(clampOffset(getContentOffset()));
    for (TableViewCell* c : m_cellsUsed) c->setPosition(offsetFromIndex(c->getIdx()));
}

Vec2 TableView::offsetFromIndex(ssize_t idx) const {
    if (idx < 0 || idx >= m_cellCount) return Vec2::ZERO;
    float start = m_positions[static_cast<size_t>(idx)];
    if (m_direction == Direction::HORIZONTAL) return Vec2(start, 0.0f);
    if (m_fillOrder == VerticalFillOrder::TOP_DOWN)
        return Vec2(0.0f, m_positions.back() - m_positions[static_cast<size_t>(idx) + 1]);
    return Vec2(0.0f, start);
}

ssize_t TableView::indexAtDistance(float distance) const {
    if (m_cellCount <= 0) return -1;
    auto it = std::upper_bound(m_positions.begin(), m_positions.end() - 1, distance);
    ssize_t idx = static_cast<ssize_t>(it - m_positions.begin()) - 1;
    return std::min(m_cellCount - 1, std::max<ssize_t>(0, idx));
}

ssize_t TableView::indexFromOffset(const Vec2& p) const {
    if (m_cellCount <= 0) return -1;
    float total = m_positions.back();
    float d = m_direction == Direction::HORIZONTAL         ? p.x
              : m_fillOrder == VerticalFillOrder::TOP_DOWN ? total - p.y
                                                           : p.y;
    if (d < 0.0f || d > total) return -1;
    return indexAtDistance(d);
}

TableViewCell* TableView::cellAtIndex(ssize_t idx) const {
    for (TableViewCell* c : m_cellsUsed)
        if (c->getIdx() == idx) return c;
    return nullptr;
}

TableViewCell* TableView::dequeueCell() {
    if (m_cellsFreed.empty()) return nullptr;
    TableViewCell* cell = m_cellsFreed.front();
    m_cellsFreed.erase(m_cellsFreed.begin());
    cell->autorelease();  // the queue's reference goes to the caller's frame
    return cell;
}

void TableView::recycle(TableViewCell* cell) {
    auto it = std::find(m_cellsUsed.begin(), m_cellsUsed.end(), cell);
    if (it == m_cellsUsed.end()) return;
    if (m_tableDelegate) m_tableDelegate->tableCellWillRecycle(this, cell);
    m_cellsUsed.erase(it);
    m_cellsFreed.push_back(cell);  // the used list's reference moves to the queue
    cell->removeFromParentAndCleanup(true);
    cell->reset();
}

void TableView::showCell(ssize_t idx) {
    if (m_dataSource == nullptr) return;
    TableViewCell* cell = m_dataSource->tableCellAtIndex(this, idx);
    if (cell == nullptr) return;
    RefPtr<TableViewCell> keep(cell);
    // A source may hand back a cell that is still shown or still queued; it moves to its new row.
    auto used = std::find(m_cellsUsed.begin(), m_cellsUsed.end(), cell);
    if (used != m_cellsUsed.end()) {
        m_cellsUsed.erase(used);
        cell->release();
    }
    auto freed = std::find(m_cellsFreed.begin(), m_cellsFreed.end(), cell);
    if (freed != m_cellsFreed.end()) {
        m_cellsFreed.erase(freed);
        cell->release();
    }
    cell->setIdx(idx);
    cell->setIgnoreAnchorPointForPosition(false);
    cell->setAnchorPoint(Vec2::ZERO);
    cell->setPosition(offsetFromIndex(idx));
    if (cell->getParent() != m_container) {
        if (cell->getParent()) cell->removeFromParentAndCleanup(false);
        m_container->addChild(cell);
    }
    cell->retain();
    auto at = std::lower_bound(m_cellsUsed.begin(), m_cellsUsed.end(), idx,
                               [](const TableViewCell* c, ssize_t i) { return c->getIdx() < i; });
    m_cellsUsed.insert(at, cell);
}

void TableView::refill() {
    if (m_refilling) return;
    m_refilling = true;
    if (m_cellCount <= 0) {
        while (!m_cellsUsed.empty()) recycle(m_cellsUsed.front());
        m_refilling = false;
        return;
    }
    Vec2 o = getContentOffset();
    float total = m_positions.back();
    float start, end;
    if (m_direction == Direction::HORIZONTAL) {
        start = -o.x;
        end = -o.x + m_viewSize.width;
    } else if (m_fillOrder == VerticalFillOrder::TOP_DOWN) {
        start = total + o.y - m_viewSize.height;
        end = total + o.y;
    } else {
        start = -o.y;
        end = -o.y + m_viewSize.height;
    }
    // A row that only touches the view's far edge is not in view.
    ssize_t first = indexAtDistance(start);
    ssize_t last = indexAtDistance(std::max(start, end - 0.01f));
    if (end <= 0.0f || start >= total) last = first - 1;  // the content is wholly out of view

    std::vector<TableViewCell*> outside;
    for (TableViewCell* c : m_cellsUsed)
        if (c->getIdx() < first || c->getIdx() > last || c->getIdx() >= m_cellCount) outside.push_back(c);
    for (TableViewCell* c : outside) recycle(c);
    for (ssize_t i = first; i <= last; ++i)
        if (cellAtIndex(i) == nullptr) showCell(i);
    m_refilling = false;
}

void TableView::reloadData() {
    while (!m_cellsUsed.empty()) recycle(m_cellsUsed.front());
    ssize_t count = m_dataSource ? m_dataSource->numberOfCellsInTableView(this) : 0;
    if (count < 0) {
        TF_LOGW("TableView: the data source gives %zd rows; 0 used", count);
        count = 0;
    }
    m_cellCount = count;
    computePositions();
    updateContentSize();
    // The first load shows the first rows; later loads keep the place, within the new content.
    Vec2 lo = minContainerOffset(), hi = maxContainerOffset();
    if (!m_offsetPlaced) {
        bool topDown = m_direction != Direction::HORIZONTAL && m_fillOrder == VerticalFillOrder::TOP_DOWN;
        m_container->setPosition(Vec2(0.0f, topDown ? lo.y : hi.y));
        m_offsetPlaced = m_cellCount > 0;
    }
    refill();
}

void TableView::updateCellAtIndex(ssize_t idx) {
    if (idx < 0 || idx >= m_cellCount) return;
    if (TableViewCell* cell = cellAtIndex(idx)) recycle(cell);
    refill();
}

void TableView::insertCellAtIndex(ssize_t idx) {
    ssize_t count = m_dataSource ? m_dataSource->numberOfCellsInTableView(this) : 0;
    if (idx < 0 || idx >= count) return;
    for (TableViewCell* c : m_cellsUsed)
        if (c->getIdx() >= idx) c->setIdx(c->getIdx() + 1);
    m_cellCount = count;
    computePositions();
    updateContentSize();
    refill();
}

void TableView::removeCellAtIndex(ssize_t idx) {
    if (idx < 0 || idx >= m_cellCount) return;
    if (TableViewCell* cell = cellAtIndex(idx)) recycle(cell);
    for (TableViewCell* c : m_cellsUsed)
        if (c->getIdx() > idx) c->setIdx(c->getIdx() - 1);
    ssize_t count = m_dataSource ? m_dataSource->numberOfCellsInTableView(this) : 0;
    m_cellCount = std::max<ssize_t>(0, count);
    computePositions();
    updateContentSize();
    refill();
}

bool TableView::onTouchBegan(Touch* touch, Event* event) {
    if (!ScrollView::onTouchBegan(touch, event)) return false;
    m_touchedIndex = indexFromOffset(m_container->convertToNodeSpace(touch->getLocation()));
    return true;
}

void TableView::onTouchEnded(Touch* touch, Event* event) {
    if (touch->getId() != m_touchId) return;
    ScrollView::onTouchEnded(touch, event);
    ssize_t began = m_touchedIndex;
    m_touchedIndex = -1;
    if (m_touchMoved || began < 0 || !getViewRect().containsPoint(touch->getLocation())) return;
    if (indexFromOffset(m_container->convertToNodeSpace(touch->getLocation())) != began) return;
    TableViewCell* cell = cellAtIndex(began);
    if (cell && m_tableDelegate) {
        RefPtr<TableView> self(this);
        RefPtr<TableViewCell> keep(cell);
        m_tableDelegate->tableCellTouched(this, cell);
    }
}

}  // namespace tf
