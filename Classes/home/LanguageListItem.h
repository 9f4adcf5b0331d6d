// One row of the language list: the language's own name in that language's font and a tick on the current
// language. A tap that does not drag plays the click note and, for another language, switches the whole
// game to it. The row does not swallow touches, so the list keeps scrolling.
#pragma once

#include <string>

#include "engine/core/EventListener.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/Sprite.h"
#include "frame/Property.h"

// What one touch on a row does, apart from the node: taken only when it begins inside; leaving the row or
// moving more than 5 points up or down from where it began spoils it for good; a release inside an
// unspoilt touch selects.
struct LanguageRowTouch {
    static constexpr float kSlop = 5.0f;
    bool moved = false;
    float startY = 0.0f;
    bool began(bool inside, float y) {
        if (!inside) return false;
        startY = y;
        moved = false;
        return true;
    }
    void move(bool inside, float y) {
        if (!inside || y - startY > kSlop || startY - y > kSlop) moved = true;
    }
    bool ended(bool inside) const { return inside && !moved; }
};

class LanguageListItem : public tf::Sprite {
  public:
    // An autoreleased row on the frame "language/item_bg.png"; null when the frame is missing.
    static LanguageListItem* create(int languageType, const std::string& displayName);
    ~LanguageListItem() override;
    void onEnter() override;
    void onExit() override;

    // Shows another language: its name, font and tick.
    void updateView(int languageType, const std::string& displayName);
    // Chooses the tick again after a language change.
    void onLanguageNotified(tf::Ref* object);

    TF_PROPERTY(int, LanguageType, 0)
    TF_STRING_PROPERTY(LanguageDisplayName)
    TF_FLAG(Selected, false)

  public:
    tf::Label* getNameLabel() const { return m_nameLabel; }
    tf::Sprite* getTick() const { return m_tick; }
    // The tick's frame for the current language.
    static const char* tickFrame(bool current);

  protected:
    LanguageListItem();
    bool initView();
    void chooseTick();
    bool inside(const tf::Vec2& world) const;

    tf::Label* m_nameLabel = nullptr;
    tf::Sprite* m_tick = nullptr;
    LanguageRowTouch m_touch;
    tf::EventListenerTouchOneByOne* m_listener = nullptr;
};
