// A band of the board: places tiles in their cells and passes presses on to them.
#include "game/BlockRow.h"

#include "data/GameData.h"

BlockRow* BlockRow::create(BLOCK_TYPE type) {
    auto* row = new (std::nothrow) BlockRow();
    if (row && row->init()) {
        row->m_BlockType = type;
        row->autorelease();
        return row;
    }
    delete row;
    return nullptr;
}

// The tiles are children: the node's own teardown releases them.
BlockRow::~BlockRow() = default;

void BlockRow::onEnter() { tf::Node::onEnter(); }

void BlockRow::onExit() { tf::Node::onExit(); }

void BlockRow::setOpacity(uint8_t opacity) {
    tf::Node::setOpacity(opacity);
    for (BlockNode* block : m_blocks)
        if (block) block->setOpacity(opacity);
}

void BlockRow::addBlock(BlockNode* block, int z) {
    if (!block) return;
    const float cellWidth = GameData::getInstance()->getBlockUnitWidth();
    const float cellHeight = getContentSize().height;
    block->setPositionX(cellWidth * static_cast<float>(block->getColIndex()));
    const tf::Size size = block->getContentSize();
    block->setScale(size.width > 0.0f ? cellWidth / size.width : 1.0f,
                    size.height > 0.0f ? cellHeight / size.height : 1.0f);
    block->setAnchorPoint(tf::Vec2(0.0f, 0.0f));
    block->setContentSize(tf::Size(cellWidth, cellHeight));
    block->setRowIndex(m_BlockRowIndex);
    if (z > 0) {
        addChild(block, z);
    } else {
        addChild(block);
    }
    if (block->getBlockType() == BLOCK_TYPE_ERROR) return;
    const int col = block->getColIndex();
    if (col >= 0 && col < 4) m_blocks[col] = block;
    m_BlocksCount += 1.0f;
}

void BlockRow::addBlocksListener() {
    for (BlockNode* block : m_blocks)
        if (block && !block->getIsPlayed()) block->addListener();
}

bool BlockRow::getIsPlayed() const {
    for (BlockNode* block : m_blocks)
        if (block && !block->getIsPlayed()) return false;
    return true;
}

void BlockRow::autoPress() {
    tf::RefPtr<BlockRow> keep(this);
    for (BlockNode* block : m_blocks) {
        if (block && !block->getIsPlayed())
            block->TouchBeginImp(tf::Vec2(block->getContentSize().width / 2.0f, 0.0f));
    }
}

bool BlockRow::pressKeyOnCol(int col) {
    BlockNode* block = getBlock(col);
    if (!block || block->getIsPlayed()) return false;
    block->TouchBeginImp(tf::Vec2(block->getContentSize().width / 2.0f, 0.0f));
    return true;
}

void BlockRow::releaseKeyOnCol(int col) {
    BlockNode* block = getBlock(col);
    if (block && block->getIsPlayed()) block->TouchEnded(nullptr, nullptr);
}

void BlockRow::releaseHeldTiles() {
    tf::RefPtr<BlockRow> keep(this);
    for (BlockNode* block : m_blocks) {
        if (block && block->getIsLongTile() && block->getIsTouched() && !block->getTouchEndReported())
            block->TouchEnded(nullptr, nullptr);
    }
}

bool BlockRow::hasBlockCol(int col) const { return getBlock(col) != nullptr; }

bool BlockRow::isLocationOnNodes(float x) const {
    const float width = GameData::getInstance()->getBlockUnitWidth();
    for (int col = 0; col < 4; ++col) {
        if (m_blocks[col] && x >= width * static_cast<float>(col) && x <= width * static_cast<float>(col + 1))
            return true;
    }
    return false;
}

void BlockRow::enableStartMode() {
    for (BlockNode* block : m_blocks)
        if (block && !block->getIsPlayed()) block->enableStartMode();
}

void BlockRow::enableFirstSongMode() {
    for (BlockNode* block : m_blocks)
        if (block && !block->getIsPlayed()) block->enableFirstSongMode();
}

void BlockRow::enableHandGuesture() {
    for (BlockNode* block : m_blocks)
        if (block) block->enableHandGuesture();
}

void BlockRow::stopUserGuideEffect() {
    for (BlockNode* block : m_blocks)
        if (block && block->getHasGuideGuesture()) block->stopUserGuideEffect();
}

void BlockRow::setCurrentColor(const tf::Color3B& color) {
    for (BlockNode* block : m_blocks)
        if (block) block->setColor(color);
}

void BlockRow::clearBlocks() {
    m_BlocksCount = 0.0f;
    for (BlockNode*& block : m_blocks) {
        if (block) block->removeFromParent();
        block = nullptr;
    }
}
