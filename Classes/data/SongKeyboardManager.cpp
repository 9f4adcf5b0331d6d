// Keyboard play: stored key codes per column and the animated key-tip guide.
#include "data/SongKeyboardManager.h"

#include <cstdlib>

#include "data/GameData.h"
#include "engine/base/SaturatingInt.h"
#include "engine/actions/ActionInterval.h"
#include "engine/actions/Animate.h"
#include "engine/base/Log.h"
#include "engine/io/UserDefault.h"
#include "engine/nodes/Node.h"
#include "engine/nodes/Sprite.h"
#include "engine/render/Animation.h"
#include "engine/render/SpriteFrameCache.h"
#include "frame/StringSplit.h"

namespace {
SongKeyboardManager* s_keyboard = nullptr;
const char* const kKeyCodeKey = "key_code";
const char* const kTipAtlas = "img/keyboar_tips.plist";
}  // namespace

SongKeyboardManager* SongKeyboardManager::getInstance() {
    if (!s_keyboard) {
        s_keyboard = new SongKeyboardManager();
        s_keyboard->init();
    }
    return s_keyboard;
}

void SongKeyboardManager::destroyInstance() { tf::safeRelease(s_keyboard); }

void SongKeyboardManager::init() {
    const std::string defaults = tf::formatString("%d;%d;%d;%d", 124, 142, 127, 129);
    const std::string stored = tf::UserDefault::getInstance()->getStringForKey(kKeyCodeKey, defaults);
    if (!stored.empty()) {
        int column = 0;
        for (const std::string& piece : split(stored, ";")) {
            if (piece.empty()) continue;
            if (column >= 4) break;
            m_keyCodes[column++] = tf::leadingInt(piece);
        }
        // Columns the stored text leaves out keep their letter keys.
        if (column < 4) TF_LOGW("\"key_code\" holds %d key codes; the other columns keep A, S, D, F", column);
    }
    tf::SpriteFrameCache::getInstance()->addSpriteFramesWithFile(kTipAtlas);
}

int SongKeyboardManager::getBlockColIndex(int keyCode) const {
    for (int column = 0; column < 4; ++column) {
        if (m_keyCodes[column] == keyCode) return column;
    }
    return -1;
}

tf::Node* SongKeyboardManager::getKeyboardGuideInfo() const {
    const float unitWidth = GameData::getInstance()->getBlockUnitWidth();
    const float unitHeight = GameData::getInstance()->getBlockUnitHeight();
    tf::Node* guide = tf::Node::create();
    guide->setContentSize(tf::Size(unitWidth * 4.0f, unitHeight));
    auto* frames = tf::SpriteFrameCache::getInstance();
    for (int i = 0; i < 4; ++i) {
        const std::string down = tf::formatString("key_tip_%d_down.png", i + 1);
        const std::string up = tf::formatString("key_tip_%d.png", i + 1);
        tf::Sprite* tip = tf::Sprite::createWithSpriteFrameName(down);
        if (!tip) continue;
        tip->setAnchorPoint(tf::Vec2(0.5f, 0.0f));
        tip->setOpacity(160);
        tip->setScale(0.6f);
        tip->setPosition(tf::Vec2((static_cast<float>(i) + 0.5f) * unitWidth, 0.0f));
        std::vector<tf::SpriteFrame*> steps;
        for (const std::string* name : {&down, &up, &down}) {
            if (tf::SpriteFrame* frame = frames->getSpriteFrameByName(*name)) steps.push_back(frame);
        }
        tf::Animation* flash = tf::Animation::createWithSpriteFrames(steps, 0.1f);
        tip->runAction(tf::RepeatForever::create(
            tf::Sequence::create(tf::DelayTime::create(static_cast<float>(i)), tf::Animate::create(flash),
                                 tf::DelayTime::create(static_cast<float>(4 - i)))));
        guide->addChild(tip);
    }
    return guide;
}
