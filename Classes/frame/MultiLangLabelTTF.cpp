// Localised TTF labels.
#include "frame/MultiLangLabelTTF.h"

#include <new>

#include "engine/core/NotificationCenter.h"
#include "frame/CStrinCfg.h"
#include "frame/LabelFit.h"
#include "frame/MultiLanguageManager.h"

MultiLangLabelTTF::MultiLangLabelTTF() {
    tf::NotificationCenter::getInstance()->addObserver(
        this, [this](tf::Ref*) { refreshLanguage(); }, "notify_language");
}

MultiLangLabelTTF::~MultiLangLabelTTF() { tf::NotificationCenter::getInstance()->removeAllObservers(this); }

MultiLangLabelTTF* MultiLangLabelTTF::create(const std::string& key, float fontSize,
                                             const tf::Color3B& color) {
    MultiLangLabelTTF* label =
        create(key, fontSize, tf::Size::ZERO, tf::TextHAlignment::LEFT, tf::TextVAlignment::TOP);
    if (label) label->setTextColor(tf::Color4B(color.r, color.g, color.b, 255));
    return label;
}

MultiLangLabelTTF* MultiLangLabelTTF::create(const std::string& key, float fontSize,
                                             const tf::Size& dimensions, tf::TextHAlignment hAlign,
                                             tf::TextVAlignment vAlign) {
    auto* label = new (std::nothrow) MultiLangLabelTTF();
    if (label && label->initWithKey(key, fontSize, dimensions, hAlign, vAlign)) {
        label->autorelease();
        return label;
    }
    delete label;
    return nullptr;
}

bool MultiLangLabelTTF::initWithKey(const std::string& key, float fontSize, const tf::Size& dimensions,
                                    tf::TextHAlignment hAlign, tf::TextVAlignment vAlign) {
    if (!tf::Label::init()) return false;
    setLocalStringKey(key);
    m_text = getLocalString(key);
    m_def.fontFile = MultiLanguageManager::getInstance()->getLanguageFont();
    m_def.fontSize = fontSize > 0 ? fontSize : 12.0f;
    m_def.dimensions =
        tf::Size(dimensions.width > 0 ? dimensions.width : 0, dimensions.height > 0 ? dimensions.height : 0);
    m_def.hAlign = hAlign;
    m_def.vAlign = vAlign;
    refresh();
    return true;
}

void MultiLangLabelTTF::updateView(const std::string& key) {
    setLocalStringKey(key);
    refreshLanguage();
}

void MultiLangLabelTTF::refreshLanguage() {
    setFontFile(MultiLanguageManager::getInstance()->getLanguageFont());
    setString(getLocalString(getLocalStringKey()));
    if (m_fitWidth > 0.0f) fitLabelWidth(this, m_fitWidth);
}

void MultiLangLabelTTF::setFitWidth(float room) {
    m_fitWidth = room;
    if (room > 0.0f) fitLabelWidth(this, room);
}
