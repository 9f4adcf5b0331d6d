// Reward kinds shared by the home screens' reward and exchange dialogs.
#pragma once

#include <cstdint>

// What a lottery, collect or box dialog hands out.
enum LOTTERY_REWARD_TYPE : int32_t {
    LOTTERY_REWARD_SONGS = 0,
    LOTTERY_REWARD_DIAMOND = 1,
    LOTTERY_REWARD_GOLD = 2,
    LOTTERY_REWARD_EXP = 3,
};

// The form of the exchange dialog: gold for diamonds, or diamonds for a rewarded video.
enum PURCHASE_TYPE : int32_t {
    PURCHASE_GOLD = 0,
    PURCHASE_DIAMOND = 1,
};
