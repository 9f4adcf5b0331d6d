// The home scenery page at stages 0, 12 and 24 and each of its dialogs drawn by the real renderer with the
// shipped pictures and strings. Each picture is saved for a look; the scenery must change between the
// stages where its new items stand, and each dialog's panel must change what the page showed there.
#include <cstdlib>
#include <string>

#include "data/LevelUpCredit.h"
#include "data/SongHomePageManager.h"
#include "game/home/DialogStage.h"
#include "home/HomePage.h"
#include "home/HomePageBoxDialog.h"
#include "home/HomePageBoxUpgradeDialog.h"
#include "home/HomePageRules.h"
#include "home/HomePageTaskCompleteDialog.h"
#include "home/HomePageTaskDialog.h"
#include "home/HomePageUpDialog.h"
#include "home/HomePageUpSongDialog.h"
#include "home/HomePageUpgradeBtnDialog.h"
#include "support/OffscreenGL.h"

namespace {

constexpr int kFrameW = 432;
constexpr int kFrameH = 768;

class HomePagePicture : public tftest::DialogStage {
  protected:
    void SetUp() override {
        if (!tftest::OffscreenGL::available()) GTEST_SKIP() << "no offscreen GL context here";
        DialogStage::SetUp();
        ASSERT_TRUE(m_gl.open(kFrameW, kFrameH));
        m_frameSize = tf::Size(kFrameW, kFrameH);
        m_pictureRenderer = m_gl.renderer();
    }
    void TearDown() override {
        if (!m_gl.isOpen()) return;
        DialogStage::TearDown();
        m_gl.close();
    }
    tf::Image image() {
        tf::Image out;
        EXPECT_TRUE(m_gl.renderer()->readPixels(out));
        return out;
    }
    void save(const tf::Image& picture, const std::string& name) {
        const char* dir = std::getenv("TF_SCREENSHOT_DIR");
        const std::string path = std::string(dir ? dir : ".") + "/" + name + ".png";
        EXPECT_TRUE(picture.saveToPNG(path)) << path;
    }
    // The page at that scenery level, drawn after its entrances and loops have run a while.
    HomePage* page(int level) {
        stage();
        GameData::getInstance()->setHomePageLv(level);
        HomePage* made = HomePage::create();
        if (!made) return nullptr;
        scene()->addChild(made);
        frames(90);
        return made;
    }
    // The share of sampled points inside the node's box (design space) that differ between two pictures.
    float changedShare(const tf::Image& a, const tf::Image& b, tf::Node* node, int* checked) const {
        const tf::Vec2 lo = node->convertToWorldSpace(tf::Vec2(0, 0));
        const tf::Vec2 hi =
            node->convertToWorldSpace(tf::Vec2(node->getContentSize().width, node->getContentSize().height));
        const float scale = static_cast<float>(kFrameW) / 720.0f;
        int n = 0, differing = 0;
        for (float x = std::min(lo.x, hi.x) + 2; x < std::max(lo.x, hi.x) - 2; x += 6) {
            for (float y = std::min(lo.y, hi.y) + 2; y < std::max(lo.y, hi.y) - 2; y += 6) {
                const int px = static_cast<int>(x * scale);
                const int py = static_cast<int>(kFrameH - 1 - y * scale);
                if (px < 0 || py < 0 || px >= kFrameW || py >= kFrameH) continue;
                ++n;
                if (a.getPixel(px, py) != b.getPixel(px, py)) ++differing;
            }
        }
        *checked = n;
        return n ? static_cast<float>(differing) / static_cast<float>(n) : 0.0f;
    }
    // Saves the picture with the dialog and checks its panel covers the page where it stands.
    void shot(const std::string& name, tf::Node* panel, const tf::Image& before) {
        ASSERT_NE(panel, nullptr);
        const tf::Image after = image();
        save(after, name);
        int checked = 0;
        EXPECT_GT(changedShare(before, after, panel, &checked), 0.5f) << name;
        EXPECT_GT(checked, 0) << name;
    }
    template <typename T>
    T* dialog() {
        auto* made = new T();
        EXPECT_TRUE(made->init());
        made->autorelease();
        return made;
    }

    tftest::OffscreenGL m_gl;
};

TEST_F(HomePagePicture, SceneryAtStagesZeroTwelveAndTwentyFour) {
    creditExperience(experienceTo(20));
    tf::Image pictures[3];
    const int levels[3] = {0, 12, 24};
    for (int k = 0; k < 3; ++k) {
        HomePage* p = page(levels[k]);
        ASSERT_NE(p, nullptr);
        pictures[k] = image();
        save(pictures[k], "homepage_stage_" + std::to_string(levels[k]));
        // Each item a stage adds draws where it stands, compared with the stage before it.
        if (k > 0) {
            int looked = 0;
            for (const SceneryItem& item : sceneryItems()) {
                if (item.stage <= levels[k - 1] || item.stage > levels[k]) continue;
                tf::Node* node = p->getBackground()->getChildByName(item.name);
                ASSERT_NE(node, nullptr) << item.name;
                int checked = 0;
                EXPECT_GT(changedShare(pictures[k - 1], pictures[k], node, &checked), 0.1f) << item.name;
                looked += checked > 0 ? 1 : 0;
            }
            EXPECT_GT(looked, 3);
        }
        p->removeFromParent();
        frames(2);
    }
}

TEST_F(HomePagePicture, TaskBoxAndUpgradeDialogs) {
    creditExperience(experienceTo(3));
    SongHomePageManager::getInstance()->setNewTask();
    HomePage* p = page(6);
    ASSERT_NE(p, nullptr);
    const tf::Image before = image();

    auto* task = HomePageTaskDialog::create();
    ASSERT_NE(task, nullptr);
    p->addChild(task, 101);
    seconds(1.5f);
    shot("homepage_dialog_task", task->getBg(), before);
    task->removeFromParent();

    SongHomePageManager::getInstance()->setTaskComplete(true);
    auto* done = dialog<HomePageTaskCompleteDialog>();
    p->addChild(done, 101);
    frames(40);
    shot("homepage_dialog_task_complete", done->getBg(), before);
    done->removeFromParent();

    auto* ready = dialog<HomePageBoxDialog>();
    p->addChild(ready, 101);
    frames(40);
    shot("homepage_dialog_box_ready", ready->getBg(), before);
    ready->removeFromParent();
    SongHomePageManager::getInstance()->updateTurnTabelFreeTime();
    auto* waiting = dialog<HomePageBoxDialog>();
    p->addChild(waiting, 101);
    frames(40);
    shot("homepage_dialog_box_waiting", waiting->getBg(), before);
    waiting->removeFromParent();

    auto* up = dialog<HomePageUpDialog>();
    p->addChild(up, 101);
    seconds(1.0f);
    shot("homepage_dialog_up", up->getBg(), before);
    up->removeFromParent();

    auto* songs = dialog<HomePageUpSongDialog>();
    p->addChild(songs, 101);
    frames(40);
    shot("homepage_dialog_up_song", songs->getBg(), before);
    songs->removeFromParent();

    auto* button = dialog<HomePageUpgradeBtnDialog>();
    p->addChild(button, 101);
    frames(40);
    shot("homepage_dialog_upgrade_button", button->getButton(), before);
    button->removeFromParent();

    auto* box = dialog<HomePageBoxUpgradeDialog>();
    p->addChild(box, 101);
    seconds(1.2f);
    shot("homepage_dialog_box_upgrade", box->getBox(), before);
}

}  // namespace
