// Test helpers for play-field runs: a recording note player, a clock that moves with the frames, the
// notes a song's tiles sound, and an autoplayer that taps and holds tiles through the event dispatcher.
#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "data/SongManager.h"
#include "data/SongNoteModel.h"
#include "engine/core/Director.h"
#include "engine/jni/JniHelper.h"
#include "engine/platform/Clock.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/Texture2D.h"
#include "engine/testing/TestHarness.h"
#include "game/BlocksLayer.h"

namespace tftest {

// Remembers every note the Java side is asked to play, with its frame, and every alert it is asked to show.
class NoteRecorder : public tf::JniBackend {
  public:
    const char* getName() const override { return "notes"; }
    bool callStatic(const std::string&, const std::string& method, const std::string&,
                    const tf::JniSignature&, const std::vector<tf::JniArg>& args,
                    tf::JniValue& result) override {
        if (method == "playSound" && !args.empty()) {
            notes.push_back(args[0].s);
            frames.push_back(tf::Director::getInstance()->getTotalFrames());
        }
        if (method == "alert" && !args.empty()) alerts.push_back(args[0].s);
        if (method == "isKITKAT") result = tf::JniValue::ofBool(false);
        return true;
    }
    std::string readString(void*, void*) override { return std::string(); }
    std::vector<std::string> notes;
    std::vector<unsigned long long> frames;
    std::vector<std::string> alerts;
};

// Milliseconds follow the director's frames at exactly 1/60 s each.
class FrameClock : public tf::ManualClock {
  public:
    std::int64_t monotonicMillis() const override {
        return static_cast<std::int64_t>(tf::Director::getInstance()->getTotalFrames() * 1000ULL / 60ULL);
    }
};

// Picture frames of known sizes for the layout rules that read picture sizes.
inline void addFixtureFrame(const std::string& name, int width, int height) {
    tf::Texture2D* texture = tf::Texture2D::createWithImage(tf::Image(width, height));
    if (!texture) return;
    tf::SpriteFrame* frame = tf::SpriteFrame::createWithTexture(
        texture, tf::Rect(0, 0, static_cast<float>(width), static_cast<float>(height)));
    tf::SpriteFrameCache::getInstance()->addSpriteFrame(frame, name);
}

// The notes of a loaded song as the play field will sound them, one entry per tile: the main note's
// first name (or "" for a silent tile), then the pair's second note.
inline std::vector<std::string> expectedTileNotes(SongManager* songs) {
    std::vector<std::string> out;
    songs->reset();
    while (!songs->getIsSongFinished()) {
        std::vector<SongNoteModel*> accompaniment;
        tf::RefPtr<SongNoteModel> merge = tf::adoptRef(SongNoteModel::createEmpty(0));
        SongNoteModel* tile = songs->nextTile(accompaniment, *merge);
        if (!tile || tile->getLength() <= 0.0f) break;
        bool silent = tile->getIsEmpty();
        for (SongNoteModel* n : accompaniment) silent = silent && n->getIsEmpty();
        if (silent) continue;
        const auto& names = tile->getNoteNames();
        out.push_back(tile->getIsEmpty() || names.empty() ? std::string() : names.front());
        if (tile->getTileLength() < 1.0f && merge->getNoteBeats() >= 1 && merge->getTileLength() > 0.0f &&
            merge->getTileLength() < 1.0f) {
            out.push_back(merge->getNoteNames().empty() ? std::string() : merge->getNoteNames().front());
        }
    }
    songs->reset();
    return out;
}

// Each frame: the lowest unplayed row's tiles are tapped at their centres once they are below the tap
// line; a long tile is pressed near its bottom and held until its hold completes (or released early).
class AutoPlayer {
  public:
    AutoPlayer(tf::TestHarness& harness, BlocksLayer* layer) : m_harness(harness), m_layer(layer) {}

    float tapLine = 0.6f;           // share of the window height
    bool releaseLongEarly = false;  // let go of a long tile one frame after pressing it
    bool playing = true;            // false: stop tapping (a miss follows)
    bool pickRewards = true;        // tap gold and diamond tiles in the bonus round
    int taps = 0;
    // The frame each tap or press was delivered in, and those of taps whose note must sound at once (a
    // tile with a note that is not the second half of a pair waiting for its partner's time).
    std::vector<unsigned long long> tapFrames;
    std::vector<unsigned long long> soundingTapFrames;

    // One frame: at most one touch is injected (each injection steps the frame).
    void frame() {
        if (m_held) {
            const bool done = m_held->getHoldCompleted() || m_held->getTouchEndReported() || releaseLongEarly;
            if (done) {
                m_harness.touchEnded(m_holdPoint, 1);
                m_held.reset();
                return;
            }
        }
        if (playing && tapNextRow()) return;
        if (playing && pickRewards && tapReward()) return;
        m_harness.step();
    }
    // Frames until pred is true or the limit passes; gives whether pred became true.
    template <typename Pred>
    bool runUntil(Pred pred, int limitFrames) {
        for (int i = 0; i < limitFrames; ++i) {
            if (pred()) return true;
            frame();
        }
        return pred();
    }
    BlockNode* held() const { return m_held.get(); }

  private:
    tf::Rect worldRect(BlockNode* tile) const {
        tf::Vec2 origin = tile->convertToWorldSpace(tf::Vec2(0.0f, 0.0f));
        tf::Vec2 corner =
            tile->convertToWorldSpace(tf::Vec2(tile->getContentSize().width, tile->getContentSize().height));
        return tf::Rect(origin.x, origin.y, corner.x - origin.x, corner.y - origin.y);
    }
    bool tapNextRow() {
        BlockRow* row = m_layer->getNextBlockForPlay(true);
        if (!row || !row->isVisible()) return false;
        const float line = tf::Director::getInstance()->getWinSize().height * tapLine;
        for (int col = 0; col < 4; ++col) {
            BlockNode* tile = row->getBlock(col);
            if (!tile || tile->getIsPlayed()) continue;
            tf::Rect r = worldRect(tile);
            if (r.origin.y > line) continue;
            if (tile->getIsLongTile()) {
                if (m_held) return false;
                const float y = std::max(r.origin.y + 0.3f * m_layer->getUnitHeight(), 1.0f);
                m_holdPoint = tf::Vec2(r.origin.x + r.size.width / 2.0f, y);
                m_held = tile;
                m_harness.touchBegan(m_holdPoint, 1);
            } else {
                const float y = std::max(r.origin.y + r.size.height / 2.0f, 1.0f);
                m_harness.tap(tf::Vec2(r.origin.x + r.size.width / 2.0f, y), 0);
            }
            ++taps;
            tapFrames.push_back(tf::Director::getInstance()->getTotalFrames());
            SongNoteModel* note = tile->getMainNote();
            BlockNode* partner = tile->getIsHalfBlock() ? tile->getAssociateBlock() : nullptr;
            if (note && !note->getIsEmpty() && !note->getNoteNames().empty() &&
                !(partner && partner->getIsPlayed()))
                soundingTapFrames.push_back(tapFrames.back());
            return true;
        }
        return false;
    }
    bool tapReward() {
        for (BlockRow* row : m_layer->getBlockRows()) {
            if (row->getBlockType() != BLOCK_TYPE_GOLD) continue;
            for (int col = 0; col < 4; ++col) {
                BlockNode* tile = row->getBlock(col);
                if (!tile || tile->getIsPlayed()) continue;
                tf::Rect r = worldRect(tile);
                if (r.origin.y < 0.0f ||
                    r.origin.y + r.size.height > tf::Director::getInstance()->getWinSize().height)
                    continue;
                m_harness.tap(tf::Vec2(r.origin.x + r.size.width / 2.0f, r.origin.y + r.size.height / 2.0f),
                              0);
                return true;
            }
        }
        return false;
    }

    tf::TestHarness& m_harness;
    BlocksLayer* m_layer;
    tf::RefPtr<BlockNode> m_held;
    tf::Vec2 m_holdPoint;
};

}  // namespace tftest
