// The reward dialogs' decisions.
#include "home/RewardRules.h"

#include <algorithm>

#include "engine/platform/Random.h"

namespace {

const tf::Vec2 kCentre(300, 300);
const tf::Vec2 kBlocks[kLotteryBlockCount] = {{130, 300}, {130, 470}, {300, 470}, {470, 470},
                                              {470, 300}, {470, 130}, {300, 130}, {130, 130}};
const LOTTERY_REWARD_TYPE kBlockTypes[kLotteryBlockCount] = {
    LOTTERY_REWARD_DIAMOND, LOTTERY_REWARD_GOLD, LOTTERY_REWARD_DIAMOND, LOTTERY_REWARD_GOLD,
    LOTTERY_REWARD_DIAMOND, LOTTERY_REWARD_GOLD, LOTTERY_REWARD_DIAMOND, LOTTERY_REWARD_GOLD};
const int kBlockAmounts[kLotteryBlockCount] = {10, 100, 5, 200, 5, 50, 5, 100};

int clampBlock(int block) { return std::min(std::max(block, 0), kLotteryBlockCount - 1); }

// Reward kinds of the sign-in tables.
constexpr int kSignInGold = 0;
constexpr int kSignInDiamond = 1;
constexpr int kSignInBox = 2;

}  // namespace

const tf::Vec2& lotteryCentre() { return kCentre; }
const tf::Vec2& lotteryBlockPosition(int block) { return kBlocks[clampBlock(block)]; }
LOTTERY_REWARD_TYPE lotteryBlockType(int block) { return kBlockTypes[clampBlock(block)]; }
int lotteryBlockAmount(int block) { return kBlockAmounts[clampBlock(block)]; }

int lotteryStartBlock(bool isFirstLottery, tf::Random& random) {
    if (isFirstLottery) return 0;
    return random.nextInt() % kLotteryBlockCount;
}

int lotteryMoveCount(bool isFirstLottery, tf::Random& random) {
    if (isFirstLottery) return 19;
    return 16 + random.nextInt() % kLotteryBlockCount;
}

LotteryRun::LotteryRun(int startBlock, int totalMoves)
    : m_current(clampBlock(startBlock)), m_totalMoves(std::max(totalMoves, 0)), m_movesLeft(m_totalMoves) {}

LotteryRun::Step LotteryRun::tick() {
    if (m_stopped) return WAIT;
    if (m_countdown >= 1) {
        --m_countdown;
        return WAIT;
    }
    const int taken = m_totalMoves - m_movesLeft;
    m_countdown = taken <= 9 ? 5 : taken - 5;
    if (m_movesLeft >= 1) {
        --m_movesLeft;
        m_current = (m_current + 1) % kLotteryBlockCount;
        return MOVED;
    }
    m_stopped = true;
    return STOPPED;
}

int LotteryRun::landingBlock(int startBlock, int totalMoves) {
    return (clampBlock(startBlock) + std::max(totalMoves, 0)) % kLotteryBlockCount;
}

int signInBoxNumber(int day, const int kinds[kSignInCycleDays]) {
    if (day < 0 || day >= kSignInCycleDays || kinds[day] != kSignInBox) return 0;
    int number = 0;
    for (int i = 0; i <= day; ++i)
        if (kinds[i] == kSignInBox) ++number;
    return number;
}

SignInCell signInCell(int day, int todayIndex, const int kinds[kSignInCycleDays],
                      const int amounts[kSignInCycleDays]) {
    SignInCell cell;
    if (day < 0 || day >= kSignInCycleDays) return cell;
    cell.today = day == todayIndex;
    cell.checked = day < todayIndex;
    cell.kind = kinds[day];
    cell.amount = amounts[day];
    switch (cell.kind) {
        case kSignInBox:
            cell.icon = "signin/box_" + std::to_string(signInBoxNumber(day, kinds)) + ".png";
            break;
        case kSignInDiamond:
            cell.icon = "signin/c/diamond.png";
            cell.amountText = "+" + std::to_string(cell.amount);
            break;
        case kSignInGold:
            cell.icon = "signin/c/gold.png";
            cell.amountText = "+" + std::to_string(cell.amount);
            break;
        default:
            break;
    }
    return cell;
}

int signInBoxType(int todayIndex) {
    if (todayIndex == 6) return 2;
    if (todayIndex == 4) return 1;
    return 0;
}

int signInMedalFor(int totalSignInDays) {
    if (totalSignInDays >= 10) return 3;
    if (totalSignInDays >= 5) return 2;
    if (totalSignInDays >= 3) return 1;
    return 0;
}

std::string giftVideoValues(int diamonds, int gold) {
    if (diamonds >= 1) return "unlockshop;diamond_" + std::to_string(diamonds);
    if (gold >= 1) return "unlockshop;coin_" + std::to_string(gold);
    return "";
}

std::string fillFirstNumber(const std::string& text, int value) {
    const size_t at = text.find("%d");
    if (at == std::string::npos) return text;
    return text.substr(0, at) + std::to_string(value) + text.substr(at + 2);
}

// ---- The vertical sign-in card ----------------------------------------------------------------------

SignInBPoint signInBPoint(int day, int todayIndex, const int kinds[kSignInCycleDays]) {
    SignInBPoint point;
    point.reached = day <= todayIndex;
    point.boxNumber = signInBoxNumber(day, kinds);
    if (point.boxNumber > 0) {
        const std::string base = "signin/box_" + std::to_string(point.boxNumber);
        point.boxPicture = day < todayIndex    ? base + "_open.png"
                           : day == todayIndex ? base + ".png"
                                               : base + "_grey.png";
    }
    return point;
}

float signInBProgressPercent(int todayIndex, float barHeight) {
    if (!(barHeight > 0)) return 0.0f;
    const float percent = (static_cast<float>(todayIndex) * 95.0f + 25.0f) * 100.0f / barHeight;
    return std::clamp(percent, 0.0f, 100.0f);
}

SignInBReward signInBReward(int todayIndex, int kind, int amount) {
    SignInBReward reward;
    switch (kind) {
        case kSignInDiamond:
            reward.picture = "signin/diamond.png";
            reward.captionKey = "signin_reward_diamond";
            break;
        case kSignInBox:
            reward.picture = todayIndex < 4   ? "signin/box_1.png"
                             : todayIndex < 6 ? "signin/box_2.png"
                                              : "signin/box_3.png";
            amount = 1;
            break;
        default:
            reward.picture = "signin/gold.png";
            reward.captionKey = "signin_reward_gold";
            break;
    }
    reward.amountText = "+" + std::to_string(amount);
    return reward;
}
