// The home page's level-up banner.
#include "home/HomePageUpDialog.h"

#include "data/GameData.h"
#include "data/LevelInfoManager.h"
#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/base/Log.h"
#include "engine/core/Director.h"
#include "engine/nodes/LabelBMFont.h"
#include "engine/nodes/ParticleSystem.h"
#include "frame/DialogParts.h"
#include "frame/MultiLangLabelTTF.h"
#include "frame/QorUtils.h"
#include "frame/SlashOnNode.h"
#include "home/HomeScene.h"
#include "home/HomeScenes.h"

namespace {

tf::Sprite* topAnchored(tf::Node* parent, const std::string& picture, float x, float y) {
    tf::Sprite* sprite = qor_CreateSprite(picture);
    sprite->setAnchorPoint(tf::Vec2(0.5f, 1.0f));
    sprite->setPosition(x, y);
    parent->addChild(sprite);
    return sprite;
}

}  // namespace

HomePageUpDialog::HomePageUpDialog() {
    setBgSize(tf::Size(613, 730));
    setCancelPNG("");
    LevelInfoManager* levels = LevelInfoManager::getInstance();
    const int level = levels->getLevelNum();
    m_gold = levels->getLevelUpRewardGold(level);
    m_diamonds = levels->getLevelUpRewardDiamond(level);
}

HomePageUpDialog::~HomePageUpDialog() = default;

void HomePageUpDialog::onEnter() { NinePNGBaseDialog::onEnter(); }

void HomePageUpDialog::initView() {
    tf::Node* bg = getBg();
    if (!bg) return;
    bg->setPositionY(bg->getPositionY() - 100);
    if (getWhiteBg()) getWhiteBg()->setPositionY(getWhiteBg()->getPositionY() - 100);
    const tf::Size b = bg->getContentSize();

    topAnchored(bg, "homepage/rw_bg_3.png", b.width / 2, b.height);

    m_banner = qor_CreateSprite("homepage/sj_pic_4.png");
    m_banner->setPosition(b.width / 2, b.height + 70);
    m_banner->setScaleX(0);
    bg->addChild(m_banner, 1);
    tf::Sprite* banner = m_banner;
    tf::Node* content = bg;
    const tf::Vec2 burstAt(b.width / 2, b.height + 40);
    m_banner->runAction(tf::Sequence::create(
        tf::ScaleTo::create(0.06f, 1.0f, 1.0f), tf::ScaleTo::create(0.07f, 0.0f, 1.0f),
        tf::ScaleTo::create(0.08f, 1.0f, 1.0f), tf::ScaleTo::create(0.09f, 0.0f, 1.0f),
        tf::CallFunc::create([content, burstAt] {
            tf::ParticleSystem* burst = tf::ParticleSystemQuad::create("homepage/go_sjlh_1.plist");
            if (!burst) return;
            burst->setPosition(burstAt);
            burst->setScale(1.4f);
            burst->setAutoRemoveOnFinish(true);
            content->addChild(burst, 2);
        }),
        tf::ScaleTo::create(0.1f, 1.0f, 1.0f), tf::DelayTime::create(1.2f), tf::CallFunc::create([banner] {
            createSlashOnNode(banner, "homepage/sj_pic_4.png", "homepage/dhsc_3.png", 0.4f, 0.02f, false,
                              2.0f, 0.01f);
        })));
    const std::string level = std::to_string(LevelInfoManager::getInstance()->getLevelNum());
    if (tf::LabelBMFont* number = tf::LabelBMFont::create(level, "homepage/sjsz_1.fnt")) {
        number->setAnchorPoint(tf::Vec2(0.5f, 0.5f));
        number->setPosition(m_banner->getContentSize().width / 2, m_banner->getContentSize().height / 2 - 30);
        m_banner->addChild(number, 1);
        m_levelLabel = number;
    } else {
        TF_LOGW("HomePageUpDialog: the level font homepage/sjsz_1.fnt cannot be read");
    }

    tf::Sprite* flash = qor_CreateSprite("homepage/sj_pic_4.png");
    flash->setPosition(m_banner->getPosition());
    flash->setBlendMode(tf::BlendMode::Additive);
    flash->setOpacity(0);
    bg->addChild(flash, 2);
    flash->runAction(tf::Sequence::create(
        tf::DelayTime::create(0.4f), tf::CallFunc::create([flash] { flash->setOpacity(255); }),
        tf::Spawn::create(tf::ScaleTo::create(0.8f, 1.4f), tf::FadeOut::create(0.8f))));

    for (int k = 0; k < 2; ++k) {
        tf::Sprite* wing = qor_CreateSprite("homepage/sj_pic_3.png");
        wing->setAnchorPoint(tf::Vec2(1.0f, 0.5f));
        wing->setPosition(b.width / 2, b.height + 10);
        if (k == 1) wing->setRotation(180);
        wing->setScaleX(0);
        bg->addChild(wing);
        wing->runAction(tf::Sequence::create(tf::DelayTime::create(0.28f),
                                             tf::ScaleTo::create(0.2f, 1.2f, 1.0f),
                                             tf::ScaleTo::create(0.2f, 1.0f, 1.0f)));
    }

    tf::Sprite* strip = topAnchored(bg, "homepage/sj_bg_2.png", b.width / 2, b.height - 135);
    const tf::Size s = strip->getContentSize();
    const struct {
        const char* picture;
        float x;
        int amount;
    } rewards[] = {{"homepage/sj_ic_2.png", 0.15f, m_diamonds}, {"homepage/sj_ic_1.png", 0.65f, m_gold}};
    for (const auto& r : rewards) {
        tf::Sprite* icon = qor_CreateSprite(r.picture);
        icon->setPosition(r.x * s.width, s.height / 2);
        strip->addChild(icon);
        tf::Label* amount = languageLabel("+ " + std::to_string(r.amount), 30);
        amount->setAnchorPoint(tf::Vec2(0.0f, 0.5f));
        amount->setPosition(icon->getPositionX() + 60, s.height / 2);
        strip->addChild(amount);
    }

    topAnchored(bg, "homepage/sj_pic_1.png", b.width / 2, b.height - 265);
    tf::Sprite* panel = topAnchored(bg, "homepage/sj_bg_1.png", b.width / 2, b.height - 295);
    const tf::Size p = panel->getContentSize();
    MultiLangLabelTTF* caption = MultiLangLabelTTF::create("gameover_homepage", 30, tf::Color3B::WHITE);
    caption->setPosition(p.width / 2, p.height / 2 + 110);
    panel->addChild(caption);
    const int stageIcon = GameData::getInstance()->getHomePageLv() + 1;
    tf::Sprite* next = qor_CreateSprite("homepage/sj_pic_cj_icon" + std::to_string(stageIcon) + ".png");
    next->setPosition(p.width / 2, p.height / 2 - 20);
    panel->addChild(next);

    m_homeButton = dialogButton(
        "homepage/rw_bt_1.png", [this](tf::Ref* sender) { onHomePage(sender); }, CLICK_EFFECT_TINT);
    m_homeButton->setIsOnlyOnceClick(true);
    m_homeButton->setPosition(b.width / 2, b.height - 650);
    bg->addChild(m_homeButton);
    MultiLangLabelTTF* receive = MultiLangLabelTTF::create("btn_recieve", 40, tf::Color3B(251, 135, 40));
    receive->setPosition(m_homeButton->getContentSize().width / 2, m_homeButton->getContentSize().height / 2);
    m_homeButton->addChild(receive);
}

void HomePageUpDialog::onHomePage(tf::Ref*) {
    if (HomeScene* home = createHomeScene()) tf::Director::getInstance()->replaceScene(home);
}
