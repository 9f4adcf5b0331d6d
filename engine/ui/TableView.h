// A table view: a scroll view whose content is a column (or row) of cells that a data source supplies on
// demand. Only cells in view are in the tree; cells that scroll out leave it (their exit runs) and wait in a
// reuse queue for dequeueCell.
#pragma once

#include <sys/types.h>

#include <vector>

#include "engine/ui/ScrollView.h"
#include "engine/ui/TableViewCell.h"

namespace tf {

class TableView;

class TableViewDataSource {
  public:
    virtual ~TableViewDataSource() = default;
    // The size of one row; by default every row has cellSizeForTable.
    virtual Size tableCellSizeForIndex(TableView* table, ssize_t idx) { return cellSizeForTable(table); }
    virtual Size cellSizeForTable(TableView* table) { return Size::ZERO; }
    // The cell to show at idx (a dequeued one refilled, or a new autoreleased one); null shows nothing.
    virtual TableViewCell* tableCellAtIndex(TableView* table, ssize_t idx) = 0;
    virtual ssize_t numberOfCellsInTableView(TableView* table) = 0;
};

class TableViewDelegate : public ScrollViewDelegate {
  public:
    // A tap (down and up without a drag) on a shown cell.
    virtual void tableCellTouched(TableView* table, TableViewCell* cell) {}
    // A cell is about to leave the view and go to the reuse queue.
    virtual void tableCellWillRecycle(TableView* table, TableViewCell* cell) {}
};

class TableView : public ScrollView {
  public:
    enum class VerticalFillOrder { TOP_DOWN, BOTTOM_UP };

    // A table of viewSize asking dataSource for its rows; call reloadData once the source is ready.
    // Null only when out of memory.
    static TableView* create(TableViewDataSource* dataSource, const Size& viewSize);
    ~TableView() override;

    void setDataSource(TableViewDataSource* source) { m_dataSource = source; }
    TableViewDataSource* getDataSource() const { return m_dataSource; }
    // The delegate also receives the scroll view's notifications.
    void setDelegate(TableViewDelegate* delegate);
    TableViewDelegate* getDelegate() const { return m_tableDelegate; }
    void setVerticalFillOrder(VerticalFillOrder order);
    VerticalFillOrder getVerticalFillOrder() const { return m_fillOrder; }

    // Asks the data source again for the row count and sizes and refills the view; every shown cell goes
    // to the reuse queue first. The first load shows the first rows; later ones keep the offset (within the
    // new content).
    void reloadData();
    // Asks the data source for the cell of idx again (when it is in view); out-of-range rows are ignored.
    void updateCellAtIndex(ssize_t idx);
    // A row was added at idx (the data source already counts it): the rows after it move down.
    void insertCellAtIndex(ssize_t idx);
    // The row at idx was removed (the data source no longer counts it): its cell goes to the queue.
    void removeCellAtIndex(ssize_t idx);
    // A cell from the reuse queue (autoreleased), or null when the queue is empty.
    TableViewCell* dequeueCell();
    // The shown cell of idx, or null.
    TableViewCell* cellAtIndex(ssize_t idx) const;
    // The shown cells, ascending by index.
    const std::vector<TableViewCell*>& getVisibleCells() const { return m_cellsUsed; }
    size_t getQueuedCellCount() const { return m_cellsFreed.size(); }
    ssize_t getNumberOfCells() const { return m_cellCount; }
    // Where row idx sits in the container (its bottom-left corner), and the row at a container point
    // (-1 when none).
    Vec2 offsetFromIndex(ssize_t idx) const;
    ssize_t indexFromOffset(const Vec2& containerPoint) const;

  protected:
    TableView() = default;
    bool initWithSource(TableViewDataSource* source, const Size& viewSize);
    bool onTouchBegan(Touch* touch, Event* event) override;
    void onTouchEnded(Touch* touch, Event* event) override;

  private:
    // Forwards the scroll view's notifications and refills the view on every scroll.
    struct Relay : ScrollViewDelegate {
        TableView* table = nullptr;
        void scrollViewDidScroll(ScrollView* view) override;
        void scrollViewDidZoom(ScrollView* view) override;
    };
    void computePositions();
    void updateContentSize();
    void refill();
    void recycle(TableViewCell* cell);
    void showCell(ssize_t idx);
    // The row index along the axis for a distance from the content's start.
    ssize_t indexAtDistance(float distance) const;

    TableViewDataSource* m_dataSource = nullptr;
    TableViewDelegate* m_tableDelegate = nullptr;
    Relay m_relay;
    VerticalFillOrder m_fillOrder = VerticalFillOrder::BOTTOM_UP;
    ssize_t m_cellCount = 0;
    // m_positions[i] is the distance of row i's start from the content's start; one more entry ends it.
    std::vector<float> m_positions;
    std::vector<TableViewCell*> m_cellsUsed;   // retained, ascending by index
    std::vector<TableViewCell*> m_cellsFreed;  // retained
    ssize_t m_touchedIndex = -1;
    bool m_refilling = false;
    bool m_offsetPlaced = false;
};

}  // namespace tf
