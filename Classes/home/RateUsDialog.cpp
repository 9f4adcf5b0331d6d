// The older picture rate prompt.
#include "home/RateUsDialog.h"

#include "frame/MultiLangLabelTTF.h"
#include "frame/QorUtils.h"

namespace {

tf::Button* promptButton(const char* normal, const char* pressed, const char* key, const tf::Color3B& colour,
                         const std::function<void(tf::Ref*)>& click) {
    tf::Button* button = tf::Button::create(normal, pressed);
    if (!button) return nullptr;
    button->addClickEventListener(click);
    if (MultiLangLabelTTF* label = MultiLangLabelTTF::create(key, 35, colour)) {
        label->setAnchorPoint(tf::Vec2(0.5f, 0.5f));
        label->setPosition(button->getContentSize().width / 2, button->getContentSize().height / 2);
        button->addChild(label, 1);
    }
    return button;
}

}  // namespace

RateUsDialog::RateUsDialog() {
    setBgPNG("img/dialog_bg.png");
    setTopBgPNG("img/dialog_rateus_top.png");
}

RateUsDialog::~RateUsDialog() = default;

bool RateUsDialog::init() {
    if (!tf::Layer::init()) return false;
    setTitleLabelTTF(MultiLangLabelTTF::create("dialog_rate_title", 45, tf::Size(580, 120),
                                               tf::TextHAlignment::CENTER, tf::TextVAlignment::CENTER));
    return true;
}

void RateUsDialog::onEnter() {
    BaseDialog::onEnter();
    if (!m_bg) return;
    // Its own two buttons answer; the base's cancel picture would close without counting.
    if (m_cancelBtn) m_cancelBtn->setVisible(false);
    const tf::Size size = getLayoutSize();
    tf::Sprite* stars = qor_CreateSprite("rate/five_stars.png");
    stars->setPosition(size.width * 0.5f, size.height * 0.327f);
    m_bg->addChild(stars);
    if (tf::Button* yes = promptButton("img/button/rateus_yes.png", "img/button/rateus_yes_pressed.png",
                                       "dialog_rate_yes", tf::Color3B::WHITE, [this](tf::Ref* sender) {
                                           tf::RefPtr<RateUsDialog> keep(this);
                                           onConfirmClick(sender);
                                       })) {
        yes->setName("yes");
        yes->setPosition(size.width * 0.725f, size.height * 0.09f);
        m_bg->addChild(yes, 1);
    }
    if (tf::Button* no = promptButton("img/button/rateus_no.png", "img/button/rateus_no_pressed.png",
                                      "dialog_rate_no", tf::Color3B(159, 165, 255), [this](tf::Ref* sender) {
                                          tf::RefPtr<RateUsDialog> keep(this);
                                          onCancelClick(sender);
                                      })) {
        no->setName("no");
        no->setPosition(size.width * 0.275f, size.height * 0.09f);
        m_bg->addChild(no, 1);
    }
}

void RateUsDialog::onCancelClick(tf::Ref* sender) {
    if (m_closed) return;
    RateData::getInstance()->ignore(getRateType());
    BaseDialog::onCancelClick(sender);
}

void RateUsDialog::onConfirmClick(tf::Ref* sender) {
    if (m_closed) return;
    BaseDialog::onConfirmClick(sender);
    RateData::getInstance()->setIsRateDone(true);
}
