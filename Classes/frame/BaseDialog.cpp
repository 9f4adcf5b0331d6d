// The dialog bases.
#include "frame/BaseDialog.h"

#include <utility>

#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/base/Log.h"
#include "engine/core/Director.h"
#include "engine/core/EventDispatcher.h"
#include "frame/QorUtils.h"

namespace {

tf::EventDispatcher* dispatcher() { return tf::Director::getInstance()->getEventDispatcher(); }

tf::Vec2 panelPosition() {
    const tf::Size win = tf::Director::getInstance()->getWinSize();
    return tf::Vec2(win.width * 0.5f, win.height * 0.54f);
}

// A swallowing listener on the dialog whose touch-down always claims: nothing below gets touches.
void blockTouches(tf::Node* dialog, std::function<void()> onTouchDown) {
    auto* listener = tf::EventListenerTouchOneByOne::create();
    listener->setSwallowTouches(true);
    listener->onTouchBegan = [onTouchDown](tf::Touch*, tf::Event*) {
        if (onTouchDown) onTouchDown();
        return true;
    };
    dispatcher()->addEventListenerWithSceneGraphPriority(listener, dialog);
}

// The tap-outside rule: touches on the panel are claimed by an invisible button of its size (below the
// panel's own buttons), so only touches outside reach the dialog's listener, which closes it.
bool closeOnTapOutside(tf::Node* dialog, tf::Node* panel, const std::function<void()>& scheduleDismiss,
                       const std::function<void(tf::Ref*)>& onClickEmpty) {
    if (!panel) {
        TF_LOGW("Dialog: setBgClickExit before the panel exists; ignored");
        return false;
    }
    dispatcher()->removeEventListenersForTarget(dialog);
    blockTouches(dialog, scheduleDismiss);
    const tf::Size size = panel->getContentSize();
    MySprite* area = MySprite::createEmpty(size, onClickEmpty, CLICK_EFFECT_NONE);
    area->setPosition(size.width / 2, size.height / 2);
    panel->addChild(area, -99);
    return true;
}

// Runs the callback once with the dialog (kept alive meanwhile), then takes the dialog off its parent.
void closeWith(tf::Node* dialog, std::function<void(tf::Ref*)>& slot) {
    tf::RefPtr<tf::Node> keep(dialog);
    std::function<void(tf::Ref*)> callback = std::move(slot);
    slot = nullptr;
    if (callback) callback(dialog);
    dialog->removeFromParent();
}

}  // namespace

tf::Scale9Sprite* create_9scale_mask(tf::Node* node) {
    tf::Scale9Sprite* mask = tf::Scale9Sprite::createWithSpriteFrameName("mask.9.png", tf::Rect(2, 2, 2, 2));
    if (!mask) {
        TF_LOGW("create_9scale_mask: no sprite frame mask.9.png");
        return nullptr;
    }
    const tf::Size win = tf::Director::getInstance()->getWinSize();
    mask->setAnchorPoint(tf::Vec2(0.5f, 0.5f));
    mask->setContentSize(win);
    mask->setPosition(win.width / 2, win.height / 2);
    mask->setOpacity(160);
    if (node) node->addChild(mask, -1);
    return mask;
}

tf::ActionInterval* createDialogPopIn() {
    return tf::Sequence::create(tf::ScaleTo::create(0.15f, 1.05f), tf::ScaleTo::create(0.1f, 1.0f));
}

// ------------------------------------------------------------------------------------------ BaseDialog

BaseDialog::~BaseDialog() = default;

void BaseDialog::onEnter() {
    tf::Layer::onEnter();
    initView();
    installTouchBlocker();
}

void BaseDialog::initView() {
    m_mask = create_9scale_mask(this);
    m_bg = qor_CreateSprite(getBgPNG().empty() ? "img/dialog_bg.png" : getBgPNG());
    m_bg->setPosition(panelPosition());
    addChild(m_bg);

    float w = static_cast<float>(static_cast<int>(m_bg->getContentSize().width));
    float h = static_cast<float>(static_cast<int>(m_bg->getContentSize().height));
    if (w == 0 || h == 0) {
        // Without its picture the dialog keeps the usual layout under the unlock band.
        m_bg->setPositionY(m_bg->getPositionY() - 205);
        m_bg->setOpacity(0);
        tf::Sprite* top = qor_CreateSprite("img/dialog_unlock_top.png");
        top->setPosition(0, 205);
        m_bg->addChild(top);
        w = 714;
        h = 411;
    }
    m_layoutSize = tf::Size(w, h);
    const float halfW = static_cast<float>(static_cast<int>(w) / 2);
    m_bg->runAction(createDialogPopIn());

    if (!getTopBgPNG().empty()) {
        m_topBg = qor_CreateSprite(getTopBgPNG());
        m_topBg->setAnchorPoint(tf::Vec2(0.5f, 1.0f));
        if (m_topBg->getContentSize().width > 0) m_topBg->setScale(w / m_topBg->getContentSize().width);
        m_topBg->setPosition(halfW, h);
        m_bg->addChild(m_topBg);
    }

    tf::Node* title = getTitle();
    if (!title) title = getTitleLabelTTF();
    if (title) {
        title->setAnchorPoint(tf::Vec2(0.5f, 0.5f));
        title->setPosition(halfW, h * 0.7f);
        m_bg->addChild(title);
    }

    m_cancelBtn = MySprite::createWithSpriteFrameName(
        "dialog_cancel.png", [this](tf::Ref* sender) { onCancelClick(sender); }, CLICK_EFFECT_SCALE);
    if (m_cancelBtn) {
        const tf::Size c = m_cancelBtn->getContentSize();
        m_cancelBtn->setPosition(w - c.width * 0.5f - 10, h - c.height * 0.5f - 10);
        m_cancelBtn->setTouchAreaSizeScale(2.0f);
        m_bg->addChild(m_cancelBtn, 1);
    }

    if (tf::Button* confirm = getConfirmBtn()) {
        confirm->addClickEventListener([this](tf::Ref* sender) { onConfirmClick(sender); });
        confirm->setPosition(halfW, h * 0.1f);
        m_bg->addChild(confirm, 1);
    }
}

void BaseDialog::installTouchBlocker() { blockTouches(this, nullptr); }

void BaseDialog::onCancelClick(tf::Ref*) {
    if (m_closed) return;
    m_closed = true;
    closeWith(this, m_dismissCallback);
}

void BaseDialog::onConfirmClick(tf::Ref*) {
    if (m_closed) return;
    m_closed = true;
    closeWith(this, m_confirmCallback);
}

void BaseDialog::setBgClickExit() {
    closeOnTapOutside(
        this, m_bg, [this] { scheduleOnce(&BaseDialog::delayDismiss, 0.01f); },
        [this](tf::Ref* sender) { onClickEmpty(sender); });
}

void BaseDialog::delayDismiss(float) { onCancelClick(nullptr); }

// ---------------------------------------------------------------------------------- NinePNGBaseDialog

NinePNGBaseDialog::NinePNGBaseDialog() { setCancelPNG("dialog_cancel.png"); }

NinePNGBaseDialog::~NinePNGBaseDialog() = default;

void NinePNGBaseDialog::onEnter() {
    tf::Layer::onEnter();
    m_mask = create_9scale_mask(this);

    const tf::Size size = getBgSize();
    if (size.width != 0 && size.height != 0) {
        if (m_isWhiteBg) {
            m_whiteBg =
                tf::Scale9Sprite::createWithSpriteFrameName("bg_white.9.png", tf::Rect(10, 10, 30, 30));
            if (m_whiteBg) {
                m_whiteBg->setPosition(panelPosition());
                m_whiteBg->setContentSize(size);
                addChild(m_whiteBg);
                m_whiteBg->runAction(createDialogPopIn());
            } else {
                TF_LOGW("NinePNGBaseDialog: no sprite frame bg_white.9.png");
            }
        }
        m_bg = tf::Sprite::create();
        m_bg->setPosition(panelPosition());
        m_bg->setContentSize(size);
        addChild(m_bg);
        m_bg->runAction(createDialogPopIn());
    }

    if (!getCancelPNG().empty() && m_bg) {
        m_cancelBtn = qor_CreateMySprite(
            getCancelPNG(), [this](tf::Ref* sender) { onCancelClick(sender); }, CLICK_EFFECT_SCALE);
        if (m_cancelBtn) {
            const tf::Size c = m_cancelBtn->getContentSize();
            const tf::Size panel = m_bg->getContentSize();
            m_cancelBtn->setPosition(panel.width - c.width * 0.5f - 10, panel.height - c.height * 0.5f - 10);
            m_cancelBtn->setTouchAreaSizeScale(2.0f);
            m_cancelBtn->setIsOnlyOnceClick(true);
            m_bg->addChild(m_cancelBtn, 1);
        }
    }

    initView();
    installTouchBlocker();
}

void NinePNGBaseDialog::installTouchBlocker() { blockTouches(this, nullptr); }

void NinePNGBaseDialog::onConfirmClick(tf::Ref*) {
    if (m_closed || !m_confirmCallback) return;
    m_closed = true;
    closeWith(this, m_confirmCallback);
}

void NinePNGBaseDialog::onCancelClick(tf::Ref*) {
    if (m_closed) return;
    m_closed = true;
    closeWith(this, m_dismissCallback);
}

void NinePNGBaseDialog::setBgClickExit() {
    closeOnTapOutside(
        this, m_bg, [this] { scheduleOnce(&NinePNGBaseDialog::delayDismiss, 0.01f); },
        [this](tf::Ref* sender) { onClickEmpty(sender); });
}

void NinePNGBaseDialog::delayDismiss(float) { onCancelClick(nullptr); }

void NinePNGBaseDialog::allElementsFadeIn() {
    auto fadeIn = [](tf::Node* node) {
        node->setOpacity(170);
        node->runAction(tf::FadeTo::create(0.15f, 255));
    };
    if (m_bg) {
        for (tf::Node* child : m_bg->getChildren()) fadeIn(child);
    }
    if (m_whiteBg) fadeIn(m_whiteBg);
}
