// The scenes' names, and which scene shows a level or a tank.
#pragma once

#include <string>

namespace marlune::FSceneDefine {

inline constexpr const char* LoginScene = "01.LoginScene";
inline constexpr const char* MainScene_1 = "03.MainScene_1";
inline constexpr const char* MainScene_2 = "03.MainScene_2";
inline constexpr const char* GameScene = "05.GameScene";
inline constexpr const char* GameScene_1 = "05.GameScene_1";
inline constexpr const char* GameScene_2 = "05.GameScene_2";
inline constexpr const char* GameScene_3 = "05.GameScene_3";
inline constexpr const char* LoadingScene = "06.LoadingScene";
inline constexpr const char* FishTankScene = "07.FishTankScene";
inline constexpr const char* FishTankScene_1 = "07.FishTankScene_1";
inline constexpr const char* FishTankScene_2 = "07.FishTankScene_2";
inline constexpr const char* FishTankScene_3 = "07.FishTankScene_3";
inline constexpr const char* FriendFishTankScene = "07.FriendFishTankScene";
inline constexpr const char* ShopScene = "08.ShopScene";
inline constexpr const char* DiaryScene = "09.DiaryScene";

// Each is empty for an id that has no scene.
std::string GetMainSceneName(int levelId);
std::string GetGameSceneName(int levelId);
std::string GetFishTankSceneName(int fishTankId);

}  // namespace marlune::FSceneDefine
