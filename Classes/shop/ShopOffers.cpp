// The shop's skin, diamond and gold bands.
#include <string>
#include <vector>

#include "data/GameData.h"
#include "data/SongManager.h"
#include "data/ThemeManager.h"
#include "data/ThemeModel.h"
#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/base/Log.h"
#include "engine/core/Director.h"
#include "engine/nodes/Armature.h"
#include "engine/nodes/ArmatureDataManager.h"
#include "engine/nodes/Scale9Sprite.h"
#include "engine/nodes/Scene.h"
#include "engine/nodes/Sprite.h"
#include "engine/platform/Random.h"
#include "frame/BaseDialog.h"
#include "frame/MultiLangLabelTTF.h"
#include "frame/MySprite.h"
#include "frame/QorUtils.h"
#include "shop/ShopStore.h"

namespace {

constexpr int kMaxSkinCandidates = 6;
constexpr const char* kArmatureFile = "skin/skin_huoqu_quansekuai/skin_huoqu_quansekuai.ExportJson";
constexpr const char* kArmatureName = "skin_huoqu_quansekuai";
constexpr const char* kSkinMask = "mBgLayer";
constexpr const char* kFadeTitle = "Fade";
constexpr const char* kTypeKeyPrefix = "type_";
constexpr float kSkinTitleMargin = 56.0f;  // a skin card less its title plate (169 of 202) and some air

// The purchase movement of a skin type; "" for the types without one.
std::string skinMovement(int type) {
    switch (type) {
        case THEME_PINK:
            return "skin_huodetexiao_feng";
        case THEME_YELLOW:
            return "skin_huodetexiao_huang";
        case THEME_VIOLET:
            return "skin_huodetexiao_zi";
        case THEME_CYAN:
            return "skin_huodetexiao_qianlan";
        case THEME_GREEN:
            return "skin_huodetexiao_lv";
        default:
            return "";
    }
}

// A gold card of the last band: gold, its price in diamonds, its picture and where the picture behind sits.
struct GoldOffer {
    int gold;
    int diamonds;
    const char* picture;
    tf::Vec2 behind;
};
const GoldOffer kGoldOffers[3] = {{100, 5, "shopstore/store_gold_01.png", {12, -35}},
                                  {600, 25, "shopstore/store_gold_02.png", {23, -50}},
                                  {1300, 50, "shopstore/store_gold_03.png", {-23, -34}}};
constexpr int kVideoDiamonds = 5;

tf::Sprite* addCentred(tf::Node* parent, const std::string& name, const tf::Vec2& offset, int z = 0) {
    tf::Sprite* sprite = qor_CreateSprite(name);
    if (!sprite) return nullptr;
    sprite->setPosition(parent->getContentSize().width / 2 + offset.x,
                        parent->getContentSize().height / 2 + offset.y);
    parent->addChild(sprite, z);
    return sprite;
}

}  // namespace

// ---- skins -----------------------------------------------------------------------------------------------

void ShopStore::setThemeCount() {
    GameData* data = GameData::getInstance();
    ThemeManager* themes = ThemeManager::getInstance();
    const int count = themes->getThemeCount();
    if (!m_dayChanged) {
        m_skinSlots = shop::parseSkinSlots(data->getSkinTypeId());
        return;
    }
    std::vector<int> locked, owned;
    for (int i = 0; i < count; ++i) {
        const ThemeModel* theme = themes->getThemeList()[i];
        if (!theme || !theme->getIsVisible()) continue;
        if (theme->getUnlock()) {
            if (!theme->getCurrency().empty() && owned.size() < kMaxSkinCandidates) owned.push_back(i);
        } else if (locked.size() < kMaxSkinCandidates) {
            locked.push_back(i);
        }
    }
    const shop::SkinDraw draw = shop::drawSkinSlots(locked, owned, *tf::Random::getInstance());
    m_skinSlots = draw.slots;
    if (draw.touchesFlag) data->setSkinTheme(draw.noSkin);
    data->setSkinTypeId(shop::formatSkinSlots(m_skinSlots));
}

void ShopStore::addSkinTop(tf::Node* anchor) {
    setThemeCount();
    const bool noSkin = GameData::getInstance()->getSkinTheme();
    if (!m_skinHeader) {
        m_skinHeader = addHeader(anchor, 55, "skinTop", "to_obtain_skin");
        if (!m_skinHeader) return;
    } else {
        if (noSkin) setDeleteSkin(0);
        for (int tag = 0; tag <= 3; ++tag) m_skinHeader->removeChildByTag(tag);
        m_skinCountdown = nullptr;
    }
    if (!noSkin) addSkinTopChild();
}

void ShopStore::addSkinTopChild() {
    ThemeManager* themes = ThemeManager::getInstance();
    const int count = themes->getThemeCount();
    const float headerWidth = m_skinHeader->getContentSize().width;
    tf::Size cardSize(202, 287), buttonSize;
    for (int i = 0; i < shop::kSkinSlots; ++i) {
        const int slot = m_skinSlots[static_cast<std::size_t>(i)];
        ThemeModel* theme = slot >= 0 && slot < count ? themes->getThemeList()[slot] : nullptr;
        if (!theme || !theme->getIsVisible()) continue;
        tf::Scale9Sprite* card = qor_CreateScale9Sprite("shopstore/store_template03.png", tf::Size(202, 287));
        if (!card) continue;
        card->setAnchorPoint(tf::Vec2(0.5f, 1.0f));
        card->setPosition(headerWidth / 2 + i * 205 - 205, -40);
        card->setTag(i);
        m_skinHeader->addChild(card);
        const std::string name = themeTypeName(theme->getType());
        const bool fade = name == "fade0";
        addCentred(card, fade ? "shopstore/store_special_03.png" : "shopstore/store_template03_1.png",
                   tf::Vec2::ZERO);
        // The fade skin's title is its own name in every language; the others have a "type_" key.
        const std::string titleKey = fade ? std::string(kFadeTitle) : kTypeKeyPrefix + name;
        if (MultiLangLabelTTF* title = MultiLangLabelTTF::create(titleKey, 32, tf::Color3B::WHITE)) {
            title->setAnchorPoint(tf::Vec2(0.5f, 0.5f));
            title->setPosition(card->getContentSize().width / 2, card->getContentSize().height / 2 + 110);
            // A long name ("Фиолетовый") is scaled to the card's title plate instead of reaching its edge.
            title->setFitWidth(card->getContentSize().width - kSkinTitleMargin);
            card->addChild(title);
        }
        if (tf::Sprite* icon = addCentred(card, "skin/icon_" + name + "_1.png", tf::Vec2(0, -10))) {
            if (tf::Sprite* under = qor_CreateSprite(fade ? "shopstore/store_special_03_2.png"
                                                          : "shopstore/store_template03_2.png")) {
                under->setPosition(icon->getContentSize().width / 2 + 20,
                                   icon->getContentSize().height / 2 - 64);
                icon->addChild(under, -1);
            }
        }
        MySprite* button = qor_CreateMySprite(
            "shopstore/share_button01.png", [this](tf::Ref* sender) { onSkin(sender); }, CLICK_EFFECT_SCALE);
        if (!button) continue;
        button->setAnchorPoint(tf::Vec2(0.5f, 1.0f));
        button->setPosition(card->getContentSize().width / 2, -10);
        button->setIsSwallowTouch(false);
        button->setState(theme->getCurrency());
        button->setName(name);
        button->setTag(theme->getGoodsValue());
        card->addChild(button);
        buttonSize = button->getContentSize();
        if (theme->getUnlock())
            onHaveToBuy(button);
        else
            addIconStr(button,
                       theme->getCurrency() == "diamond" ? "shopstore/share_offer031.png"
                                                         : "shopstore/share_offer021.png",
                       std::to_string(theme->getGoodsValue()), createColor3B_hexStr("ef7d2a"), true, 32, 3);
    }
    // The strip hangs under the row even when the first slot has no card.
    m_skinCountdown =
        addCountdownStrip(m_skinHeader, -90 - cardSize.height - buttonSize.height, -270, nullptr);
    if (tf::Node* strip = m_skinHeader->getChildByTag(3)) {
        // Here the words sit at the strip's centre + (-285, 5) and the clock at (-270, 0).
        for (tf::Node* child : strip->getChildren())
            if (dynamic_cast<MultiLangLabelTTF*>(child))
                child->setPosition(strip->getContentSize().width / 2 - 285,
                                   strip->getContentSize().height / 2 + 5);
    }
    updateView(true);
    checkLoginReward(0);
}

void ShopStore::onSkin(tf::Ref* sender) {
    auto* button = dynamic_cast<MySprite*>(sender);
    if (!button) return;
    const std::string name = button->getName();
    const THEME_TYPE type = parseThemeType(name);
    ThemeManager* themes = ThemeManager::getInstance();
    ThemeModel* theme = themes->getTheme(type);
    if (!theme || !theme->getIsVisible() || theme->getUnlock()) return;
    const std::string currency = button->getState();
    if (currency != "gold" && currency != "diamond") return;
    if (!userCrrency(currency, button->getTag())) return;
    const std::string movement = skinMovement(type);
    if (!movement.empty()) showSkinArmature(movement);
    onHaveToBuy(button);
    theme->setUnlock(true);
    GameData::getInstance()->setBoolForKey("theme_" + name, true);
    themes->setCurrentThemeType(type, true);
}

void ShopStore::showSkinArmature(const std::string& movement) {
    tf::Scene* scene = tf::Director::getInstance()->getRunningScene();
    if (!scene) return;
    onShowReardedAdBg();
    SongManager::getInstance()->playEffect("skin/skin.mp3");
    tf::Scale9Sprite* mask = create_9scale_mask(scene);
    if (mask) {
        mask->setName(kSkinMask);
        mask->setLocalZOrder(kDialogZ);
    }
    tf::ArmatureDataManager* armatures = tf::ArmatureDataManager::getInstance();
    tf::Armature* armature = nullptr;
    if (armatures->isArmatureFileAdded(kArmatureFile) || armatures->addArmatureFileInfo(kArmatureFile))
        armature = tf::Armature::create(kArmatureName);
    if (!mask || !armature || !armature->getAnimation()->play(movement)) {
        // Nothing to play: the masks go at once rather than holding the page.
        TF_LOGW("shop: the skin animation %s cannot be played", movement.c_str());
        removeSkinMasks();
        return;
    }
    const tf::Size win = tf::Director::getInstance()->getWinSize();
    armature->setPosition(win.width / 2, win.height / 2);
    armature->setName(kArmatureName);
    tf::RefPtr<ShopStore> self(this);
    armature->getAnimation()->setMovementEventCallFunc(
        [self](tf::Armature* played, tf::MovementEventType event, const std::string& movement) {
            self->armatureCallbackSkin(played, event, movement);
        });
    mask->addChild(armature);
}

void ShopStore::armatureCallbackSkin(tf::Armature* armature, tf::MovementEventType event,
                                     const std::string&) {
    if (event != tf::MovementEventType::COMPLETE && event != tf::MovementEventType::LOOP_COMPLETE) return;
    if (!armature) return;
    if (event == tf::MovementEventType::LOOP_COMPLETE) armature->getAnimation()->stop();
    armature->removeFromParent();
    tf::Scene* running = tf::Director::getInstance()->getRunningScene();
    tf::Node* dim = running ? running->getChildByName(kSkinMask) : nullptr;
    if (!dim) return;
    tf::RefPtr<ShopStore> self(this);
    dim->runAction(tf::Sequence::create(tf::DelayTime::create(0.25f), tf::FadeOut::create(0.1f),
                                        tf::CallFunc::create([self]() { self->removeSkinMasks(); })));
}

void ShopStore::removeSkinMasks(float) {
    delShowReardedAdBg();
    if (tf::Scene* scene = tf::Director::getInstance()->getRunningScene())
        scene->removeChildByName(kSkinMask);
}

// ---- diamonds and gold -----------------------------------------------------------------------------------

void ShopStore::addDiamondTop(tf::Node* anchor) {
    tf::Sprite* header = addHeader(anchor, 75, "diamondTop", "to_obtain_diamond");
    if (!header) return;
    tf::Scale9Sprite* card = qor_CreateScale9Sprite("shopstore/store_template01.png", tf::Size(202, 287));
    if (!card) return;
    card->setAnchorPoint(tf::Vec2(0.5f, 1.0f));
    card->setPosition(header->getContentSize().width / 2 - 205, -40);
    header->addChild(card);
    addIconStr(card, "shopstore/share_offer031.png", std::to_string(kVideoDiamonds), tf::Color3B::WHITE,
               false, 32, 113);
    if (tf::Sprite* picture = addCentred(card, "shopstore/store_diamond01.png", tf::Vec2(0, -25)))
        addCentred(picture, "shopstore/share04.png", tf::Vec2(23, -27), -1);
    MySprite* button = qor_CreateMySprite(
        "shopstore/share_button01.png", [this](tf::Ref* sender) { onDiamond(sender); }, CLICK_EFFECT_SCALE);
    if (!button) return;
    button->setAnchorPoint(tf::Vec2(0.5f, 1.0f));
    button->setPosition(card->getContentSize().width / 2, -10);
    button->setName("");
    button->setTag(kVideoDiamonds);
    button->setIsSwallowTouch(false);
    card->addChild(button);
    addCentred(button, "shopstore/store_ad01.png", tf::Vec2(0, 3));
}

void ShopStore::onDiamond(tf::Ref* sender) {
    auto* button = dynamic_cast<MySprite*>(sender);
    if (!button || !button->getName().empty()) return;
    m_pendingDiamonds = button->getTag();
    runItemVideo("diamond_" + std::to_string(m_pendingDiamonds), "DIAMOND_1",
                 &ShopStore::onDiamondVideoViewed);
}

void ShopStore::onDiamondVideoViewed() { playCollectAni("diamond", m_pendingDiamonds); }

void ShopStore::addGoldTop(tf::Node* anchor) {
    tf::Sprite* header = addHeader(anchor, 60, "goldTop", "to_obtain_gold");
    m_contentHeight += kGoldBand;
    if (!header) return;
    for (int i = 0; i < 3; ++i) {
        const GoldOffer& offer = kGoldOffers[i];
        tf::Scale9Sprite* card = qor_CreateScale9Sprite("shopstore/store_template02.png", tf::Size(202, 287));
        if (!card) continue;
        card->setAnchorPoint(tf::Vec2(0.5f, 1.0f));
        card->setPosition(header->getContentSize().width / 2 + i * 205 - 205, -40);
        header->addChild(card);
        addIconStr(card, "shopstore/share_offer021.png", std::to_string(offer.gold), tf::Color3B::WHITE,
                   false, 32, 113);
        if (tf::Sprite* picture = addCentred(card, offer.picture, tf::Vec2(0, -25)))
            addCentred(picture, "shopstore/share05.png", offer.behind, -1);
        MySprite* button = qor_CreateMySprite(
            "shopstore/share_button01.png", [this](tf::Ref* sender) { onGold(sender); }, CLICK_EFFECT_SCALE);
        if (!button) continue;
        button->setAnchorPoint(tf::Vec2(0.5f, 1.0f));
        button->setPosition(card->getContentSize().width / 2, -10);
        button->setName(std::to_string(offer.diamonds));
        button->setTag(offer.gold);
        button->setIsSwallowTouch(false);
        card->addChild(button);
        addIconStr(button, "shopstore/share_offer031.png", std::to_string(offer.diamonds),
                   createColor3B_hexStr("ef7d2a"), true, 32, 3);
    }
}

void ShopStore::onGold(tf::Ref* sender) {
    auto* button = dynamic_cast<MySprite*>(sender);
    if (!button) return;
    const int price = std::atoi(button->getName().c_str());
    if (userCrrency("diamond", price)) playCollectAni("gold", button->getTag());
}
