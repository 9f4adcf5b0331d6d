// A song's result as a row of three icons: up to three stars, or beyond them up to three crowns, with the
// places not earned optionally drawn in their disabled picture, and a short flash of the earned icons.
#pragma once

#include <string>

#include "engine/nodes/Sprite.h"
#include "frame/Property.h"

class StarCrownView : public tf::Node {
  public:
    // Pictures are sprite-frame names. Null when the node cannot be made; a missing picture leaves an
    // empty icon with a log line.
    static StarCrownView* create(int count, const std::string& starPng, const std::string& starDisablePng,
                                 const std::string& crownPng, const std::string& crownDisablePng,
                                 bool showDisabled = true);

    // Redraws for a count 0-6 (0-3 stars, 4-6 one to three crowns); counts outside are clamped.
    void updateView(int count);
    // Stores the flash pictures and enables flash().
    void setFlashPng(const std::string& starFlashPng, const std::string& crownFlashPng);
    // When flashing is enabled: after delay the earned icons show their flash picture for 0.1 s.
    void flash(float delay);
    // Applies to the three icons.
    void setOpacity(uint8_t opacity) override;
    void onExit() override;

    tf::Sprite* getIcon(int i) const { return i >= 0 && i < 3 ? m_icons[i] : nullptr; }
    bool isFlashing() const { return m_flashOn; }

    // The setter only stores; updateView redraws.
    TF_PROPERTY(int, StarCount, 0)
    TF_PROPERTY(bool, IsDisableShow, true)
    TF_STRING_PROPERTY(StarPng)
    TF_STRING_PROPERTY(CrownPng)
    TF_STRING_PROPERTY(StarDisablePng)
    TF_STRING_PROPERTY(CrownDisablePng)
    TF_STRING_PROPERTY(StarFlashPng)
    TF_STRING_PROPERTY(CrownFlashPng)
    TF_PROPERTY(bool, IsFlashPngEnable, false)

  protected:
    StarCrownView() = default;
    bool initView();
    void onFlashStep(float dt);
    // The number of earned icons and whether they are crowns.
    int earned() const { return m_StarCount < 4 ? m_StarCount : m_StarCount - 3; }
    bool crowns() const { return m_StarCount >= 4; }

    tf::Sprite* m_icons[3] = {};
    float m_iconWidth = 0.0f;
    float m_iconHeight = 0.0f;
    float m_gap = 0.0f;
    bool m_flashOn = false;
};
