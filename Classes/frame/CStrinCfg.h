// The string table of the current language: key to text, read from an XML file, and getLocalString.
#pragma once

#include <map>
#include <string>

#include "frame/Singleton.h"

class CStrinCfg {
  public:
    // Reached through CSingleton<CStrinCfg>; construction loads m_strFile at once.
    CStrinCfg();
    ~CStrinCfg();
    CStrinCfg(const CStrinCfg&) = delete;
    CStrinCfg& operator=(const CStrinCfg&) = delete;

    // Adds the items of m_strFile to the table, overwriting keys it defines and keeping the others. A
    // missing or malformed file leaves the table as it was (log line); items without a key or a value
    // are skipped.
    void loadString();
    // Adds the items of an XML text; gives how many were taken, or -1 when the text is not a string table.
    int loadFromText(const char* text, size_t length);
    static void setStringFile(const std::string& path) { m_strFile = path; }
    static const std::string& getStringFile() { return m_strFile; }

    // The text of key, or the key itself when the table lacks it.
    std::string operator[](const std::string& key) const;
    bool hasKey(const std::string& key) const { return m_strings.count(key) != 0; }
    size_t size() const { return m_strings.size(); }

  private:
    std::map<std::string, std::string> m_strings;
    static std::string m_strFile;
};

// The localised text of key in the current language, or the key itself; creates the table on first use.
std::string getLocalString(const std::string& key);
