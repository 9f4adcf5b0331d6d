// One theme (skin): tile and background pictures, colours, and how it is unlocked.
#pragma once

#include <string>
#include <vector>

#include "engine/base/Color.h"
#include "engine/base/Ref.h"
#include "frame/Property.h"

enum THEME_TYPE : int32_t {
    THEME_BLACK = 0,
    THEME_PINK,
    THEME_YELLOW,
    THEME_VIOLET,
    THEME_BLUE,
    THEME_CYAN,
    THEME_GREEN,
    THEME_LITTLESTARA,
    THEME_LITTLESTARB,
    THEME_FADE0,
    THEME_FADE1,
    THEME_FADE2,
    THEME_FADE3,
    THEME_XMAS,
    THEME_XMASNEW,
};

// The theme value of a name ("black" ... "xmasnew"); any other name gives 0.
THEME_TYPE parseThemeType(const std::string& name);
// The name of a theme value; "black" for 0 and for values outside 1-14.
std::string themeTypeName(int type);

class ThemeModel : public tf::Ref {
  public:
    ThemeModel() = default;
    ~ThemeModel() override = default;

    TF_PROPERTY(THEME_TYPE, Type, THEME_BLACK)
    TF_PROPERTY(int, BgCount, 0)
    TF_PROPERTY(tf::Color3B, PressColor, tf::Color3B(255, 255, 255))
    TF_PROPERTY(tf::Color3B, ScoreColor, tf::Color3B(255, 255, 255))
    TF_PROPERTY(tf::Color3B, StartReliveColor, tf::Color3B(255, 255, 255))
    TF_FLAG(Visible, false)
    TF_PROPERTY(bool, Unlock, false)
    TF_STRING_PROPERTY(Currency)
    TF_PROPERTY(int, GoodsValue, 0)

  public:
    std::vector<int>& getBgList() { return m_bgList; }
    const std::vector<int>& getBgList() const { return m_bgList; }

  private:
    std::vector<int> m_bgList;
};
