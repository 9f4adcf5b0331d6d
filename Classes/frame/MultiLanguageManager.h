// The language manager: the current language value (0-22), the languages the game offers, their string
// tables, picture atlases and fonts, and the "notify_language" broadcast on a change.
#pragma once

#include <array>
#include <string>

#include "engine/base/Ref.h"

class MultiLanguageManager : public tf::Ref {
  public:
    static constexpr int kLanguageCount = 23;

    struct DisplayName {
        int value = 0;
        std::string name;
        bool enabled = false;
    };
    using DisplayNameList = std::array<DisplayName, kLanguageCount>;

    static MultiLanguageManager* getInstance();

    virtual int getCurLanguageType() const { return m_curLanguageType; }
    virtual void setCurLanguageType(int type) { m_curLanguageType = type; }
    virtual int getSupportLanguageCount() const { return m_supportLanguageCount; }
    virtual void setSupportLanguageCount(int count) { m_supportLanguageCount = count; }

    // Reads the offered languages from the JSON list at path (in place of any list read before), then loads
    // the stored "game_lang" (the device language by default) without storing it.
    void init(const std::string& path);
    // Reads a language list text into the display names (appending); gives how many entries were taken.
    int parseLanguageList(const std::string& json);
    // The value of a "type" name of the language list; 0 for any other name.
    static int parse(const std::string& type);
    // Switches the string table and the picture atlas to value's folder ("english" when the list does not
    // offer value); stores "game_lang" when store is set.
    void loadLanguage(int value, bool store);
    // loadLanguage with storing, then posts "notify_language".
    void changeLanguage(int value);
    std::string getCurLanguageString() const;
    // The folder under "language/" of a value; "english" for any value outside 1-21.
    static std::string toString(int value);
    bool isLanguageSupport(int value) const;
    // The tag of the CJK fallback face whose character forms a language reads in ("CJKtc" for Traditional
    // Chinese, "CJKjp", "CJKkr"); "CJKsc" for Simplified Chinese and every other language.
    static std::string cjkFace(int value);
    // Whether a language is read from right to left (Arabic): screens that mirror then mirror their rows.
    static bool isRightToLeft(int value) { return value == 12; }
    std::string getLanguageFont() const;
    std::string getLanguageFont(int value) const;
    void bindLanguageFont(int value, const std::string& font);
    const DisplayNameList& getDisplayNameList() const { return m_displayNameList; }

    // Forgets the list and the current language and brings back the default fonts (tests).
    void reset();

  private:
    MultiLanguageManager();

    int m_curLanguageType = 0;
    int m_supportLanguageCount = 0;
    std::array<std::string, kLanguageCount> m_fonts;
    DisplayNameList m_displayNameList;
};
