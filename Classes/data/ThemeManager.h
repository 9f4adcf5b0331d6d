// The themes from "data/theme_list.json", the current theme and its picture and particle names.
#pragma once

#include <string>

#include "data/ThemeModel.h"
#include "engine/base/Value.h"

namespace tf {
class SpriteFrame;
}

class ThemeManager : public tf::Ref {
  public:
    static constexpr int kMaxThemes = 15;

    static ThemeManager* getInstance();
    static void destroyInstance();
    ~ThemeManager() override;

    int getThemeCount() const { return m_themeCount; }
    int getThemeVisibleCount() const { return m_visibleCount; }
    ThemeModel* const* getThemeList() const { return m_themes; }
    THEME_TYPE getCurrentThemeType() const { return m_currentType; }
    ThemeModel* getTheme() const { return m_currentTheme; }
    ThemeModel* getTheme(THEME_TYPE type) const;
    // Changes the current theme; stores it under "theme" when save is set; posts "theme_change".
    void setCurrentThemeType(THEME_TYPE type, bool save);
    std::string getThemeStr() const { return themeTypeName(m_currentType); }
    tf::Color3B getThemePressColor() const;
    tf::Color3B getThemeScoreColor() const;
    int getThemeBgIndex(int index) const;

    std::string getImageBlockBlack() const;
    std::string getImageBlockLongA() const;
    std::string getImageBlockLongB() const;
    std::string getImageBlockLongC() const;
    std::string getImageBlockPress() const;
    std::string getImageBlockLongPressedTop1() const;
    std::string getImageBlockLongPressedTop2() const;
    std::string getImageBlockLongPressedTop3() const;
    std::string getImageBlockLongLightSpot() const;
    std::string getImageBlockLongLightSpot1() const;
    std::string getImageBlockLongLightSpot2() const;

    tf::ValueMap& getParticleShortTilePressVM() { return m_littleStarShort.settings; }
    tf::SpriteFrame* getParticleShortTilePressFrame() const { return m_littleStarShort.frame; }
    tf::ValueMap& getParticleLongTilePressVM();
    tf::SpriteFrame* getParticleLongTilePressFrame() const;
    tf::ValueMap& getParticleLongTileLightVM() { return m_emptySettings; }
    tf::SpriteFrame* getParticleLongTileLightFrame() const { return nullptr; }

    // Reads the three particle set-ups; needs the renderer's texture cache.
    void loadParticles();

  private:
    struct ParticleSetup {
        tf::ValueMap settings;
        tf::SpriteFrame* frame = nullptr;
    };

    ThemeManager() = default;
    void init();
    static void loadParticle(ParticleSetup& setup, const char* plist, const char* picture);
    static ThemeManager* _instance;

    THEME_TYPE m_currentType = THEME_BLACK;
    ThemeModel* m_currentTheme = nullptr;
    ThemeModel* m_themes[kMaxThemes] = {};
    int m_visibleCount = 0;
    int m_themeCount = 0;
    ParticleSetup m_tilePress;
    ParticleSetup m_littleStarShort;
    ParticleSetup m_littleStarLong;
    tf::ValueMap m_emptySettings;
};
