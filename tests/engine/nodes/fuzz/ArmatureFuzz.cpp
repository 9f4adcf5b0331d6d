// Any text through the armature reader; whatever it reads must play: every movement is sampled across its
// length and a little beyond, and every bone's parent comes before it.
#include <cstdint>
#include <string>

#include "engine/base/Log.h"
#include "engine/nodes/ArmatureData.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool quiet = (tf::setLogSink([](tf::LogLevel, const std::string&) {}), true);
    (void)quiet;
    tf::ArmatureFile file;
    if (!tf::parseArmatureFile(reinterpret_cast<const char*>(data), size, "fuzz.ExportJson", file)) return 0;
    for (const auto& armature : file.armatures) {
        for (size_t i = 0; i < armature->bones.size(); ++i)
            if (armature->bones[i].parent >= static_cast<int>(i)) __builtin_trap();
        for (const auto& movement : armature->movements) {
            for (const auto& track : movement.tracks) {
                if (track.first < 0 || track.first >= static_cast<int>(armature->bones.size()))
                    __builtin_trap();
                for (int step = 0; step <= 12; ++step) {
                    tf::BonePose pose = tf::sampleTrack(track.second, movement.duration * step / 10.0f);
                    if (pose.opacity < 0.0f || pose.opacity > 255.0f) __builtin_trap();
                }
            }
        }
    }
    return 0;
}
