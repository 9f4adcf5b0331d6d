// Reading the game's JSON data tables.
#include "data/JsonFields.h"

#include "engine/base/JsonText.h"
#include "engine/io/FileUtils.h"

bool readJsonTable(const std::string& path, rapidjson::Document& doc) {
    auto* files = tf::FileUtils::getInstance();
    if (!files->isFileExist(path)) return false;
    const std::string text = files->getStringFromFile(path);
    return tf::parseJson(doc, text.c_str(), text.size(), path.c_str());
}
