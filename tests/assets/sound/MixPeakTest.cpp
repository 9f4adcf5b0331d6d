// The mix of the shipped songs' densest onset: the chord and the melody note that start together, each
// note sample on its own voice of the real SDL mixer, written by SDL's disk driver to a file as the
// device would receive it. The output must stay below full scale.
#include <gtest/gtest.h>

#include <SDL_mixer.h>
#include <unistd.h>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "data/GameInitManager.h"
#include "data/NoteNames.h"
#include "data/SongManager.h"
#include "data/SongModel.h"
#include "data/SongNoteModel.h"
#include "engine/audio/AudioEngine.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/io/FileUtils.h"

namespace {

const std::string kAssets = std::string(TF_BINARY_DIR) + "/assets/";

// The notes a tile sounds at its start: its own (a gliding tile starts with its first) and the first
// accompaniment note, unless that is a rest.
std::vector<std::string> onsetNotes(SongNoteModel* tile, const std::vector<SongNoteModel*>& accompaniment) {
    std::vector<std::string> names;
    auto add = [&names](SongNoteModel* note) {
        if (!note || note->getIsEmpty()) return;
        const auto& all = note->getNoteNames();
        for (size_t i = 0; i < all.size() && (!note->getIsGliding() || i == 0); ++i)
            if (!isSilentNoteName(all[i])) names.push_back(all[i]);
    };
    add(tile);
    if (!accompaniment.empty()) add(accompaniment.front());
    return names;
}

// The onset of the shipped songs with the most notes at once (the first such one).
std::vector<std::string> densestOnset(std::string& where) {
    std::vector<std::string> best;
    SongManager* songs = SongManager::getInstance();
    for (int place = 0; place < songs->getSongCount(); ++place) {
        SongModel* song = songs->getSongAt(place);
        songs->loadSong(song->getID());
        if (!song->getIsSongLoaded()) continue;
        for (int tiles = 0; tiles < 100000 && !songs->getIsSongFinished(); ++tiles) {
            std::vector<SongNoteModel*> accompaniment;
            SongNoteModel* tile = songs->next(accompaniment);
            if (!tile) break;
            std::vector<std::string> names = onsetNotes(tile, accompaniment);
            if (names.size() > best.size()) {
                best = names;
                where = song->getFileName() + " tile " + std::to_string(tiles);
            }
        }
        tf::AutoreleasePool::getInstance()->clear();
    }
    return best;
}

// The largest magnitude in a file of interleaved samples of the mixer's format, relative to full scale.
double peakOfFile(const std::string& path, Uint16 format) {
    std::ifstream in(path, std::ios::binary);
    std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    double peak = 0.0;
    if (format == AUDIO_F32SYS) {
        for (size_t i = 0; i + 4 <= bytes.size(); i += 4) {
            float v;
            std::memcpy(&v, &bytes[i], 4);
            peak = std::max(peak, std::fabs(static_cast<double>(v)));
        }
    } else if (format == AUDIO_S16SYS) {
        for (size_t i = 0; i + 2 <= bytes.size(); i += 2) {
            int16_t v;
            std::memcpy(&v, &bytes[i], 2);
            peak = std::max(peak, std::fabs(v / 32768.0));
        }
    } else {
        ADD_FAILURE() << "unexpected mixer format " << format;
    }
    return peak;
}

TEST(MixPeak, TheDensestOnsetOfTheShippedSongsStaysBelowFullScale) {
    const std::string previousRoot = tf::FileUtils::getInstance()->getDefaultResourceRootPath();
    tf::FileUtils::getInstance()->setDefaultResourceRootPath(kAssets);
    SongManager::destroyInstance();
    GameInitManager::getInstance()->reload();
    std::string where;
    const std::vector<std::string> chord = densestOnset(where);
    SongManager::destroyInstance();
    ASSERT_GE(chord.size(), 3u) << "the shipped songs hold chords";

    // The disk driver writes what the device would play, as fast as the mixer makes it.
    const std::string out = ::testing::TempDir() + "tf_mix_" + std::to_string(::getpid()) + ".raw";
    setenv("SDL_DISKAUDIOFILE", out.c_str(), 1);
    setenv("SDL_DISKAUDIODELAY", "0", 1);
    tf::AudioConfig config;
    config.driver = "disk";
    tf::AudioEngine* audio = tf::AudioEngine::getInstance();
    ASSERT_TRUE(audio->start(tf::AudioBackendKind::Sdl, config));
    ASSERT_STREQ(audio->getBackend()->getName(), "sdl");
    int rate = 0, channels = 0;
    Uint16 format = 0;
    ASSERT_EQ(Mix_QuerySpec(&rate, &format, &channels), 1);
    std::vector<std::string> paths;
    for (const std::string& name : chord) {
        paths.push_back(kAssets + "music/" + name + ".mp3");
        ASSERT_TRUE(audio->getBackend()->preloadEffect(paths.back())) << paths.back();
    }
    for (const std::string& path : paths) EXPECT_GT(audio->playEffect(path), 0u) << path;
    // The mixer runs on its own thread without pause; the voices end within milliseconds.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (audio->getBackend()->getPlayingVoiceCount() > 0 && std::chrono::steady_clock::now() < deadline)
        std::this_thread::yield();
    EXPECT_EQ(audio->getBackend()->getPlayingVoiceCount(), 0);
    audio->end();

    const double peak = peakOfFile(out, format);
    std::remove(out.c_str());
    SCOPED_TRACE(where + ": " + std::to_string(chord.size()) + " notes");
    EXPECT_GT(peak, 0.1) << "the chord was heard";
    EXPECT_LT(peak, 0.99) << "the mix reaches full scale";
    tf::FileUtils::getInstance()->setDefaultResourceRootPath(previousRoot);
    GameInitManager::getInstance()->reload();
}

}  // namespace
