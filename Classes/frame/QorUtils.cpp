// The shared free functions of the screens.
#include "frame/QorUtils.h"

#include <cmath>
#include <cstdio>
#include <utility>

#include "engine/actions/Animate.h"
#include "engine/audio/AudioEngine.h"
#include "engine/base/Log.h"
#include "engine/core/Director.h"
#include "engine/io/FileUtils.h"
#include "engine/io/UserDefault.h"
#include "engine/nodes/LayerColor.h"
#include "engine/nodes/ParticleSystem.h"
#include "engine/nodes/Scene.h"
#include "engine/platform/Application.h"
#include "engine/platform/DeviceLanguage.h"
#include "engine/render/AnimationCache.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/TextureCache.h"

namespace {

// Process-wide, made on first use and kept.
tf::Sprite* s_emptySprite = nullptr;
tf::LayerColor* s_flashLayer = nullptr;
std::function<void()>* s_flashCallback = nullptr;

std::string frameName(const std::string& prefix, int i) {
    char suffix[32];
    std::snprintf(suffix, sizeof(suffix), "%d.png", i);
    return prefix + suffix;
}

tf::Size placementSize(tf::Node* reference) {
    return reference ? reference->getContentSize() : tf::Director::getInstance()->getWinSize();
}

void finishFlash() {
    std::function<void()>* pending = s_flashCallback;
    s_flashCallback = nullptr;
    if (s_flashLayer) {
        s_flashLayer->unschedule("flash");
        s_flashLayer->removeFromParentAndCleanup(false);
    }
    if (pending) {
        // Moved out first: the callback may start the next flash.
        std::function<void()> callback = std::move(*pending);
        delete pending;
        if (callback) callback();
    }
}

}  // namespace

tf::SpriteFrame* qor_EmptySpriteFrame() {
    if (!s_emptySprite) {
        s_emptySprite = tf::Sprite::create();
        s_emptySprite->retain();
    }
    return s_emptySprite->getSpriteFrame();
}

tf::SpriteFrame* qor_GetSpriteFrame(const std::string& name) {
    if (name.empty()) return qor_EmptySpriteFrame();
    if (tf::SpriteFrame* cached = tf::SpriteFrameCache::getInstance()->getSpriteFrameByName(name))
        return cached;
    if (tf::FileUtils::getInstance()->isFileExist(name)) {
        if (tf::Sprite* sprite = tf::Sprite::create(name)) return sprite->getSpriteFrame();
    }
    return qor_EmptySpriteFrame();
}

tf::Sprite* qor_CreateSprite(const std::string& name, bool) {
    tf::Sprite* sprite = nullptr;
    if (!name.empty() && tf::SpriteFrameCache::getInstance()->getSpriteFrameByName(name)) {
        sprite = tf::Sprite::createWithSpriteFrameName(name);
    } else if (name.empty()) {
        sprite = tf::Sprite::create();
    } else if (tf::FileUtils::getInstance()->isFileExist(name)) {
        sprite = tf::Sprite::create(name);
    }
    if (!sprite) {
        TF_LOGW("qor_CreateSprite: no picture '%s'; an empty sprite stands in", name.c_str());
        return tf::Sprite::create();
    }
    sprite->setName(name);
    return sprite;
}

tf::Scale9Sprite* qor_CreateScale9Sprite(const std::string& name, const tf::Size& size) {
    tf::Scale9Sprite* sprite = nullptr;
    if (!name.empty() && tf::SpriteFrameCache::getInstance()->getSpriteFrameByName(name)) {
        sprite = tf::Scale9Sprite::createWithSpriteFrameName(name);
    } else if (!name.empty() && tf::FileUtils::getInstance()->isFileExist(name)) {
        sprite = tf::Scale9Sprite::create(name);
    }
    if (!sprite) {
        TF_LOGW("qor_CreateScale9Sprite: no picture '%s'", name.c_str());
        return nullptr;
    }
    if (size.width > 0 && size.height > 0) sprite->setPreferredSize(size);
    return sprite;
}

tf::Sprite* qor_CreateFlipSprite(const std::string& name, bool horizontal) {
    tf::Node* pair = tf::Node::create();
    tf::Sprite* first = qor_CreateSprite(name);
    tf::Sprite* mirror = qor_CreateSprite(name);
    first->setTag(1);
    mirror->setTag(2);
    pair->addChild(first);
    pair->addChild(mirror);
    const tf::Size size = first->getContentSize();
    if (horizontal) {
        first->setAnchorPoint(tf::Vec2(1.0f, 0.5f));
        mirror->setAnchorPoint(tf::Vec2(0.0f, 0.5f));
        mirror->setFlippedX(true);
        pair->setContentSize(tf::Size(size.width * 2, size.height));
        first->setPosition(size.width, size.height / 2);
        mirror->setPosition(size.width, size.height / 2);
    } else {
        first->setAnchorPoint(tf::Vec2(0.5f, 0.0f));
        mirror->setAnchorPoint(tf::Vec2(0.5f, 1.0f));
        mirror->setFlippedY(true);
        pair->setContentSize(tf::Size(size.width, size.height * 2));
        first->setPosition(size.width / 2, size.height);
        mirror->setPosition(size.width / 2, size.height);
    }
    tf::Sprite* wrapper = tf::Sprite::create();
    wrapper->setContentSize(pair->getContentSize());
    wrapper->addChild(pair);
    return wrapper;
}

tf::Label* qor_CreateLabel(const std::string&) { return nullptr; }

void qor_RemoveTexture(const std::string& name, bool removeFrame) {
    if (removeFrame) tf::SpriteFrameCache::getInstance()->removeSpriteFrameByName(name);
    tf::TextureCache::getInstance()->removeTextureForKey(name);
}

void qor_SetFirstSearchPath(const std::string& directory) {
    tf::FileUtils::getInstance()->prependSearchPath(directory);
}

tf::Animate* qor_CreateAni(const std::string& prefix, int count, float delay, bool restore) {
    return qor_CreateAni(prefix, 0, count, delay, restore);
}

tf::Animate* qor_CreateAni(const std::string& prefix, int start, int count, float delay, bool restore) {
    const std::string key = prefix + std::to_string(start);
    tf::AnimationCache* cache = tf::AnimationCache::getInstance();
    tf::Animation* animation = cache->getAnimation(key);
    if (!animation) {
        std::vector<tf::SpriteFrame*> frames;
        for (int i = start + 1; i <= start + count; ++i) {
            tf::SpriteFrame* frame = qor_GetSpriteFrame(frameName(prefix, i));
            if (!frame) break;
            frames.push_back(frame);
        }
        animation = tf::Animation::createWithSpriteFrames(frames, delay);
        animation->setRestoreOriginalFrame(restore);
        cache->addAnimation(animation, key);
    }
    return tf::Animate::create(animation);
}

tf::Animate* qor_CreateAni(const std::vector<std::string>& names, float delay) {
    std::vector<tf::SpriteFrame*> frames;
    for (const std::string& name : names) {
        if (tf::SpriteFrame* frame = qor_GetSpriteFrame(name)) frames.push_back(frame);
    }
    tf::Animation* animation = tf::Animation::createWithSpriteFrames(frames, delay);
    animation->setRestoreOriginalFrame(false);
    return tf::Animate::create(animation);
}

tf::Animate* qor_CreateAniFromPlist(const std::string& plist, const std::string& texture,
                                    const std::string& key, float delay) {
    return qor_CreateAniFromPlist(plist, texture, key, 1, 1000, delay);
}

tf::Animate* qor_CreateAniFromPlist(const std::string& plist, const std::string& texture,
                                    const std::string& key, int start, int end, float delay) {
    tf::AnimationCache* cache = tf::AnimationCache::getInstance();
    tf::Animation* animation = cache->getAnimation(key);
    if (!animation) {
        tf::SpriteFrameCache* frames = tf::SpriteFrameCache::getInstance();
        frames->addSpriteFramesWithFile(plist, texture);
        std::vector<tf::SpriteFrame*> list;
        for (int i = start; i < end; ++i) {
            tf::SpriteFrame* frame = frames->getSpriteFrameByName(frameName(key, i));
            if (!frame) break;
            list.push_back(frame);
        }
        animation = tf::Animation::createWithSpriteFrames(list, delay);
        animation->setRestoreOriginalFrame(false);
        cache->addAnimation(animation, key);
    }
    return tf::Animate::create(animation);
}

void qor_ToNodeCenter(tf::Node* node, tf::Node* reference) {
    if (!node) return;
    const tf::Size size = placementSize(reference);
    node->setPosition(size.width / 2, size.height / 2);
}

void qor_ToNodeWidthCenter(tf::Node* node, tf::Node* reference) {
    if (node) node->setPositionX(placementSize(reference).width / 2);
}

void qor_ToNodeHeightCenter(tf::Node* node, tf::Node* reference) {
    if (node) node->setPositionY(placementSize(reference).height / 2);
}

void qor_ToWinSize(tf::Node* node) {
    if (!node) return;
    const tf::Size content = node->getContentSize();
    if (content.width <= 0 || content.height <= 0) {
        TF_LOGW("qor_ToWinSize: a node without a content size cannot be scaled to the window");
        return;
    }
    const tf::Size win = tf::Director::getInstance()->getWinSizeInPixels();
    node->setScale(win.width / content.width, win.height / content.height);
}

bool isVisibleInScene(tf::Node* node) {
    if (!node) return false;
    for (tf::Node* n = node; n; n = n->getParent()) {
        if (!n->isVisible()) return false;
    }
    return true;
}

float qor_GetPointAngle(const tf::Vec2& a, const tf::Vec2& b) {
    return static_cast<float>(std::atan((b.y - a.y) / (b.x - a.x)) / 3.1415926 * 180.0);
}

void qor_PlayBgMusic(const std::string& file, bool loop) {
    tf::AudioEngine::getInstance()->playBackgroundMusic(file, loop);
}

unsigned int qor_PlayEffect(const std::string&, bool, bool) { return 0; }

void qor_SetBgMusicValume(float volume) {
    tf::AudioEngine::getInstance()->setBackgroundMusicVolume(volume);
    tf::UserDefault::getInstance()->setFloatForKey("bgValume", volume);
}

float qor_GetBgMusicValume() { return tf::AudioEngine::getInstance()->getBackgroundMusicVolume(); }

void qor_SetEffectValume(float volume) {
    tf::AudioEngine::getInstance()->setEffectsVolume(volume);
    tf::UserDefault::getInstance()->setFloatForKey("effectValume", volume);
}

float qor_GetEffectValume() { return tf::AudioEngine::getInstance()->getEffectsVolume(); }

std::string qor_RemoveChar(const std::string& text, char removed) {
    std::string out;
    out.reserve(text.size());
    for (char c : text) {
        if (c != removed) out += c;
    }
    return out;
}

std::string toStr(int value) {
    char text[16];
    std::snprintf(text, sizeof(text), "%d", value);
    return text;
}

tf::LocalDate qor_GetTimeInfo() { return tf::Clock::getInstance()->localDate(); }

bool isChinese() {
    tf::Application* app = tf::Application::getInstance();
    const int language = app ? app->getCurrentLanguage() : tf::DeviceLanguage::get();
    return language == tf::DeviceLanguage::kChinese || language == tf::DeviceLanguage::kTraditionalChinese;
}

tf::ParticleSystem* add_particle(const std::string& file, tf::Node* parent, const tf::Vec2& position,
                                 float scale) {
    if (!parent) return nullptr;
    tf::ParticleSystem* particle = tf::ParticleSystemQuad::create(file);
    if (!particle) return nullptr;
    particle->setPosition(position);
    particle->setScale(scale);
    parent->addChild(particle, 10000);
    return particle;
}

void qor_DoFlash(int step, const std::function<void()>& callback) {
    // A callback still pending from an earlier flash is dropped without running.
    delete s_flashCallback;
    s_flashCallback = new std::function<void()>(callback);
    if (!s_flashLayer) {
        s_flashLayer = tf::LayerColor::create(tf::Color4B(255, 255, 255, 255));
        s_flashLayer->retain();
    }
    tf::Scene* scene = tf::Director::getInstance()->getRunningScene();
    if (!scene) return;
    if (step <= 0) {
        TF_LOGW("qor_DoFlash: step %d; the flash ends at once", step);
        finishFlash();
        return;
    }
    s_flashLayer->unschedule("flash");
    s_flashLayer->removeFromParentAndCleanup(false);
    s_flashLayer->setTag(step);
    s_flashLayer->setOpacity(255);
    scene->addChild(s_flashLayer, 9999);
    s_flashLayer->schedule(
        [](float) {
            const int stepNow = s_flashLayer->getTag();
            int opacity = static_cast<int>(s_flashLayer->getOpacity()) - stepNow;
            if (opacity < 0) opacity = 0;
            s_flashLayer->setOpacity(static_cast<uint8_t>(opacity));
            if (opacity < 2 * stepNow) finishFlash();
        },
        "flash");
}
