// The shop's decisions: the day, the countdown, the day's draws and prices.
#include "shop/ShopRules.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>

#include "engine/platform/Clock.h"
#include "engine/platform/Random.h"

namespace shop {

namespace {

constexpr int kFreeAmounts[kGoodKinds][2] = {{30, 50}, {2, 3}, {20, 50}};
constexpr int kVideoAmounts[kGoodKinds] = {220, 10, 200};

// The "_"-separated parts of a text; each is a number or marked unreadable.
struct Part {
    bool ok = false;
    long value = 0;
};

std::vector<Part> splitNumbers(const std::string& text) {
    std::vector<Part> parts;
    if (text.empty()) return parts;
    std::size_t start = 0;
    while (true) {
        const std::size_t end = text.find('_', start);
        const std::string piece =
            text.substr(start, end == std::string::npos ? std::string::npos : end - start);
        Part part;
        if (!piece.empty()) {
            errno = 0;
            char* stop = nullptr;
            const long v = std::strtol(piece.c_str(), &stop, 10);
            part.ok = stop && *stop == '\0' && errno == 0 && v >= -1000000 && v <= 1000000;
            part.value = part.ok ? v : 0;
        }
        parts.push_back(part);
        if (end == std::string::npos) break;
        start = end + 1;
    }
    return parts;
}

bool contains(const std::array<int, kSkinSlots>& slots, int value) {
    return std::find(slots.begin(), slots.end(), value) != slots.end();
}

// One entry of pool at a uniform index, removed from the pool.
int takeAtRandom(std::vector<int>& pool, tf::Random& random) {
    const int index = random.nextIntInRange(0, static_cast<int>(pool.size()) - 1);
    const int value = pool[static_cast<std::size_t>(index)];
    pool.erase(pool.begin() + index);
    return value;
}

}  // namespace

const char* goodKindName(int kind) {
    switch (kind) {
        case GOOD_GOLD:
            return "gold";
        case GOOD_DIAMOND:
            return "diamond";
        case GOOD_EXP:
            return "exp";
        default:
            return "";
    }
}

int freeGoodAmount(int kind, int choice) {
    if (kind < 0 || kind >= kGoodKinds || choice < 0 || choice > 1) return 0;
    return kFreeAmounts[kind][choice];
}

int videoGoodAmount(int kind) { return kind < 0 || kind >= kGoodKinds ? 0 : kVideoAmounts[kind]; }

std::string dayText(int year, int month, int day) {
    char text[48];
    std::snprintf(text, sizeof text, "%d_%d_%d", year, month, day);
    return text;
}

DayCheck checkDay(const tf::Clock& clock, std::int64_t now, const std::string& storedDay) {
    const tf::LocalDate today = clock.localDateAt(now);
    DayCheck check;
    check.today = dayText(today.year, today.month, today.day);
    check.nextRefresh = clock.epochOfLocal(today.year, today.month, today.day + 1, 0, 0, 0);
    if (storedDay.empty()) {
        check.newDay = true;
        return check;
    }
    const std::vector<Part> parts = splitNumbers(storedDay);
    auto at = [&parts](std::size_t i) { return i < parts.size() ? parts[i].value : 0L; };
    const long year = at(0), month = at(1), day = at(2);
    check.newDay = year < today.year ||
                   (year == today.year && (month < today.month || (month == today.month && day < today.day)));
    return check;
}

std::string countdownText(std::int64_t secondsLeft, bool arabic) {
    const std::int64_t s = std::max<std::int64_t>(0, secondsLeft);
    const int h = static_cast<int>((s / 3600) % 24);
    const int m = static_cast<int>(((s - static_cast<std::int64_t>(h) * 3600) / 60) % 60);
    const int sec = static_cast<int>(s % 60);
    char text[64];
    if (arabic)
        std::snprintf(text, sizeof text, "s%02d m%02d h%02d ", sec, m, h);
    else
        std::snprintf(text, sizeof text, " %dh %02dm %02ds", h, m, sec);
    return text;
}

DailyGoods drawDailyGoods(tf::Random& random, int songPosition) {
    DailyGoods goods;
    goods.freeKind = random.nextIntInRange(0, kGoodKinds - 1);
    goods.freeChoice = random.nextIntInRange(0, 1);
    goods.videoKind = random.nextIntInRange(0, kGoodKinds - 1);
    goods.priceKind = 0;
    goods.songPosition = songPosition;
    return goods;
}

std::string formatDailyGoods(const DailyGoods& g) {
    char text[96];
    std::snprintf(text, sizeof text, "%d_%d_%d_%d_%d", g.freeKind, g.freeChoice, g.videoKind, g.priceKind,
                  g.songPosition);
    return text;
}

bool parseDailyGoods(const std::string& text, DailyGoods& goods) {
    const std::vector<Part> parts = splitNumbers(text);
    if (parts.size() > 5) return false;
    long v[5] = {0, 0, 0, 0, 0};
    for (std::size_t i = 0; i < parts.size(); ++i) {
        if (!parts[i].ok) return false;
        v[i] = parts[i].value;
    }
    if (v[0] < 0 || v[0] >= kGoodKinds || v[1] < 0 || v[1] > 1 || v[2] < 0 || v[2] >= kGoodKinds)
        return false;
    goods.freeKind = static_cast<int>(v[0]);
    goods.freeChoice = static_cast<int>(v[1]);
    goods.videoKind = static_cast<int>(v[2]);
    goods.priceKind = static_cast<int>(v[3]);
    goods.songPosition = static_cast<int>(v[4]);
    return true;
}

std::string formatTakenFlags(const TakenFlags& f) { return dayText(f.taken[0], f.taken[1], f.taken[2]); }

void parseTakenFlags(const std::string& text, TakenFlags& flags) {
    const std::vector<Part> parts = splitNumbers(text);
    for (std::size_t i = 0; i < parts.size() && i < flags.taken.size(); ++i)
        if (parts[i].ok) flags.taken[i] = parts[i].value != 0 ? 1 : 0;
}

int drawSongPosition(const std::vector<SongCandidate>& records, tf::Random& random) {
    std::vector<int> positions;
    for (std::size_t i = 0; i < records.size() && positions.size() < kMaxSongCandidates; ++i) {
        const SongCandidate& r = records[i];
        if ((r.unlockType == 1 || r.unlockType == 2) && !r.unlocked && r.unlockValue != 0 && r.mall != 1)
            positions.push_back(static_cast<int>(i));
    }
    if (positions.empty()) return -1;
    return positions[static_cast<std::size_t>(
        random.nextIntInRange(0, static_cast<int>(positions.size()) - 1))];
}

int discountPrice(int unlockValue) { return std::max(0, unlockValue / 2); }

SkinDraw drawSkinSlots(const std::vector<int>& locked, const std::vector<int>& owned, tf::Random& random) {
    SkinDraw draw;
    if (locked.size() > kSkinSlots) {
        std::vector<int> pool = locked;
        for (int& slot : draw.slots) slot = takeAtRandom(pool, random);
        return draw;
    }
    std::size_t next = 0;
    for (int value : locked) draw.slots[next++] = value;
    if (locked.size() <= 2) {
        std::vector<int> pool;
        for (int value : owned)
            if (!contains(draw.slots, value) && std::find(pool.begin(), pool.end(), value) == pool.end())
                pool.push_back(value);
        while (next < draw.slots.size() && !pool.empty()) draw.slots[next++] = takeAtRandom(pool, random);
    }
    draw.touchesFlag = true;
    draw.noSkin = locked.empty();
    return draw;
}

std::string formatSkinSlots(const std::array<int, kSkinSlots>& s) { return dayText(s[0], s[1], s[2]); }

std::array<int, kSkinSlots> parseSkinSlots(const std::string& text) {
    std::array<int, kSkinSlots> slots{{-1, -1, -1}};
    const std::vector<Part> parts = splitNumbers(text);
    for (std::size_t i = 0; i < parts.size() && i < slots.size(); ++i)
        if (parts[i].ok) slots[i] = static_cast<int>(parts[i].value);
    return slots;
}

bool payPrice(int balance, int price, int& newBalance) {
    if (price < 0 || balance < price) return false;
    newBalance = balance - price;
    return true;
}

int hexCharValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return 0;
}

Rgb colourFromHex(const std::string& text) {
    Rgb colour;
    if (text.size() != 6) return colour;
    colour.r = static_cast<unsigned char>(hexCharValue(text[0]) * 16 + hexCharValue(text[1]));
    colour.g = static_cast<unsigned char>(hexCharValue(text[2]) * 16 + hexCharValue(text[3]));
    colour.b = static_cast<unsigned char>(hexCharValue(text[4]) * 16 + hexCharValue(text[5]));
    return colour;
}

}  // namespace shop
