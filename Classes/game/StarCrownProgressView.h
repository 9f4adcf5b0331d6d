// The playing scene's star and crown meter: three bars that fill towards the tile counts of stars 1-3 and
// then, in the same places, towards crowns 1-3, with a flash whenever a count is reached exactly.
#pragma once

#include <array>
#include <string>

#include "engine/nodes/Node.h"
#include "frame/Property.h"

class qorUIProgressBar;

class StarCrownProgressView : public tf::Node {
  public:
    // thresholds: the six ascending tile counts of star 1-3 and crown 1-3, copied. Pictures are frame names
    // (bar over its disabled background). Null when the node cannot be made.
    static StarCrownProgressView* create(const int* thresholds, const std::string& starPng,
                                         const std::string& starDisablePng, const std::string& crownPng,
                                         const std::string& crownDisablePng);

    // Stores the tiles played and redraws: star bars while tiles <= the third count, crown bars after.
    void setProgressTiles(int tiles);
    int getProgressTiles() const { return m_progressTiles; }
    // True while the third count is at least the progress (the star phase).
    bool isStar() const { return m_starTiles[2] >= m_progressTiles; }
    // Only the first call counts: stores both pictures and enables the flashes.
    void setFlashPng(const std::string& starFlashPng, const std::string& crownFlashPng);
    const int* getStarTiles() const { return m_starTiles.data(); }
    // Copies six counts; the bars redraw at the next setProgressTiles.
    void setStarTiles(const int* thresholds);
    qorUIProgressBar* getBar(int i) const { return i >= 0 && i < 6 ? m_bars[i] : nullptr; }
    void onExit() override;

    TF_STRING_PROPERTY(StarPng)
    TF_STRING_PROPERTY(CrownPng)
    TF_STRING_PROPERTY(StarDisablePng)
    TF_STRING_PROPERTY(CrownDisablePng)
    TF_STRING_PROPERTY(StarFlashPng)
    TF_STRING_PROPERTY(CrownFlashPng)
    TF_PROPERTY(bool, IsFlashPngEnable, false)

  protected:
    StarCrownProgressView() = default;
    bool initView();
    tf::Vec2 barPosition(int i) const;
    void flashAt(const tf::Vec2& position);

    std::array<int, 6> m_starTiles{};
    int m_progressTiles = 0;
    qorUIProgressBar* m_bars[6] = {};
    float m_barWidth = 0.0f;
    float m_barHeight = 0.0f;
    float m_gap = 0.0f;
};
