// A TTF label given a string-table key instead of a text; it redraws in the new language's text and font
// on "notify_language".
#pragma once

#include <string>

#include "engine/nodes/Label.h"
#include "frame/Property.h"

class MultiLangLabelTTF : public tf::Label {
  public:
    // The key's text, the current language's font at that size, left- and top-aligned, in that colour.
    static MultiLangLabelTTF* create(const std::string& key, float fontSize, const tf::Color3B& color);
    static MultiLangLabelTTF* create(const std::string& key, float fontSize, const tf::Size& dimensions,
                                     tf::TextHAlignment hAlign, tf::TextVAlignment vAlign);
    ~MultiLangLabelTTF() override;

    // Stores the key and shows its text at once.
    void updateView(const std::string& key);
    // Current font and the key's text again.
    void refreshLanguage();
    // Keeps the text within `room` points of width from now on, in every language: a longer text is
    // scaled down (frame/LabelFit), now and at each refresh. 0 or less: no limit.
    void setFitWidth(float room);

    TF_STRING_PROPERTY(LocalStringKey)

  protected:
    MultiLangLabelTTF();
    bool initWithKey(const std::string& key, float fontSize, const tf::Size& dimensions,
                     tf::TextHAlignment hAlign, tf::TextVAlignment vAlign);

    float m_fitWidth = 0.0f;
};
