// Any bytes as a shipped picture: read through the file access with the game's decode hook (scrambled or
// not, with any key), then decoded as the texture cache decodes it. A picture whose trailer lies or whose
// unscrambled bytes are garbage is refused; nothing reads or writes past the buffer.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/io/FileUtils.h"
#include "engine/render/Image.h"
#include "frame/DataDecode.h"
#include "support/FuzzStage.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const tftest::FuzzStage& stage = tftest::FuzzStage::get();
    static const bool installed = (qor_InstallDataDecode(), true);
    (void)installed;
    stage.write("img/fuzz.png", data, size);
    std::vector<unsigned char> bytes = tf::FileUtils::getInstance()->getDataFromFile("img/fuzz.png");
    if (bytes.size() > size) __builtin_trap();  // the hook may only shrink a file
    tf::Image image;
    if (image.initWithImageData(bytes.data(), bytes.size(), "img/fuzz.png") &&
        (image.getWidth() <= 0 || image.getHeight() <= 0))
        __builtin_trap();
    // The plain hook on a copy, with the last byte of the input as the key.
    std::vector<unsigned char> copy(data, data + size);
    std::uint64_t length = copy.size();
    qor_DataDecodeFun("fuzz.png", copy.data(), length, size ? data[size - 1] : 0);
    if (length > size) __builtin_trap();
    // The text form writes a NUL where the trailer began, so it needs a byte past the payload.
    std::vector<unsigned char> text(data, data + size);
    text.push_back(0);
    std::int64_t textLength = static_cast<std::int64_t>(size);
    qor_DataDecodeFun_plist("fuzz.plist", text.data(), textLength, 0x5A);
    if (textLength < 0 || textLength > static_cast<std::int64_t>(size)) __builtin_trap();
    return 0;
}
