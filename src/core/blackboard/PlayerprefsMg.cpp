/*
 * Keeps the blackboard's records in one shared map from key text to Payload. Writes and reads both
 * pass through CheckKey, which compares the text with a fixed list, so a refused key never reaches
 * the map. Typed reads go through GetOfType, which adds a type check that logs a mismatch and
 * leaves the consequence to the caller.
 */
#include "core/blackboard/PlayerprefsMg.h"

#include <fmt/format.h>

#include <map>

#include "core/Singleton.h"
#include "core/log/QXDebug.h"
#include "engine/base/TypeName.h"

namespace marlune {
namespace {

using namespace PlayerprefsStr;

// The keys have different types, one for each record type, so they cannot share an array. Their
// texts can.
template <class... Keys>
constexpr auto TextsOf(Keys... keys) {
    return std::array{keys.text...};
}

// A key that is declared but not listed here is refused: Set drops its record and Get returns an
// empty Payload.
constexpr auto m_PlayerprefsKey_List = TextsOf(
    WEALTH_SHOW_INFO, SHOW_ITEM_INFO, TEMP_SIGN_INFO, GAME_GUIDE_INFO, REPEAT_AFFIRMANCE_INFO, INTO_MAIN_SCENE_INFO,
    NEW_PLAYER_CHENK_IN_INFO, MONTH_CHENK_IN_INFO, MONTH_CHENK_IN_VALUE_INFO, START_LEVEL_INFO, INTO_FISH_TANK_INFO,
    MOVE_FISH_LIST_INFO, FISH_CALL_INFO, FISH_LEVEL_ADVANCED_INFO, SWITCH_FISH_BATTLE_INFO, SELECT_LEVEL_INFO,
    GAME_CHOOSE_FISH_INFO, GAME_SETTLEMENT_INFO, GAME_START_LOAD, OPEN_SHOP_TYPE_INFO, COMMON_Add_WEALTH_INFO,
    COMMON_SHOP_INFO, OPEN_DIARY_TYPE_INFO, OPEN_FRIEND_FISH_TANK_INFO);

struct Store : Singleton<Store> {
    std::map<std::string, Payload> m_Playerprefs_Dic;
};

bool CheckKey(std::string_view key) {
    const bool isAccepted = std::ranges::count(m_PlayerprefsKey_List, key) > 0;
    if (!isAccepted) {
        QXDebug::Error(fmt::format("PlayerprefsStr 不存在对应的Key值{}", key));
    }
    return isAccepted;
}

}  // namespace

void PlayerprefsMg::Set(std::string_view strKey, Payload objValue) {
    if (CheckKey(strKey)) {
        // Replaces the map's record. A reader still holding the old shared pointer keeps the old
        // one.
        Store::Instance().m_Playerprefs_Dic[std::string(strKey)] = std::move(objValue);
    }
}

Payload PlayerprefsMg::Get(std::string_view strKey, const Payload& /*defaultValue*/) {
    // Indexing adds an empty entry for an accepted key that was never set, which still reads as
    // missing.
    return CheckKey(strKey) ? Store::Instance().m_Playerprefs_Dic[std::string(strKey)] : Payload();
}

Payload PlayerprefsMg::GetOfType(std::string_view key, const std::type_info& type) {
    const Payload record = Get(key);
    // An empty record passes in silence. After a mismatch the record is returned all the same:
    // Shared then gives null, and As throws.
    if (record && record.Type() != type) {
        QXDebug::Error(fmt::format("PlayerprefsMg Key值为{0} 对应类型为{1} 但是获取类型为{2}", key,
                                   TypeName(record.Type()), TypeName(type)));
        QXDebug::Error(fmt::format("{} cannot be read as {}", TypeName(record.Type()), TypeName(type)));
    }
    return record;
}

}  // namespace marlune
