// The play field's rules: strict order, wrong taps, the end of a run, the modes, pause, relive with
// grace, the tutorial, key play and the best-speed window.
#include <algorithm>
#include <cmath>

#include "data/GameData.h"
#include "data/GameInitManager.h"
#include "data/SongManager.h"
#include "data/SongModel.h"
#include "data/SongRecordManager.h"
#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "game/BlocksLayer.h"
#include "myad/FirebaseAnalyticsService.h"
#include "myad/ThinkingAnalyticsLibrary.h"

namespace {
constexpr float kSpeedWindowSeconds = 10.0f;
constexpr float kGraceSeconds = 3.0f;
constexpr float kGameOverDelay = 1.0f;
}  // namespace

void BlocksLayer::setGameMode(EGAME_MODE mode) {
    m_gameMode = mode;
    switch (mode) {
        case GAME_MODE_NORMAL:
            return;
        case GAME_MODE_BONUS: {
            m_savedSpeed = speed();
            setSpeed(m_unitHeight * 3.6f);
            m_nextRowY = m_fieldHeight * 2.5f;
            SongModel* song = SongManager::getInstance()->getSong();
            const float difficulty = song ? song->getDifficult() : 1.0f;
            GameInitManager* constants = GameInitManager::getInstance();
            m_goldLeft = static_cast<int>(difficulty * static_cast<float>(constants->getGoldForFirstPlay()));
            m_diamondsLeft =
                static_cast<int>(difficulty * static_cast<float>(constants->getDiamondForFirstPlay()));
            break;
        }
        case GAME_MODE_ENDLESS:
            if (m_savedSpeed > 0.0f) setSpeed(m_savedSpeed);
            m_nextRowY = m_fieldHeight * 3.0f;
            SongManager::getInstance()->reset();
            break;
        case GAME_MODE_BATTLE:
            m_nextRowY = m_fieldHeight;
            return;
        default:
            break;
    }
    addBlocks();
    if (m_gameChangeCallback) m_gameChangeCallback(this, mode);
}

void BlocksLayer::runStart() {
    m_isStarted = true;
    m_isPaused = false;
    schedule(&BlocksLayer::updateOne);
    startSpeedWindow();
}

void BlocksLayer::startGame(float) {
    if (!m_isStarted) runStart();
}

void BlocksLayer::stopGame() {
    if (!m_isStarted) return;
    unschedule(&BlocksLayer::resetInUnFail);
    unschedule(&BlocksLayer::updateOne);
    m_isStarted = false;
}

bool BlocksLayer::canPause() const {
    return m_isStarted && !m_isPaused && m_gameMode != GAME_MODE_BONUS && lowestUnplayedSongRow() != nullptr;
}

void BlocksLayer::pauseGame() {
    // Without a song row to put the start labels on nothing could resume the run, so it goes on.
    if (!canPause()) return;
    BlockRow* row = lowestUnplayedSongRow();
    unschedule(&BlocksLayer::updateOne);
    m_isStarted = false;
    m_isPaused = true;
    // A hold stops with the board: it ends where it is, as a release.
    std::vector<tf::RefPtr<BlockRow>> rows(m_blockRows.begin(), m_blockRows.end());
    for (auto& held : rows) held->releaseHeldTiles();
    row->enableStartMode();
    const float y = row->getPositionY();
    if (y < 0.0f) {
        shiftEverything(-y);
    } else if (y > m_unitHeight) {
        shiftEverything(-(y - m_unitHeight));
    }
}

void BlocksLayer::shiftEverything(float dy) {
    for (BlockRow* row : m_blockRows) row->setPositionY(row->getPositionY() + dy);
    m_nextRowY += dy;
}

void BlocksLayer::reliveGame(bool firstSong) {
    if (!m_isGameOver) return;
    m_isGameOver = false;
    m_isPaused = false;
    if (BlockRow* row = lowestUnplayedSongRow()) {
        if (firstSong) {
            row->enableFirstSongMode();
        } else {
            row->enableStartMode();
        }
    }
    m_inGrace = true;
    SongModel* song = SongManager::getInstance()->getSong();
    if (!song) return;
    const std::string name = song->getFileName();
    if (!name.empty())
        FirebaseAnalyticsService::getInstance()->trackEvent2("SONG_GAME_REVIVAL", "SONG_NAME", name);
    ThinkingAnalyticsLibrary::getInstance()->trackEventByNameAndList("revival_success", "song_name", name);
}

void BlocksLayer::rectifyBlocks() {
    float shift = 0.0f;
    if (BlockRow* row = lowestUnplayedSongRow()) {
        const float y = row->getPositionY();
        if (y < 0.0f) {
            shift = -y;
        } else if (y > 3.0f * m_unitHeight) {
            shift = m_unitHeight - y;
        }
    }
    shiftEverything(shift);
    for (size_t i = 0; i < m_blockRows.size();) {
        BlockRow* row = m_blockRows[i];
        if (row->getIsPlayed() && row->getPositionY() + row->getContentSize().height <= 0.0f) {
            removeRowAt(i);
        } else {
            ++i;
        }
    }
    addBlocks();
}

void BlocksLayer::skipToOver() {
    m_isGameOver = true;
    unschedule(&BlocksLayer::updateOne);
    m_isStarted = false;
    if (m_gameOverCallback) m_gameOverCallback(this);
}

void BlocksLayer::reset() {
    for (BlockRow* row : m_blockRows) row->removeFromParent();
    m_blockRows.clear();
    m_keyPressedRows = {};
    unschedule(&BlocksLayer::updateOne);
    m_totalScore = 0;
    m_isPaused = false;
    m_isGameOver = false;
    m_isStarted = false;
    m_speedWindowOn = false;
    m_speedWindowLeft = 0.0f;
    m_speedWindowTiles = 0;
    m_CurPlayedBlockRowIndex = 0;
    m_CurPlayedBlockCount = 0;
    m_CurPlayedBestSpeed = 0.0f;
    m_CurPlayTimes = 0;
    m_rowCounter = 0;
    m_lastRowColumns = {};
    m_nextRowY = 0.0f;
    m_savedSpeed = 0.0f;
}

void BlocksLayer::startUserGuideMode(BLOCK_TYPE kind) {
    m_CurUserGuideBlockType = kind;
    reset();
    setGameMode(GAME_MODE_USER_GUIDE);
    m_nextRowY = m_fieldHeight;
    const bool shortGuide = kind == BLOCK_TYPE_GUIDE_SHORT;
    if (BlockRow* row = makeRow(kind, shortGuide ? m_unitHeight : 2.0f * m_unitHeight, m_fieldWidth)) {
        addChild(row, 10);
        const int col = shortGuide ? 1 : 2;
        if (BlockNode* tile = BlockNode::create(kind)) {
            tile->setColIndex(col);
            wireSongTile(tile);
            row->addBlock(tile, 1);
        }
        m_blockRows.push_back(row);
        m_lastRowColumns[col] = 1;
    }
    m_nextRowY += m_unitHeight;
    ++m_rowCounter;
    setSpeed(m_unitHeight * 0.8f);
    startGame();
}

void BlocksLayer::startAfterGuideMode() {
    m_nextRowY = m_fieldHeight;
    ++m_rowCounter;
    setSpeed(songSpeed() * 0.8f);
    addBlocks();
    if (BlockRow* row = lowestUnplayedSongRow()) {
        row->addBlocksListener();
        row->enableHandGuesture();
    }
    startGame();
}

void BlocksLayer::startSpeedWindow() {
    m_speedWindowOn = true;
    m_speedWindowLeft = kSpeedWindowSeconds;
    m_speedWindowTiles = 0;
}

void BlocksLayer::startPlaySpeedStatistics() { startSpeedWindow(); }

void BlocksLayer::advanceSpeedWindow(float dt) {
    if (!m_speedWindowOn) return;
    m_speedWindowLeft -= dt;
    if (m_speedWindowLeft > 0.0f) return;
    const float rate = static_cast<float>(m_speedWindowTiles) / (kSpeedWindowSeconds - m_speedWindowLeft);
    if (rate > getCurPlayedBestSpeed()) setCurPlayedBestSpeed(rate);
    startSpeedWindow();
}

void BlocksLayer::resetInUnFail(float) { m_inGrace = false; }

void BlocksLayer::pressKeyOnCol(int col) {
    BlockRow* row = getNextBlockForPlay(true);
    if (!row || col < 0 || col > 3) return;
    if (!row->hasBlockCol(col)) {
        touchOnError(tf::Vec2((static_cast<float>(col) + 0.5f) * m_unitWidth, row->getPositionY()));
    } else if (row->pressKeyOnCol(col)) {
        m_keyPressedRows[col] = row;
    }
}

void BlocksLayer::releaseKeyOnCol(int col) {
    if (col < 0 || col > 3 || !m_keyPressedRows[col]) return;
    BlockRow* row = m_keyPressedRows[col];
    m_keyPressedRows[col] = nullptr;
    row->releaseKeyOnCol(col);
}

void BlocksLayer::autoPress() {
    if (BlockRow* row = getNextBlockForPlay(true)) row->autoPress();
}

void BlocksLayer::delayAutoPressInvisibleBlock(BlockRow* row) {
    if (row && std::find(m_blockRows.begin(), m_blockRows.end(), row) != m_blockRows.end()) row->autoPress();
}

bool BlocksLayer::onBlockTouchCheck(BlockNode* block) {
    if (!isVisible()) return false;
    if (m_gameTouchCheckCallback && !m_gameTouchCheckCallback(this)) return false;
    if (block->getIsStartBlock()) return !m_isGameOver;
    const bool running = m_isStarted && !m_isGameOver && !m_isPaused;
    switch (block->getBlockType()) {
        case BLOCK_TYPE_NOTE:
            return running && block->getRowIndex() == m_CurPlayedBlockRowIndex + 1;
        case BLOCK_TYPE_MULTI_NOTE:
            return false;
        default:
            return running;
    }
}

void BlocksLayer::onBlockTouchStarted(BlockNode* block) {
    tf::RefPtr<BlocksLayer> keep(this);
    tf::RefPtr<BlockNode> keepBlock(block);
    auto* row = dynamic_cast<BlockRow*>(block->getParent());
    const BLOCK_TYPE kind = block->getBlockType();
    if (block->getIsStartBlock()) {
        if (!m_isStarted) runStart();
        if (m_gameStartCallback) m_gameStartCallback(this);
    } else if (kind == BLOCK_TYPE_GOLD || kind == BLOCK_TYPE_DIAMOND) {
        tf::Vec2 point(static_cast<float>(block->getColIndex()) * m_unitWidth + m_unitWidth / 2.0f,
                       m_unitHeight / 2.0f);
        if (row) point = point + row->getPosition();
        if (m_rewardTileCallback) m_rewardTileCallback(kind, point);
    }
    if (BlockRow* next = lowestUnplayedSongRow()) {
        next->addBlocksListener();
        if (!next->isVisible()) {
            tf::RefPtr<BlockRow> target(next);
            scheduleOnce([this, target](float) { delayAutoPressInvisibleBlock(target.get()); }, 0.1f,
                         "auto_press_" + std::to_string(next->getBlockRowIndex()));
        }
    }
    if (block->getHasGuideGuesture()) block->stopUserGuideEffect();
    if (kind == BLOCK_TYPE_START) {
        m_CurPlayedBlockRowIndex = block->getRowIndex();
    } else if (kind == BLOCK_TYPE_NOTE) {
        if (!block->getIsHalfBlock() || !row || row->getIsPlayed())
            m_CurPlayedBlockRowIndex = block->getRowIndex();
        ++m_CurPlayedBlockCount;
        ++m_speedWindowTiles;
        if (block->getIsLongTile()) {
            if (m_longTileTouchStartCallback) m_longTileTouchStartCallback(this);
        } else {
            m_totalScore += block->getScore();
            if (m_scoredCallback) m_scoredCallback(this, m_totalScore);
        }
        if (m_onTileTouchStartCallback) m_onTileTouchStartCallback(this);
    } else if (kind == BLOCK_TYPE_GUIDE_SHORT) {
        if (m_userGuideFinishCallback) m_userGuideFinishCallback(this);
    }
    if (m_inGrace && !isScheduled(&BlocksLayer::resetInUnFail))
        scheduleOnce(&BlocksLayer::resetInUnFail, kGraceSeconds);
}

void BlocksLayer::onBlockTouchEnded(BlockNode* block) {
    tf::RefPtr<BlocksLayer> keep(this);
    if (block->getIsLongTile()) {
        m_totalScore += block->getScore();
        if (m_scoredCallback) m_scoredCallback(this, m_totalScore);
        if (m_longTileTouchEndCallback) m_longTileTouchEndCallback(this);
    }
    if (block->getBlockType() == BLOCK_TYPE_GUIDE_LONG && m_userGuideFinishCallback)
        m_userGuideFinishCallback(this);
}

void BlocksLayer::onBlockTouchError(tf::Ref*) {
    m_isGameOver = true;
    unschedule(&BlocksLayer::updateOne);
    m_isStarted = false;
    scheduleOnce(&BlocksLayer::onGameOver, kGameOverDelay);
}

void BlocksLayer::touchOnError(const tf::Vec2& point) {
    if (!m_isStarted || m_blockRows.empty() || m_inGrace) return;
    for (BlockRow* row : m_blockRows) {
        if (row->getIsPlayed()) continue;
        const float bottom = row->getPositionY();
        if (point.y < bottom || point.y > bottom + row->getContentSize().height) continue;
        if (row->isLocationOnNodes(point.x - row->getPositionX())) continue;
        m_isGameOver = true;
        unschedule(&BlocksLayer::resetInUnFail);
        unschedule(&BlocksLayer::updateOne);
        m_isStarted = false;
        SongManager::getInstance()->playErrorEffect();
        if (BlockNode* red = BlockNode::create(BLOCK_TYPE_ERROR)) {
            red->setAnchorPoint(tf::Vec2(0.0f, 0.0f));
            const int col = static_cast<int>(std::trunc(point.x / m_unitWidth));
            red->setColIndex(std::min(std::max(col, 0), m_colCount - 1));
            row->addBlock(red);
            red->runAction(tf::Sequence::create(tf::Blink::create(1.0f, 4), tf::RemoveSelf::create()));
        }
        scheduleOnce(&BlocksLayer::onGameOver, kGameOverDelay);
        if (m_gameTouchErrorCallback) m_gameTouchErrorCallback(this);
        return;
    }
}

void BlocksLayer::onGameOver(float) {
    tf::RefPtr<BlocksLayer> keep(this);
    m_isGameOver = true;
    m_isStarted = false;
    if (m_gameMode == GAME_MODE_USER_GUIDE) {
        startUserGuideMode(m_CurUserGuideBlockType);
    } else if (m_gameOverCallback) {
        m_gameOverCallback(this);
    }
}

void BlocksLayer::onNextGameModeStart(float) {
    if (m_gameMode == GAME_MODE_BONUS) {
        m_isGameOver = true;
        unschedule(&BlocksLayer::updateOne);
        m_isStarted = false;
        scheduleOnce(&BlocksLayer::onGameOver, 0.5f);
    } else if (m_gameMode == GAME_MODE_NORMAL) {
        ++m_CurPlayTimes;
        const int id = SongManager::getInstance()->getCurSongID();
        if (SongRecordManager::getInstance()->getIsPlayed(id)) {
            setGameMode(GAME_MODE_ENDLESS);
        } else {
            setGameMode(GAME_MODE_BONUS);
            SongRecordManager::getInstance()->saveIsPlayed(id, true);
        }
    }
}

void BlocksLayer::cleanAllCallbacks() {
    m_scoredCallback = nullptr;
    m_gameStartCallback = nullptr;
    m_gameOverCallback = nullptr;
    m_gameChangeCallback = nullptr;
    m_userGuideFinishCallback = nullptr;
}
