// Picture decoding and PNG writing through SDL2_image.
#include "engine/render/Image.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <cstring>

#include "engine/base/Log.h"

namespace tf {

namespace {

void initImageLibrary() {
    static const bool done = [] {
        int wanted = IMG_INIT_PNG | IMG_INIT_JPG;
        if ((IMG_Init(wanted) & wanted) != wanted) TF_LOGW("SDL_image: %s", IMG_GetError());
        return true;
    }();
    (void)done;
}

}  // namespace

namespace {

// Whether every chunk of a PNG lies within the bytes and the chunks reach the end chunk: the image
// library's reader ignores short reads, so the PNG library, reading on past the last byte, takes stale
// bytes for a chunk length and spins for minutes over it.
bool pngChunksFit(const uint8_t* data, size_t size) {
    size_t at = 8;  // after the signature
    while (at + 8 <= size) {
        const uint32_t length = (uint32_t(data[at]) << 24) | (uint32_t(data[at + 1]) << 16) |
                                (uint32_t(data[at + 2]) << 8) | uint32_t(data[at + 3]);
        if (length > size - at - 8 || size - at - 8 - length < 4) return false;
        const bool end = std::memcmp(data + at + 4, "IEND", 4) == 0;
        at += 12 + static_cast<size_t>(length);
        if (end) return true;
    }
    return false;  // cut short, between chunks or inside a chunk header
}

}  // namespace

Image::Image(int width, int height)
    : m_width(width > 0 ? width : 0),
      m_height(height > 0 ? height : 0),
      m_data(static_cast<size_t>(m_width) * m_height * 4, 0) {}

bool Image::initWithImageData(const uint8_t* data, size_t size, const std::string& nameForLog) {
    if (data == nullptr || size == 0) {
        TF_LOGW("Image: no bytes for '%s'", nameForLog.c_str());
        return false;
    }
    if (size > static_cast<size_t>(INT32_MAX)) {
        TF_LOGW("Image: '%s' is too large", nameForLog.c_str());
        return false;
    }
    // Only the two formats pictures ship in, told by their signatures, each through its own decoder: the
    // library's typed load still sniffs every format it knows (a JPEG signature followed by "<svg" reached
    // its SVG reader, which leaks on broken input), so the other decoders never see outside bytes.
    static const uint8_t kPng[] = {0x89, 'P', 'N', 'G'};
    static const uint8_t kJpeg[] = {0xFF, 0xD8, 0xFF};
    const char* type = size >= sizeof kPng && std::memcmp(data, kPng, sizeof kPng) == 0      ? "PNG"
                       : size >= sizeof kJpeg && std::memcmp(data, kJpeg, sizeof kJpeg) == 0 ? "JPG"
                                                                                             : nullptr;
    if (type == nullptr) {
        TF_LOGW("Image: '%s' is neither a PNG nor a JPEG picture", nameForLog.c_str());
        return false;
    }
    if (type[0] == 'P' && !pngChunksFit(data, size)) {
        TF_LOGW(
            "Image: '%s' is a broken PNG (a chunk runs past the end of the file, or the end chunk is "
            "missing)",
            nameForLog.c_str());
        return false;
    }
    initImageLibrary();
    SDL_RWops* rw = SDL_RWFromConstMem(data, static_cast<int>(size));
    if (rw == nullptr) return false;
    SDL_Surface* loaded = type[0] == 'P' ? IMG_LoadPNG_RW(rw) : IMG_LoadJPG_RW(rw);
    SDL_RWclose(rw);
    if (loaded == nullptr) {
        TF_LOGW("Image: cannot decode '%s': %s", nameForLog.c_str(), IMG_GetError());
        return false;
    }
    // Straight from the decoded surface into our RGBA bytes: one pass, whatever the file's format
    // (RGBA32 names R, G, B, A in memory order on any machine).
    std::vector<uint8_t> pixels(static_cast<size_t>(loaded->w) * loaded->h * 4);
    SDL_LockSurface(loaded);
    int converted = SDL_ConvertPixels(loaded->w, loaded->h, loaded->format->format, loaded->pixels,
                                      loaded->pitch, SDL_PIXELFORMAT_RGBA32, pixels.data(), loaded->w * 4);
    SDL_UnlockSurface(loaded);
    if (converted != 0) {
        // Palette pictures have no direct conversion: go through a converted surface.
        SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
        if (rgba == nullptr) {
            TF_LOGW("Image: cannot convert '%s': %s", nameForLog.c_str(), SDL_GetError());
            SDL_FreeSurface(loaded);
            return false;
        }
        SDL_LockSurface(rgba);
        for (int y = 0; y < rgba->h; ++y)
            std::memcpy(&pixels[static_cast<size_t>(y) * rgba->w * 4],
                        static_cast<const uint8_t*>(rgba->pixels) + static_cast<size_t>(y) * rgba->pitch,
                        static_cast<size_t>(rgba->w) * 4);
        SDL_UnlockSurface(rgba);
        SDL_FreeSurface(rgba);
    }
    m_width = loaded->w;
    m_height = loaded->h;
    m_data = std::move(pixels);
    SDL_FreeSurface(loaded);
    return true;
}

bool Image::initWithRGBA(std::vector<uint8_t> rgba, int width, int height) {
    if (width <= 0 || height <= 0 || rgba.size() != static_cast<size_t>(width) * height * 4) {
        TF_LOGW("Image: %zu bytes do not make a %d x %d picture", rgba.size(), width, height);
        return false;
    }
    m_width = width;
    m_height = height;
    m_data = std::move(rgba);
    return true;
}

bool Image::saveToPNG(const std::string& path) const {
    if (isEmpty()) {
        TF_LOGW("Image: nothing to save to '%s'", path.c_str());
        return false;
    }
    initImageLibrary();
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(
        const_cast<uint8_t*>(m_data.data()), m_width, m_height, 32, m_width * 4, SDL_PIXELFORMAT_RGBA32);
    if (surface == nullptr) {
        TF_LOGW("Image: cannot wrap pixels for '%s': %s", path.c_str(), SDL_GetError());
        return false;
    }
    int rc = IMG_SavePNG(surface, path.c_str());
    SDL_FreeSurface(surface);
    if (rc != 0) {
        TF_LOGW("Image: cannot write '%s': %s", path.c_str(), IMG_GetError());
        return false;
    }
    return true;
}

uint32_t Image::getPixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= m_width || y >= m_height) return 0;
    const uint8_t* p = &m_data[(static_cast<size_t>(y) * m_width + x) * 4];
    return (uint32_t(p[0]) << 24) | (uint32_t(p[1]) << 16) | (uint32_t(p[2]) << 8) | uint32_t(p[3]);
}

void Image::flipVertically() {
    size_t row = static_cast<size_t>(m_width) * 4;
    std::vector<uint8_t> tmp(row);
    for (int y = 0; y < m_height / 2; ++y) {
        uint8_t* a = &m_data[y * row];
        uint8_t* b = &m_data[(m_height - 1 - y) * row];
        std::memcpy(tmp.data(), a, row);
        std::memcpy(a, b, row);
        std::memcpy(b, tmp.data(), row);
    }
}

}  // namespace tf
