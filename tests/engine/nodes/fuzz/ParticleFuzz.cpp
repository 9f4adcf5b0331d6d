// Any text through the plist reader into a particle system, stepped and drawn for a while: whatever the
// dictionary says, the pool stays within its limit and nothing crashes or hangs.
#include <cstdint>
#include <string>

#include "engine/base/Log.h"
#include "engine/io/Plist.h"
#include "engine/nodes/ParticleSystem.h"
#include "engine/render/NullRenderer.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool quiet = (tf::setLogSink([](tf::LogLevel, const std::string&) {}), true);
    (void)quiet;
    static tf::SpriteFrame* frame = [] {
        tf::Texture2D* t = tf::Texture2D::createWithImage(tf::Image(8, 8));
        tf::SpriteFrame* f = tf::SpriteFrame::createWithTexture(t, tf::Rect(0, 0, 8, 8));
        f->retain();
        return f;
    }();
    tf::ValueMap dict = tf::Plist::parseValueMap(reinterpret_cast<const char*>(data), size, "fuzz.plist");
    tf::ParticleSystem* p = tf::ParticleSystem::create(dict, frame);
    if (p == nullptr) __builtin_trap();
    p->retain();
    tf::NullRenderer renderer;
    for (int i = 0; i < 30; ++i) {
        p->update(1.0f / 60.0f);
        if (p->getParticleCount() > p->getTotalParticles()) __builtin_trap();
        p->draw(&renderer, tf::AffineTransform::IDENTITY);
    }
    p->release();
    return 0;
}
