// The five-star rate prompt.
#include "home/RateUsDialogC.h"

#include <new>

#include "data/GameData.h"
#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/core/Director.h"
#include "engine/core/EventDispatcher.h"
#include "frame/BaseDialog.h"
#include "frame/MultiLangLabelTTF.h"
#include "frame/DialogParts.h"
#include "frame/QorUtils.h"
#include "myad/FunctionLibrary.h"

namespace {

constexpr const char* kLitStar = "star";

tf::Label* keyLabel(const std::string& key, float size, const tf::Color3B& colour, float width = 0) {
    MultiLangLabelTTF* label =
        width > 0 ? MultiLangLabelTTF::create(key, size, tf::Size(width, 0), tf::TextHAlignment::CENTER,
                                              tf::TextVAlignment::CENTER)
                  : MultiLangLabelTTF::create(key, size, colour);
    if (label && width > 0) label->setTextColor(tf::Color4B(colour.r, colour.g, colour.b, 255));
    return label;
}

}  // namespace

RateUsDialogC* create_rate_dialog(RateUsDialogType type) {
    auto* dialog = new (std::nothrow) RateUsDialogC();
    if (!dialog) return nullptr;
    if (!dialog->init()) {
        delete dialog;
        return nullptr;
    }
    dialog->autorelease();
    dialog->setRateType(type);
    dialog->setName(RateUsDialogC::kName);
    return dialog;
}

RateUsDialogC::RateUsDialogC() = default;

RateUsDialogC::~RateUsDialogC() { removeListener(); }

bool RateUsDialogC::shouldShow(RateUsDialogType type) { return RateData::getInstance()->shouldShow(type); }

bool RateUsDialogC::init() {
    if (!tf::Layer::init()) return false;
    initView();
    m_listener = tf::EventListenerTouchOneByOne::create();
    m_listener->setSwallowTouches(true);
    m_listener->onTouchBegan = [](tf::Touch*, tf::Event*) { return true; };
    tf::Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(m_listener,
                                                                                              this);
    return true;
}

void RateUsDialogC::removeListener() {
    if (!m_listener) return;
    tf::Director::getInstance()->getEventDispatcher()->removeEventListener(m_listener);
    m_listener = nullptr;
}

void RateUsDialogC::initView() {
    const tf::Size win = tf::Director::getInstance()->getWinSize();
    create_9scale_mask(this);
    m_panel = qor_CreateSprite("img/rateUs/rate_bg.png");
    m_panel->setPosition(win.width * 0.5f, win.height * 0.52f);
    m_panel->setScale(0);
    m_panel->runAction(
        tf::Sequence::create(tf::ScaleTo::create(0.2f, 1.1f), tf::ScaleTo::create(0.1f, 1.0f)));
    addChild(m_panel);
    const float w = m_panel->getContentSize().width;
    const float h = m_panel->getContentSize().height;

    if (tf::Label* heading = keyLabel("dialog_rate_Congratulate", 40, tf::Color3B(255, 248, 61))) {
        heading->setAnchorPoint(tf::Vec2(0.5f, 0.5f));
        heading->setPosition(w * 0.5f, h * 0.935f);
        m_panel->addChild(heading);
    }
    m_closeButton = dialogButton(
        "img/rateUs/rate_X.png",
        [this](tf::Ref*) {
            tf::RefPtr<RateUsDialogC> keep(this);
            onHide(false);
        },
        CLICK_EFFECT_SCALE);
    m_closeButton->setPosition(w * 0.92f, h * 0.87f);
    m_closeButton->setTouchAreaSizeScale(3.0f);
    m_panel->addChild(m_closeButton, 1);

    const float xs[5] = {0.18f, 0.34f, 0.50f, 0.66f, 0.82f};
    for (int i = 0; i < 5; ++i) {
        MySprite* star = dialogButton(
            "img/rateUs/rate_star_2.png",
            [this](tf::Ref* sender) {
                tf::RefPtr<RateUsDialogC> keep(this);
                onConfirmClick(sender);
            },
            CLICK_EFFECT_TINT);
        star->setTag(i + 1);
        star->setPosition(w * xs[i], h * 0.6f);
        m_panel->addChild(star, 1);
        m_stars[i] = star;
    }
    if (tf::Label* question = keyLabel("dialog_rate_title", 34, tf::Color3B(191, 149, 232), w * 0.86f)) {
        question->setAnchorPoint(tf::Vec2(0.5f, 0.5f));
        question->setPosition(w * 0.5f, h * 0.39f);
        m_panel->addChild(question);
    }
    m_rateButton = dialogButton(
        "img/rateUs/rate_btn.png",
        [this](tf::Ref*) {
            tf::RefPtr<RateUsDialogC> keep(this);
            onHide(true);
        },
        CLICK_EFFECT_SCALE);
    m_rateButton->setPosition(w * 0.5f, h * 0.18f);
    m_panel->addChild(m_rateButton, 1);
    if (tf::Label* yes = keyLabel("dialog_rate_yes", 29, tf::Color3B(255, 156, 28))) {
        yes->setAnchorPoint(tf::Vec2(0.5f, 0.5f));
        const tf::Size b = m_rateButton->getContentSize();
        yes->setPosition(b.width * 0.5f, b.height * 0.52f);
        m_rateButton->addChild(yes);
        m_rateLabel = yes;
    }
}

void RateUsDialogC::onEnter() {
    tf::Layer::onEnter();
    GameData::getInstance()->setBannterAdsVisible(true);
}

void RateUsDialogC::onExit() {
    tf::Layer::onExit();
    GameData::getInstance()->setBannterAdsVisible(false);
    std::function<void()> callback = std::move(m_destroyCallback);
    m_destroyCallback = nullptr;
    if (callback) callback();
}

void RateUsDialogC::onConfirmClick(tf::Ref* sender) {
    auto* tapped = dynamic_cast<tf::Node*>(sender);
    if (!tapped || tapped->getTag() < 1 || tapped->getTag() > 5) return;
    m_selectedStars = tapped->getTag();
    for (int i = 1; i <= 5; ++i) {
        MySprite* star = m_stars[i - 1];
        if (!star) continue;
        tf::Node* lit = star->getChildByName(kLitStar);
        if (i <= m_selectedStars && !lit) {
            tf::Sprite* on = qor_CreateSprite("img/rateUs/rate_star_1.png");
            on->setName(kLitStar);
            on->setPosition(star->getContentSize().width / 2, star->getContentSize().height / 2);
            on->setScale(0);
            on->runAction(tf::ScaleTo::create(0.15f, 1.0f));
            star->addChild(on);
        } else if (i > m_selectedStars && lit) {
            lit->removeFromParent();
        }
    }
}

void RateUsDialogC::onHide(bool rated) {
    // A tap during the opening or closing animation is ignored, so a prompt is never counted twice.
    if (!m_panel || m_panel->getNumberOfRunningActions() > 0) return;
    tf::RefPtr<RateUsDialogC> self(this);
    m_panel->runAction(
        tf::Sequence::create(tf::ScaleTo::create(0.1f, 1.1f), tf::ScaleTo::create(0.2f, 0.0f),
                             tf::CallFunc::create([self, rated] { self->finishHide(rated); })));
}

void RateUsDialogC::finishHide(bool rated) {
    if (!rated) {
        RateData::getInstance()->ignore(getRateType());
    } else if (m_selectedStars == 5) {
        FunctionLibrary::getInstance()->doRate();
        RateData::getInstance()->setIsRateDone(true);
    }
    removeFromParent();
}
