// Turns a password into printable text and back, with the tables of the Data Encryption Standard.
//
// It is not the standard's cipher, so no library has it: bits count from each byte's lowest, and the halves are not
// exchanged after the last round. It only obscures; it must not guard anything that matters.
#pragma once

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <stdexcept>
#include <string>
#include <string_view>

namespace marlune {

struct DESAlgorithmNew {
    // Only the first 8 bytes of the key count.
    static std::string EncodePwd(std::string_view sourcePwd, std::string_view securityKey);
    // Throws for a text that EncodePwd cannot have made.
    static std::string DecodePwd(std::string_view pwd, std::string_view securityKey);

    static std::string replaceAll(std::string text, std::string_view from, std::string_view to);
    // The value of a hexadecimal digit of either case. Throws for another character.
    static int convert(char digit);
};

struct DesCopy {
    // Throws unless both ranges lie inside their arrays.
    template <class Source, class Target>
    static void Copy(const Source& src, int srcIndex, Target& dst, int dstIndex, int count) {
        if (std::min({srcIndex, dstIndex, count}) < 0 || count > std::ssize(src) - srcIndex ||
            count > std::ssize(dst) - dstIndex) {
            throw std::invalid_argument("The range to copy is outside its array");
        }
        std::copy_n(std::begin(src) + srcIndex, count, std::begin(dst) + dstIndex);
    }

    // Shifts right, with zeros coming in. Only the low five bits of `pos` count.
    static int MoveByte(int value, int pos) {
        return static_cast<int>(static_cast<std::uint32_t>(value) >> (pos & 31));
    }
};

}  // namespace marlune
