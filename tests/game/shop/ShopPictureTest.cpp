// The shop drawn by the real renderer with the shipped pictures: a new day (top and bottom of the column),
// everything taken, the skin band removed, and Arabic. Each picture is saved for a look and checked where
// it must show something.

#include "data/GameData.h"
#include "data/ThemeManager.h"
#include "data/ThemeModel.h"
#include "engine/render/Image.h"
#include "engine/ui/ScrollView.h"
#include "frame/MultiLanguageManager.h"
#include "frame/MySprite.h"
#include "shop/ShopStore.h"
#include "game/home/DialogStage.h"
#include "support/PictureOf.h"

namespace {

class ShopPicture : public tftest::PictureOf<tftest::DialogStage> {
  protected:
    void SetUp() override {
        PictureOf::SetUp();
        if (!m_gl.isOpen()) return;
        m_settings.rewarded = {tf::AdLoadMode::Instant, 0.0, 0.2, "viewed"};
    }
    void TearDown() override {
        if (!m_gl.isOpen()) return;
        if (m_page) m_page->removeFromParent();
        m_page.reset();
        PictureOf::TearDown();
        MultiLanguageManager::getInstance()->reset();
        MultiLanguageManager::getInstance()->loadLanguage(0, false);
    }
    ShopStore* open() {
        stage();
        m_page = new ShopStore();
        EXPECT_TRUE(m_page->init());
        m_page->release();
        scene()->addChild(m_page.get());
        m_page->initView();
        m_page->updateView(false);
        return m_page.get();
    }
    tf::Image shot(const std::string& name) {
        frames(20);
        return PictureOf::shot(name);
    }
    // How many sample points of an on-screen node's box differ from the pixel just left of it.
    static int marks(const tf::Image& image, tf::Node* node) {
        if (!node) return 0;
        const tf::Vec2 a = node->convertToWorldSpace(tf::Vec2(0, 0));
        const tf::Vec2 b =
            node->convertToWorldSpace(tf::Vec2(node->getContentSize().width, node->getContentSize().height));
        if (a.y < 0 || b.y > 1280) return 0;
        return PictureOf::marks(image, node);
    }
    void takeEverything() {
        setBalances(100000, 100000);
        tf::Node* header = m_page->getDailyHeader();
        for (int i = 0; i < 3; ++i) {
            tf::Node* card = header->getChildByTag(i);
            for (tf::Node* child : card ? card->getChildren() : std::vector<tf::Node*>{})
                if (auto* b = dynamic_cast<MySprite*>(child);
                    b && b->getPositionY() < 0 && b->isVisible() &&
                    (b->getState() == "free" || b->getState() == "ad")) {
                    m_page->onDailyReward(b);
                    frames(90);
                }
        }
        for (int i = 0; i < 3; ++i) {
            tf::Node* card = m_page->getSkinHeader()->getChildByTag(i);
            for (tf::Node* child : card ? card->getChildren() : std::vector<tf::Node*>{})
                if (auto* b = dynamic_cast<MySprite*>(child); b && b->getPositionY() < 0 && b->isVisible())
                    m_page->onSkin(b);
        }
        seconds(4);
    }

    tf::RefPtr<ShopStore> m_page;
};

TEST_F(ShopPicture, NewDayTopAndBottom) {
    m_random.queueInts({0, 1, 1});
    ShopStore* page = open();
    tf::Image top = shot("shop_new_day_top");
    tf::Node* daily = page->getDailyHeader();
    for (int i = 0; i < 3; ++i) {
        EXPECT_GT(marks(top, daily->getChildByTag(i)), 100) << "daily card " << i;
    }
    EXPECT_GT(marks(top, daily), 50);
    page->getScrollView()->setContentOffset(tf::Vec2(0, 0));
    tf::Image bottom = shot("shop_new_day_bottom");
    EXPECT_GT(marks(bottom, page->getContainer()->getChildByName("goldTop")), 50);
    page->getScrollView()->setContentOffset(tf::Vec2(0, -900));
    shot("shop_new_day_middle");
}

TEST_F(ShopPicture, EverythingTaken) {
    open();
    takeEverything();
    // The experience good may have raised the level; its dialog is not the shop's picture.
    scene()->removeChildByName("level");
    // Buying the song starts it; its taken flag rebuilds the band in its bought look the same day.
    GameData::getInstance()->setDailyReward("1_1_1");
    m_page->addDailyPreferential(nullptr);
    m_page->getScrollView()->setContentOffset(
        tf::Vec2(0, m_page->getScrollView()->minContainerOffset().y + 380));
    tf::Image image = shot("shop_all_taken");
    EXPECT_GT(marks(image, m_page->getSkinHeader()->getChildByTag(0)), 100);
}

TEST_F(ShopPicture, SkinBandRemoved) {
    ThemeManager* themes = ThemeManager::getInstance();
    for (int i = 0; i < themes->getThemeCount(); ++i)
        if (themes->getThemeList()[i]) themes->getThemeList()[i]->setUnlock(true);
    ShopStore* page = open();
    ASSERT_TRUE(page->isSkinRemoved());
    tf::Image image = shot("shop_no_skins");
    EXPECT_GT(marks(image, page->getContainer()->getChildByName("diamondTop")), 50);
}

TEST_F(ShopPicture, Arabic) {
    MultiLanguageManager::getInstance()->init("data/language_support.json");
    MultiLanguageManager::getInstance()->loadLanguage(ShopStore::kArabic, false);
    ShopStore* page = open();
    tf::Image image = shot("shop_arabic");
    EXPECT_GT(marks(image, page->getDailyHeader()->getChildByTag(3)), 20);
}

}  // namespace
