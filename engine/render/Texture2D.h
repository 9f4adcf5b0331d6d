// A picture the renderer can draw: its size in pixels, its pixels, and the GL texture made from them.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"
#include "engine/render/Image.h"

namespace tf {

class Texture2D : public Ref {
  public:
    // A texture from a decoded picture; null (with a log line) when the picture is empty.
    static Texture2D* createWithImage(const Image& image);
    static Texture2D* createWithImage(Image&& image);
    // A render target of width x height pixels (render textures draw into it).
    static Texture2D* createRenderTarget(int width, int height);
    ~Texture2D() override;

    bool initWithImage(const Image& image);
    bool initWithImage(Image&& image);
    bool initRenderTarget(int width, int height);

    int getPixelsWide() const { return m_width; }
    int getPixelsHigh() const { return m_height; }
    // Size in design points: one texture pixel is one point.
    Size getContentSize() const { return Size(static_cast<float>(m_width), static_cast<float>(m_height)); }
    bool isRenderTarget() const { return m_renderTarget; }
    // Rows of a render target start at the bottom; sprites showing it flip their texture coordinates.
    bool isFlippedVertically() const { return m_renderTarget; }
    // The pixels the texture was made from (empty for render targets), rows from the top. A texture that
    // knows its picture file drops them once they are on the GPU (see setReloadFile).
    const Image& getImage() const { return m_image; }

    // The picture file (as the file access resolves it, decode hook included) the pixels came from. Once
    // set, the pixels are freed after their upload and read again from the file only if the GL context
    // is lost and a new one needs them.
    void setReloadFile(const std::string& file) { m_reloadFile = file; }

    // The cache key or file path the texture came from, for log lines.
    void setPath(const std::string& path) { m_path = path; }
    const std::string& getPath() const { return m_path; }

    // GL side, used by the GL renderer only. The GL objects are made on first use in the current context;
    // after a context change they are made again from the kept pixels.
    unsigned int getGLName();
    unsigned int getGLFramebuffer();

    // Tells textures that GL contexts come and go: the renderer calls these when it starts and stops.
    static void onGLContextCreated();
    static void onGLContextDestroyed();
    static bool isGLContextAlive();

  protected:
    Texture2D() = default;

  private:
    void releaseGL();
    bool reloadPixels();

    int m_width = 0;
    int m_height = 0;
    bool m_renderTarget = false;
    Image m_image;
    std::string m_path;
    std::string m_reloadFile;
    unsigned int m_glName = 0;
    unsigned int m_glFramebuffer = 0;
    unsigned int m_glDepthStencil = 0;
    unsigned int m_glGeneration = 0;
};

}  // namespace tf
