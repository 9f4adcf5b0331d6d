// The song-file reader: the decoded text of a song file in, its chapters, periods and notes out.
#pragma once

#include <string>
#include <vector>

#include "engine/base/Ref.h"

class SongChapterModel;

struct SongFileContent {
    // False when the text is not a song: then there are no chapters.
    bool ok = false;
    // In file order; each chapter's song is not set (the caller adds them to its song).
    std::vector<tf::RefPtr<SongChapterModel>> chapters;
};

// Reads a song file's text (already decoded): a JSON object whose "chapters" hold "periods" with a "main"
// and a "second" track of comma-separated note tokens. Each note's play time follows the catalogue tempo
// and its chapter's base beats. Members of the wrong type are skipped with a log line; a text that is no
// JSON object, a tempo or a base beat count that is not positive fail (ok false, a log line naming source).
// Depends on nothing but its arguments.
SongFileContent readSongFileText(const std::string& text, float tempo, const std::string& source);
