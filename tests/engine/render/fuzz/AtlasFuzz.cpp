// Any text through the plist reader into the sprite-frame cache on a 64 x 64 texture: every frame that is
// added must lie inside the texture.
#include <cstdint>
#include <string>

#include "engine/base/AutoreleasePool.h"
#include "engine/base/Log.h"
#include "engine/io/Plist.h"
#include "engine/render/SpriteFrameCache.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool quiet = (tf::setLogSink([](tf::LogLevel, const std::string&) {}), true);
    (void)quiet;
    static tf::Texture2D* texture = [] {
        tf::Texture2D* t = tf::Texture2D::createWithImage(tf::Image(64, 64));
        t->retain();
        return t;
    }();
    tf::ValueMap atlas = tf::Plist::parseValueMap(reinterpret_cast<const char*>(data), size, "fuzz.plist");
    tf::SpriteFrameCache* cache = tf::SpriteFrameCache::getInstance();
    cache->addSpriteFramesWithDictionary(atlas, texture, "fuzz.plist");
    auto frames = atlas.find("frames");
    if (frames != atlas.end() && frames->second.getType() == tf::Value::Type::MAP) {
        for (const auto& entry : frames->second.asValueMap()) {
            tf::SpriteFrame* f = cache->getSpriteFrameByName(entry.first);
            if (f == nullptr) continue;
            const tf::Rect& r = f->getRect();
            if (r.origin.x < 0 || r.origin.y < 0 || r.getMaxX() > 64 || r.getMaxY() > 64) __builtin_trap();
        }
    }
    cache->removeSpriteFramesFromFile("fuzz.plist");
    tf::AutoreleasePool::getInstance()->clear();
    return 0;
}
