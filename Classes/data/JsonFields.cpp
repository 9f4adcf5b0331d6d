// Reading the game's JSON data tables.
#include "data/JsonFields.h"

#include "engine/io/FileUtils.h"

bool readJsonTable(const std::string& path, rapidjson::Document& doc) {
    auto* files = tf::FileUtils::getInstance();
    if (!files->isFileExist(path)) return false;
    const std::string text = files->getStringFromFile(path);
    doc.Parse(text.c_str(), text.size());
    return !doc.HasParseError();
}
