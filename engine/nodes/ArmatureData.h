// The armature file model (assets/ARMATURE.md) and its reader: bones, movements and keyframes, with every
// keyframe already completed from the one before it (or the setup pose), so playing only interpolates.
#pragma once

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/render/Renderer.h"

namespace tf {

// How a keyframe's values move towards the next keyframe's.
enum class ArmatureEase { Linear, In, Out, InOut, BackOut, Step };

// A bone's transform and look at one moment.
struct BonePose {
    float x = 0.0f, y = 0.0f;
    float rotation = 0.0f;  // degrees, clockwise
    float scaleX = 1.0f, scaleY = 1.0f;
    float opacity = 255.0f;
    std::string frame;
};

struct BoneData {
    std::string name;
    int parent = -1;  // index into the armature's bones, -1 for the root
    BonePose setup;
    float anchorX = 0.5f, anchorY = 0.5f;
    int z = 0;
    int fileIndex = 0;  // place in the file: ties of z draw in this order
    BlendMode blend = BlendMode::Normal;
};

struct ArmatureKeyFrame {
    float t = 0.0f;
    BonePose pose;
    ArmatureEase ease = ArmatureEase::Linear;
};

struct MovementData {
    std::string name;
    float duration = 0.0f;
    bool loop = false;
    // Keyframes by bone index, rising in t; bones without a track are absent.
    std::unordered_map<int, std::vector<ArmatureKeyFrame>> tracks;
};

struct ArmatureData {
    std::string name;
    float width = 0.0f, height = 0.0f;
    std::vector<BoneData> bones;  // parents always come before their children
    std::vector<MovementData> movements;
    // The movement of that name, or null.
    const MovementData* findMovement(const std::string& name) const;
};

struct ArmatureFile {
    std::vector<std::string> atlases;  // as written, relative to the file's folder
    std::vector<std::shared_ptr<const ArmatureData>> armatures;
};

// Reads an armature document; a malformed member is skipped with a log line naming source. False (and a log
// line) only when the text is not a JSON object or holds no usable armature.
bool parseArmatureFile(const char* text, size_t size, const std::string& source, ArmatureFile& out);

// The pose of a bone at time t of a movement's track (t is clamped to the track's keys).
BonePose sampleTrack(const std::vector<ArmatureKeyFrame>& keys, float t);
// The eased share of the way at progress p (0..1).
float applyArmatureEase(ArmatureEase ease, float p);

}  // namespace tf
