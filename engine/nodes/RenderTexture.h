// A render texture: nodes drawn into an offscreen picture between begin() and end(), shown by its sprite
// and saved as a PNG in the writable directory.
#pragma once

#include <functional>
#include <string>

#include "engine/nodes/Sprite.h"

namespace tf {

class RenderTexture : public Node {
  public:
    enum class PixelFormat { RGBA8888 };
    enum class DepthStencilFormat { NONE, DEPTH24_STENCIL8 };
    enum class ImageFormat { PNG };
    // Called once the file is written, with the full path.
    using SaveCallback = std::function<void(RenderTexture*, const std::string&)>;

    // A transparent w x h picture (pixels = design points). Colour is always RGBA 8 bits and there is always
    // a depth 24 / stencil 8 buffer, so the formats only document the caller's wish. Null for a bad size.
    static RenderTexture* create(int width, int height, PixelFormat format = PixelFormat::RGBA8888,
                                 DepthStencilFormat depthStencil = DepthStencilFormat::DEPTH24_STENCIL8);
    ~RenderTexture() override;
    bool initWithWidthAndHeight(int width, int height);

    // Draws that follow go into the picture (through the director's renderer) until end().
    // False when there is no renderer or the picture cannot be drawn into.
    bool begin();
    bool beginWithClear(float r, float g, float b, float a);
    void clear(float r, float g, float b, float a);
    // Draws `node` into the picture as if its parent were at the origin (between begin and end).
    void drawNode(Node* node);
    void end();

    // Reads the picture back and writes it to `fileName` inside the writable directory (an absolute
    // name is used as it is). The callback runs after the file is written. False with a log line when
    // the picture cannot be read or the file cannot be written; the callback does not run then.
    bool saveToFile(const std::string& fileName, ImageFormat format = ImageFormat::PNG, bool isRGBA = true,
                    const SaveCallback& callback = nullptr);
    // The picture's pixels, rows from the top; false when they cannot be read.
    bool newImage(Image& out);

    Sprite* getSprite() const { return m_sprite; }
    Texture2D* getTexture() const { return m_texture; }

    void visit(Renderer* renderer, const AffineTransform& parentTransform, bool parentDirty) override;

  protected:
    RenderTexture() = default;

    Texture2D* m_texture = nullptr;
    Sprite* m_sprite = nullptr;
    Renderer* m_drawing = nullptr;  // the renderer between begin and end
};

}  // namespace tf
