// Developer tool: converts a score of the older JSON song format into the game's song file.
#pragma once

#include <map>
#include <string>

class SongModel;

class CMSongConverter {
  public:
    static CMSongConverter* getInstance();

    // Reads the legacy file (an asset path) and writes the game's file (a writable path). A missing or
    // malformed input leaves an existing output as it was.
    void convert(const std::string& inputPath, const std::string& outputPath);
    // One legacy token as the game's token.
    std::string convertNote(const std::string& legacyToken) const;
    // Writes the song's JSON through a temporary file renamed over the target; false when it cannot be
    // written.
    bool saveToFile(SongModel* song, const std::string& path) const;

  private:
    CMSongConverter();
    std::string mapName(const std::string& legacy) const;
    std::map<std::string, std::string> m_nameMap;
};
