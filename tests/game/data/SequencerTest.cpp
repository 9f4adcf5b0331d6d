// The tile sequencer: accompaniment alignment, rests, joined half tiles and the end of a song.
#include <gtest/gtest.h>

#include "SongFixture.h"
#include "data/SongChapterModel.h"
#include "data/SongModel.h"
#include "data/SongNoteModel.h"
#include "data/SongPeriodModel.h"

namespace {

// One call's outcome: the main token (or "" for null), the accompaniment as tokens (rests as "rest:<beats>").
struct Step {
    std::string main;
    std::vector<std::string> accompaniment;
    std::string merged = "";
};

std::vector<std::string> describe(const std::vector<SongNoteModel*>& list) {
    std::vector<std::string> out;
    for (SongNoteModel* n : list) {
        out.push_back(n->getNoteNames().empty() && n->getIsEmpty()
                          ? "rest:" + std::to_string(n->getNoteBeats())
                          : n->getNoteStr());
    }
    return out;
}

class Sequencer : public ::testing::Test {
  protected:
    SongManager* load(const std::string& songFile) {
        m_assets.write("data/song_list.csv",
                       std::string(tftest::kCatalogueHeader) + tftest::catalogueRow(1, 1, "s.json", "60"));
        m_assets.write("song/s.json", songFile);
        SongManager* m = m_assets.manager();
        m->loadSong(1);
        return m;
    }
    std::vector<Step> run(SongManager* m, bool join, int calls) {
        std::vector<Step> steps;
        for (int i = 0; i < calls; ++i) {
            std::vector<SongNoteModel*> acc;
            tf::RefPtr<SongNoteModel> merge(new SongNoteModel());
            merge->release();
            SongNoteModel* main = join ? m->nextTile(acc, *merge) : m->next(acc);
            steps.push_back({main ? main->getNoteStr() : "", describe(acc), merge->getNoteStr()});
        }
        return steps;
    }
    tftest::SongAssets m_assets;
};

void expectSteps(const std::vector<Step>& got, const std::vector<Step>& want) {
    ASSERT_EQ(got.size(), want.size());
    for (size_t i = 0; i < got.size(); ++i) {
        EXPECT_EQ(got[i].main, want[i].main) << "call " << i;
        EXPECT_EQ(got[i].accompaniment, want[i].accompaniment) << "call " << i;
        EXPECT_EQ(got[i].merged, want[i].merged) << "call " << i;
    }
}

TEST_F(Sequencer, AccompanimentAlignment) {
    struct Case {
        const char* name;
        std::string file;
        std::vector<Step> steps;
    };
    const Case cases[] = {
        {"held accompaniment gives a rest",
         tftest::songJson(16, "c1[L],e1[L]", "g[K]"),
         {{"c1[L]", {"g[K]"}}, {"e1[L]", {"rest:8"}}, {"", {}}}},
        {"notes starting at the period end are dropped",
         tftest::songJson(16, "c1[L]", "g[M],a[M],b[M]"),
         {{"c1[L]", {"g[M]", "a[M]"}}, {"", {}}}},
        {"the second track's own rests",
         tftest::songJson(16, "c1[L],e1[L]", "empty[L],g[L]"),
         {{"c1[L]", {"empty[L]"}}, {"e1[L]", {"g[L]"}}}},
        {"second track ahead gives a partial rest",
         tftest::songJson(16, "c1[L],e1[L]", "g[LM]"),
         {{"c1[L]", {"g[LM]"}}, {"e1[L]", {"rest:4"}}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SongManager* m = load(c.file);
        expectSteps(run(m, true, static_cast<int>(c.steps.size())), c.steps);
    }
}

TEST_F(Sequencer, RestsScaleFromTheMainNote) {
    SongManager* m = load(tftest::songJson(16, "c1[L],e1[L]", "g[LM]"));
    std::vector<SongNoteModel*> acc;
    m->next(acc);
    SongNoteModel* e1 = m->next(acc);
    ASSERT_EQ(acc.size(), 1u);
    EXPECT_FLOAT_EQ(acc[0]->getPlayTime(), e1->getPlayTime() / 2);
    EXPECT_FLOAT_EQ(acc[0]->getTileLength(), e1->getTileLength() / 2);
}

TEST_F(Sequencer, HalfTilesJoinWithinAPeriodOnly) {
    // Base beats 32: an 8-unit note is half a row.
    const std::string file =
        "{\"chapters\":[{\"baseBeats\":32,\"periods\":[{\"main\":\"c1[L],d1[L],e1[L]\",\"second\":\"\"},"
        "{\"main\":\"f1[L],g1[J]\",\"second\":\"\"}]}]}";
    SongManager* joined = load(file);
    expectSteps(run(joined, true, 4), {{"c1[L]", {}, "d1[L]"}, {"e1[L]", {}}, {"f1[L]", {}}, {"g1[J]", {}}});
    SongManager* single = load(file);
    expectSteps(run(single, false, 5),
                {{"c1[L]", {}}, {"d1[L]", {}}, {"e1[L]", {}}, {"f1[L]", {}}, {"g1[J]", {}}});
}

TEST_F(Sequencer, ChaptersPlayInOrderAndTheEndHoldsUntilReset) {
    SongManager* m = load(
        "{\"chapters\":[{\"baseBeats\":16,\"periods\":[{\"main\":\"c1[K]\",\"second\":\"\"}]},"
        "{\"baseBeats\":32,\"periods\":[{\"main\":\"d1[K]\",\"second\":\"\"},{\"main\":\"e1[K]\",\"second\":"
        "\"\"}]}]}");
    expectSteps(run(m, true, 4), {{"c1[K]", {}}, {"d1[K]", {}}, {"e1[K]", {}}, {"", {}}});
    EXPECT_TRUE(m->getIsSongFinished());
    m->reset();
    EXPECT_FALSE(m->getIsSongFinished());
    expectSteps(run(m, true, 1), {{"c1[K]", {}}});
}

TEST_F(Sequencer, AnEmptyMainTrackStopsTheSongUnfinished) {
    SongManager* m = load(
        "{\"chapters\":[{\"baseBeats\":16,\"periods\":[{\"main\":\"c1[K]\",\"second\":\"\"},"
        "{\"main\":\"\",\"second\":\"g[K]\"},{\"main\":\"d1[K]\",\"second\":\"\"}]}]}");
    expectSteps(run(m, true, 3), {{"c1[K]", {}}, {"", {}}, {"", {}}});
    EXPECT_FALSE(m->getIsSongFinished());
}

TEST_F(Sequencer, ZeroLengthMainNotesMakeNoRest) {
    SongManager* m = load(tftest::songJson(16, "c1[L],e1[],f1[L]", "g[LL]"));
    std::vector<Step> steps = run(m, false, 3);
    EXPECT_EQ(steps[1].main, "e1[]");
    EXPECT_TRUE(steps[1].accompaniment.empty());
    EXPECT_EQ(steps[2].accompaniment, std::vector<std::string>{"rest:8"});
}

// Notes as long as a token can make them (2^30 beats each): the running sums pass the int range after two
// notes, and the accompaniment still lines up note by note.
TEST_F(Sequencer, HugeNoteLengthsKeepTheAccompanimentInLine) {
    SongManager* m = load(tftest::songJson(16, "c1[L],e1[L],f1[L]", "g[L],a[L],b[L]"));
    SongPeriodModel* period = m->getSong()->getChapter(0)->getPeriod(0);
    ASSERT_NE(period, nullptr);
    int notes = 0;
    for (const auto* track : {&period->getMainNotes(), &period->getSecondNotes()}) {
        for (SongNoteModel* note : *track) {
            note->setNoteBeats(1 << 30);
            ++notes;
        }
    }
    ASSERT_EQ(notes, 6);
    m->reset();
    expectSteps(run(m, false, 4), {{"c1[L]", {"g[L]"}}, {"e1[L]", {"a[L]"}}, {"f1[L]", {"b[L]"}}, {"", {}}});
}

}  // namespace
