// The shared free functions of the screens: sprite and animation makers that look in the sprite-frame cache
// before the file system, placement, sound volumes, text helpers, the screen flash and the node screenshot.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/base/Geometry.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/Scale9Sprite.h"
#include "engine/nodes/Sprite.h"
#include "engine/platform/Clock.h"
#include "frame/DataDecode.h"
#include "frame/StringSplit.h"

namespace tf {
class Animate;
class Node;
class ParticleSystem;
}  // namespace tf

// Sprites and pictures.
// The cached frame of that name, else the frame of the picture file, else the empty sprite's frame
// (which has no picture, so null on this engine).
tf::SpriteFrame* qor_GetSpriteFrame(const std::string& name);
// From the cached frame, else the file (node name = name); a plain unnamed empty sprite when neither exists.
tf::Sprite* qor_CreateSprite(const std::string& name, bool flag = false);
// From the cached frame, else the file; null when neither exists. A size with both sides above 0 is applied.
tf::Scale9Sprite* qor_CreateScale9Sprite(const std::string& name, const tf::Size& size = tf::Size::ZERO);
// The picture and its mirror image side by side (horizontal) or stacked, in an empty sprite of that size.
tf::Sprite* qor_CreateFlipSprite(const std::string& name, bool horizontal);
// Gives no label.
tf::Label* qor_CreateLabel(const std::string& text);
tf::SpriteFrame* qor_EmptySpriteFrame();
void qor_RemoveTexture(const std::string& name, bool removeFrame);
void qor_SetFirstSearchPath(const std::string& directory);

// Animations. Frames are "<prefix><i>.png"; the first missing frame ends the list.
tf::Animate* qor_CreateAni(const std::string& prefix, int count, float delay, bool restore);
// Frames start + 1 .. start + count, cached under prefix + start.
tf::Animate* qor_CreateAni(const std::string& prefix, int start, int count, float delay, bool restore);
tf::Animate* qor_CreateAni(const std::vector<std::string>& frames, float delay);
tf::Animate* qor_CreateAniFromPlist(const std::string& plist, const std::string& texture,
                                    const std::string& key, float delay);
// Frames key + i for start <= i < end from the atlas, cached under key.
tf::Animate* qor_CreateAniFromPlist(const std::string& plist, const std::string& texture,
                                    const std::string& key, int start, int end, float delay);

// Placement: against the reference's content size, or the window when there is no reference.
void qor_ToNodeCenter(tf::Node* node, tf::Node* reference = nullptr);
void qor_ToNodeWidthCenter(tf::Node* node, tf::Node* reference = nullptr);
void qor_ToNodeHeightCenter(tf::Node* node, tf::Node* reference = nullptr);
// Scales the node so that its content covers the window in pixels.
void qor_ToWinSize(tf::Node* node);
// False for null; else whether the node and every ancestor are visible.
bool isVisibleInScene(tf::Node* node);
// atan(dy / dx) in degrees, between -90 and 90.
float qor_GetPointAngle(const tf::Vec2& a, const tf::Vec2& b);

// Sound.
void qor_PlayBgMusic(const std::string& file, bool loop);
// Plays nothing and gives 0.
unsigned int qor_PlayEffect(const std::string& file, bool loop = false, bool flag = false);
// The setters also store the volume ("bgValume", "effectValume").
void qor_SetBgMusicValume(float volume);
float qor_GetBgMusicValume();
void qor_SetEffectValume(float volume);
float qor_GetEffectValume();

// Texts and values.
std::string qor_RemoveChar(const std::string& text, char removed);
std::string toStr(int value);
// The local date and time now, from the engine's clock.
tf::LocalDate qor_GetTimeInfo();
// The device language is simplified or traditional Chinese.
bool isChinese();

// Effects and files.
// A white layer over the running scene that loses step opacity a frame, then runs the callback. A step of
// 0 or less finishes at once.
void qor_DoFlash(int step, const std::function<void()>& callback = nullptr);
// The effect of a particle file at position and scale, over the parent's other children; null without a
// parent or when the file is not a particle effect.
tf::ParticleSystem* add_particle(const std::string& file, tf::Node* parent, const tf::Vec2& position,
                                 float scale);
// Saves a picture of the node as PNG in the writable directory (local date and time as the name when name
// is empty), keeps only the latest such picture, then runs the callback; with album, copies it to the photo
// album and, with tip, tells the player how that went.
void qor_SaveToFile(tf::Node* node, const std::function<void()>& callback, const std::string& name,
                    bool album, bool tip);
void qor_SaveToFile(tf::Node* node, const std::string& name, bool album, bool tip, const std::string& prefix);
