// Song 2's themed cell.
#include "level/SpecialSongItemLittleStar.h"

#include <new>
#include <string>

#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/base/Log.h"
#include "engine/core/NotificationCenter.h"
#include "engine/nodes/ClippingNode.h"
#include "engine/nodes/ParticleSystem.h"
#include "engine/platform/Random.h"
#include "frame/CStrinCfg.h"
#include "frame/MySprite.h"
#include "frame/QorUtils.h"
#include "game/LikeButton.h"
#include "game/StarCrownView.h"

namespace {

constexpr float kButtonWidth = 178.0f;
constexpr const char* kMeteor = "special_song/littlestar/xxx_pic_5.png";

int randomInt() { return tf::Random::getInstance()->nextInt(); }

}  // namespace

const std::vector<tf::Vec2>& SpecialSongItemLittleStar::meteorShower(int random) {
    static const std::vector<tf::Vec2> showers[5] = {
        {{0, 0}, {-166, 30}, {-60, 90}, {10, 110}, {116, 57}},
        {{0, 0}, {-20, 90}},
        {{0, 0}, {86, 57}},
        {{-20, 100}},
        {{0, 0}, {-60, 90}, {10, 110}},
    };
    return showers[(random < 0 ? -(random % 5) : random % 5)];
}

SpecialSongItemLittleStar* SpecialSongItemLittleStar::create(SongRecordModel* record, const tf::Size& size) {
    auto* item = new (std::nothrow) SpecialSongItemLittleStar();
    if (!item) return nullptr;
    item->m_record = record;
    item->m_itemSize = size;
    item->m_itemType = SONG_ITEM_LITTLE_STAR;
    if (!item->tf::Sprite::init() || !item->initView()) {
        delete item;
        return nullptr;
    }
    item->autorelease();
    return item;
}

SpecialSongItemLittleStar::~SpecialSongItemLittleStar() { unscheduleAllCallbacks(); }

bool SpecialSongItemLittleStar::initView() {
    setContentSize(m_itemSize);
    if (!m_record) return true;
    const float W = m_itemSize.width, H = m_itemSize.height;
    tf::Sprite* bg = qor_CreateSprite("special_song/littlestar/xxx_gq_pic_1.png");
    bg->setPosition(W / 2, H / 2);
    addChild(bg, -2);

    // Twinkles and meteors show only inside the cell.
    m_sky = addClippedLayer(-1);
    if (tf::ParticleSystem* twinkles =
            tf::ParticleSystem::create("img/special_song/little_star/particle/xxx_gq2_1.plist")) {
        twinkles->setPosition(W / 2, H / 2);
        m_sky->addChild(twinkles);
    }
    m_index = addIndexLabel();
    m_title = addLabel(this, "", 32, tf::Vec2(0, 0.5f), tf::Vec2(175, 137), tf::Color3B(255, 246, 216));
    m_bestScore =
        addLabel(this, "", 25, tf::Vec2(0, 0.5f), tf::Vec2(175, 0.583f * H), tf::Color3B(152, 216, 232));
    m_likeBtn = addLikeButton();
    const float buttonY = this->buttonY();
    m_playBtn = qor_CreateMySprite("special_song/littlestar/xxx_gq_bt_1.png",
                                   [this](tf::Ref* s) { onStartClick(s); });
    if (m_playBtn) {
        // Cells sit in a scrolling list: a drag that starts on a button still scrolls it.
        m_playBtn->setIsSwallowTouch(false);
        m_playBtn->setPosition(W - 15 - kButtonWidth / 2, buttonY);
        addChild(m_playBtn, 1);
        const tf::Size b = m_playBtn->getContentSize();
        m_playText = addKeyLabel(m_playBtn, "btn_play", 28, tf::Vec2(b.width / 2, b.height / 2));
    }
    m_listenBtn = addListenButton("special_song/littlestar/xxx_gq_ic_1.png", buttonY);
    m_starView = addStarView(250, buttonY);
    refreshView();
    return true;
}

void SpecialSongItemLittleStar::refreshView() {
    if (!m_record || !m_title) return;
    m_title->setString(m_record->getTitle());
    m_bestScore->setString(getLocalString("best_score") + std::to_string(m_record->getBestScore()));
    if (m_index) m_index->setString(std::to_string(m_record->getIndex()));
    if (m_likeBtn) m_likeBtn->updateIsLike(m_record->getIsLiked());
    const bool played = m_record->getBestScore() > 0;
    m_bestScore->setVisible(played);
    if (m_starView) {
        m_starView->updateView(m_record->getCrownCount());
        m_starView->setVisible(played);
    }
}

void SpecialSongItemLittleStar::updateRecord(SongRecordModel* record, int itemType) {
    BaseSongSelectItem::updateRecord(record, itemType);
    refreshView();
}

void SpecialSongItemLittleStar::onEnter() {
    BaseSongSelectItem::onEnter();
    m_meteorCountdown = firstMeteorDelay(randomInt());
    schedule(&SpecialSongItemLittleStar::createSomeRandomMeteors);
}

void SpecialSongItemLittleStar::onExit() {
    unschedule(&SpecialSongItemLittleStar::createSomeRandomMeteors);
    BaseSongSelectItem::onExit();
}

void SpecialSongItemLittleStar::createSomeRandomMeteors(float dt) {
    if (m_meteorCountdown > 0.0f) {
        m_meteorCountdown -= dt;
        return;
    }
    m_meteorCountdown = nextMeteorDelay(randomInt());
    if (!m_sky) return;
    const std::vector<tf::Vec2>& offsets = meteorShower(randomInt());
    const int rx = randomInt();
    const tf::Vec2 start = meteorStart(m_itemSize, rx, randomInt());
    for (const tf::Vec2& offset : offsets) {
        tf::Sprite* meteor = tf::Sprite::createWithSpriteFrameName(kMeteor);
        if (!meteor) {
            TF_LOGW("SpecialSongItemLittleStar: no sprite frame \"%s\"", kMeteor);
            return;
        }
        meteor->setRotation(45.0f);
        meteor->setAnchorPoint(tf::Vec2(0.5f, 0.0f));
        meteor->setPosition(start + offset);
        m_sky->addChild(meteor, -1);
        const float travel = m_itemSize.width + meteor->getContentSize().height;
        meteor->runAction(tf::Sequence::create(tf::MoveBy::create(kMeteorSeconds, tf::Vec2(-travel, -travel)),
                                               tf::RemoveSelf::create(), nullptr));
    }
}
