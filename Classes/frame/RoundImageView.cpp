// The round avatar.
#include "frame/RoundImageView.h"

#include <new>

#include "engine/base/Log.h"
#include "engine/io/FileUtils.h"
#include "engine/nodes/ClippingNode.h"
#include "engine/nodes/DrawNode.h"
#include "engine/render/SpriteFrameCache.h"

RoundImageView* RoundImageView::create(const std::string& localPicture, const std::string& url,
                                       const tf::Size& size) {
    auto* view = new (std::nothrow) RoundImageView();
    if (!view) return nullptr;
    view->setTheSize(size);
    view->setImageUrl(url);
    view->setImageLocalPath(localPicture);
    if (!view->init()) {
        delete view;
        return nullptr;
    }
    view->autorelease();
    return view;
}

RoundImageView::~RoundImageView() = default;

bool RoundImageView::init() {
    if (!tf::Sprite::init()) return false;
    return initView();
}

bool RoundImageView::initView() {
    setContentSize(getTheSize());
    if (!getImageLocalPath().empty()) renderImage();
    return true;
}

bool RoundImageView::loadImageLocalPath(const std::string& picture) {
    setImageLocalPath(picture);
    return renderImage();
}

bool RoundImageView::renderImage() {
    const std::string& name = getImageLocalPath();
    tf::SpriteFrame* frame = tf::SpriteFrameCache::getInstance()->getSpriteFrameByName(name);
    tf::Sprite* loaded = nullptr;
    if (!frame && tf::FileUtils::getInstance()->isFileExist(name)) {
        loaded = tf::Sprite::create(name);
        if (loaded) frame = loaded->getSpriteFrame();
    }
    if (!frame) {
        TF_LOGW("RoundImageView: no picture '%s'", name.c_str());
        return false;
    }
    const bool first = m_image == nullptr;
    if (first) {
        m_image = loaded ? loaded : tf::Sprite::createWithSpriteFrame(frame);
        if (!m_image) return false;
    } else {
        m_image->setSpriteFrame(frame);
    }
    const tf::Size view = getContentSize();
    const float imageWidth = m_image->getContentSize().width;
    if (imageWidth > 0) m_image->setScale(view.width / imageWidth);
    if (first) {
        m_image->setPosition(view.width / 2, view.height / 2);
        tf::DrawNode* stencil = tf::DrawNode::create();
        stencil->drawSolidCircle(tf::Vec2(view.width / 2, view.height / 2), view.width * 0.5f, 0, 360,
                                 tf::Color4F(1, 1, 1, 1));
        tf::ClippingNode* clip = tf::ClippingNode::create(stencil);
        clip->addChild(m_image);
        addChild(clip);
    }
    return true;
}

void RoundImageView::setColor(const tf::Color3B& color) {
    if (m_image) m_image->setColor(color);
}

void RoundImageView::setOpacity(uint8_t opacity) {
    tf::Sprite::setOpacity(opacity);
    if (m_image) m_image->setOpacity(opacity);
}
