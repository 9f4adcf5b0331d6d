// The profile tab, the language list and the medals scene drawn by the real renderer with the shipped
// pictures and fonts, in English, Arabic, Chinese and Russian. Each picture is saved for a look; the texts
// must fit the pictures they sit on in every one of these languages.
#include <algorithm>
#include <string>

#include "ProfileStage.h"
#include "engine/nodes/Label.h"
#include "home/LanguageListItem.h"
#include "home/LanguageSetScene.h"
#include "home/MedalItem.h"
#include "home/MedalListLayer.h"
#include "home/MedalRecievedDialog.h"
#include "home/MedalScene.h"
#include "support/PictureOf.h"

namespace tftest {
namespace {

struct Language {
    int value;
    const char* folder;
};
const Language kLanguages[] = {{0, "english"}, {12, "arabic"}, {1, "chinese"}, {7, "russian"}};

class ProfilePicture : public PictureOf<ProfileStage> {
  protected:
    // Where the drawn part of a list's title bar ends: the bottom of the picture under its title label,
    // less the four clear rows at the picture's foot.
    static float titlePictureBottom(tf::Node* titleLabel) {
        tf::Node* picture = titleLabel ? titleLabel->getParent() : nullptr;
        if (!picture) return 0;
        return picture->convertToWorldSpace(tf::Vec2(0, 0)).y + 4.0f;
    }
    // Every label under root lies inside the picture it is drawn on (its nearest sprite ancestor that has
    // a size), so no text runs off its row, box or button; gives how many labels were measured.
    int labelsFit(tf::Node* root, const std::string& where) {
        int measured = 0;
        for (tf::Label* label : m_harness->findAllByType<tf::Label>(root)) {
            if (!label->isVisible() || label->getString().empty()) continue;
            tf::Node* host = label->getParent();
            while (host && !(dynamic_cast<tf::Sprite*>(host) && host->getContentSize().width > 0))
                host = host->getParent();
            if (!host) continue;
            const tf::Rect box = label->getBoundingBox();
            const tf::Size s = host->getContentSize();
            EXPECT_GE(box.getMinX(), -1.0f) << where << ": \"" << label->getString() << "\"";
            EXPECT_LE(box.getMaxX(), s.width + 1.0f) << where << ": \"" << label->getString() << "\"";
            ++measured;
        }
        return measured;
    }
};

TEST_F(ProfilePicture, TheProfileTabInEachLanguage) {
    int measured = 0;
    for (const Language& language : kLanguages) {
        m_harness.reset();
        m_host.reset();
        MultiLanguageManager::getInstance()->changeLanguage(language.value);
        ASSERT_NE(openProfile(), nullptr);
        seconds(0.5f);
        shot(std::string("profile_") + language.folder);
        measured += labelsFit(person(), language.folder);
    }
    EXPECT_GT(measured, 40);
}

TEST_F(ProfilePicture, TheLanguageListInEachLanguage) {
    int measured = 0;
    for (const Language& language : kLanguages) {
        m_harness.reset();
        m_host.reset();
        MultiLanguageManager::getInstance()->changeLanguage(language.value);
        ASSERT_NE(openProfile(), nullptr);
        PersonLayer* page = person();
        showRow(page, page->getRow(PERSON_ROW_LANGUAGE));
        m_harness->tap(rowPoint(page->getRow(PERSON_ROW_LANGUAGE)));
        frames(3);
        auto* scene = dynamic_cast<LanguageSetScene*>(m_harness->runningScene());
        ASSERT_NE(scene, nullptr);
        seconds(0.5f);
        shot(std::string("languages_") + language.folder);
        measured += labelsFit(scene, language.folder);
        // The first row starts under the title bar, not under its picture (whose lowest rows are clear).
        float firstTop = 0;
        for (LanguageListItem* row : m_harness->findAllByType<LanguageListItem>(scene))
            firstTop =
                std::max(firstTop, row->convertToWorldSpace(tf::Vec2(0, row->getContentSize().height)).y);
        EXPECT_LE(firstTop, titlePictureBottom(m_harness->findByName("title", scene)));
        // Each name stays clear of its tick.
        for (LanguageListItem* row : m_harness->findAllByType<LanguageListItem>(scene)) {
            if (!row->isRunning()) continue;
            EXPECT_LT(row->getNameLabel()->getBoundingBox().getMaxX(),
                      row->getTick()->getBoundingBox().getMinX())
                << row->getLanguageDisplayName();
        }
    }
    EXPECT_GT(measured, 20);
}

TEST_F(ProfilePicture, TheMedalsSceneAndAClaimDialogInEachLanguage) {
    int measured = 0;
    for (const Language& language : kLanguages) {
        m_harness.reset();
        m_host.reset();
        MedalsManager::destroyInstance();
        MedalsManager::getInstance()->setEnable(1, true);
        MedalsManager::getInstance()->setEnable(4, true);
        MedalsManager::getInstance()->setRecieved(4, true);
        MultiLanguageManager::getInstance()->changeLanguage(language.value);
        ASSERT_NE(openProfile(), nullptr);
        PersonLayer* page = person();
        showRow(page, page->getRow(PERSON_ROW_MEDALS));
        m_harness->tap(rowPoint(page->getRow(PERSON_ROW_MEDALS)));
        frames(3);
        auto* scene = dynamic_cast<MedalScene*>(m_harness->runningScene());
        ASSERT_NE(scene, nullptr);
        seconds(0.5f);
        shot(std::string("medals_") + language.folder);
        measured += labelsFit(scene, language.folder);
        tf::Node* first = scene->getListLayer()->getCell(0);
        ASSERT_NE(first, nullptr);
        EXPECT_LE(first->convertToWorldSpace(tf::Vec2(0, first->getContentSize().height)).y,
                  titlePictureBottom(m_harness->findByName("title", scene)));
        m_harness->tapNode(scene->getListLayer()->getCell(0));
        seconds(0.5f);
        MedalRecievedDialog* dialog = m_harness->findByType<MedalRecievedDialog>();
        ASSERT_NE(dialog, nullptr);
        shot(std::string("medal_dialog_") + language.folder);
        measured += labelsFit(dialog, language.folder);
    }
    EXPECT_GT(measured, 40);
}

}  // namespace
}  // namespace tftest
