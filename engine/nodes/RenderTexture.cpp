// Render textures.
#include "engine/nodes/RenderTexture.h"

#include "engine/base/Log.h"
#include "engine/core/Director.h"
#include "engine/io/FileUtils.h"

namespace tf {

// Redirects the director's renderer into an offscreen texture and shows that texture through a
// sprite this node holds. m_drawing is both the renderer in use and the mark that a begin() is
// open, so drawNode() depends on it and end() resets it. clear() and newImage() work inside an
// open pair or open and close their own. saveToFile() builds on newImage().
RenderTexture* RenderTexture::create(int width, int height, PixelFormat, DepthStencilFormat) {
    auto* rt = new (std::nothrow) RenderTexture();
    if (rt && rt->initWithWidthAndHeight(width, height)) {
        rt->autorelease();
        return rt;
    }
    delete rt;
    return nullptr;
}

RenderTexture::~RenderTexture() {
    // Pops the target while m_texture is still held, before the releases below.
    if (m_drawing) end();
    safeRelease(m_sprite);
    safeRelease(m_texture);
}

bool RenderTexture::initWithWidthAndHeight(int width, int height) {
    if (!Node::init()) return false;
    Texture2D* texture = Texture2D::createRenderTarget(width, height);
    if (texture == nullptr) return false;
    safeAssign(m_texture, texture);
    Sprite* sprite = Sprite::createWithTexture(texture);
    if (sprite == nullptr) return false;
    safeAssign(m_sprite, sprite);
    // The sprite sits at the centre of this node, so the node's position places the picture's centre.
    setContentSize(Size(static_cast<float>(width), static_cast<float>(height)));
    setAnchorPoint(Vec2(0.5f, 0.5f));
    // A 100 x 60 picture puts the sprite at (50, 30).
    m_sprite->setPosition(Vec2(width * 0.5f, height * 0.5f));
    return true;
}

bool RenderTexture::begin() {
    if (m_drawing) {
        TF_LOGW("RenderTexture: begin while already drawing; ignored");
        return false;
    }
    Renderer* renderer = Director::getInstance()->getRenderer();
    if (renderer == nullptr) {
        TF_LOGW("RenderTexture: no renderer to draw with");
        return false;
    }
    // Sends out draws queued so far, which belong to the previous target, before the switch.
    renderer->flush();
    if (!renderer->pushRenderTarget(m_texture)) {
        TF_LOGW("RenderTexture: the picture cannot be drawn into");
        return false;
    }
    // Set only after the push succeeded, so a failed begin() leaves nothing for end() to pop.
    m_drawing = renderer;
    return true;
}

bool RenderTexture::beginWithClear(float r, float g, float b, float a) {
    if (!begin()) return false;
    m_drawing->clearRenderTarget(Color4F(r, g, b, a));
    return true;
}

void RenderTexture::clear(float r, float g, float b, float a) {
    if (m_drawing) {
        m_drawing->clearRenderTarget(Color4F(r, g, b, a));
        return;
    }
    if (beginWithClear(r, g, b, a)) end();
}

void RenderTexture::drawNode(Node* node) {
    if (node == nullptr) return;
    if (m_drawing == nullptr) {
        TF_LOGW("RenderTexture: drawNode outside begin / end; ignored");
        return;
    }
    // Identity stands in for the parent's transform, while the node's own position still counts:
    // at (10, 20) it lands there in the picture.
    node->visit(m_drawing, AffineTransform::IDENTITY, true);
}

void RenderTexture::end() {
    if (m_drawing == nullptr) return;
    // Queued draws must reach the picture before the previous target returns.
    m_drawing->flush();
    m_drawing->popRenderTarget();
    m_drawing = nullptr;
}

bool RenderTexture::newImage(Image& out) {
    // Only a pair opened here is closed here, even when the read fails; a caller's open begin()
    // stays open.
    bool opened = m_drawing == nullptr;
    if (opened && !begin()) return false;
    bool ok = m_drawing->readPixels(out);
    if (opened) end();
    return ok;
}

bool RenderTexture::saveToFile(const std::string& fileName, ImageFormat, bool isRGBA,
                               const SaveCallback& callback) {
    Image image;
    if (!newImage(image)) {
        TF_LOGW("RenderTexture: cannot read the picture for '%s'", fileName.c_str());
        return false;
    }
    if (!isRGBA) {
        // Every fourth byte is alpha: (10, 20, 30, 0) is written as (10, 20, 30, 255). Only the
        // read-back copy changes, not the texture.
        for (size_t i = 3; i < image.getData().size(); i += 4) image.getData()[i] = 255;
    }
    FileUtils* files = FileUtils::getInstance();
    std::string path = FileUtils::isAbsolutePath(fileName) ? fileName : files->getWritablePath() + fileName;
    size_t slash = path.find_last_of('/');
    // A slash at index 0 means the root folder, which needs no creating.
    if (slash != std::string::npos && slash > 0) files->createDirectory(path.substr(0, slash));
    if (!image.saveToPNG(path)) return false;
    if (callback) {
        // Kept alive through its own callback, which may well remove it.
        RefPtr<RenderTexture> self(this);
        // The copy keeps the function alive if the callback destroys the object that owns the
        // original.
        SaveCallback run = callback;
        run(this, path);
    }
    return true;
}

void RenderTexture::visit(Renderer* renderer, const AffineTransform& parentTransform, bool parentDirty) {
    if (!m_visible) return;
    // Drawing the picture into itself would read and write the same texture.
    if (renderer && renderer == m_drawing) return;
    AffineTransform world = getNodeToParentTransform().concat(parentTransform);
    // The sprite is not added as a child, so transform, opacity and colour are passed on by hand.
    m_sprite->setOpacity(m_displayedOpacity);
    m_sprite->setColor(m_displayedColor);
    m_sprite->visit(renderer, world, parentDirty);
    // Takes parentTransform, not world, which already includes this node's own transform.
    Node::visit(renderer, parentTransform, parentDirty);
}

}  // namespace tf
