// The decorations of tiles that come from other parts of the game: the localised start label, press
// particles, the tutorial armature and the Christmas video button. Each gives null when it cannot be made.
#pragma once

#include <functional>
#include <string>

#include "engine/nodes/Sprite.h"

namespace TileEffects {

// A picture from the sprite-frame cache, else from a file; an empty sprite with a log line when neither.
tf::Sprite* createPicture(const std::string& name);
// The localised "start_game" label, white, at the given size.
tf::Node* createStartLabel(float fontSize);
// The skin's press particles for a short or a long tile, named "press_particle", their particles kept
// with the tile; null when the skin's set-up was not loaded.
tf::Node* createPressParticle(bool longTile);
// The "dianjiguang" armature looping "Animation1" (its file is added on first use); null when the file is
// missing.
tf::Node* createGuideArmature();
// An invisible button of the tile's size showing "song/video.png" near its top; it runs onClick.
tf::Node* createVideoButton(float width, float height, const std::function<void()>& onClick);

}  // namespace TileEffects
