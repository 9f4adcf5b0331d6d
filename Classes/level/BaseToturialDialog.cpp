// The tutorial spotlight overlay.
#include "level/BaseToturialDialog.h"

#include <new>

#include "engine/core/Director.h"
#include "engine/core/EventDispatcher.h"
#include "engine/core/Touch.h"
#include "engine/nodes/DrawNode.h"
#include "engine/nodes/LayerColor.h"

BaseToturialDialog* BaseToturialDialog::create(int toturialType) {
    auto* dialog = new (std::nothrow) BaseToturialDialog();
    if (!dialog) return nullptr;
    if (!dialog->init()) {
        delete dialog;
        return nullptr;
    }
    dialog->autorelease();
    dialog->m_ToturialType = toturialType;
    return dialog;
}

BaseToturialDialog::~BaseToturialDialog() {
    if (m_listener) tf::Director::getInstance()->getEventDispatcher()->removeEventListener(m_listener.get());
}

void BaseToturialDialog::setStencilSprite(tf::Sprite* sprite) { m_stencilSprite = sprite; }

void BaseToturialDialog::initView() {
    // Built at every entry: the dim layer of an earlier stay goes first.
    if (m_clip) m_clip->removeFromParent();
    const tf::Size win = tf::Director::getInstance()->getWinSize();
    tf::Node* stencil = nullptr;
    if (m_stencilSprite) {
        tf::Sprite* sprite = m_stencilSprite.get();
        const tf::Size size = sprite->getContentSize();
        const tf::Vec2 at = sprite->getPosition();
        m_StencilRect = tf::Rect(at.x - size.width / 2, at.y - size.height / 2, size.width, size.height);
        stencil = sprite;
    } else {
        tf::DrawNode* rect = tf::DrawNode::create();
        const tf::Rect& r = m_StencilRect;
        const tf::Vec2 corners[4] = {tf::Vec2(r.origin.x, r.origin.y),
                                     tf::Vec2(r.origin.x + r.size.width, r.origin.y),
                                     tf::Vec2(r.origin.x + r.size.width, r.origin.y + r.size.height),
                                     tf::Vec2(r.origin.x, r.origin.y + r.size.height)};
        rect->drawSolidPoly(corners, 4, tf::Color4F(0, 0, 0, 1.0f / 255.0f));
        stencil = rect;
    }
    m_clip = tf::ClippingNode::create(stencil);
    m_clip->setInverted(true);
    if (m_stencilSprite) m_clip->setAlphaThreshold(0.5f);
    m_clip->addChild(tf::LayerColor::create(tf::Color4B(0, 0, 0, 150), win.width, win.height));
    addChild(m_clip, -1);
}

void BaseToturialDialog::onEnter() {
    tf::Layer::onEnter();
    initView();
    if (m_listener) return;
    m_listener = tf::RefPtr<tf::EventListenerTouchOneByOne>(tf::EventListenerTouchOneByOne::create());
    m_listener->setSwallowTouches(true);
    m_listener->onTouchBegan = [this](tf::Touch* touch, tf::Event*) {
        if (!m_IsForcelyGuide) {
            scheduleFinish();
            return false;
        }
        m_pressedInside = m_StencilRect.containsPoint(touch->getLocation());
        m_cancelled = !m_pressedInside;
        return true;
    };
    m_listener->onTouchMoved = [this](tf::Touch* touch, tf::Event*) {
        if (!m_IsForcelyGuide || m_cancelled) return;
        if (!m_StencilRect.containsPoint(touch->getLocation())) {
            m_cancelled = true;
            m_pressedInside = false;
        }
    };
    m_listener->onTouchEnded = [this](tf::Touch*, tf::Event*) {
        if (m_IsForcelyGuide && !m_cancelled && m_pressedInside) scheduleFinish();
    };
    m_listener->onTouchCancelled = [this](tf::Touch*, tf::Event*) {
        m_cancelled = true;
        m_pressedInside = false;
    };
    tf::Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(
        m_listener.get(), this);
}

void BaseToturialDialog::onExit() {
    if (m_listener) tf::Director::getInstance()->getEventDispatcher()->removeEventListener(m_listener.get());
    m_listener.reset();
    tf::Layer::onExit();
}

void BaseToturialDialog::scheduleFinish() {
    // Rescheduling only updates the pending finish, so two quick taps finish the step once.
    scheduleOnce(&BaseToturialDialog::onFinish, 0.1f);
}

void BaseToturialDialog::onFinish(float) {
    m_pressedInside = false;
    m_cancelled = false;
    tf::RefPtr<BaseToturialDialog> keep(this);
    FinishCallback callback = m_finishCallback;
    if (callback) callback(this);
    removeFromParent();
}
