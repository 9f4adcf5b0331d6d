// The play field's rows: the start row, song rows from the sequencer, bonus rows, the speeds and the
// per-frame scroll with its misses.
#include "game/BlocksLayer.h"

#include <algorithm>
#include <cmath>

#include "data/GameData.h"
#include "data/GameInitManager.h"
#include "data/SongManager.h"
#include "data/SongModel.h"
#include "data/SongNoteModel.h"
#include "data/SongRecordManager.h"
#include "engine/actions/ActionInterval.h"
#include "engine/base/Log.h"
#include "engine/core/Director.h"
#include "engine/core/EventDispatcher.h"
#include "engine/core/EventListener.h"
#include "engine/nodes/LayerColor.h"
#include "engine/platform/GLView.h"
#include "engine/platform/Random.h"

BlocksLayer* BlocksLayer::create(float width, float height, int colCount, int rowCount) {
    if (colCount <= 0 || rowCount <= 0) {
        TF_LOGE("a play field needs columns and rows (%d x %d)", colCount, rowCount);
        return nullptr;
    }
    auto* layer = new (std::nothrow) BlocksLayer(width, height, colCount, rowCount);
    if (layer && layer->init()) {
        layer->autorelease();
        return layer;
    }
    delete layer;
    return nullptr;
}

BlocksLayer::BlocksLayer(float width, float height, int colCount, int rowCount)
    : m_fieldWidth(width),
      m_fieldHeight(height),
      m_colCount(colCount),
      m_rowCount(rowCount),
      m_unitWidth(width / static_cast<float>(colCount)),
      m_unitHeight(height / static_cast<float>(rowCount)) {
    GameData::getInstance()->setBlockUnitWidth(m_unitWidth);
    GameData::getInstance()->setBlockUnitHeight(m_unitHeight);
}

BlocksLayer::~BlocksLayer() {
    if (m_listener) {
        tf::Director::getInstance()->getEventDispatcher()->removeEventListener(m_listener);
        tf::safeRelease(m_listener);
    }
}

bool BlocksLayer::init() {
    if (!tf::Layer::init()) return false;
    const tf::GLView* view = tf::Director::getInstance()->getOpenGLView();
    const float lineWidth = laneLineWidth(view ? view->getScaleX() : 1.0f);
    for (int i = 0; i < 3; ++i) {
        m_separators[i] = tf::LayerColor::create(tf::Color4B(255, 255, 255, 255), lineWidth,
                                                 tf::Director::getInstance()->getWinSize().height);
        m_separators[i]->setPosition(m_unitWidth * static_cast<float>(i + 1) - (lineWidth - 1.0f) / 2.0f,
                                     0.0f);
        addChild(m_separators[i], 1);
    }
    // Taps that no tile claims: an empty cell of an unplayed row ends the run.
    m_listener = tf::EventListenerTouchOneByOne::create();
    m_listener->retain();
    m_listener->setSwallowTouches(true);
    m_listener->onTouchBegan = [this](tf::Touch* touch, tf::Event*) {
        if (m_isGameOver) return false;
        const tf::Vec2 point = convertTouchToNodeSpace(touch);
        const tf::Rect field(0.0f, 0.0f, m_fieldWidth, m_fieldHeight);
        if (field.containsPoint(point) && m_gameMode != GAME_MODE_BONUS) touchOnError(point);
        return false;
    };
    tf::Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(m_listener,
                                                                                              this);
    return true;
}

void BlocksLayer::onEnter() {
    tf::Layer::onEnter();
    initView();
}

void BlocksLayer::onExit() {
    unschedule(&BlocksLayer::onGameOver);
    unscheduleAllCallbacks();
    tf::Layer::onExit();
}

void BlocksLayer::initView() {
    setContentSize(tf::Size(m_fieldWidth, m_fieldHeight));
    if (!m_blockRows.empty()) return;
    m_nextRowY = m_unitHeight;
    if (m_gameMode != GAME_MODE_BATTLE) {
        addFirstBlock();
    } else {
        m_nextRowY = m_fieldHeight;
        setSpeed(m_unitHeight * 3.333f);
        ++m_rowCounter;
    }
    addBlocks();
    if (m_gameMode == GAME_MODE_BATTLE) {
        if (BlockRow* row = lowestUnplayedSongRow()) row->addBlocksListener();
    }
}

void BlocksLayer::setOpacity(uint8_t opacity) {
    tf::Layer::setOpacity(opacity);
    for (auto it = m_blockRows.rbegin(); it != m_blockRows.rend(); ++it) (*it)->setOpacity(opacity);
}

void BlocksLayer::setCurrentColor(const tf::Color3B& color) {
    for (auto it = m_blockRows.rbegin(); it != m_blockRows.rend(); ++it) (*it)->setCurrentColor(color);
}

float BlocksLayer::laneLineWidth(float viewScale) {
    if (!(viewScale > 0.0f)) return 1.0f;
    return std::max(1.0f, std::ceil(1.0f / viewScale));
}

void BlocksLayer::hideSeparatorLines() {
    for (tf::LayerColor* line : m_separators)
        if (line) line->setVisible(false);
}

float BlocksLayer::speed() const { return GameData::getInstance()->getBlockMoveSpeed(); }

void BlocksLayer::setSpeed(float value) { GameData::getInstance()->setBlockMoveSpeed(value); }

float BlocksLayer::songSpeed() const {
    SongModel* song = SongManager::getInstance()->getSong();
    const float bpm = song ? std::trunc(song->getBPM()) : 0.0f;
    return m_fieldHeight * bpm * (1.0f + 0.2f * static_cast<float>(m_CurPlayTimes)) / 120.0f;
}

void BlocksLayer::updateMoveSpeed(float factor) { setSpeed(songSpeed() * factor); }

BlockRow* BlocksLayer::makeRow(BLOCK_TYPE kind, float height, float width) {
    BlockRow* row = BlockRow::create(kind);
    if (!row) return nullptr;
    row->setBlockRowIndex(m_rowCounter);
    row->setContentSize(tf::Size(width, height));
    row->setPosition(0.0f, m_nextRowY);
    row->setTouchErrorCall([this](tf::Ref* sender) { onBlockTouchError(sender); });
    return row;
}

void BlocksLayer::wireSongTile(BlockNode* block) {
    block->setTouchStartCallback([this](BlockNode* b) { onBlockTouchStarted(b); });
    block->setTouchCheckCallback([this](BlockNode* b) { return onBlockTouchCheck(b); });
    block->setTouchEndCallback([this](BlockNode* b) { onBlockTouchEnded(b); });
}

void BlocksLayer::addFirstBlock() {
    BlockRow* row = makeRow(BLOCK_TYPE_START, m_unitHeight, m_fieldWidth);
    if (!row) return;
    const int col = (tf::Random::getInstance()->nextInt() % 2 == 1) ? 2 : 1;
    if (BlockNode* start = BlockNode::create(BLOCK_TYPE_START)) {
        start->setColIndex(col);
        start->setTouchStartCallback([this](BlockNode* b) { onBlockTouchStarted(b); });
        start->setTouchCheckCallback([this](BlockNode* b) { return onBlockTouchCheck(b); });
        row->addBlock(start);
    }
    addChild(row);
    m_blockRows.push_back(row);
    m_nextRowY += 1.5f * tf::Director::getInstance()->getWinSize().height;
    m_lastRowColumns = {};
    m_lastRowColumns[col] = 1;
    setSpeed(songSpeed());
    ++m_rowCounter;
}

void BlocksLayer::addBlocks(bool) {
    bool resetDone = false;
    bool madeSinceReset = false;
    while (static_cast<int>(m_blockRows.size()) < m_rowCount + 2) {
        const size_t before = m_blockRows.size();
        if (m_gameMode == GAME_MODE_NORMAL || m_gameMode == GAME_MODE_ENDLESS) {
            if (!addNextBlock()) break;
        } else if (m_gameMode == GAME_MODE_BONUS) {
            if (m_goldLeft == 0 && m_diamondsLeft == 0) break;
            if (!addNextGoldBlocks()) break;
        } else if (m_gameMode == GAME_MODE_BATTLE) {
            if (addNextBlock()) {
                if (m_blockRows.size() > before) madeSinceReset = true;
                continue;
            }
            // A song that gives no row even right after a restart would fill for ever: one restart per
            // call unless rows came since.
            if (m_blockRows.empty() || (resetDone && !madeSinceReset)) break;
            SongManager::getInstance()->reset();
            resetDone = true;
            madeSinceReset = false;
        } else {
            break;
        }
    }
}

bool BlocksLayer::addNextBlock(bool) {
    SongManager* songs = SongManager::getInstance();
    std::vector<SongNoteModel*> accompaniment;
    tf::RefPtr<SongNoteModel> merge = tf::adoptRef(SongNoteModel::createEmpty(0));
    SongNoteModel* note = songs->nextTile(accompaniment, *merge);
    if ((!note || note->getLength() <= 0.0f) && songs->getIsSongFinished() &&
        (m_gameMode == GAME_MODE_ENDLESS || m_gameMode == GAME_MODE_BATTLE)) {
        // The song ended on a token without a note: loop it here, as a finished song loops below.
        songs->reset();
        ++m_CurPlayTimes;
        accompaniment.clear();
        merge = tf::adoptRef(SongNoteModel::createEmpty(0));
        note = songs->nextTile(accompaniment, *merge);
    }
    if (!note || note->getLength() <= 0.0f) return false;
    // Keep the sequencer's fresh rests alive while the row is built.
    std::vector<tf::RefPtr<SongNoteModel>> held(accompaniment.begin(), accompaniment.end());

    const float tileLength = note->getTileLength();
    const float rowHeight = m_unitHeight * std::max(1.0f, std::ceil(tileLength));
    bool anySound = !note->getIsEmpty();
    for (SongNoteModel* second : accompaniment)
        if (second && !second->getIsEmpty()) anySound = true;

    if (anySound) {
        BlockRow* row = makeRow(BLOCK_TYPE_NOTE, rowHeight, m_unitWidth);
        if (!row) return false;
        addChild(row);
        BlockNode* first = BlockNode::create(note, accompaniment, BLOCK_TYPE_NOTE);
        if (first) first->setIsLastBlock(songs->getIsSongFinished());
        int col = 0;
        const float mergedLength = merge->getTileLength();
        if (tileLength < 1.0f && merge->getNoteBeats() >= 1 && mergedLength > 0.0f && mergedLength < 1.0f) {
            col = getNextBlockIndex(note->getNoteStr(), true);
            tf::RefPtr<SongNoteModel> secondNote = tf::adoptRef(SongNoteModel::create(*merge));
            if (BlockNode* second = BlockNode::create(secondNote.get(), {}, BLOCK_TYPE_NOTE)) {
                second->setAssociateBlock(first);
                second->setIsHalfBlock(true);
                second->setColIndex((col + 2) % m_colCount);
                wireSongTile(second);
                m_lastRowColumns[second->getColIndex()] = 1;
                row->addBlock(second);
            }
        } else {
            col = getNextBlockIndex(note->getNoteStr(), false);
        }
        if (first) {
            first->setColIndex(col);
            wireSongTile(first);
            first->setIsHalfBlock(tileLength < 1.0f);
            row->addBlock(first);
            m_lastRowColumns[col] = 1;
        }
        if (m_gameMode == GAME_MODE_ENDLESS && m_blockRows.empty()) row->addBlocksListener();
        m_blockRows.push_back(row);
        ++m_rowCounter;
        m_nextRowY += rowHeight;
        if (songs->getIsSongFinished() &&
            (m_gameMode == GAME_MODE_ENDLESS || m_gameMode == GAME_MODE_BATTLE)) {
            songs->reset();
            ++m_CurPlayTimes;
        }
        if (m_gameMode != GAME_MODE_ENDLESS && isFirstSong() && m_rowCounter >= 3 && m_rowCounter <= 13 &&
            m_rowCounter % 2 == 1) {
            row->setVisible(false);
        }
        return true;
    }
    // A rest with nothing to sound leaves a gap of its height.
    m_nextRowY += rowHeight;
    if (songs->getIsSongFinished() && (m_gameMode == GAME_MODE_ENDLESS || m_gameMode == GAME_MODE_BATTLE)) {
        songs->reset();
        ++m_CurPlayTimes;
    }
    return true;
}

int BlocksLayer::getNextBlockIndex(const std::string&, bool pair) {
    int lowest = -1;
    int marked = 0;
    for (int i = 0; i < 4; ++i) {
        if (m_lastRowColumns[i]) {
            if (lowest < 0) lowest = i;
            ++marked;
        }
    }
    const int draw = tf::Random::getInstance()->nextInt();
    int col = 0;
    if (lowest < 0) {
        col = draw;
    } else if (pair || marked >= 2) {
        col = lowest + (draw % 2 == 1 ? 3 : 1);
    } else {
        col = lowest + draw % 3 + 1;
    }
    m_lastRowColumns = {};
    return col % m_colCount;
}

bool BlocksLayer::addNextGoldBlocks() {
    BlockRow* row = makeRow(BLOCK_TYPE_GOLD, m_unitHeight, m_fieldWidth);
    if (!row) return false;
    addChild(row);
    int placed = 0;
    for (int col = 0; col < m_colCount && placed < 3; ++col) {
        const float r =
            static_cast<float>(static_cast<double>(tf::Random::getInstance()->rand()) / 2147483648.0);
        const bool diamondWindow = m_diamondsLeft > 0 && r > 0.2f && r < 0.25f;
        BlockNode* tile = nullptr;
        if (r < 0.7f && !diamondWindow && m_goldLeft > 0) {
            tile = BlockNode::create(BLOCK_TYPE_GOLD);
            --m_goldLeft;
        } else if (r < 0.7f && diamondWindow) {
            tile = BlockNode::create(BLOCK_TYPE_DIAMOND);
            --m_diamondsLeft;
        }
        if (tile) {
            tile->setColIndex(col);
            tile->setTouchStartCallback([this](BlockNode* b) { onBlockTouchStarted(b); });
            row->addBlock(tile);
            ++placed;
        }
        if (m_goldLeft < 1 && m_diamondsLeft < 1) {
            m_blockRows.push_back(row);
            m_nextRowY += m_unitHeight;
            return false;
        }
    }
    m_blockRows.push_back(row);
    m_nextRowY += m_unitHeight;
    return true;
}

BlockRow* BlocksLayer::getNextBlockForPlay(bool withStart) const {
    for (BlockRow* row : m_blockRows) {
        const BLOCK_TYPE kind = row->getBlockType();
        if ((kind == BLOCK_TYPE_NOTE || (withStart && kind == BLOCK_TYPE_START)) && !row->getIsPlayed())
            return row;
    }
    return nullptr;
}

BlockRow* BlocksLayer::lowestUnplayedSongRow() const { return getNextBlockForPlay(false); }

bool BlocksLayer::isFirstSong() const {
    SongModel* song = SongManager::getInstance()->getSong();
    SongRecordModel* first = SongRecordManager::getInstance()->getFirstSong();
    return song && first && first->getID() == song->getID();
}

void BlocksLayer::removeRowAt(size_t index) {
    BlockRow* row = m_blockRows[index];
    m_blockRows.erase(m_blockRows.begin() + static_cast<std::ptrdiff_t>(index));
    for (BlockRow*& held : m_keyPressedRows)
        if (held == row) held = nullptr;
    tf::RefPtr<BlockRow> keep(row);
    row->releaseHeldTiles();
    row->removeFromParent();
}

void BlocksLayer::updateOne(float dt) {
    if (m_isGameOver) return;
    tf::RefPtr<BlocksLayer> keep(this);
    const float v = speed();
    if (m_gameMode == GAME_MODE_ENDLESS) {
        const float rate = v / m_unitHeight;
        const float gain = rate < 5.0f   ? 0.0003f
                           : rate < 6.0f ? 0.00025f
                           : rate < 6.7f ? 0.0002f
                           : rate < 7.2f ? 0.00015f
                                         : 0.0001f;
        setSpeed(v + gain * m_unitHeight);
    } else if (m_gameMode == GAME_MODE_BATTLE) {
        setSpeed(v + m_unitHeight * 0.00066f);
    }
    const float d = v * dt;
    for (BlockRow*& held : m_keyPressedRows) {
        if (held && held->getPositionY() - d + held->getContentSize().height <= 0.0f) held = nullptr;
    }

    bool removed = false;
    bool missed = false;
    float lift = 0.0f;
    std::vector<tf::RefPtr<BlockRow>> rows(m_blockRows.begin(), m_blockRows.end());
    for (auto it = rows.rbegin(); it != rows.rend(); ++it) {
        BlockRow* row = it->get();
        auto place = std::find(m_blockRows.begin(), m_blockRows.end(), row);
        if (place == m_blockRows.end()) continue;
        const float y = row->getPositionY() - d;
        const BLOCK_TYPE kind = row->getBlockType();
        const bool judged =
            kind == BLOCK_TYPE_NOTE || kind == BLOCK_TYPE_GUIDE_SHORT || kind == BLOCK_TYPE_GUIDE_LONG;
        if (!judged || row->getIsPlayed() || y > -m_unitHeight) {
            if (y <= -row->getContentSize().height) {
                removeRowAt(static_cast<size_t>(place - m_blockRows.begin()));
                removed = true;
            } else {
                row->setPositionY(y);
            }
        } else if (!row->isVisible() || m_inGrace) {
            row->autoPress();
        } else {
            missRow(row, y, lift);
            missed = true;
        }
    }
    m_nextRowY -= d;
    if (removed || m_gameMode == GAME_MODE_ENDLESS) addBlocks();
    m_CurMoveDistance += d;
    if (!m_isGameOver) {
        if (m_blockRows.empty()) onNextGameModeStart(0.0f);
        advanceSpeedWindow(dt);
    }
    if (missed) afterMiss(lift);
}

void BlocksLayer::missRow(BlockRow* row, float newY, float& lift) {
    row->runAction(tf::Blink::create(1.0f, 4));
    m_isGameOver = true;
    SongManager::getInstance()->playErrorEffect();
    row->setPositionY(newY);
    const BLOCK_TYPE kind = row->getBlockType();
    if (kind == BLOCK_TYPE_GUIDE_SHORT || kind == BLOCK_TYPE_GUIDE_LONG) row->stopUserGuideEffect();
    lift = std::max(lift, std::fabs(newY));
}

void BlocksLayer::afterMiss(float lift) {
    unschedule(&BlocksLayer::updateOne);
    m_isStarted = false;
    for (BlockRow* row : m_blockRows) row->runAction(tf::MoveBy::create(0.5f, tf::Vec2(0.0f, lift)));
    m_nextRowY += lift;
    scheduleOnce(&BlocksLayer::onGameOver, 1.0f);
    if (m_gameTouchErrorCallback) m_gameTouchErrorCallback(this);
}
