// Between UTF-8 and UTF-16. What is not valid becomes U+FFFD.
#pragma once

#include <string>
#include <string_view>

namespace marlune {

std::u16string ToUtf16(std::string_view text);
std::string FromUtf16(std::u16string_view units);

}  // namespace marlune
