// The daily sign-in cards.
#include "home/SignInDialog.h"

#include "data/GameData.h"
#include "data/SignInManager.h"
#include "data/SongManager.h"
#include "engine/actions/ActionInterval.h"
#include "engine/base/Log.h"
#include "engine/core/Director.h"
#include "engine/nodes/Armature.h"
#include "engine/nodes/ArmatureDataManager.h"
#include "engine/nodes/Scene.h"
#include "frame/CStrinCfg.h"
#include "frame/MultiLangLabelTTF.h"
#include "frame/MultiLanguageManager.h"
#include "frame/QorUtils.h"
#include "frame/qorUIProgressBar.h"
#include "home/CollectRewardDialog.h"
#include "home/LotteryBoxRewardDialog.h"
#include "home/RewardRules.h"
#include "home/StarTwinkle.h"

namespace {

constexpr const char* kCheckFile = "animation/gouxuan/gouxuan.ExportJson";
const tf::Vec2 kCellPositions[7] = {{100, 477}, {258, 477}, {416, 477}, {578, 477},
                                    {177, 274}, {340, 274}, {497, 274}};
const tf::Vec2 kStarPositions[4] = {{35, 120}, {32, 62}, {113, 70}, {109, 117}};

tf::Label* languageLabel(const std::string& text, float size) {
    return tf::Label::createWithTTF(text, MultiLanguageManager::getInstance()->getLanguageFont(), size);
}

}  // namespace

bool SignInDialog::init() { return tf::Layer::init(); }

void SignInDialog::takeToday() {
    SignInManager* signIn = SignInManager::getInstance();
    setSignInDays(signIn->getContinuousSignInDays());
    setRewardVal(signIn->getTodaySignInRewardVal());
    setSignInRewardType(static_cast<SIGN_IN_REWARD_TYPE>(signIn->getTodaySignInRewardType()));
}

SignInCDialog::SignInCDialog() {
    setIsWhiteBg(false);
    setCancelPNG("");
    setBgSize(tf::Size(kWidth, kHeight));
    takeToday();
    tf::ArmatureDataManager::getInstance()->addArmatureFileInfo(kCheckFile);
}

void SignInCDialog::onEnter() {
    SignInDialog::onEnter();
    GameData::getInstance()->setBannterAdsVisible(true);
}

void SignInCDialog::onExit() {
    SignInDialog::onExit();
    GameData::getInstance()->setBannterAdsVisible(false);
}

void SignInCDialog::initView() {
    tf::Sprite* panel = getBg();
    if (!panel) return;
    const float w = kWidth;
    const float h = kHeight;
    if (tf::Scale9Sprite* bg =
            tf::Scale9Sprite::createWithSpriteFrameName("signin/c/bg.png", tf::Rect(40, 58, 50, 40))) {
        bg->setContentSize(tf::Size(w + 16, h + 19));
        bg->setPosition(w / 2, h / 2 - 5);
        panel->addChild(bg, -1);
    }
    tf::Sprite* top = qor_CreateSprite("signin/c/bg_top.png");
    top->setAnchorPoint(tf::Vec2(0.5f, 1.0f));
    top->setPosition(w / 2, h);
    if (top->getContentSize().width > 0) top->setScaleX(w / top->getContentSize().width);
    panel->addChild(top);
    buildTitle(panel);

    tf::Sprite* desc = qor_CreateSprite("signin/c/desc_bg.png");
    desc->setPosition(w / 2, h - 197);
    panel->addChild(desc);
    tf::Label* streak =
        languageLabel(fillFirstNumber(getLocalString("signin_continue_day"), getSignInDays()), 28);
    streak->setPosition(desc->getContentSize().width / 2, desc->getContentSize().height / 2);
    desc->addChild(streak);

    tf::Sprite* line = qor_CreateSprite("signin/c/line.png");
    line->setPosition(w / 2, 154);
    panel->addChild(line);

    m_receiveButton = MySprite::createWithSpriteFrameName(
        "signin/c/btn.png", [this](tf::Ref* sender) { onReceivedCallback(sender); }, CLICK_EFFECT_SCALE);
    if (!m_receiveButton)
        m_receiveButton = MySprite::createEmpty(tf::Size(340, 100),
                                                [this](tf::Ref* sender) { onReceivedCallback(sender); });
    m_receiveButton->setIsOnlyOnceClick(true);
    m_receiveButton->setPosition(w / 2, 70);
    panel->addChild(m_receiveButton, 2);
    MultiLangLabelTTF* receive = MultiLangLabelTTF::create("btn_recieve", 48, tf::Color3B(233, 126, 11));
    receive->setPosition(m_receiveButton->getContentSize().width / 2,
                         m_receiveButton->getContentSize().height / 2 + 4);
    m_receiveButton->addChild(receive);

    SignInManager* signIn = SignInManager::getInstance();
    int kinds[kSignInCycleDays];
    int amounts[kSignInCycleDays];
    for (int i = 0; i < kSignInCycleDays; ++i) {
        kinds[i] = signIn->getSignInRewardType(i);
        amounts[i] = signIn->getSignInRewardVal(i);
    }
    for (int i = 0; i < kSignInCycleDays; ++i) buildCell(panel, i, kinds, amounts);
}

void SignInCDialog::buildTitle(tf::Node* panel) {
    const float w = kWidth;
    tf::Node* title = tf::Node::create();
    title->setContentSize(tf::Size(w, 120));
    title->setAnchorPoint(tf::Vec2(0.5f, 0.5f));
    title->setPosition(w / 2, kHeight - 98);
    panel->addChild(title, 1);
    const float maxWidth = w - 100;
    MultiLangLabelTTF* shade = MultiLangLabelTTF::create("signin_title", 63, tf::Color3B(244, 192, 255));
    MultiLangLabelTTF* text = MultiLangLabelTTF::create("signin_title", 63, tf::Color3B::WHITE);
    const bool wrapped = shade->getContentSize().width > maxWidth;
    if (wrapped) {
        for (tf::Label* label : {static_cast<tf::Label*>(shade), static_cast<tf::Label*>(text)}) {
            label->setDimensions(maxWidth, 130);
            label->setAlignment(tf::TextHAlignment::CENTER, tf::TextVAlignment::CENTER);
        }
    }
    tf::Sprite* icon = qor_CreateSprite("signin/c/title_icon.png");
    const float textWidth = shade->getContentSize().width;
    const float iconWidth = icon->getContentSize().width;
    const float left = (w - (textWidth + 25 + iconWidth)) / 2;
    const float mid = 60;
    shade->setPosition(left + textWidth / 2, mid);
    text->setPosition(left + textWidth / 2, mid + 4);
    icon->setPosition(left + textWidth + 25 + iconWidth / 2 - (wrapped ? 50 : 0), mid);
    title->addChild(shade);
    title->addChild(text);
    title->addChild(icon);
}

void SignInCDialog::buildCell(tf::Node* panel, int day, const int kinds[7], const int amounts[7]) {
    const SignInCell look = signInCell(day, getSignInDays(), kinds, amounts);
    tf::Sprite* cell =
        qor_CreateSprite(look.today ? "signin/c/item_checked.png" : "signin/c/item_not_checked.png");
    cell->setPosition(kCellPositions[day]);
    panel->addChild(cell);
    m_cells[day] = cell;
    const tf::Size size = cell->getContentSize();

    tf::Sprite* icon = qor_CreateSprite(look.icon);
    icon->setPosition(size.width / 2, size.height / 2);
    cell->addChild(icon, 1);
    tf::Label* name = languageLabel(fillFirstNumber(getLocalString("signin_day_desc"), day + 1), 28);
    name->setPosition(size.width / 2, 170);
    cell->addChild(name, 2);
    if (!look.amountText.empty()) {
        tf::Label* amount = tf::Label::createWithTTF(look.amountText, "fonts/arial.ttf", 28);
        amount->setPosition(size.width / 2, 18);
        cell->addChild(amount, 2);
    }
    if (look.checked) {
        tf::Sprite* tick = qor_CreateSprite("signin/c/checked.png");
        tick->setPosition(120, 25);
        cell->addChild(tick, 3);
    }
    if (!look.today) return;
    for (int k = 0; k < 4; ++k) {
        tf::Sprite* star = qor_CreateSprite("lottery/star.png");
        star->setTag(k % 2);
        star->setPosition(kStarPositions[k]);
        star->setOpacity(0);
        cell->addChild(star, 4);
        runStarTwinkleAfter(star, static_cast<float>(k % 2));
    }
    icon->runAction(tf::RepeatForever::create(tf::Sequence::create(
        tf::DelayTime::create(0.5f), tf::ScaleTo::create(0.1f, 0.95f), tf::ScaleTo::create(0.2f, 1.05f),
        tf::ScaleTo::create(0.2f, 0.95f), tf::ScaleTo::create(0.2f, 1.05f), tf::ScaleTo::create(0.1f, 1.0f),
        tf::DelayTime::create(1.0f))));
    m_todayCell = cell;
}

void SignInCDialog::onReceivedCallback(tf::Ref*) {
    SongManager::getInstance()->playEffect("audio/bonus_gold.mp3");
    if (m_receiveButton) m_receiveButton->setOpacity(200);
    setRewardVal(SignInManager::getInstance()->getTodaySignInRewardVal());
    if (!m_todayCell) return;
    tf::Armature* check = tf::Armature::create("gouxuan");
    if (!check) {
        // Without the tick the reward still comes.
        TF_LOGW("SignInCDialog: no armature gouxuan in %s", kCheckFile);
        onCheckAniCallback(nullptr, tf::MovementEventType::COMPLETE, "gouxuan");
        return;
    }
    check->setPosition(120, 25);
    check->getAnimation()->setMovementEventCallFunc(
        [this](tf::Armature* armature, tf::MovementEventType type, const std::string& movement) {
            onCheckAniCallback(armature, type, movement);
        });
    check->getAnimation()->play("gouxuan");
    m_todayCell->addChild(check, 5);
}

void SignInCDialog::onCheckAniCallback(tf::Armature*, tf::MovementEventType type, const std::string&) {
    if (type != tf::MovementEventType::COMPLETE || m_checkDone) return;
    m_checkDone = true;
    tf::Scene* scene = tf::Director::getInstance()->getRunningScene();
    switch (SignInManager::getInstance()->getTodaySignInRewardType()) {
        case SIGN_IN_REWARD_GOLD:
        case SIGN_IN_REWARD_DIAMOND: {
            CollectRewardDialog* collect = CollectRewardDialog::create(
                getSignInRewardType() == SIGN_IN_REWARD_DIAMOND ? LOTTERY_REWARD_DIAMOND
                                                                : LOTTERY_REWARD_GOLD,
                getRewardVal());
            if (!collect || !scene) return;
            collect->setHasBgMarsk(false);
            // The home scene credits through the confirm callback.
            collect->setNeedSaveRewardResult(false);
            if (m_todayCell) collect->setInitPos(m_todayCell->convertToWorldSpace(tf::Vec2(72, 88)));
            tf::RefPtr<SignInCDialog> self(this);
            collect->setFinishCallback([self](tf::Ref* sender) { self->onReceiveFinished(sender); });
            scene->addChild(collect, 101);
            break;
        }
        case SIGN_IN_REWARD_BOX: {
            setSignInRewardType(SIGN_IN_REWARD_DIAMOND);
            auto* box = new LotteryBoxRewardDialog();
            if (!box->init()) {
                delete box;
                return;
            }
            box->autorelease();
            const int today = getSignInDays();
            box->setRewardDiamondNum(SignInManager::getInstance()->getSignInRewardVal(today));
            box->setBoxType(signInBoxType(today));
            tf::RefPtr<SignInCDialog> self(this);
            box->setOnFinishCallback([self](tf::Ref*) { self->onConfirmClick(self.get()); });
            addChild(box, 1);
            break;
        }
        default:
            break;
    }
}

void SignInCDialog::onReceiveFinished(tf::Ref*) { onConfirmClick(this); }

// ------------------------------------------------------------------------------------------ SignInBDialog

namespace {

const float kPointOffsets[7] = {22, 117, 214, 309, 405, 500, 597};
const tf::Vec2 kRewardStarOffsets[4] = {{-116, 120}, {96, 125}, {126, 31}, {-113, -113}};

}  // namespace

SignInBDialog::SignInBDialog() {
    setCancelPNG("");
    setBgSize(tf::Size(kWidth, kHeight));
    takeToday();
}

void SignInBDialog::onExit() { SignInDialog::onExit(); }

void SignInBDialog::initView() {
    tf::Sprite* panel = getBg();
    if (!panel) return;
    const float w = kWidth;
    const float h = kHeight;
    tf::Sprite* header = qor_CreateSprite("signin/title_bg.png");
    header->setAnchorPoint(tf::Vec2(0.5f, 1.0f));
    header->setPosition(w / 2, h);
    panel->addChild(header, 1);
    MultiLangLabelTTF* title = MultiLangLabelTTF::create("signin_title", 48, tf::Color3B(154, 83, 251));
    title->setAnchorPoint(tf::Vec2(0.5f, 0.5f));
    title->setPosition(header->getContentSize().width / 2, header->getContentSize().height / 2);
    header->addChild(title);

    SignInManager* signIn = SignInManager::getInstance();
    int kinds[kSignInCycleDays];
    for (int i = 0; i < kSignInCycleDays; ++i) kinds[i] = signIn->getSignInRewardType(i);
    buildBar(panel, kinds);
    buildReward(panel);

    m_claimButton = MySprite::createWithSpriteFrameName(
        "signin/btn.png", [this](tf::Ref* sender) { onClaimCallback(sender); }, CLICK_EFFECT_SCALE);
    if (!m_claimButton)
        m_claimButton =
            MySprite::createEmpty(tf::Size(300, 100), [this](tf::Ref* sender) { onClaimCallback(sender); });
    m_claimButton->setIsOnlyOnceClick(true);
    m_claimButton->setPosition(466, 93);
    panel->addChild(m_claimButton, 2);
    MultiLangLabelTTF* claim = MultiLangLabelTTF::create("signin_claim", 48, tf::Color3B(255, 162, 58));
    claim->setAnchorPoint(tf::Vec2(0.5f, 0.5f));
    claim->setPosition(m_claimButton->getContentSize().width / 2, m_claimButton->getContentSize().height / 2);
    m_claimButton->addChild(claim);
}

void SignInBDialog::buildBar(tf::Node* panel, const int kinds[7]) {
    const int today = getSignInDays();
    const tf::Vec2 base(190, 40);
    m_bar = qorUIProgressBar::create("signin/progress_2.png", "signin/progress_1.png");
    if (m_bar) {
        m_bar->setDirection(qorUIProgressBar::PROGRESS_FROM_BOTTOM);
        m_bar->setAnchorPoint(tf::Vec2(0.5f, 0.0f));
        m_bar->setPosition(base);
        m_bar->setPercentage(signInBProgressPercent(today, m_bar->getContentSize().height));
        panel->addChild(m_bar, 1);
    }
    for (int day = 0; day < kSignInCycleDays; ++day) {
        const SignInBPoint look = signInBPoint(day, today, kinds);
        const tf::Vec2 at = base + tf::Vec2(0, kPointOffsets[day]);
        tf::Sprite* point = qor_CreateSprite(look.reached ? "signin/point_2.png" : "signin/point_1.png");
        point->setPosition(at);
        panel->addChild(point, 2);
        m_points[day] = point;
        tf::Label* name = languageLabel(fillFirstNumber(getLocalString("signin_day_desc"), day + 1), 24);
        name->setAnchorPoint(tf::Vec2(0.0f, 0.5f));
        name->setColor(look.reached ? tf::Color3B(255, 104, 38) : tf::Color3B(145, 105, 164));
        name->setPosition(at.x + point->getContentSize().width / 2 + 5, at.y);
        panel->addChild(name, 2);
        if (look.boxNumber == 0) continue;
        tf::Sprite* holder = qor_CreateSprite("signin/box_bg_" + std::to_string(look.boxNumber) + ".png");
        holder->setAnchorPoint(tf::Vec2(1.0f, 0.62f));
        holder->setPosition(at + tf::Vec2(-26, 0));
        panel->addChild(holder, 2);
        tf::Sprite* box = qor_CreateSprite(look.boxPicture);
        box->setPosition(75, 75);
        holder->addChild(box);
    }
}

void SignInBDialog::buildReward(tf::Node* panel) {
    tf::Sprite* area = qor_CreateSprite("img/signin/reward_bg.png");
    area->setPosition(462, 441);
    panel->addChild(area, 1);
    const tf::Vec2 centre = area->getPosition() + tf::Vec2(0, 20);
    tf::Sprite* light = qor_CreateSprite("img/signin/reward_light.png");
    light->setPosition(centre);
    light->runAction(tf::RepeatForever::create(tf::RotateBy::create(2.0f, 180.0f)));
    panel->addChild(light, 1);
    for (const tf::Vec2& offset : kRewardStarOffsets) {
        tf::Sprite* star = qor_CreateSprite("lottery/star.png");
        star->setPosition(centre + offset);
        star->setOpacity(0);
        panel->addChild(star, 3);
        runStarTwinkle(star);
    }
    const SignInBReward reward = signInBReward(getSignInDays(), getSignInRewardType(), getRewardVal());
    m_rewardPicture = qor_CreateSprite(reward.picture);
    m_rewardPicture->setPosition(centre);
    if (getSignInRewardType() == SIGN_IN_REWARD_BOX) m_rewardPicture->setScale(1.6f);
    panel->addChild(m_rewardPicture, 2);
    const float areaWidth = area->getContentSize().width;
    if (!reward.captionKey.empty()) {
        tf::Label* caption = languageLabel(getLocalString(reward.captionKey), 42);
        caption->setPosition(areaWidth / 2, 33);
        area->addChild(caption, 1);
    }
    tf::Label* amount = tf::Label::createWithTTF(reward.amountText, "fonts/arial.ttf", 60);
    amount->enableOutline(tf::Color4B::WHITE, 1);
    amount->setPosition(areaWidth / 2, 113);
    area->addChild(amount, 1);
}

void SignInBDialog::onClaimCallback(tf::Ref*) {
    SongManager::getInstance()->playEffect("audio/bonus_gold.mp3");
    setRewardVal(SignInManager::getInstance()->getTodaySignInRewardVal());
    onConfirmClick(this);
}
