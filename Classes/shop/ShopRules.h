// The shop's decisions, free of nodes: the day it is on and when the next one starts, the countdown text,
// the day's draw of goods and skins and how each is stored, and paying a price. Time comes from the clock
// and draws from the random source the caller hands in, so tests can script both.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace tf {
class Clock;
class Random;
}  // namespace tf

namespace shop {

// Reward kinds of the daily goods, in draw order.
enum GoodKind : int { GOOD_GOLD = 0, GOOD_DIAMOND = 1, GOOD_EXP = 2 };
constexpr int kGoodKinds = 3;
constexpr int kSkinSlots = 3;
// The discount of the day's song, in percent.
constexpr int kSongDiscountPercent = 50;
// At most this many songs take part in the song draw (the first ones in catalogue order).
constexpr int kMaxSongCandidates = 299;

// "gold", "diamond" or "exp"; "" for a kind outside 0-2.
const char* goodKindName(int kind);
// The free good's amount for its draw choice 0 or 1, and the video good's amount; 0 outside the tables.
int freeGoodAmount(int kind, int choice);
int videoGoodAmount(int kind);

// The day as the shop stores it ("%d_%d_%d": year, month 1-12, day, no leading zeros).
std::string dayText(int year, int month, int day);

struct DayCheck {
    bool newDay = false;           // a local day later than the stored one has begun (or none was stored)
    std::int64_t nextRefresh = 0;  // epoch second of the coming local midnight
    std::string today;             // today's text, to be stored whatever the answer
};
// Compares the stored day with the local day of `now`. A stored day in the future is not a new day (the
// clock was set back), and today is stored in its place so the next real day counts again. The next
// refresh is tomorrow's 00:00 from the calendar, so a daylight-saving day is 23 or 25 hours long.
DayCheck checkDay(const tf::Clock& clock, std::int64_t now, const std::string& storedDay);

// " %dh %02dm %02ds" of the seconds left (hours modulo 24); in Arabic "s%02d m%02d h%02d " with the
// seconds first. Negative seconds read as 0.
std::string countdownText(std::int64_t secondsLeft, bool arabic);

// The day's goods: free kind and amount choice, video kind, the price kind (always 0) and the position of
// the discounted song in the song records (-1 when none).
struct DailyGoods {
    int freeKind = 0;
    int freeChoice = 0;
    int videoKind = 0;
    int priceKind = 0;
    int songPosition = -1;
};
// Draws free kind 0-2, choice 0-1 and video kind 0-2, in that order.
DailyGoods drawDailyGoods(tf::Random& random, int songPosition);
std::string formatDailyGoods(const DailyGoods& goods);
// Reads "%d_%d_%d_%d_%d"; missing parts read 0. False (goods untouched) when a kind or the choice is out of
// range or a part is not a number: the caller then draws a new day.
bool parseDailyGoods(const std::string& text, DailyGoods& goods);

// Today's taken flags: free good, video good, song; each 0 or 1.
struct TakenFlags {
    std::array<int, 3> taken{{0, 0, 0}};
};
std::string formatTakenFlags(const TakenFlags& flags);
// Reads "%d_%d_%d"; a missing or unreadable part leaves its flag as it was, any other number reads as 1.
void parseTakenFlags(const std::string& text, TakenFlags& flags);

// One song record as the song draw sees it.
struct SongCandidate {
    int unlockType = 0;  // 1 gold, 2 diamonds
    bool unlocked = false;
    int unlockValue = 0;
    int mall = 0;
};
// The position of a locked gold or diamond song with a price (and not a mall song), uniform over the first
// kMaxSongCandidates of them; -1 when there is none.
int drawSongPosition(const std::vector<SongCandidate>& records, tf::Random& random);
// Half the unlock value (integer division); never below 0.
int discountPrice(int unlockValue);

// The skin draw. Candidates are theme-list indices: the locked skins and the owned ones with a price, at
// most six of each, in list order.
struct SkinDraw {
    std::array<int, kSkinSlots> slots{{-1, -1, -1}};  // -1: no card
    // true: no locked skin is left; false: one was found. Untouched (set false) with more than three
    // locked, where the stored flag is left as it is.
    bool noSkin = false;
    bool touchesFlag = false;
};
// With more than three locked skins, three different ones at random. Otherwise all the locked ones first,
// then (with at most two locked) owned ones at random without repetition; slots left over stay -1.
SkinDraw drawSkinSlots(const std::vector<int>& locked, const std::vector<int>& owned, tf::Random& random);
std::string formatSkinSlots(const std::array<int, kSkinSlots>& slots);
// Reads "%d_%d_%d"; missing or unreadable parts are -1.
std::array<int, kSkinSlots> parseSkinSlots(const std::string& text);

// Paying `price` from `balance`: true with the new balance when the balance covers it (a price of 0 is
// free); false for a short balance and for a negative price, which is refused.
bool payPrice(int balance, int price, int& newBalance);

// The colour of a six-digit hexadecimal text ("ef7d2a"); black for any other length, non-hex digits read 0.
struct Rgb {
    unsigned char r = 0, g = 0, b = 0;
};
int hexCharValue(char c);
Rgb colourFromHex(const std::string& text);

}  // namespace shop
