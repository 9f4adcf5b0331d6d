// The score notation: parsing, writing and the duration letters.
#include <gtest/gtest.h>

#include "data/SongManager.h"
#include "data/SongNoteModel.h"
#include "engine/base/Ref.h"

namespace {

struct TokenCase {
    const char* token;
    std::vector<std::string> names;
    float length;
    int beats;
    bool empty;
    bool gliding;
    const char* written;
};

TEST(Notation, TokensParseAndWriteBack) {
    const TokenCase cases[] = {
        {"c1[L]", {"c1"}, 1, 8, false, false, "c1[L]"},
        {"O[M]", {"mute"}, 1, 4, true, false, "mute[M]"},
        {"mute[M]", {"mute"}, 1, 4, true, false, "mute[M]"},
        {"empty[L]", {"empty"}, 1, 8, true, false, "empty[L]"},
        {"(a&b)[LM]", {"a", "b"}, 2, 12, false, false, "(a&b)[LM]"},
        {"a&b[LM]", {"a", "b"}, 2, 12, false, false, "(a&b)[LM]"},
        {"a~b~c[L]", {"a", "b", "c"}, 1, 8, false, true, "(a&b&c)[L]"},
        {"c1", {}, 0, 0, false, false, ""},
        {"c1[LP]", {"c1"}, 1, 8, false, false, "c1[L]"},
        {"c1[lm]", {"c1"}, 1, 0, false, false, "c1[]"},
        {"(&c1)[L]", {"", "c1"}, 2, 8, false, false, "(&c1)[L]"},
        {"(c1&e1)[KL]", {"c1", "e1"}, 2, 24, false, false, "(c1&e1)[KL]"},
        {"<x>c1[K]", {"c1"}, 1, 16, false, false, "c1[K]"},
    };
    for (const TokenCase& c : cases) {
        SCOPED_TRACE(c.token);
        tf::RefPtr<SongNoteModel> note = tf::adoptRef(SongNoteModel::create(c.token));
        EXPECT_EQ(note->getNoteNames(), c.names);
        EXPECT_FLOAT_EQ(note->getLength(), c.length);
        EXPECT_EQ(note->getNoteBeats(), c.beats);
        EXPECT_EQ(note->getIsEmpty(), c.empty);
        EXPECT_EQ(note->getIsGliding(), c.gliding);
        EXPECT_EQ(note->getNoteStr(), c.token);
        EXPECT_EQ(note->toJson(), c.written);
    }
}

TEST(Notation, DurationLetters) {
    const std::pair<int, const char*> cases[] = {{1, "O"},    {2, "N"},    {3, "NO"},
                                                 {12, "LM"},  {260, "GM"}, {511, "GHIJKLMNO"},
                                                 {512, "GG"}, {0, ""},     {-1, ""}};
    for (const auto& c : cases) EXPECT_EQ(GetDurationStr(c.first), c.second) << c.first;
    for (int n = 0; n <= 1024; ++n) ASSERT_EQ(SongNoteModel::getDurationByChar(GetDurationStr(n)), n);
}

TEST(Notation, CopiesDropBothFlagsAndEmptyRecordsWriteNothing) {
    tf::RefPtr<SongNoteModel> gliding = tf::adoptRef(SongNoteModel::create("c1~d1[L]"));
    gliding->setPlayTime(0.5f);
    tf::RefPtr<SongNoteModel> copy = tf::adoptRef(SongNoteModel::create(*gliding));
    EXPECT_FALSE(copy->getIsGliding());
    EXPECT_EQ(copy->getNoteNames(), gliding->getNoteNames());
    EXPECT_FLOAT_EQ(copy->getPlayTime(), 0.5f);

    tf::RefPtr<SongNoteModel> rest = tf::adoptRef(SongNoteModel::createEmpty(8));
    EXPECT_TRUE(rest->getIsEmpty());
    EXPECT_EQ(rest->toJson(), "");
}

TEST(Notation, HostileTokensStayBounded) {
    tf::RefPtr<SongNoteModel> huge =
        tf::adoptRef(SongNoteModel::create("c1[" + std::string(100000, 'G') + "]"));
    EXPECT_GT(huge->getNoteBeats(), 0);
    tf::RefPtr<SongNoteModel> unclosed = tf::adoptRef(SongNoteModel::create("(c1&e1"));
    EXPECT_EQ(unclosed->getNoteNames(), std::vector<std::string>{"c1"});
}

}  // namespace
