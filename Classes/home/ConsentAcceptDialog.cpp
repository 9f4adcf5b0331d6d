// The privacy-terms consent.
#include "home/ConsentAcceptDialog.h"

#include "data/GameData.h"
#include "engine/core/Director.h"
#include "engine/actions/ActionInterval.h"
#include "frame/MakeNode.h"
#include "frame/MultiLangLabelTTF.h"
#include "frame/QorUtils.h"
#include "home/PersonLayer.h"
#include "myad/FunctionLibrary.h"
#include "myad/RemoteConfigLibrary.h"

namespace {

MultiLangLabelTTF* label(const char* key, float size) {
    MultiLangLabelTTF* text = MultiLangLabelTTF::create(key, size, tf::Color3B::WHITE);
    text->setAnchorPoint(tf::Vec2(0.5f, 0.5f));
    return text;
}

// A sprite-frame button with the press effect, or an empty one of that size when the frame is missing.
MySprite* button(const char* frame, const tf::Size& fallback, const MySprite::ClickCallback& callback) {
    MySprite* b = MySprite::createWithSpriteFrameName(frame, callback, CLICK_EFFECT_SCALE);
    return b ? b : MySprite::createEmpty(fallback, callback);
}

}  // namespace

ConsentAcceptStep consentAcceptStep(bool alreadyAccepted, bool closed) {
    if (closed) return ConsentAcceptStep::NOTHING;
    return alreadyAccepted ? ConsentAcceptStep::CLOSE : ConsentAcceptStep::STORE_AND_CLOSE;
}

ConsentAcceptDialog* ConsentAcceptDialog::openOn(tf::Node* parent, int zOrder) {
    if (!parent || GameData::getInstance()->getConsentDialogAccepted()) return nullptr;
    ConsentAcceptDialog* dialog = qor_MakeNode<ConsentAcceptDialog>();
    if (dialog) parent->addChild(dialog, zOrder, "consent");
    return dialog;
}

void ConsentAcceptDialog::initView() {
    const tf::Size win = tf::Director::getInstance()->getWinSize();
    m_panel = qor_CreateSprite("img/consent/bg.png");
    m_panel->setPosition(win.width * 0.5f, win.height * 0.54f);
    m_panel->runAction(createDialogPopIn());
    addChild(m_panel);
    const float w = m_panel->getContentSize().width;
    const float h = m_panel->getContentSize().height;

    MultiLangLabelTTF* title = label("consent_title", 35);
    title->setPosition(w * 0.5f, h * 0.88f);
    m_panel->addChild(title);

    MultiLangLabelTTF* desc = MultiLangLabelTTF::create("consent_desc", 32, tf::Size(400, 200),
                                                        tf::TextHAlignment::LEFT, tf::TextVAlignment::CENTER);
    desc->setColor(tf::Color3B(37, 151, 220));
    desc->setAnchorPoint(tf::Vec2(0.5f, 0.5f));
    desc->setPosition(472, 250);
    m_panel->addChild(desc);

    m_accept =
        button("consent/accept.png", tf::Size(300, 90), [this](tf::Ref* sender) { onAcceptClicked(sender); });
    m_accept->setPosition(w * 0.5f, h * 0.113f);
    m_panel->addChild(m_accept, 1);
    MultiLangLabelTTF* accept = label("consent_accept", 30);
    accept->setPosition(m_accept->getContentSize().width / 2, m_accept->getContentSize().height / 2);
    m_accept->addChild(accept);

    m_privacy = button("consent/songbook.png", tf::Size(124, 124),
                       [this](tf::Ref* sender) { openPrivacyUrl(sender); });
    m_privacy->setPosition(72, 340);
    m_panel->addChild(m_privacy, 1);
    MultiLangLabelTTF* privacy = MultiLangLabelTTF::create(
        "consent_private", 14, tf::Size(124, 60), tf::TextHAlignment::LEFT, tf::TextVAlignment::CENTER);
    privacy->setAnchorPoint(tf::Vec2(0.5f, 0.5f));
    privacy->setPosition(m_privacy->getContentSize().width / 2, m_privacy->getContentSize().height / 2);
    m_privacy->addChild(privacy);
}

void ConsentAcceptDialog::onAcceptClicked(tf::Ref*) {
    GameData* data = GameData::getInstance();
    switch (consentAcceptStep(data->getConsentDialogAccepted(), m_closed)) {
        case ConsentAcceptStep::NOTHING:
            return;
        case ConsentAcceptStep::STORE_AND_CLOSE:
            data->setConsentDialogAccepted(true);
            break;
        case ConsentAcceptStep::CLOSE:
            break;
    }
    m_closed = true;
    tf::RefPtr<ConsentAcceptDialog> keep(this);
    Callback callback = std::move(m_onConfirm);
    m_onConfirm = nullptr;
    if (callback) callback(this);
    removeFromParent();
}

void ConsentAcceptDialog::openPrivacyUrl(tf::Ref*) {
    RemoteConfigLibrary config;
    // The remote setting answers an empty text when it holds no address.
    const std::string url = config.getString("privacy_policy_url", PersonLayer::kPrivacyPolicyUrl);
    FunctionLibrary::getInstance()->openWebUrl(url.empty() ? PersonLayer::kPrivacyPolicyUrl : url);
}
