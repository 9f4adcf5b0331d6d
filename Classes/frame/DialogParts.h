// The parts the dialogs are built of: texts in the current language's font, numbers in "fonts/arial.ttf",
// and buttons that are never null.
#pragma once

#include <string>

#include "engine/nodes/Label.h"
#include "engine/base/Log.h"
#include "frame/MultiLanguageManager.h"
#include "frame/MySprite.h"
#include "frame/QorUtils.h"

inline tf::Label* languageLabel(const std::string& text, float size,
                                const tf::Color3B& color = tf::Color3B::WHITE) {
    tf::Label* label =
        tf::Label::createWithTTF(text, MultiLanguageManager::getInstance()->getLanguageFont(), size);
    label->setTextColor(tf::Color4B(color.r, color.g, color.b, 255));
    return label;
}

inline tf::Label* arialLabel(const std::string& text, float size,
                             const tf::Color3B& color = tf::Color3B::WHITE) {
    tf::Label* label = tf::Label::createWithTTF(text, "fonts/arial.ttf", size);
    label->setTextColor(tf::Color4B(color.r, color.g, color.b, 255));
    return label;
}

// A button of that sprite frame or picture file; when neither exists, an invisible click area of 64 x 64
// stands in (log line), so a missing picture never takes a dialog's button away.
inline MySprite* dialogButton(const std::string& picture, const MySprite::ClickCallback& click,
                              EClickEffect effect = CLICK_EFFECT_SCALE) {
    if (MySprite* button = qor_CreateMySprite(picture, click, effect)) return button;
    TF_LOGW("dialogButton: no picture '%s'; an empty button stands in", picture.c_str());
    return MySprite::createEmpty(tf::Size(64, 64), click, effect);
}
