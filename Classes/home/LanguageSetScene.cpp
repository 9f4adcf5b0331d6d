// The language list scene.
#include "home/LanguageSetScene.h"

#include "engine/actions/ActionInstant.h"
#include "engine/core/Director.h"
#include "engine/core/EventDispatcher.h"
#include "engine/core/Touch.h"
#include "engine/nodes/LayerColor.h"
#include "frame/MultiLangLabelTTF.h"
#include "frame/MultiLanguageManager.h"
#include "frame/MySprite.h"
#include "frame/QorUtils.h"
#include "frame/qorUITableView.h"
#include "home/LanguageListItem.h"
#include "home/SceneBackdrop.h"
#include "myad/FunctionLibrary.h"

LanguageSetScene::~LanguageSetScene() {
    if (m_titleListener)
        tf::Director::getInstance()->getEventDispatcher()->removeEventListener(m_titleListener);
}

void LanguageSetScene::onEnter() {
    BaseScene::onEnter();
    initView();
}

void LanguageSetScene::onExit() {
    if (m_titleListener)
        tf::Director::getInstance()->getEventDispatcher()->removeEventListener(m_titleListener);
    m_titleListener = nullptr;
    BaseScene::onExit();
}

void LanguageSetScene::initView() {
    // A second enter (back from a scene pushed over this one) keeps the view it has.
    if (!m_table) buildView();
    if (!m_titleListener && m_titleBar) {
        m_titleListener = tf::EventListenerTouchOneByOne::create();
        m_titleListener->setSwallowTouches(true);
        m_titleListener->onTouchBegan = [this](tf::Touch* t, tf::Event*) {
            return m_titleBar->getBoundingBox().containsPoint(t->getLocation());
        };
        tf::Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(
            m_titleListener, m_titleBar);
    }
}

void LanguageSetScene::buildView() {
    const tf::Size win = tf::Director::getInstance()->getWinSize();
    const float u = FunctionLibrary::getInstance()->isDeviceIPhoneX() ? 60.0f : 0.0f;
    addHomeBackdrop(this);

    MultiLanguageManager* languages = MultiLanguageManager::getInstance();
    const float top = 0.916f * win.height - u;
    m_table =
        qorUITableView::create(tf::Size(0.925f * win.width, top), tf::Size(0.925f * win.width, 116.0f), true);
    if (m_table) {
        m_table->setAnchorPoint(tf::Vec2(0.5f, 1.0f));
        m_table->setPosition(0.5f * win.width, top);
        m_table->setCellProcessCallback(tf::CallFuncN::create([this](tf::Node* n) { _cellProcess(n); }));
        const int count = languages->getSupportLanguageCount();
        m_table->cellCount = static_cast<std::uint32_t>(count > 0 ? count : 0);
        addChild(m_table);
        m_table->reloadData();
    }

    m_titleBar = tf::LayerColor::create(tf::Color4B(255, 255, 255, 0), win.width, 0.084f * win.height + u);
    m_titleBar->setPosition(0.0f, win.height - m_titleBar->getContentSize().height);
    addChild(m_titleBar, 1);

    tf::Sprite* titleBg = qor_CreateSprite("language/title_bg.png");
    titleBg->setPosition(m_titleBar->getContentSize().width / 2, m_titleBar->getContentSize().height / 2);
    m_titleBar->addChild(titleBg, 1);
    const tf::Size t = titleBg->getContentSize();
    if (MultiLangLabelTTF* title = MultiLangLabelTTF::create("language", 32, tf::Color3B(26, 154, 225))) {
        title->setAnchorPoint(tf::Vec2(0.5f, 0.5f));
        title->setPosition(t.width / 2, t.height / 2 + 4.0f);
        titleBg->addChild(title, 0, "title");
    }
    if (MySprite* back = qor_CreateMySprite(
            "language/back.png", [this](tf::Ref* s) { onBackCallback(s); }, CLICK_EFFECT_TINT)) {
        back->setIsOnlyOnceClick(true);
        back->setAnchorPoint(tf::Vec2(0.0f, 0.5f));
        back->setPosition(6.0f, 44.0f);
        titleBg->addChild(back, 1, "back");
    }
}

void LanguageSetScene::_cellProcess(tf::Node*) {
    if (!m_table) return;
    const ssize_t index = m_table->getCurrentIndex();
    MultiLanguageManager* languages = MultiLanguageManager::getInstance();
    if (index < 0 || index >= languages->getSupportLanguageCount()) return;
    const MultiLanguageManager::DisplayName& entry =
        languages->getDisplayNameList()[static_cast<size_t>(index)];
    if (tf::TableViewCell* cell = m_table->getCurrentCell()) {
        if (auto* row = dynamic_cast<LanguageListItem*>(cell->getChildByName("content")))
            row->updateView(entry.value, entry.name);
        return;
    }
    tf::TableViewCell* cell = m_table->addCell();
    if (!cell) return;
    LanguageListItem* row = LanguageListItem::create(entry.value, entry.name);
    if (!row) return;
    row->setTag(0);
    row->setAnchorPoint(tf::Vec2(0.5f, 0.0f));
    row->setPosition(cell->getContentSize().width / 2, 0.0f);
    cell->addChild(row, 0, "content");
}

void LanguageSetScene::onBackCallback(tf::Ref*) { tf::Director::getInstance()->popScene(); }
