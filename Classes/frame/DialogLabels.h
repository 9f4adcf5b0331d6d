// The two label kinds the dialogs write with: texts in the current language's font, and numbers in
// "fonts/arial.ttf".
#pragma once

#include <string>

#include "engine/nodes/Label.h"
#include "frame/MultiLanguageManager.h"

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
