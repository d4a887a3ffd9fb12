// The folders of the tables and of the player's cache, below the resource folder or the persistent folder.
#pragma once

#include <string>
#include <string_view>

namespace marlune {

struct DataPath {
    static constexpr std::string_view LEVEL_INFO_BYTE = "GameData/LevelData";
    static constexpr std::string_view FISH_BASE_INFO_JSON = "GameData/FishData";
    static constexpr std::string_view SMALL_FISH_INFO_SCRIPTOBJ = "GameData/SmallFishData";
    static constexpr std::string_view PROP_BASE_INFO_JSON = "GameData/PropData";
    static constexpr std::string_view GAME_PROP_INFO_JSON = "GameData/PropData";
    static constexpr std::string_view EQUATION_BASE_INFO_JSON = "GameData/EquationData";
    static constexpr std::string_view FINGERLING_BASE_INFO_JSON = "GameData/FingerlingData";
    static constexpr std::string_view FISH_ACTIVE_SKILL_INFO_JSON = "GameData/FishActiveSkillData";
    static constexpr std::string_view MAGIC_TOWER_BASE_INFO_JSON = "GameData/MagicTowerData";
    static constexpr std::string_view FISH_TANK_BASE_INFO_JSON = "GameData/FishTankData";
    static constexpr std::string_view FISH_TANK_ACCESSORY_BASE_INFO_JSON = "GameData/AccessoryData";
    static constexpr std::string_view FISH_TANK_EXPANSION_BASE_INFO_JSON = "GameData/FishTankExpansionData";
    static constexpr std::string_view SEA_AREA_BASE_INFO_JSON = "GameData/SeaAreaData";
    static constexpr std::string_view FODDER_BASE_INFO_JSON = "GameData/FodderData";
    static constexpr std::string_view SCENE_MAP_INFO_JSON = "GameData/MapData";
    static constexpr std::string_view SHOP_ITEM_INFO_JSON = "GameData/ShopData";
    static constexpr std::string_view STORY_BSAE_INFO_JSON = "GameData/StoryData";
    static constexpr std::string_view GAME_GUIDE_BASE_INFO_JSON = "GameData/GuideData";
    static constexpr std::string_view GAME_LANGUAGE_INFO_JSON = "GameData/LanguageData";
    static constexpr std::string_view USER_DATA_BYTES = "GameData/UserData";
    static constexpr std::string_view USER_DATA_FRIEND_FISH_TANK_BYTES = "GameData/UserData/FriendFishTank";

    // With isDefault, the folder's place in the persistent folder; without, the folder as it is.
    static std::string GetDataPath(std::string_view filePath, bool isDefault);
};

}  // namespace marlune
