// One horizontal band of the board holding at most one tile per column.
#pragma once

#include <array>
#include <functional>

#include "engine/nodes/Node.h"
#include "game/BlockNode.h"

class BlockRow : public tf::Node {
  public:
    using TouchErrorCall = std::function<void(tf::Ref* sender)>;

    // A row of that kind, index 0, no tiles; null when init fails.
    static BlockRow* create(BLOCK_TYPE type);
    ~BlockRow() override;

    TF_FLAG(Release, false)
    TF_PROPERTY(float, BlocksCount, 0.0f)
    TF_PROPERTY(BLOCK_TYPE, BlockType, BLOCK_TYPE_NOTE)

  public:
    virtual TouchErrorCall getTouchErrorCall() const { return m_touchErrorCall; }
    virtual void setTouchErrorCall(const TouchErrorCall& call) { m_touchErrorCall = call; }
    TF_PROPERTY(int, BlockRowIndex, 0)

  public:
    void onEnter() override;
    void onExit() override;
    void setOpacity(uint8_t opacity) override;

    // Places the tile in its column's cell; z above 0 is its z order.
    void addBlock(BlockNode* block, int z = 0);
    void addBlocksListener();
    bool getIsPlayed() const;
    void autoPress();
    bool pressKeyOnCol(int col);
    void releaseKeyOnCol(int col);
    // Lets go of every long tile held here whose end is not reported yet: each reports its end and
    // scores as a release at this point (the row leaves the board, or the board stops).
    void releaseHeldTiles();
    bool hasBlockCol(int col) const;
    // Whether x (row space) lies over a column that holds a tile, both edges included.
    bool isLocationOnNodes(float x) const;
    void enableStartMode();
    void enableFirstSongMode();
    void enableHandGuesture();
    void stopUserGuideEffect();
    void setCurrentColor(const tf::Color3B& color);
    void clearBlocks();

    BlockNode* getBlock(int col) const { return col >= 0 && col < 4 ? m_blocks[col] : nullptr; }

  private:
    BlockRow() = default;
    TouchErrorCall m_touchErrorCall;
    std::array<BlockNode*, 4> m_blocks{};
};
