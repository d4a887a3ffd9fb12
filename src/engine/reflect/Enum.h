// Enumerations that know their members' names, so that files can spell them out. At namespace scope:
//
//     MARLUNE_ENUM(Gravity, Down, Up, Left = 5, Right);
//
// declares `enum class Gravity : int`. Explicit values must be plain decimal numbers.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace marlune {

class EnumInfo {
public:
    struct Member {
        std::string name;
        int value = 0;
    };

    EnumInfo(std::string_view name, std::string_view memberList);

    std::string_view Name() const { return m_Name; }
    const std::vector<Member>& Members() const { return m_Members; }
    std::optional<int> ValueOf(std::string_view name) const;
    // A value without a name gives its number.
    std::string NameOf(int value) const;

private:
    std::string_view m_Name;
    std::vector<Member> m_Members;
};

template <class Enum>
std::string EnumName(Enum value) {
    return DescribeEnum(value).NameOf(static_cast<int>(value));
}

}  // namespace marlune

#define MARLUNE_ENUM(Name, ...)                                     \
    enum class Name : int;                                          \
    inline const ::marlune::EnumInfo& DescribeEnum(Name) {          \
        static const ::marlune::EnumInfo info(#Name, #__VA_ARGS__); \
        return info;                                                \
    }                                                               \
    enum class Name : int { __VA_ARGS__ }
