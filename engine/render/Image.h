// A decoded picture in memory: RGBA bytes, straight alpha, rows from the top.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace tf {

class Image {
  public:
    Image() = default;
    Image(int width, int height);  // transparent black

    // Decodes PNG or JPG bytes (already passed through the file access's decode hook). False, with a log
    // line naming `nameForLog`, when the bytes are not a picture.
    bool initWithImageData(const uint8_t* data, size_t size, const std::string& nameForLog = "");
    // Takes RGBA bytes of width x height; false when the sizes do not match.
    bool initWithRGBA(std::vector<uint8_t> rgba, int width, int height);
    // Writes a PNG with alpha; false with a log line when the file cannot be written.
    bool saveToPNG(const std::string& path) const;

    int getWidth() const { return m_width; }
    int getHeight() const { return m_height; }
    bool isEmpty() const { return m_width <= 0 || m_height <= 0; }
    const std::vector<uint8_t>& getData() const { return m_data; }
    std::vector<uint8_t>& getData() { return m_data; }
    // Pixel at (x, y) counted from the top-left; transparent black outside.
    uint32_t getPixel(int x, int y) const;  // 0xRRGGBBAA
    void flipVertically();

  private:
    int m_width = 0;
    int m_height = 0;
    std::vector<uint8_t> m_data;
};

}  // namespace tf
