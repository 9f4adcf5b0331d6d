// The home scenery page's decisions.
#include "home/HomePageRules.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

namespace {

const tf::Vec2 kMiddle(0.5f, 0.5f);
const tf::Vec2 kBottom(0.5f, 0.0f);

}  // namespace

const std::vector<SceneryItem>& sceneryItems() {
    static const std::vector<SceneryItem> kItems = {
        {0, "homepage/sy_pic_cj_1.png", "grass1", {-3, -58}, 7, kMiddle},
        {0, "homepage/sy_pic_cj_2.png", "sun", {-130, 411}, 6, kMiddle},
        {0, "homepage/sy_pic_cj_8.png", "cloud1", {16, 191}, 4, kMiddle},
        {0, "homepage/sy_pic_cj_19.png", "cloud2", {28, 367}, 5, kMiddle},
        {2, "homepage/sy_pic_cj_9.png", "house", {15, 118}, 11, kMiddle},
        {4, "homepage/sy_pic_cj_5.png", "floor", {-152, 20}, 6, kBottom},
        {4, "homepage/sy_pic_cj_6.png", "tree1", {-153, 43}, 8, kBottom},
        {6, "homepage/sy_pic_cj_4.png", "tree2", {210, 47}, 9, kBottom},
        {8, "homepage/sy_pic_cj_13.png", "pool", {137, -65}, 13, kMiddle},
        {8, "homepage/sy_pic_cj_14.png", "aquaticPlants", {129, -25}, 14, kMiddle},
        {8, "homepage/sy_pic_cj_15_2.png", "water1", {186, -218}, 17, kMiddle},
        {10, "homepage/sy_pic_cj_10.png", "grass2_1", {-135, -122}, 6, kBottom},
        {10, "homepage/sy_pic_cj_12.png", "grass2", {-192, -123}, 18, kBottom},
        {12, "homepage/sy_pic_cj_18_3.png", "tail", {92, -118}, 21, {0.2f, 0.2f}},
        {12, "homepage/sy_pic_cj_18_1.png", "dog", {73, -148}, 20, kBottom},
        {12, "homepage/sy_pic_cj_18_2.png", "head", {73, -126}, 22, kBottom},
        {14, "homepage/sy_pic_cj_3.png", "grass3", {84, 11}, 10, kBottom},
        {16, "homepage/sy_pic_cj_11.png", "rail", {-204, -132}, 19, kBottom},
        {18, "homepage/sy_pic_cj_16_1.png", "ship", {246, -104}, 15, kBottom},
        {18, "homepage/sy_pic_cj_16_2.png", "water2", {221, -109}, 16, kMiddle},
        {20, "homepage/sy_pic_cj_7.png", "mountain1", {144, 22}, 2, kBottom},
        {20, "homepage/sy_pic_cj_15_1.png", "mountain2", {117, 43}, 3, kBottom},
        {22, "homepage/sy_pic_cj_20.png", "rainbow", {88, 34}, 1, kBottom},
        {24, "homepage/sy_pic_cj_17.png", "car", {-195, 33}, 12, kMiddle},
    };
    return kItems;
}

std::vector<SceneryItem> sceneryItemsOfStage(int stage) {
    std::vector<SceneryItem> out;
    for (const SceneryItem& item : sceneryItems())
        if (item.stage == stage) out.push_back(item);
    return out;
}

SceneryEntrance sceneryEntrance(const std::string& name) {
    static const char* const kFade[] = {"house", "pool", "water1"};
    static const char* const kGrow[] = {"floor", "tree2", "grass3",  "rail",     "ship",      "tail",
                                        "dog",   "head",  "rainbow", "grass2_1", "mountain1", "mountain2"};
    for (const char* n : kFade)
        if (name == n) return SceneryEntrance::FADE_IN;
    if (name == "aquaticPlants") return SceneryEntrance::FADE_IN_LATE;
    for (const char* n : kGrow)
        if (name == n) return SceneryEntrance::GROW;
    if (name == "tree1" || name == "grass2") return SceneryEntrance::GROW_LATE;
    if (name == "car") return SceneryEntrance::SLIDE_IN;
    return SceneryEntrance::NONE;
}

std::string homeCountdownText(long long seconds) {
    const long long s = std::max(0LL, seconds);
    char text[48];
    std::snprintf(text, sizeof text, "%02lld:%02lld:%02lld", s / 3600, s / 60 % 60, s % 60);
    return text;
}

long long homeSecondsLeft(long long due, long long now) { return std::max(0LL, due - now); }

float homeCountdownPercent(long long seconds) {
    const double p = static_cast<double>(seconds) / static_cast<double>(kHomeCountdownFullSeconds) * 100.0;
    return static_cast<float>(std::min(100.0, std::max(0.0, p)));
}

HomeBoxReward homeBoxReward(int level) {
    // Levels are 0-24; anything wilder is held to the int range by working in 64 bits.
    const long long l = std::max(0, level);
    return {static_cast<int>(std::min<long long>(l + 1, 0x7fffffff)),
            static_cast<int>(std::min<long long>(30 * l + 30, 0x7fffffff))};
}

int homeBoxBadgeNumber(int level) { return std::max(0, level) / 2 + 1; }

int homeNextPathSong(const std::vector<int>& path, int song) {
    for (size_t i = 0; i + 1 < path.size(); ++i)
        if (path[i] == song && path[i + 1] != 0) return path[i + 1];
    return kHomeFallbackSong;
}

int homeStartSong(const HomeStartState& state) {
    if (state.unlockSongWaiting)
        return state.firstSongOfUnlockLevel != 0 ? state.firstSongOfUnlockLevel : kHomeFallbackSong;
    if (state.currentSongCrowns >= 3) {
        static const std::vector<int> kNoPath;
        return homeNextPathSong(state.path ? *state.path : kNoPath, state.currentSong);
    }
    return state.currentSong;
}

bool homeUpgradeShown(int sceneryLevel, int playerLevel) {
    return sceneryLevel <= kHomePageTopStage - 1 && playerLevel >= sceneryLevel + 2;
}

bool homeCanUpgrade(int sceneryLevel, int playerLevel) { return homeUpgradeShown(sceneryLevel, playerLevel); }

int homeArrowSlot(int step, int arrow) { return ((step + arrow) % 3 + 3) % 3; }

int homeArrowOpacity(int arrow) { return static_cast<int>(255.0 - 89.25 * arrow); }
