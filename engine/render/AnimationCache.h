// The animation cache: frame animations kept under a name.
#pragma once

#include <string>
#include <unordered_map>

#include "engine/render/Animation.h"

namespace tf {

class AnimationCache {
  public:
    static AnimationCache* getInstance();
    static void destroyInstance();

    // Keeps the animation under the name, replacing one of the same name. A null animation is ignored.
    void addAnimation(Animation* animation, const std::string& name);
    // Null when no animation has the name.
    Animation* getAnimation(const std::string& name) const;
    void removeAnimation(const std::string& name);
    void removeAllAnimations();

  private:
    AnimationCache() = default;
    ~AnimationCache();

    std::unordered_map<std::string, Animation*> m_animations;
};

}  // namespace tf
