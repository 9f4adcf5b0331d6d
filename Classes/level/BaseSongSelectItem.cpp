// The base of the song cells.
#include "level/BaseSongSelectItem.h"

#include "data/SongRecordManager.h"
#include "engine/nodes/ClippingNode.h"
#include "engine/nodes/DrawNode.h"
#include "frame/MultiLangLabelTTF.h"
#include "frame/MultiLanguageManager.h"
#include "frame/MySprite.h"
#include "frame/QorUtils.h"
#include "game/LikeButton.h"
#include "game/StarCrownView.h"
#include "level/SongSelectItem.h"
#include "level/SpecialSongItemFade.h"
#include "level/SpecialSongItemLittleStar.h"

BaseSongSelectItem* BaseSongSelectItem::createLevel(SongRecordModel* record, const tf::Size& size) {
    const int id = record ? record->getID() : 0;
    if (id == kLittleStarSongId) return SpecialSongItemLittleStar::create(record, size);
    if (id == kFadeSongId) return SpecialSongItemFade::create(record, size);
    return SongSelectItem::create(record, size, SONG_ITEM_LEVEL);
}

void BaseSongSelectItem::runSongCallback(const SongCallback& slot) {
    tf::RefPtr<BaseSongSelectItem> keep(this);
    SongCallback callback = slot;
    if (callback) callback(this, m_record);
}

void BaseSongSelectItem::onStartClick(tf::Ref*) { runSongCallback(m_selectCallback); }

void BaseSongSelectItem::onListenClick(tf::Ref*) { runSongCallback(m_listenCallback); }

void BaseSongSelectItem::onLikeUpdated(tf::Ref*, bool liked) {
    if (!m_record) return;
    m_record->setIsLiked(liked);
    SongRecordManager::getInstance()->saveIsLike(m_record->getID(), liked);
}

void BaseSongSelectItem::updateRecord(SongRecordModel* record, int itemType) {
    m_record = record;
    m_itemType = itemType;
}

tf::Label* BaseSongSelectItem::addLabel(tf::Node* parent, const std::string& text, float size,
                                        const tf::Vec2& anchor, const tf::Vec2& at,
                                        const tf::Color3B& colour) {
    tf::Label* label =
        tf::Label::createWithTTF(text, MultiLanguageManager::getInstance()->getLanguageFont(), size);
    label->setAnchorPoint(anchor);
    label->setPosition(at);
    label->setColor(colour);
    parent->addChild(label, 1);
    return label;
}

MultiLangLabelTTF* BaseSongSelectItem::addKeyLabel(tf::Node* parent, const char* key, float size,
                                                   const tf::Vec2& at) {
    MultiLangLabelTTF* label = MultiLangLabelTTF::create(key, size, tf::Color3B::WHITE);
    if (!label) return nullptr;
    label->setAnchorPoint(tf::Vec2(0.5f, 0.5f));
    label->setPosition(at);
    parent->addChild(label, 1);
    return label;
}

tf::LabelAtlas* BaseSongSelectItem::addIndexLabel() {
    tf::LabelAtlas* index = tf::LabelAtlas::create("0", "img/number/level_index.png", 18, 28, '0');
    if (!index) return nullptr;
    index->setAnchorPoint(tf::Vec2(0, 1));
    index->setPosition(10, m_itemSize.height - 10);
    addChild(index, 2);
    return index;
}

LikeButton* BaseSongSelectItem::addLikeButton() {
    LikeButton* like = LikeButton::create(m_record && m_record->getIsLiked(), "song/like_enable.png",
                                          "song/like_disable.png");
    if (!like) return nullptr;
    like->setPosition(m_itemSize.width - 15 - like->getContentSize().width / 2, 0.777f * m_itemSize.height);
    like->setIsLikeUpdateCallback([this](tf::Ref* sender, bool liked) { onLikeUpdated(sender, liked); });
    addChild(like, 1);
    return like;
}

StarCrownView* BaseSongSelectItem::addStarView(float x, float y) {
    StarCrownView* view = StarCrownView::create(0, "song/star_enable.png", "song/star_disable.png",
                                                "song/crown_enable.png", "song/crown_disable.png");
    if (!view) return nullptr;
    view->setAnchorPoint(tf::Vec2(0, 0.5f));
    view->setPosition(x, y);
    addChild(view, 1);
    return view;
}

MySprite* BaseSongSelectItem::addListenButton(const std::string& picture, float y) {
    MySprite* listen = qor_CreateMySprite(picture, [this](tf::Ref* s) { onListenClick(s); });
    if (!listen) return nullptr;
    listen->setTouchAreaSizeScale(1.2f);
    listen->setIsSwallowTouch(false);
    listen->setPosition(m_itemSize.width - 470, y);
    addChild(listen, 1);
    return listen;
}

tf::ClippingNode* BaseSongSelectItem::addClippedLayer(int z) {
    tf::DrawNode* stencil = tf::DrawNode::create();
    stencil->drawSolidRect(tf::Vec2(0, 0), tf::Vec2(m_itemSize.width, m_itemSize.height), tf::Color4F::WHITE);
    tf::ClippingNode* layer = tf::ClippingNode::create(stencil);
    layer->setContentSize(m_itemSize);
    addChild(layer, z);
    return layer;
}
