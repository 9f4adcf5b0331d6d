// One row of the settings list: the row picture with an icon on the left, a title (a picture or a text
// label), an optional tinted arrow on the right and an optional description after the title. Rows do not
// swallow touches, so the list under them keeps scrolling.
#pragma once

#include <string>

#include "engine/base/Color.h"
#include "engine/nodes/Label.h"
#include "frame/MySprite.h"

class SettingItem : public MySprite {
  public:
    // Each gives an autoreleased row on "img/setting_item_bg.png" (null when that picture is missing), with
    // the scale press effect and the click callback; icon and title may be null.
    static SettingItem* create(tf::Sprite* icon, const ClickCallback& callback, tf::Sprite* title,
                               bool hasArrow, const tf::Color3B& arrowColor);
    static SettingItem* create(tf::Sprite* icon, const ClickCallback& callback, tf::Label* titleLabel,
                               bool hasArrow, const tf::Color3B& arrowColor);
    // The row picture, effect, callback, non-swallowing touch listener and the view; false without the
    // picture.
    bool init(const ClickCallback& callback);
    using MySprite::init;
    void onExit() override;

    // Adds the sprite 15 right of the title's right edge (the row's middle without a title); null does
    // nothing.
    void addDescription(tf::Sprite* description);
    // A new frame for the icon; nothing without a frame or an icon.
    void updateIcon(tf::SpriteFrame* frame);
    // A new frame for the title picture; nothing without a frame or a title picture.
    void updateTitle(tf::SpriteFrame* frame);
    // The localised title label shows key's text in the current language; nothing for any other title.
    void updateTitleStringKey(const std::string& key);

    virtual tf::Sprite* getIcon() const { return m_icon; }
    virtual void setIcon(tf::Sprite* icon) { m_icon = icon; }
    virtual tf::Sprite* getTitle() const { return m_title; }
    virtual void setTitle(tf::Sprite* title) { m_title = title; }
    virtual tf::Label* getTitleTTF() const { return m_titleTTF; }
    virtual void setTitleTTF(tf::Label* label) { m_titleTTF = label; }
    virtual bool getHasArraw() const { return m_hasArrow; }
    virtual void setHasArraw(bool hasArrow) { m_hasArrow = hasArrow; }
    virtual tf::Color3B getArrawColor() const { return m_arrowColor; }
    virtual void setArrawColor(const tf::Color3B& color) { m_arrowColor = color; }

    // The arrow child, or null for a row without one.
    tf::Sprite* getArrow() const { return m_arrow; }

    static constexpr const char* kPicture = "img/setting_item_bg.png";
    static constexpr const char* kArrowName = "arrow";

  protected:
    SettingItem() = default;
    template <typename Title>
    static SettingItem* makeRow(tf::Sprite* icon, const ClickCallback& callback, Title* title, bool hasArrow,
                                const tf::Color3B& arrowColor);
    void initView();

    tf::Sprite* m_icon = nullptr;
    tf::Sprite* m_title = nullptr;
    tf::Label* m_titleTTF = nullptr;
    tf::Sprite* m_arrow = nullptr;
    bool m_hasArrow = false;
    tf::Color3B m_arrowColor = tf::Color3B::WHITE;
};
