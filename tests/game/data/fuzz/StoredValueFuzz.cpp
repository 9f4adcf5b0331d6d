// Any text as one value the game stores and parses back at start (TF_FUZZ_STORED names which): put into the
// store, its keeper rebuilt from it, then asked, changed and saved. A damaged or hostile value must read as
// some sane state; nothing crashes, and what is saved again reads back.
#include <cstdint>
#include <cstring>
#include <string>

#include "data/LevelRewardManager.h"
#include "data/MedalsManager.h"
#include "data/SignInManager.h"
#include "data/SongKeyboardManager.h"
#include "data/SongRecordManager.h"
#include "data/ToturialManager.h"
#include "engine/io/UserDefault.h"
#include "myad/AHAEventsManager.h"
#include "support/FuzzStage.h"

namespace {

tf::UserDefault* store() { return tf::UserDefault::getInstance(); }

// The record line of both catalogue songs.
void records(const std::string& value) {
    store()->setStringForKey("song_record_1", value);
    store()->setStringForKey("song_record_2", value);
    SongRecordManager* records = SongRecordManager::getInstance();
    for (int id = 1; id <= 2; ++id) {
        SongRecordModel* record = records->getRecord(id);
        if (!record) __builtin_trap();
        records->getCrownCount(id, 100);
        records->saveBestScore(id, 50, 50);
        records->saveIsLike(id, true);
    }
    records->getRecordCountMoreThanCrown(1);
    records->hasSongUnlockNotPlayed();
    records->getNextSong(1, true);
    // What was saved reads back into the same record.
    const std::string saved = store()->getStringForKey("song_record_1", "");
    SongRecordManager::destroyInstance();
    if (SongRecordManager::getInstance()->getRecord(1) == nullptr) __builtin_trap();
    if (store()->getStringForKey("song_record_1", "") != saved) __builtin_trap();
}

// The last sign-in and the first active days, split at the first line feed.
void signIn(const std::string& value) {
    const size_t cut = value.find('\n');
    store()->setStringForKey("latest_login", value.substr(0, cut));
    store()->setStringForKey("active_days", cut == std::string::npos ? value : value.substr(cut + 1));
    store()->setIntegerForKey("login_days", static_cast<int>(value.size()) - 8);
    SignInManager* signIn = SignInManager::getInstance();
    for (int day = -1; day <= 8; ++day) {
        signIn->getSignInRewardType(day);
        signIn->getSignInRewardVal(day);
        signIn->isActiveOnDay(day);
    }
    if (!signIn->hasSignInToday()) signIn->signIn();
    signIn->activeToday();
    signIn->isActive7Days();
    if (!signIn->hasSignInToday()) __builtin_trap();
}

void medals(const std::string& value) {
    for (int id = 0; id <= MedalsManager::kMaxMedals + 1; ++id)
        store()->setStringForKey("medal_" + std::to_string(id), value);
    MedalsManager* medals = MedalsManager::getInstance();
    medals->hasMedalToRecieve();
    for (int place = 0; place < medals->getMedalsCount(); ++place) {
        MedalModel* medal = medals->getMedals()[place];
        if (medal) medals->saveRecord(medal);
    }
    medals->sortByEnable();
}

void tutorialSteps(const std::string& value) {
    store()->setStringForKey("toturial_steps", value);
    ToturialManager* steps = ToturialManager::getInstance();
    for (int step = -1; step <= TOTURIAL_STEP_COUNT; ++step) steps->isToturial(step);
    steps->setToturial(TOTURIAL_STEP_1, true);
    ToturialManager::destroyInstance();
    if (!ToturialManager::getInstance()->isToturial(TOTURIAL_STEP_1)) __builtin_trap();
}

void levelRewardsOpened(const std::string& value) {
    store()->setStringForKey("lv_red", value);
    LevelRewardManager* rewards = LevelRewardManager::getInstance();
    for (LevelRewardModel* reward : rewards->getRewards()) rewards->isOpenable(reward);
    if (!rewards->getRewards().empty()) {
        const int id = rewards->getRewards().front()->getID();
        rewards->saveRewardOpened(id, true);
        LevelRewardManager::destroyInstance();
        LevelRewardModel* again = LevelRewardManager::getInstance()->getLevelReword(id);
        if (again && !again->getIsOpened()) __builtin_trap();
    }
}

void ahaEvents(const std::string& value) {
    store()->setStringForKey("aha_events", value);
    AHAEventsManager* events = AHAEventsManager::getInstance();
    for (int type = -1; type <= 40; ++type) events->isTracked(type);
    events->track(1);
    AHAEventsManager::destroyInstance();
    if (!AHAEventsManager::getInstance()->isTracked(1)) __builtin_trap();
}

void keyCodes(const std::string& value) {
    store()->setStringForKey("key_code", value);
    SongKeyboardManager::destroyInstance();
    SongKeyboardManager* keys = SongKeyboardManager::getInstance();
    for (int code = -1; code <= 300; ++code) {
        const int column = keys->getBlockColIndex(code);
        if (column < -1 || column > 3) __builtin_trap();
    }
    SongKeyboardManager::destroyInstance();
}

struct StoredValue {
    const char* name;
    void (*exercise)(const std::string&);
};

const StoredValue kValues[] = {
    {"records", records},
    {"sign_in", signIn},
    {"medals", medals},
    {"tutorial", tutorialSteps},
    {"lv_red", levelRewardsOpened},
    {"aha_events", ahaEvents},
    {"key_code", keyCodes},
};

const StoredValue& chosen() {
    static const StoredValue* value = [] {
        for (const StoredValue& v : kValues)
            if (std::strcmp(v.name, TF_FUZZ_STORED) == 0) return &v;
        __builtin_trap();
    }();
    return *value;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const tftest::FuzzStage& stage = tftest::FuzzStage::get();
    stage.restart();
    chosen().exercise(std::string(reinterpret_cast<const char*>(data), size));
    stage.finish();
    return 0;
}
