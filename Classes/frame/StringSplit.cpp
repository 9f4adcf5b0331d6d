// Text splitting for stored lists and song tracks.
#include "frame/StringSplit.h"

namespace {
std::vector<std::string> cutAtDelimiters(const std::string& text, const std::string& delimiter) {
    std::vector<std::string> pieces;
    size_t pos = 0;
    while (pos < text.size()) {
        size_t next = text.find(delimiter, pos);
        if (next == std::string::npos) break;
        pieces.push_back(text.substr(pos, next - pos));
        pos = next + delimiter.size();
    }
    return pieces;
}
}  // namespace

std::vector<std::string> split(const std::string& text, const std::string& delimiter) {
    if (delimiter.empty()) return {text};
    return cutAtDelimiters(text + delimiter, delimiter);
}

std::vector<std::string> splitString(const std::string& text, const std::string& delimiter) {
    if (delimiter.empty()) return {text};
    return cutAtDelimiters(text, delimiter);
}
