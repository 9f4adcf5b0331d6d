// The resource decode hook.
#include "frame/DataDecode.h"

#include <cstring>

#include "engine/io/FileUtils.h"

namespace {

const char kTrailer[] = "dataencrypto";
constexpr std::uint64_t kTrailerLength = sizeof(kTrailer) - 1;

// The trailer is compared as a text: it ends early at a NUL, so a NUL among the last bytes never matches.
bool hasTrailer(const unsigned char* buffer, std::uint64_t length) {
    if (!buffer || length < kTrailerLength) return false;
    const char* tail = reinterpret_cast<const char*>(buffer + (length - kTrailerLength));
    return std::strncmp(tail, kTrailer, kTrailerLength) == 0;
}

void unscramble(unsigned char* buffer, std::uint64_t payload, int key) {
    const unsigned char mask = static_cast<unsigned char>(key & 0xFF);
    for (std::uint64_t i = 0; i < payload; ++i) buffer[i] ^= mask;
}

}  // namespace

void qor_DataDecodeFun(const std::string&, unsigned char* buffer, std::uint64_t& length, int key) {
    if (!hasTrailer(buffer, length)) return;
    length -= kTrailerLength;
    unscramble(buffer, length, key);
}

void qor_DataDecodeFun_plist(const std::string&, unsigned char* buffer, std::int64_t& length, int key) {
    if (length < 0 || !hasTrailer(buffer, static_cast<std::uint64_t>(length))) return;
    length -= static_cast<std::int64_t>(kTrailerLength);
    unscramble(buffer, static_cast<std::uint64_t>(length), key);
    buffer[length] = '\0';
}

void qor_InstallDataDecode() {
    tf::FileUtils* files = tf::FileUtils::getInstance();
    files->setDataDecodeFun(&qor_DataDecodeFun);
    // The key is a build setting shared with the picture tool.
    const int key = static_cast<int>(TF_DATA_CRYPTO_KEY);
    files->setEnableDataCrypto("png", key);
    files->setEnableDataCrypto("jpg", key);
}
