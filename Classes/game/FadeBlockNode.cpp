// The fading skins' song tile (see the header).
#include "game/FadeBlockNode.h"

#include "data/ThemeManager.h"
#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/core/Director.h"
#include "engine/nodes/Armature.h"
#include "engine/nodes/LayerColor.h"
#include "engine/nodes/ParticleSystem.h"
#include "engine/nodes/Scale9Sprite.h"
#include "engine/nodes/Scene.h"
#include "game/SpecialBlockNodeDataManager.h"

namespace {

constexpr int kFade1 = 10;
constexpr int kFade2 = 11;
constexpr int kFade3 = 12;

int currentTheme() { return ThemeManager::getInstance()->getCurrentThemeType(); }

// A particle effect from a cached set-up, scaled 1.8; null when the set-up is empty.
tf::ParticleSystem* fadeParticle(const tf::ValueMap& settings, tf::SpriteFrame* frame,
                                 tf::ParticleSystem::PositionType type) {
    if (settings.empty() || !frame) return nullptr;
    tf::ParticleSystem* particles = tf::ParticleSystem::create(settings, frame);
    if (!particles) return nullptr;
    particles->setScale(1.8f);
    particles->setPositionType(type);
    return particles;
}

}  // namespace

BlockNode* FadeBlockNode::newUninitialised() { return new (std::nothrow) FadeBlockNode(); }

tf::Size FadeBlockNode::pressOutlineSize() const {
    const float bar =
        m_pressedTop ? m_pressedTop->getPositionY() + m_pressedTopHeight : getContentSize().height;
    return tf::Size(m_unitWidth + 120.0f, bar + 120.0f);
}

void FadeBlockNode::onSpecialInitView() {
    // The cache is read by the first fading tile made, in whichever scene it is made.
    SpecialBlockNodeDataManager* cache = SpecialBlockNodeDataManager::getInstance();
    cache->loadFadeResources();
    if (currentTheme() != kFade1) return;
    const tf::Size size = getContentSize();
    m_tileOutline =
        tf::Scale9Sprite::createWithSpriteFrameName("block_fade1_outline.png", tf::Rect(70, 70, 95, 205));
    if (m_tileOutline) {
        m_tileOutline->setPreferredSize(tf::Size(size.width + 56.0f, size.height + 56.0f));
        m_tileOutline->setAnchorPoint(tf::Vec2(0.5f, 0.0f));
        m_tileOutline->setPosition(size.width / 2.0f, -28.0f);
        addChild(m_tileOutline, -1);
    }
    if (m_isLongTile) {
        if (tf::ParticleSystem* tail = fadeParticle(cache->getFade1TailVM(), cache->getFade1TailFrame(),
                                                    tf::ParticleSystem::PositionType::Grouped)) {
            tail->setPosition(size.width / 2.0f, size.height - m_unitHeight + 30.0f);
            tail->setName("tail_particle");
            addChild(tail, -1);
        }
    }
}

void FadeBlockNode::onSpecialTouchBeginImp() {
    const int theme = currentTheme();
    if (m_isLongTile) {
        pressLongFade(theme);
    } else {
        pressShortFade(theme);
    }
}

void FadeBlockNode::pressLongFade(int theme) {
    if (theme != kFade1 && theme != kFade2) return;
    SpecialBlockNodeDataManager* cache = SpecialBlockNodeDataManager::getInstance();
    if (m_pressColourLayer) m_pressColourLayer->setVisible(true);
    if (m_pressedTop) {
        tf::ParticleSystem* particle =
            theme == kFade1 ? fadeParticle(cache->getFade1LongTileVM_0(), cache->getFade1LongTileFrame_0(),
                                           tf::ParticleSystem::PositionType::Grouped)
                            : fadeParticle(cache->getFade2LongTileVM(), cache->getFade2LongTileFrame(),
                                           tf::ParticleSystem::PositionType::Grouped);
        if (particle) {
            const tf::Size bar = m_pressedTop->getContentSize();
            particle->setPosition(bar.width / 2.0f, bar.height - 14.0f);
            particle->setName("press_particle");
            m_pressedTop->addChild(particle);
        }
    }
    if (theme != kFade1 || m_pressOutline) return;
    m_pressOutline = tf::Scale9Sprite::createWithSpriteFrameName("block_fade1_press_outline.png",
                                                                 tf::Rect(80, 70, 141, 326));
    if (!m_pressOutline) return;
    m_pressOutline->setAnchorPoint(tf::Vec2(0.5f, 0.0f));
    m_pressOutline->setPosition(getContentSize().width / 2.0f, -60.0f);
    m_pressOutline->setPreferredSize(pressOutlineSize());
    addChild(m_pressOutline);
}

void FadeBlockNode::pressShortFade(int theme) {
    const tf::Size size = getContentSize();
    const tf::Vec2 centre(size.width / 2.0f, size.height / 2.0f);
    SpecialBlockNodeDataManager* cache = SpecialBlockNodeDataManager::getInstance();
    if (theme == kFade1 || theme == kFade2) {
        if (m_picture) m_picture->runAction(tf::FadeOut::create(0.08f));
        if (m_pressPicture) m_pressPicture->setVisible(false);
    }
    if (theme == kFade1) {
        if (m_tileOutline) m_tileOutline->runAction(tf::FadeOut::create(0.1f));
        const tf::Vec2 at(size.width / 2.0f, 0.75f * size.height);
        if (tf::ParticleSystem* first =
                fadeParticle(cache->getFade1ShortTileVM_0(), cache->getFade1ShortTileFrame_0(),
                             tf::ParticleSystem::PositionType::Grouped)) {
            first->setPosition(at);
            addChild(first);
        }
        if (tf::ParticleSystem* second =
                fadeParticle(cache->getFade1ShortTileVM_1(), cache->getFade1ShortTileFrame_1(),
                             tf::ParticleSystem::PositionType::Free)) {
            second->setPosition(at);
            addChild(second);
        }
    } else if (theme == kFade2) {
        tf::Scene* scene = tf::Director::getInstance()->getRunningScene();
        tf::Armature* burst = scene ? tf::Armature::create("changjing2duankuai2") : nullptr;
        if (burst) {
            burst->setPosition(convertToWorldSpace(centre));
            burst->getAnimation()->setMovementEventCallFunc(&FadeBlockNode::tile_ani_callback);
            burst->getAnimation()->play("changjing 2duankuai");
            scene->addChild(burst, 101);
        }
        if (tf::ParticleSystem* particle =
                fadeParticle(cache->getFade2ShortTileVM(), cache->getFade2ShortTileFrame(),
                             tf::ParticleSystem::PositionType::Grouped)) {
            particle->setPosition(centre);
            addChild(particle);
        }
    } else if (theme == kFade3) {
        if (m_pressPicture) {
            m_pressPicture->stopAllActions();
            m_pressPicture->setVisible(true);
            m_pressPicture->setOpacity(255);
            m_pressPicture->runAction(tf::Sequence::create(
                tf::ScaleTo::create(0.3f, m_pictureScaleX, m_pictureScaleY),
                tf::Spawn::create(tf::ScaleTo::create(0.2f, 0.7f), tf::FadeOut::create(0.2f))));
        }
        if (m_picture) {
            m_picture->stopAllActions();
            m_picture->runAction(tf::FadeOut::create(0.3f));
        }
    }
}

void FadeBlockNode::tile_ani_callback(tf::Armature* armature, tf::MovementEventType type,
                                      const std::string& /*movementId*/) {
    if (armature && type == tf::MovementEventType::COMPLETE) armature->removeFromParent();
}

void FadeBlockNode::onSpecialLongNoteUpdate() {
    if (currentTheme() == kFade1 && m_pressOutline) m_pressOutline->setPreferredSize(pressOutlineSize());
}

void FadeBlockNode::onSpecialTouchEnd() {
    if (currentTheme() != kFade1 || !m_isLongTile || !m_pressOutline) return;
    m_pressOutline->runAction(tf::FadeOut::create(0.1f));
    if (m_tileOutline) m_tileOutline->runAction(tf::FadeOut::create(0.1f));
    removeChildByName("tail_particle");
}

void FadeBlockNode::onSpecialThemeChanged() {
    if (currentTheme() != kFade2 || !m_tileOutline) return;
    m_tileOutline->removeFromParent();
    m_tileOutline = nullptr;
}
