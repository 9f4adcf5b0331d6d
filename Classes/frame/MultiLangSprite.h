// A picture whose file or frame depends on the language; it shows the new language's picture on
// "notify_language".
#pragma once

#include <string>

#include "engine/nodes/Sprite.h"
#include "frame/Property.h"

class MultiLangSprite : public tf::Sprite {
  public:
    // The file named by the format with the current language folder in place of "%s".
    static MultiLangSprite* createWithFileNameFormat(const std::string& format);
    // The frame of that name in the sprite-frame cache (the per-language atlas).
    static MultiLangSprite* createWithSpriteFrameName(const std::string& frameName);
    ~MultiLangSprite() override;

    // Shows the current language's picture; keeps the old one when the new one is missing.
    void refreshLanguage();
    // The format with the current language folder put in.
    std::string currentFileName() const;

    TF_FLAG(UsingSpriteCache, false)
    TF_STRING_PROPERTY(FileNameFormat)
    TF_STRING_PROPERTY(SpriteFrameName)

  protected:
    MultiLangSprite();
};
