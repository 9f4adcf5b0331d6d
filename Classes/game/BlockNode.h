// One tile of the four-column board: its kind, notes, pictures of the current skin, touch area, press,
// half-pair notes and the long-tile hold.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/nodes/Sprite.h"
#include "frame/Property.h"

namespace tf {
class EventListenerTouchOneByOne;
class LayerColor;
class Label;
class Animate;
class Event;
}  // namespace tf

class SongNoteModel;
class BlockSpot;

enum BLOCK_TYPE : int32_t {
    BLOCK_TYPE_NOTE = 0,
    BLOCK_TYPE_GOLD = 1,
    BLOCK_TYPE_DIAMOND = 2,
    BLOCK_TYPE_START = 3,
    BLOCK_TYPE_ERROR = 4,
    BLOCK_TYPE_MULTI_NOTE = 5,
    BLOCK_TYPE_GUIDE_SHORT = 6,
    BLOCK_TYPE_GUIDE_LONG = 7,
};

class BlockNode : public tf::Sprite {
  public:
    using BlockCallback = std::function<void(BlockNode*)>;
    using BlockCheckCallback = std::function<bool(BlockNode*)>;

    // A song tile (or another kind) sounding note with its accompaniment; null when init fails.
    static BlockNode* create(SongNoteModel* note, const std::vector<SongNoteModel*>& secondNotes,
                             BLOCK_TYPE type);
    // A tile without notes: one cell, two for the tutorial long tile.
    static BlockNode* create(BLOCK_TYPE type);
    ~BlockNode() override;

    // The tile keeps a reference of each note it holds, so notes made for it live as long as it does.
    virtual SongNoteModel* getMainNote() const { return m_mainNote; }
    virtual void setMainNote(SongNoteModel* note);
    virtual std::vector<SongNoteModel*> getSecondNotes() const { return m_secondNotes; }
    virtual void setSecondNotes(const std::vector<SongNoteModel*>& notes);
    TF_FLAG(LongTile, false)
    TF_PROPERTY(int, RowIndex, 0)
    TF_PROPERTY(int, ColIndex, 0)
    TF_PROPERTY(int, ColNum, 0)
    TF_FLAG(Played, false)
    TF_FLAG(StartBlock, false)
    TF_FLAG(LastBlock, false)
    TF_PROPERTY(int, Score, 0)
    TF_PROPERTY(int, BlockIndex, 0)
    TF_PROPERTY(BLOCK_TYPE, BlockType, BLOCK_TYPE_NOTE)
    TF_PROPERTY(BlockNode*, AssociateBlock, nullptr)
    TF_FLAG(HalfBlock, false)
    TF_PROPERTY(int, TilesCount, 1)
    TF_PROPERTY(int64_t, TouchStartTime, 0)
    TF_PROPERTY(bool, HasGuideGuesture, false)

  public:
    // Hooks of special tiles.
    virtual void onSpecialInitView() {}
    virtual void onSpecialTouchBeginImp() {}
    virtual void onSpecialLongNoteUpdate() {}
    virtual void onSpecialTouchEnd() {}
    virtual void onSpecialThemeChanged() {}

    bool init() override;
    void onEnter() override;
    void onExit() override;
    // Only the multi-note tile takes a tint.
    void setColor(const tf::Color3B& color) override;

    void addListener();
    void removeListener();
    bool hasListener() const { return m_listener != nullptr; }
    bool isInTouchArea(const tf::Vec2& point, tf::Node* node) const;

    void enableStartMode();
    void enableFirstSongMode();
    void enableHandGuesture();
    void stopUserGuideEffect();
    bool hasStartLabel() const { return m_startLabel != nullptr; }

    void setTouchStartCallback(const BlockCallback& callback) { m_touchStartCallback = callback; }
    void setTouchEndCallback(const BlockCallback& callback) { m_touchEndCallback = callback; }
    void setTouchCheckCallback(const BlockCheckCallback& callback) { m_touchCheckCallback = callback; }

    // Touch handlers of the tile's listener.
    bool TouchBegin(tf::Touch* touch, tf::Event* event);
    void TouchMoved(tf::Touch* touch, tf::Event* event);
    void TouchEnded(tf::Touch* touch, tf::Event* event);
    void TouchCancelled(tf::Touch* touch, tf::Event* event);
    // The press at a point in the tile's space (touch, auto-press and key press).
    void TouchBeginImp(const tf::Vec2& point);

    void playNote(float dt);
    void playSecondNote();
    void onPlayingBackgroundNotes(float dt);
    void onLongNoteUpdate(float dt);

    void onThemeChanged(tf::Ref* sender);
    void onNotesPreloadNotified(tf::Ref* sender);
    void onVideoCallback(tf::Ref* sender);

    // A fresh gesture animation of the tutorial hand (cached as "ani_short_tile" / "ani_long_tile").
    static tf::Animate* getUserGuideGuesture(int type);
    // A fresh pressed-top animation of the current skin (cached as "press_<skin>").
    static tf::Animate* getPressTopAni();

    // Read by tests and the play field.
    bool getIsTouched() const { return m_touched; }
    bool getHoldCompleted() const { return m_holdCompleted; }
    bool getTouchEndReported() const { return m_touchEndReported; }
    int getNextSecondNote() const { return m_nextSecondNote; }
    float getHoldTravel() const { return m_holdTravel; }
    tf::Sprite* getPicture() const { return m_picture; }
    tf::Sprite* getPressPicture() const { return m_pressPicture; }
    tf::Node* getPressedTop() const { return m_pressedTop; }
    float getPressedTopHeight() const { return m_pressedTopHeight; }
    tf::LayerColor* getPressColourLayer() const { return m_pressColourLayer; }
    const std::vector<tf::Sprite*>& getSegments() const { return m_segments; }
    const std::vector<tf::Sprite*>& getLightSpots() const { return m_lightSpots; }
    BlockSpot* getSpot() const { return m_spot; }
    tf::Node* getStartLabel() const { return m_startLabel; }
    tf::Sprite* getLoadingPicture() const { return m_loadingPicture; }
    tf::Sprite* getHand() const { return m_hand; }

  protected:
    BlockNode();
    void initView();
    void initStartView();
    void initLongView();
    void initGuideView();
    void fitPicture(tf::Sprite* picture);
    void pressLongTile(const tf::Vec2& point);
    void pressShortTile();
    void soundMainNote();
    void soundNextSecondNote();
    void endHold();
    void completeHold();
    void showHoldScore();
    void addHand(int handIndex, float y, int gestureType, bool mirrored);
    void refreshStartTileButton();
    void onLoadingTurn(float dt);

    float m_unitWidth = 0.0f;
    float m_unitHeight = 0.0f;
    float m_pictureScaleX = 1.0f;
    float m_pictureScaleY = 1.0f;
    SongNoteModel* m_mainNote = nullptr;
    std::vector<SongNoteModel*> m_secondNotes;

    tf::Sprite* m_picture = nullptr;
    tf::Sprite* m_pressPicture = nullptr;
    tf::Sprite* m_icon = nullptr;
    tf::Node* m_startLabel = nullptr;
    tf::Sprite* m_loadingPicture = nullptr;
    tf::Node* m_videoButton = nullptr;
    tf::Sprite* m_hand = nullptr;
    tf::Node* m_guideArmature = nullptr;

    std::vector<tf::Sprite*> m_segments;
    tf::LayerColor* m_pressColourLayer = nullptr;
    tf::Sprite* m_pressedTop = nullptr;
    tf::Sprite* m_topLight = nullptr;
    float m_pressedTopHeight = 0.0f;
    BlockSpot* m_spot = nullptr;
    std::vector<tf::Sprite*> m_lightSpots;
    std::vector<uint8_t> m_lightSpotDone;
    int m_lightSpotCount = 0;
    int m_nextLightSpot = 0;

    bool m_touched = false;
    bool m_touchEndReported = false;
    bool m_holdCompleted = false;
    int m_nextSecondNote = 0;
    float m_holdTravel = 0.0f;
    float m_backgroundNoteTimer = 0.0f;

    tf::EventListenerTouchOneByOne* m_listener = nullptr;
    BlockCallback m_touchStartCallback;
    BlockCallback m_touchEndCallback;
    BlockCheckCallback m_touchCheckCallback;
};
