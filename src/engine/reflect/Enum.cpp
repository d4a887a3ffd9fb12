/*
 * Parses the member list that MARLUNE_ENUM turns into text, then finds names and values by a
 * linear search in listed order; of members that share a value, NameOf gives the first.
 */
#include "engine/reflect/Enum.h"

#include <algorithm>

#include "engine/base/Strings.h"

namespace marlune {

EnumInfo::EnumInfo(std::string_view name, std::string_view memberList) : m_Name(name) {
    int next = 0;
    for (const std::string& member : Split(memberList, ',')) {
        if (Trim(member).empty()) {
            continue;
        }
        const std::vector<std::string> sides = Split(member, '=');
        const int value = sides.size() > 1 ? ParseInt(sides[1]).value() : next;
        m_Members.push_back({std::string(Trim(sides[0])), value});
        // Counts on as the language does: "Down, Up, Left = 5, Right" gives 0, 1, 5 and 6.
        next = value + 1;
    }
}

std::optional<int> EnumInfo::ValueOf(std::string_view name) const {
    const auto found = std::ranges::find(m_Members, name, &Member::name);
    return found == m_Members.end() ? std::nullopt : std::optional(found->value);
}

std::string EnumInfo::NameOf(int value) const {
    const auto found = std::ranges::find(m_Members, value, &Member::value);
    return found == m_Members.end() ? std::to_string(value) : found->name;
}

}  // namespace marlune
