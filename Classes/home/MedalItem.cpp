// A cell of the medals grid.
#include "home/MedalItem.h"

#include <new>

#include "data/MedalModel.h"
#include "engine/actions/ActionInterval.h"
#include "engine/base/Log.h"
#include "engine/core/Director.h"
#include "engine/core/EventDispatcher.h"
#include "engine/core/NotificationCenter.h"
#include "engine/core/Touch.h"
#include "frame/DialogParts.h"
#include "frame/MultiLanguageManager.h"
#include "frame/QorUtils.h"
#include "home/MedalRecievedDialog.h"

namespace {
constexpr const char* kDisabledIcon = "img/medal_icon/medal_disable.png";
constexpr int kDialogZ = 101;

const char* iconOf(const MedalModel* medal) { return medal->getIsEnable() ? nullptr : kDisabledIcon; }
}  // namespace

MedalItem::MedalItem() {
    tf::NotificationCenter::getInstance()->addObserver(this, &MedalItem::onLanguageNotified,
                                                       "notify_language");
}

MedalItem::~MedalItem() {
    tf::NotificationCenter::getInstance()->removeObserver(this, "notify_language");
    if (m_listener) tf::Director::getInstance()->getEventDispatcher()->removeEventListener(m_listener);
}

MedalItem* MedalItem::create(MedalModel* medal, tf::Sprite* background) {
    if (!medal) return nullptr;
    auto* cell = new (std::nothrow) MedalItem();
    if (!cell) return nullptr;
    cell->m_medal = medal;
    cell->m_background = background;
    if (!cell->initWithFile("img/medal_item_bg.png") || !cell->initView()) {
        TF_LOGW("MedalItem: no cell picture \"img/medal_item_bg.png\"");
        delete cell;
        return nullptr;
    }
    cell->autorelease();
    return cell;
}

bool MedalItem::initView() {
    const tf::Size size = getContentSize();
    setTag(m_medal->getID());
    if (!m_background) m_background = qor_CreateSprite(m_medal->getBackground());
    m_background->setAnchorPoint(tf::Vec2(0.5f, 1.0f));
    m_background->setPosition(size.width / 2, size.height);
    addChild(m_background);
    const tf::Size b = m_background->getContentSize();
    const char* disabled = iconOf(m_medal);
    m_icon = qor_CreateSprite(disabled ? std::string(disabled) : m_medal->getIcon());
    m_icon->setPosition(b.width / 2, b.height / 2);
    m_background->addChild(m_icon, 1);
    m_nameLabel = languageLabel(m_medal->getName(), 23, tf::Color3B(45, 178, 229));
    m_nameLabel->setPosition(size.width / 2, 0.132f * size.height);
    addChild(m_nameLabel);
    if (m_medal->getIsEnable()) addRecieveLisnter();
    if (m_medal->getIsEnable() && !m_medal->getIsRecieved()) {
        glow();
    } else {
        stopGlow();
    }
    return true;
}

void MedalItem::glow() {
    if (!m_splash) {
        m_splash = qor_CreateSprite("medal/recieved_splash.png");
        m_splash->setScale(0.9f);
        m_splash->setPosition(m_icon->getPosition());
        m_background->addChild(m_splash, 0, "splash");
    }
    m_splash->stopAllActions();
    m_splash->runAction(tf::RepeatForever::create(tf::RotateBy::create(3.0f, 180.0f)));
    m_icon->stopAllActions();
    m_icon->runAction(tf::RepeatForever::create(
        tf::Sequence::create(tf::ScaleTo::create(1.0f, 0.9f), tf::ScaleTo::create(1.0f, 1.0f))));
}

void MedalItem::stopGlow() {
    if (!m_splash) return;
    m_splash->stopAllActions();
    m_splash->removeFromParent();
    m_splash = nullptr;
}

void MedalItem::updateView(MedalModel* medal) {
    if (!medal || !m_medal) return;
    m_medal = medal;
    setTag(medal->getID());
    m_icon->stopAllActions();
    m_icon->setScale(1.0f);
    if (m_splash) m_splash->stopAllActions();
    const char* disabled = iconOf(medal);
    if (tf::SpriteFrame* frame = qor_GetSpriteFrame(disabled ? std::string(disabled) : medal->getIcon()))
        m_icon->setSpriteFrame(frame);
    m_nameLabel->setString(medal->getName());
    if (medal->getIsEnable() && !medal->getIsRecieved()) {
        glow();
        addRecieveLisnter();
    } else {
        stopGlow();
    }
}

void MedalItem::onRecievedClick(tf::Ref*) {
    if (!m_recievedCallback) return;
    tf::RefPtr<MedalItem> keep(this);
    RecievedCallback callback = m_recievedCallback;
    callback(this, m_medal);
}

bool MedalItem::openDialog(const tf::Vec2& world) {
    if (!m_medal || !m_medal->getIsEnable()) return false;
    const tf::Vec2 p = convertToNodeSpace(world);
    const tf::Size& size = getContentSize();
    if (p.x < 0 || p.y < 0 || p.x > size.width || p.y > size.height) return false;
    MedalRecievedDialog* dialog = MedalRecievedDialog::create(m_medal);
    if (!dialog) return true;
    tf::RefPtr<MedalItem> self(this);
    dialog->setConfirmCallback([self](tf::Ref* sender) { self->onRecievedClick(sender); });
    if (tf::Node* parent = getParent()) parent->addChild(dialog, kDialogZ);
    return true;
}

void MedalItem::addRecieveLisnter() {
    if (m_listener) return;
    m_listener = tf::EventListenerTouchOneByOne::create();
    m_listener->setSwallowTouches(true);
    m_listener->onTouchBegan = [this](tf::Touch* t, tf::Event*) { return openDialog(t->getLocation()); };
    tf::Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(m_listener,
                                                                                              this);
}

void MedalItem::onLanguageNotified(tf::Ref*) {
    if (!m_nameLabel || !m_medal) return;
    m_nameLabel->setFontFile(MultiLanguageManager::getInstance()->getLanguageFont());
    m_nameLabel->setString(m_medal->getName());
}
