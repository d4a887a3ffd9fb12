/*
 * Maps level and tank ids to scene names, with an empty string for an id outside the known ones.
 */
#include "core/loading/FSceneDefine.h"

namespace marlune::FSceneDefine {
namespace {

constexpr int kLowestLevel = -28;
constexpr int kLastLevelOfFirstSea = 30;
constexpr int kLastLevel = 60;

// Both limits are included: -28 to 30 give the first name, 31 to 60 the second, and -29 or 61 an
// empty string.
std::string BySea(int levelId, const char* first, const char* second) {
    if (levelId < kLowestLevel || levelId > kLastLevel) {
        return "";
    }
    return levelId <= kLastLevelOfFirstSea ? first : second;
}

}  // namespace

std::string GetMainSceneName(int levelId) {
    return BySea(levelId, MainScene_1, MainScene_2);
}

std::string GetGameSceneName(int levelId) {
    return BySea(levelId, GameScene_1, GameScene_2);
}

std::string GetFishTankSceneName(int fishTankId) {
    switch (fishTankId) {
        case 1:
            return FishTankScene_1;
        case 2:
            return FishTankScene_2;
        default:
            return "";
    }
}

}  // namespace marlune::FSceneDefine
