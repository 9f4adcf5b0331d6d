// The level-info dialog.
#include "level/LevelInfoDialog.h"

#include "data/LevelInfoManager.h"
#include "data/SongRecordManager.h"
#include "frame/CStrinCfg.h"
#include "frame/DialogParts.h"
#include "frame/QorUtils.h"
#include "frame/qorUIProgressBar.h"

int LevelInfoDialog::experiencePercent(int current, int total) {
    if (total < 1) return 0;
    return 100 * current / total;
}

LevelInfoDialog::LevelInfoDialog() {
    LevelInfoManager* levels = LevelInfoManager::getInstance();
    const int next = levels->getLevelNum() + 1;
    m_songs = SongRecordManager::getInstance()->getRecordsByLevel(next);
    m_rewardGold = levels->getLevelUpRewardGold(next);
    m_rewardDiamond = levels->getLevelUpRewardDiamond(next);
    setBgSize(tf::Size(664.0f, 55.0f * static_cast<float>(m_songs.size()) + 430.0f));
    setCancelPNG("level_info/cancel.png");
}

LevelInfoDialog::~LevelInfoDialog() = default;

bool LevelInfoDialog::init() { return tf::Layer::init(); }

void LevelInfoDialog::initView() {
    if (!m_bg) return;
    const float w = m_bg->getContentSize().width;
    const float t = m_bg->getContentSize().height;
    LevelInfoManager* levels = LevelInfoManager::getInstance();

    tf::Sprite* top = qor_CreateSprite("img/dialog_levelinfo_top.png");
    top->setAnchorPoint(tf::Vec2(0.5f, 1.0f));
    if (top->getContentSize().width > 0) top->setScale(w / top->getContentSize().width);
    top->setPosition(w / 2, t);
    m_bg->addChild(top);
    tf::Sprite* badge = qor_CreateSprite("level_info/lv_bg.png");
    badge->setPosition(w / 2, t - 20);
    m_bg->addChild(badge, 2);
    tf::Label* level = languageLabel(std::to_string(levels->getLevelNum()), 82);
    level->setName("level");
    level->setPosition(badge->getContentSize().width / 2, badge->getContentSize().height / 2);
    badge->addChild(level);

    const int current = levels->getNextLevelCurrentXP();
    const int total = levels->getNextLevelTotalXP();
    qorUIProgressBar* bar = qorUIProgressBar::create("level_info/exp_front.png", "level_info/exp_bg.png");
    if (bar) {
        bar->setName("exp_bar");
        bar->setPosition(w / 2 + 40, t - 135);
        bar->setPercentage(static_cast<float>(experiencePercent(current, total)));
        m_bg->addChild(bar);
        tf::Label* exp = arialLabel("EXP", 55, tf::Color3B(244, 192, 255));
        exp->setAnchorPoint(tf::Vec2(1, 0.5f));
        exp->setPosition(w / 2 + 40 - bar->getContentSize().width / 2 - 12, t - 135);
        m_bg->addChild(exp);
    }
    tf::Label* amount =
        languageLabel(std::to_string(current) + "/" + std::to_string(total), 34, tf::Color3B(46, 174, 255));
    amount->setName("exp_text");
    amount->setPosition(w / 2 + 40, t - 180);
    m_bg->addChild(amount);

    tf::Label* tip = languageLabel(getLocalString("level_reward_tip"), 34, tf::Color3B(138, 152, 255));
    tip->setAnchorPoint(tf::Vec2(0, 0.5f));
    tip->setPosition(40, t - 230);
    m_bg->addChild(tip);
    tf::Sprite* line = qor_CreateSprite("level_info/line_red.png");
    line->setPosition(w / 2, t - 260);
    m_bg->addChild(line);

    tf::Sprite* row = qor_CreateSprite("level_info/gold_bg.png");
    row->setPosition(w / 2, t - 320);
    m_bg->addChild(row);
    const tf::Size r = row->getContentSize();
    const struct {
        const char* icon;
        int amount;
        float x;
    } items[] = {{"level_info/gold.png", m_rewardGold, 0.2f},
                 {"level_info/diamond.png", m_rewardDiamond, 0.62f}};
    for (const auto& item : items) {
        tf::Sprite* icon = qor_CreateSprite(item.icon);
        icon->setPosition(r.width * item.x, r.height / 2);
        row->addChild(icon);
        tf::Label* text = arialLabel("+ " + std::to_string(item.amount), 32);
        text->setAnchorPoint(tf::Vec2(0, 0.5f));
        text->setPosition(r.width * item.x + 34, r.height / 2);
        row->addChild(text);
    }

    for (size_t i = 0; i < m_songs.size(); ++i) {
        tf::Sprite* song = qor_CreateSprite("level_info/song_bg.png");
        song->setPosition(w / 2, t - 417 - 55.0f * static_cast<float>(i));
        m_bg->addChild(song);
        tf::Label* title = languageLabel(m_songs[i]->getTitle(), 33, tf::Color3B(48, 150, 255));
        title->setAnchorPoint(tf::Vec2(0, 0.5f));
        title->setPosition(65, song->getContentSize().height / 2);
        song->addChild(title);
    }
}
