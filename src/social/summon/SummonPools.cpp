/*
 * Holds the fixed texts, prices and odds of the pools and finds a pool by its number. The screen's
 * rules text is put together from the odds on request.
 */
#include "social/summon/SummonPools.h"

namespace marlune {
namespace {

using AllEnum::AdTypeTime;

constexpr SummonOdds kFriendOdds[] = {
    {"金币", 3, "12%"},  {"钻石", 3, "12%"},   {"道具", 3, "14%"},     {"随机礼包", 2, "21.5%"},
    {"鱼鳞片", 2, "6%"}, {"完整鱼", 2, "8%"},  {"万能鳞片", 2, "15%"}, {"稀有鱼鳞片", 1, "10%"},
    {"稀有鱼", 2, "1%"}, {"SSR鱼", 2, "0.5%"},
};
constexpr SummonOdds kGoldOdds[] = {
    {"金币", 3, "12%"}, {"钻石", 3, "12%"},     {"随机礼包", 2, "19.95%"}, {"道具", 3, "14%"},     {"体力", 3, "14%"},
    {"鳞片", 3, "6%"},  {"万能鳞片", 2, "12%"}, {"完整鱼", 2, "10%"},      {"稀有鱼", 2, "0.05%"},
};
constexpr SummonOdds kCrystalOdds[] = {
    {"随机礼包", 2, "21.9%"}, {"鱼鳞片", 2, "20%"}, {"万能鳞片", 2, "18%"},
    {"稀有鱼鳞片", 1, "32%"}, {"完整鱼", 2, "8%"},  {"稀有鱼", 2, "0.1%"},
};

// The position is the key: pool 2 is the second row, the gold one. Changing the order would show
// one pool's prices, timer and odds under another's number.
constexpr SummonPoolInfo kPools[kSummonPoolCount] = {
    {"凡尘翠星", 10, 90, &TimerManager::friendTimer, AdTypeTime::FishFriend, "Friendship", kFriendOdds},
    {"人鱼之梦", 1000, 9000, &TimerManager::goldTimer, AdTypeTime::FishGold, "Goldcoins", kGoldOdds},
    {"海蓝冰晶", 60, 580, &TimerManager::crystalTimer, AdTypeTime::FishCrystal, "Diamonds", kCrystalOdds},
};

}  // namespace

std::string SummonPoolInfo::RuleText() const {
    std::string text;
    for (const SummonOdds& line : odds) {
        // The line break goes before each row but the first, so the text neither starts nor ends
        // with one. The first gold row gives "金币", three tabs and "12%".
        text.append(text.empty() ? "" : "\n").append(line.label).append(line.tabs, '\t').append(line.share);
    }
    return text;
}

const SummonPoolInfo* FindSummonPool(int pool) {
    return pool >= 1 && pool <= kSummonPoolCount ? &kPools[pool - 1] : nullptr;
}

}  // namespace marlune
