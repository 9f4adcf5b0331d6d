// The older nine-patch rate prompt.
#include "home/RateUsDialogB.h"

#include "frame/MultiLangLabelTTF.h"
#include "frame/DialogParts.h"
#include "frame/QorUtils.h"

namespace {

MySprite* promptButton(const char* picture, const char* key, const tf::Color3B& colour,
                       const MySprite::ClickCallback& click) {
    MySprite* button = dialogButton(picture, click, CLICK_EFFECT_SCALE);
    button->setIsOnlyOnceClick(true);
    if (MultiLangLabelTTF* label = MultiLangLabelTTF::create(key, 30, colour)) {
        label->setAnchorPoint(tf::Vec2(0.5f, 0.5f));
        label->setPosition(button->getContentSize().width / 2, button->getContentSize().height / 2);
        button->addChild(label, 1);
    }
    return button;
}

}  // namespace

RateUsDialogB::RateUsDialogB() {
    setBgSize(tf::Size(612.0f, 556.0f));
    setCancelPNG("");
}

RateUsDialogB::~RateUsDialogB() = default;

bool RateUsDialogB::init() { return tf::Layer::init(); }

void RateUsDialogB::initView() {
    if (!m_bg) return;
    const float w = m_bg->getContentSize().width;
    const float h = m_bg->getContentSize().height;
    tf::Sprite* picture = qor_CreateSprite("img/dialog_rateus_2.png");
    picture->setPosition(w / 2, h / 2);
    m_bg->addChild(picture);
    const float pictureBottom = h / 2 - picture->getContentSize().height / 2;
    if (MultiLangLabelTTF* heading =
            MultiLangLabelTTF::create("dialog_rate_Congratulate", 34, tf::Color3B(255, 248, 61))) {
        heading->setAnchorPoint(tf::Vec2(0.5f, 0.5f));
        heading->setPosition(w / 2, pictureBottom + 400);
        m_bg->addChild(heading, 1);
    }
    if (MultiLangLabelTTF* question =
            MultiLangLabelTTF::create("dialog_rate_title", 38, tf::Size(612, 300), tf::TextHAlignment::CENTER,
                                      tf::TextVAlignment::CENTER)) {
        question->setTextColor(tf::Color4B(191, 149, 232, 255));
        question->setAnchorPoint(tf::Vec2(0.5f, 0.5f));
        question->setPosition(w / 2, pictureBottom + 270);
        m_bg->addChild(question, 1);
    }
    MySprite* yes = promptButton("rate/btn_yes.png", "dialog_rate_yes", tf::Color3B(255, 156, 28),
                                 [this](tf::Ref* sender) {
                                     tf::RefPtr<RateUsDialogB> keep(this);
                                     onConfirmClick(sender);
                                 });
    yes->setName("yes");
    yes->setPosition(w * 0.725f, 86);
    m_bg->addChild(yes, 1);
    MySprite* no = promptButton("rate/btn_no.png", "dialog_rate_no", tf::Color3B(195, 173, 255),
                                [this](tf::Ref* sender) {
                                    tf::RefPtr<RateUsDialogB> keep(this);
                                    onCancelClick(sender);
                                });
    no->setName("no");
    no->setPosition(w * 0.275f, 86);
    m_bg->addChild(no, 1);
    add_particle("particle/pingfen_xx_1_1.plist", m_bg, tf::Vec2(w / 2, 480), 1.0f);
}

void RateUsDialogB::onCancelClick(tf::Ref* sender) {
    if (m_closed) return;
    RateData::getInstance()->ignore(getRateType());
    NinePNGBaseDialog::onCancelClick(sender);
}

void RateUsDialogB::onConfirmClick(tf::Ref* sender) {
    if (m_closed) return;
    NinePNGBaseDialog::onConfirmClick(sender);
    RateData::getInstance()->setIsRateDone(true);
}
