// The playing scene's song card: the colours of the words it draws over its panel ("song_info/bg.png")
// and where the pieces of its rows stand, read from the left or, in a right-to-left language, from
// the right. The picture test holds each colour to a readable contrast (4.5:1) on that panel.
#pragma once

#include <cstdint>

namespace song_card {

struct Rgb {
    uint8_t r, g, b;
};

// The song's title and the best score, on the card of a replayed song.
constexpr Rgb kTitle{134, 176, 255};
constexpr Rgb kBestScore{255, 122, 184};
// The "to_choose_skin" line beside the skin prompt picture.
constexpr Rgb kSkinPrompt{255, 159, 208};

// A piece placed `fraction` of the card's width from where its row starts being read: its x and the
// anchor it hangs from (its leading edge faces the start of the row, so a title runs away from its icon).
struct Spot {
    float x;
    float anchorX;
};
constexpr Spot leadingSpot(float fraction, float width, bool rightToLeft) {
    return rightToLeft ? Spot{width * (1.0f - fraction), 1.0f} : Spot{width * fraction, 0.0f};
}
// The x of a centred piece `fraction` of the width from the row's start.
constexpr float centredX(float fraction, float width, bool rightToLeft) {
    return rightToLeft ? width * (1.0f - fraction) : width * fraction;
}

}  // namespace song_card
