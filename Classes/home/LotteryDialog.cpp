// The lucky draw.
#include "home/LotteryDialog.h"

#include <string>
#include <vector>

#include "data/SongManager.h"
#include "data/SongRecordManager.h"
#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/core/Director.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/LayerColor.h"
#include "engine/nodes/Scene.h"
#include "engine/platform/Random.h"
#include "engine/render/TextureCache.h"
#include "frame/MultiLangLabelTTF.h"
#include "frame/MultiLanguageManager.h"
#include "frame/QorUtils.h"
#include "home/CollectRewardDialog.h"
#include "home/SongsRewardDialog.h"

namespace {

constexpr const char* kFlash1 = "img/lottery/bg_flash1.png";
constexpr const char* kFlash2 = "img/lottery/bg_flash2.png";
constexpr int kOverZ = 101;

tf::Label* amountLabel(int amount, const tf::Color3B& colour) {
    tf::Label* label = tf::Label::createWithTTF("x" + std::to_string(amount),
                                                MultiLanguageManager::getInstance()->getLanguageFont(), 32);
    label->setColor(colour);
    return label;
}

MySprite* boardButton(const char* key, const MySprite::ClickCallback& callback) {
    MySprite* button = MySprite::createWithSpriteFrameName("lottery/btn.png", callback, CLICK_EFFECT_SCALE);
    if (!button) button = MySprite::createEmpty(tf::Size(320, 100), callback);
    button->setIsOnlyOnceClick(true);
    MultiLangLabelTTF* text = MultiLangLabelTTF::create(key, 42, tf::Color3B(254, 102, 56));
    text->setPosition(button->getContentSize().width / 2, button->getContentSize().height / 2);
    button->addChild(text);
    return button;
}

}  // namespace

LotteryDialog::LotteryDialog() { setBgPNG("img/lottery/bg.png"); }

LotteryDialog::~LotteryDialog() { m_lotteryRewardCallback = nullptr; }

void LotteryDialog::onEnter() {
    BaseDialog::onEnter();
    initView();
}

void LotteryDialog::onExit() {
    unscheduleAllCallbacks();
    stopAllActions();
    BaseDialog::onExit();
}

tf::Vec2 LotteryDialog::boardPoint(const tf::Vec2& inBackground) const {
    const tf::Sprite* bg = getBg();
    if (!bg) return inBackground;
    const tf::Size size = bg->getContentSize();
    return bg->getPosition() - tf::Vec2(size.width / 2, size.height / 2) + inBackground;
}

void LotteryDialog::initView() {
    if (m_built) return;
    m_built = true;
    if (getCancelBtn()) getCancelBtn()->setVisible(false);
    tf::Sprite* bg = getBg();
    if (!bg) return;
    const tf::Size size = bg->getContentSize();

    tf::Sprite* title = qor_CreateSprite("lottery/title.png");
    title->setPosition(size.width / 2, 620);
    bg->addChild(title);
    tf::Sprite* centre = qor_CreateSprite("lottery/block_blue.png");
    centre->setPosition(lotteryCentre());
    bg->addChild(centre);
    for (int i = 0; i < kLotteryBlockCount; ++i) {
        tf::Sprite* block = qor_CreateSprite("lottery/block_white.png");
        block->setPosition(lotteryBlockPosition(i));
        bg->addChild(block);
        tf::Sprite* icon = qor_CreateSprite(i % 2 == 0 ? "lottery/diamond.png" : "lottery/gold.png");
        icon->setPosition(block->getContentSize().width / 2, 100);
        block->addChild(icon);
        tf::Label* amount = amountLabel(lotteryBlockAmount(i), tf::Color3B(88, 115, 161));
        amount->setPosition(icon->getContentSize().width / 2, -16);
        icon->addChild(amount);
    }
    // Only the run's own highlight is ever shown.
    m_highlight = qor_CreateSprite("lottery/block_highlight.png");
    m_highlight->setPosition(lotteryBlockPosition(0));
    m_highlight->setVisible(false);
    bg->addChild(m_highlight, 1);

    m_freeButton = boardButton("btn_free", [this](tf::Ref* sender) { onConfirmClick(sender); });
    m_freeButton->setPosition(size.width / 2, -54);
    bg->addChild(m_freeButton, 2);

    const tf::Size win = tf::Director::getInstance()->getWinSize();
    m_receiveButton = boardButton("btn_recieve", [this](tf::Ref* sender) { onReceiveCallback(sender); });
    m_receiveButton->setPosition(win.width / 2, bg->getPositionY() - size.height / 2 - 54);
    m_receiveButton->setVisible(false);
    addChild(m_receiveButton, kOverZ);

    tf::TextureCache::getInstance()->addImage(kFlash1);
    tf::TextureCache::getInstance()->addImage(kFlash2);
    m_flashSprite = tf::Sprite::create(kFlash1);
    if (m_flashSprite) {
        m_flashSprite->setPosition(size.width / 2, 302);
        bg->addChild(m_flashSprite);
    }
    schedule(&LotteryDialog::onBGFlashing, 0.5f);

    m_currentIndex = lotteryStartBlock(getIsFirstLottery(), *tf::Random::getInstance());
}

void LotteryDialog::onBGFlashing(float) {
    ++m_flashCount;
    if (!m_flashSprite) return;
    tf::Texture2D* texture =
        tf::TextureCache::getInstance()->addImage(m_flashCount % 2 != 0 ? kFlash2 : kFlash1);
    if (texture) m_flashSprite->setTexture(texture);
}

void LotteryDialog::onConfirmClick(tf::Ref*) {
    if (m_run) return;
    SongManager::getInstance()->playClickEffect();
    if (m_freeButton) m_freeButton->setVisible(false);
    m_totalMoves = lotteryMoveCount(getIsFirstLottery(), *tf::Random::getInstance());
    m_run = std::make_unique<LotteryRun>(m_currentIndex, m_totalMoves);
    if (tf::Sprite* bg = getBg()) {
        m_highlight = qor_CreateSprite("lottery/block_highlight.png");
        m_highlight->setPosition(lotteryBlockPosition(m_currentIndex));
        bg->addChild(m_highlight, 1);
    }
    if (getCancelBtn()) getCancelBtn()->setVisible(false);
    schedule(&LotteryDialog::onLotterying, 0.01f, tf::Scheduler::REPEAT_FOREVER, 0.5f);
}

void LotteryDialog::onLotterying(float) {
    if (!m_run) return;
    ++m_ticks;
    switch (m_run->tick()) {
        case LotteryRun::MOVED:
            m_currentIndex = m_run->getCurrentBlock();
            if (m_highlight) m_highlight->setPosition(lotteryBlockPosition(m_currentIndex));
            SongManager::getInstance()->playEffect("audio/turntable.mp3");
            break;
        case LotteryRun::STOPPED:
            stopRun();
            break;
        default:
            break;
    }
}

void LotteryDialog::stopRun() {
    unschedule(&LotteryDialog::onLotterying);
    setRewardVal(lotteryBlockAmount(m_currentIndex));
    setRewardedType(lotteryBlockType(m_currentIndex));
    if (tf::LayerColor* dim = tf::LayerColor::create(tf::Color4B(0, 0, 0, 100))) addChild(dim, kOverZ - 1);
    if (m_receiveButton) m_receiveButton->setVisible(true);

    const LOTTERY_REWARD_TYPE type = getRewardedType();
    m_prizeSprite = qor_CreateSprite(type == LOTTERY_REWARD_GOLD      ? "lottery/gold.png"
                                     : type == LOTTERY_REWARD_DIAMOND ? "lottery/diamond.png"
                                                                      : "lottery/music.png");
    tf::Label* amount = amountLabel(getRewardVal(), tf::Color3B(43, 101, 189));
    amount->setAnchorPoint(tf::Vec2(0.5f, 1.0f));
    const float lift = type == LOTTERY_REWARD_SONGS ? 10.0f : type == LOTTERY_REWARD_DIAMOND ? 5.0f : 0.0f;
    amount->setPosition(m_prizeSprite->getContentSize().width / 2, 10 + lift);
    m_prizeSprite->addChild(amount);
    m_prizeSprite->setPosition(boardPoint(lotteryBlockPosition(m_currentIndex)));
    addChild(m_prizeSprite, kOverZ);

    const tf::Vec2 centre = boardPoint(lotteryCentre());
    tf::RefPtr<LotteryDialog> self(this);
    m_prizeSprite->runAction(tf::Sequence::create(
        tf::Spawn::create(tf::MoveTo::create(0.2f, centre), tf::ScaleTo::create(0.2f, 1.5f)),
        tf::CallFunc::create([self, centre] {
            tf::Sprite* splash = tf::Sprite::create("img/lottery/reward_splash.png");
            if (splash) {
                splash->setPosition(centre);
                self->addChild(splash, kOverZ - 1);
                splash->runAction(tf::RepeatForever::create(tf::RotateBy::create(1.5f, 180.0f)));
            }
            if (tf::Sprite* glow = tf::Sprite::create("img/lottery/reward_highlight.png")) {
                glow->setPosition(centre);
                self->addChild(glow, kOverZ - 1);
            }
        })));
    SongManager::getInstance()->playEffect("audio/gift_open.mp3");
}

void LotteryDialog::onReceiveCallback(tf::Ref*) {
    tf::Scene* scene = tf::Director::getInstance()->getRunningScene();
    if (m_songsGiven) {
        // The songs are already handed out: the draw is over.
        removeFromParent();
        return;
    }
    SongManager::getInstance()->playEffect("audio/bonus_diamond.mp3");
    const LOTTERY_REWARD_TYPE type = getRewardedType();
    if (type == LOTTERY_REWARD_GOLD || type == LOTTERY_REWARD_DIAMOND) {
        CollectRewardDialog* collect = CollectRewardDialog::create(type, getRewardVal());
        if (!collect || !scene) return;
        collect->setNeedShowTopBar(false);
        collect->setHasBgMarsk(false);
        collect->setNeedSaveRewardResult(true);
        tf::RefPtr<LotteryDialog> self(this);
        collect->setFinishCallback([self](tf::Ref*) {
            Callback callback = std::move(self->m_lotteryRewardCallback);
            self->m_lotteryRewardCallback = nullptr;
            if (callback) callback(self.get());
            self->removeFromParent();
        });
        scene->addChild(collect, kOverZ);
    } else if (type == LOTTERY_REWARD_SONGS) {
        SongRecordManager* records = SongRecordManager::getInstance();
        std::vector<SongRecordModel*> songs = records->getNextRewardSongs(getRewardVal());
        for (SongRecordModel* song : songs)
            if (song) records->saveUnlock(song->getID(), true);
        m_songsGiven = true;
        SongsRewardDialog* dialog = SongsRewardDialog::create(songs);
        if (!dialog || !scene) return;
        tf::RefPtr<LotteryDialog> self(this);
        dialog->setDismissCallback([self](tf::Ref* sender) { self->onLotteryRewardCallback(sender); });
        scene->addChild(dialog, kOverZ, "dialog_lottery");
    }
}

void LotteryDialog::onLotteryRewardCallback(tf::Ref*) {
    if (!m_receiveButton) return;
    m_receiveButton->setVisible(true);
    m_receiveButton->setCallbackActiveTimes(0);
}
