// A row of a table view: a plain node that knows which row it shows (-1 while it waits for reuse).
#pragma once

#include <sys/types.h>

#include "engine/nodes/Node.h"

namespace tf {

class TableViewCell : public Node {
  public:
    TF_CREATE_FUNC(TableViewCell)

    ssize_t getIdx() const { return m_idx; }
    void setIdx(ssize_t idx) { m_idx = idx; }
    // Forgets the row (the table calls it when the cell goes to the reuse queue).
    virtual void reset() { m_idx = -1; }

  protected:
    TableViewCell() = default;

  private:
    ssize_t m_idx = -1;
};

}  // namespace tf
