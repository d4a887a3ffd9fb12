/*
 * Encodes a password as UTF-16, pads it with zeros to whole blocks, runs each block through
 * sixteen keyed rounds and writes the result as letters, digits and % escapes; decoding takes
 * these steps backwards. The position tables drive Transform, which moves the bits, and
 * MakeRoundKeys derives the round keys once for a whole text. Both directions share RunBlocks,
 * which relies on its callers to pass whole blocks.
 */
#include "net/utilities/DESAlgorithmNew.h"

#include <array>
#include <cstring>
#include <vector>

#include "engine/base/Strings.h"
#include "engine/base/Utf16.h"
#include "net/wire/Bytes.h"

namespace marlune {
namespace {

// Positions count from 1.
// clang-format off
constexpr std::uint8_t PC1_Table[56] = {
    57, 49, 41, 33, 25, 17,  9,  1, 58, 50, 42, 34, 26, 18, 10,  2, 59, 51, 43, 35, 27, 19, 11,  3, 60, 52, 44, 36,
    63, 55, 47, 39, 31, 23, 15,  7, 62, 54, 46, 38, 30, 22, 14,  6, 61, 53, 45, 37, 29, 21, 13,  5, 28, 20, 12,  4};
// How far each half of the key turns before a round. The sum is 28, a half's full size, so after
// the last round both are back where they began.
constexpr std::uint8_t LOOP_TABLE[16] = {1, 1, 2, 2, 2, 2, 2, 2, 1, 2, 2, 2, 2, 2, 2, 1};
constexpr std::uint8_t PC2_TABLE[48] = {
    14, 17, 11, 24,  1,  5,  3, 28, 15,  6, 21, 10, 23, 19, 12,  4, 26,  8, 16,  7, 27, 20, 13,  2,
    41, 52, 31, 37, 47, 55, 30, 40, 51, 45, 33, 48, 44, 49, 39, 56, 34, 53, 46, 42, 50, 36, 29, 32};
constexpr std::uint8_t IP_TABLE[64] = {
    58, 50, 42, 34, 26, 18, 10,  2, 60, 52, 44, 36, 28, 20, 12,  4,
    62, 54, 46, 38, 30, 22, 14,  6, 64, 56, 48, 40, 32, 24, 16,  8,
    57, 49, 41, 33, 25, 17,  9,  1, 59, 51, 43, 35, 27, 19, 11,  3,
    61, 53, 45, 37, 29, 21, 13,  5, 63, 55, 47, 39, 31, 23, 15,  7};
// The inverse of IP_TABLE: there position 1 takes 58, and here position 58 takes 1. Decoding
// depends on the two cancelling out.
constexpr std::uint8_t IPR_TABLE[64] = {
    40,  8, 48, 16, 56, 24, 64, 32, 39,  7, 47, 15, 55, 23, 63, 31,
    38,  6, 46, 14, 54, 22, 62, 30, 37,  5, 45, 13, 53, 21, 61, 29,
    36,  4, 44, 12, 52, 20, 60, 28, 35,  3, 43, 11, 51, 19, 59, 27,
    34,  2, 42, 10, 50, 18, 58, 26, 33,  1, 41,  9, 49, 17, 57, 25};
// Widens 32 bits to 48 by using the outer bits of each group of four twice, wrapping round between
// 32 and 1.
constexpr std::uint8_t E_TABLE[48] = {
    32,  1,  2,  3,  4,  5,  4,  5,  6,  7,  8,  9,  8,  9, 10, 11, 12, 13, 12, 13, 14, 15, 16, 17,
    16, 17, 18, 19, 20, 21, 20, 21, 22, 23, 24, 25, 24, 25, 26, 27, 28, 29, 28, 29, 30, 31, 32,  1};
constexpr std::uint8_t P_TABLE[32] = {
    16,  7, 20, 21, 29, 12, 28, 17,  1, 15, 23, 26,  5, 18, 31, 10,
     2,  8, 24, 14, 32, 27,  3,  9, 19, 13, 30,  6, 22, 11,  4, 25};
// Eight boxes of 64 entries, each four rows of 16, so an entry lies at box * 64 + row * 16 +
// column.
constexpr std::uint8_t S_BOXSINGLE[512] = {
    14,  4, 13,  1,  2, 15, 11,  8,  3, 10,  6, 12,  5,  9,  0,  7,
     0, 15,  7,  4, 14,  2, 13,  1, 10,  6, 12, 11,  9,  5,  3,  8,
     4,  1, 14,  8, 13,  6,  2, 11, 15, 12,  9,  7,  3, 10,  5,  0,
    15, 12,  8,  2,  4,  9,  1,  7,  5, 11,  3, 14, 10,  0,  6, 13,

    15,  1,  8, 14,  6, 11,  3,  4,  9,  7,  2, 13, 12,  0,  5, 10,
     3, 13,  4,  7, 15,  2,  8, 14, 12,  0,  1, 10,  6,  9, 11,  5,
     0, 14,  7, 11, 10,  4, 13,  1,  5,  8, 12,  6,  9,  3,  2, 15,
    13,  8, 10,  1,  3, 15,  4,  2, 11,  6,  7, 12,  0,  5, 14,  9,

    10,  0,  9, 14,  6,  3, 15,  5,  1, 13, 12,  7, 11,  4,  2,  8,
    13,  7,  0,  9,  3,  4,  6, 10,  2,  8,  5, 14, 12, 11, 15,  1,
    13,  6,  4,  9,  8, 15,  3,  0, 11,  1,  2, 12,  5, 10, 14,  7,
     1, 10, 13,  0,  6,  9,  8,  7,  4, 15, 14,  3, 11,  5,  2, 12,

     7, 13, 14,  3,  0,  6,  9, 10,  1,  2,  8,  5, 11, 12,  4, 15,
    13,  8, 11,  5,  6, 15,  0,  3,  4,  7,  2, 12,  1, 10, 14,  9,
    10,  6,  9,  0, 12, 11,  7, 13, 15,  1,  3, 14,  5,  2,  8,  4,
     3, 15,  0,  6, 10,  1, 13,  8,  9,  4,  5, 11, 12,  7,  2, 14,

     2, 12,  4,  1,  7, 10, 11,  6,  8,  5,  3, 15, 13,  0, 14,  9,
    14, 11,  2, 12,  4,  7, 13,  1,  5,  0, 15, 10,  3,  9,  8,  6,
     4,  2,  1, 11, 10, 13,  7,  8, 15,  9, 12,  5,  6,  3,  0, 14,
    11,  8, 12,  7,  1, 14,  2, 13,  6, 15,  0,  9, 10,  4,  5,  3,

    12,  1, 10, 15,  9,  2,  6,  8,  0, 13,  3,  4, 14,  7,  5, 11,
    10, 15,  4,  2,  7, 12,  9,  5,  6,  1, 13, 14,  0, 11,  3,  8,
     9, 14, 15,  5,  2,  8, 12,  3,  7,  0,  4, 10,  1, 13, 11,  6,
     4,  3,  2, 12,  9,  5, 15, 10, 11, 14,  1,  7,  6,  0,  8, 13,

     4, 11,  2, 14, 15,  0,  8, 13,  3, 12,  9,  7,  5, 10,  6,  1,
    13,  0, 11,  7,  4,  9,  1, 10, 14,  3,  5, 12,  2, 15,  8,  6,
     1,  4, 11, 13, 12,  3,  7, 14, 10, 15,  6,  8,  0,  5,  9,  2,
     6, 11, 13,  8,  1,  4, 10,  7,  9,  5,  0, 15, 14,  2,  3, 12,

    13,  2,  8,  4,  6, 15, 11,  1, 10,  9,  3, 14,  5,  0, 12,  7,
     1, 15, 13,  8, 10,  3,  7,  4, 12,  5,  6, 11,  0, 14,  9,  2,
     7, 11,  4,  1,  9, 12, 14,  2,  0,  6, 10, 13, 15,  3,  5,  8,
     2,  1, 14,  7,  4, 10,  8, 13, 15, 12,  9,  0,  3,  5,  6, 11};
// clang-format on

constexpr std::string_view HEXCODE = "0123456789ABCDEF";
constexpr std::size_t kBlockSize = 8;
enum Direction { ENCRYPT, DECRYPT };

// Position 1 is the lowest bit, which is how a block's bytes load on a little-endian machine.
using Bits = std::uint64_t;
using RoundKeys = std::array<Bits, std::size(LOOP_TABLE)>;

// Output bit i is the input bit at the position that entry i names, so the table's length is the
// output's width, and a table may repeat or leave out bits. IP_TABLE starts with 58, so input bit
// 57 becomes output bit 0.
Bits Transform(Bits input, std::span<const std::uint8_t> table) {
    Bits output = 0;
    for (std::size_t position = 0; position < table.size(); ++position) {
        output |= (input >> (table[position] - 1) & 1) << position;
    }
    return output;
}

RoundKeys MakeRoundKeys(std::string_view securityKey) {
    constexpr int kHalfSize = 28;
    constexpr Bits kHalfMask = (Bits{1} << kHalfSize) - 1;
    // Turns to the right, because position 1 is the lowest bit: with a count of 1, bit 0 moves to
    // bit 27. The mask keeps what is shifted past 28 bits out of the other half.
    const auto rotate = [](Bits half, int count) { return (half >> count | half << (kHalfSize - count)) & kHalfMask; };

    Bytes padded(securityKey);
    // A shorter key is filled with zeros and a longer one cut. PC1_Table then skips positions 8,
    // 16 and so on to 64, so the highest bit of each key byte has no effect.
    padded.resize(kBlockSize);
    Bits key = Transform(wire::Peek<Bits>(padded), PC1_Table);
    RoundKeys subKey;
    for (std::size_t round = 0; round < subKey.size(); ++round) {
        key = rotate(key & kHalfMask, LOOP_TABLE[round]) | rotate(key >> kHalfSize, LOOP_TABLE[round]) << kHalfSize;
        subKey[round] = Transform(key, PC2_TABLE);
    }
    return subKey;
}

std::uint32_t Scramble(std::uint32_t half, Bits roundKey) {
    // Of a box's six bits, the first and the last choose the row and the rest the column, highest first.
    constexpr std::uint8_t kBoxIndex[] = {5, 4, 3, 2, 6, 1};
    constexpr int kBoxSize = 64;
    const Bits mixed = Transform(half, E_TABLE) ^ roundKey;
    Bits substituted = 0;
    for (int box = 0; box < 8; ++box) {
        // kBoxIndex reads only the lowest six bits of what is shifted down, so no mask is needed.
        // If only the first of them is set, the index is 32, row 2 and column 0, and box 0 gives
        // 4.
        substituted |= Bits{S_BOXSINGLE[box * kBoxSize + Transform(mixed >> (6 * box), kBoxIndex)]} << (4 * box);
    }
    return static_cast<std::uint32_t>(Transform(substituted, P_TABLE));
}

Bits RunBlock(Bits block, const RoundKeys& subKey, Direction direction) {
    const Bits permuted = Transform(block, IP_TABLE);
    auto left = static_cast<std::uint32_t>(permuted);
    auto right = static_cast<std::uint32_t>(permuted >> 32);
    for (std::size_t round = 0; round < subKey.size(); ++round) {
        // The new half is computed from both old ones before exchange replaces anything. Decoding
        // undoes the rounds from the last to the first, so it swaps the roles of the halves and
        // takes the round keys in reverse.
        if (direction == ENCRYPT) {
            left = std::exchange(right, left ^ Scramble(right, subKey[round]));
        } else {
            right = std::exchange(left, right ^ Scramble(left, subKey[subKey.size() - 1 - round]));
        }
    }
    return Transform(Bits{right} << 32 | left, IPR_TABLE);
}

// Blocks do not influence one another. The length must be a multiple of 8, since each pass takes 8
// bytes: EncodePwd pads to that and DecodePwd checks it.
Bytes RunBlocks(std::string_view input, std::string_view securityKey, Direction direction) {
    const RoundKeys subKey = MakeRoundKeys(securityKey);
    Bytes output;
    for (; !input.empty(); input.remove_prefix(kBlockSize)) {
        wire::Append(output, RunBlock(wire::Peek<Bits>(input), subKey, direction));
    }
    return output;
}

bool IsLetterOrDigit(char byte) {
    return (byte >= '0' && byte <= '9') || (byte >= 'a' && byte <= 'z') || (byte >= 'A' && byte <= 'Z');
}

}  // namespace

std::string DESAlgorithmNew::EncodePwd(std::string_view sourcePwd, std::string_view securityKey) {
    Bytes plain;
    for (const char16_t unit : ToUtf16(sourcePwd)) {
        wire::Append(plain, unit);
    }
    // Rounds up to whole blocks: 3 units are 6 bytes and become 8, while 4 units are 8 already and
    // gain nothing.
    plain.resize((plain.size() + kBlockSize - 1) / kBlockSize * kBlockSize);

    std::string text;
    for (const char byte : RunBlocks(plain, securityKey, ENCRYPT)) {
        const auto value = static_cast<unsigned char>(byte);
        // The byte 0x41 stays A and 0x2F becomes %2F. The unsigned value keeps the indexes from
        // going negative for bytes from 0x80.
        text += IsLetterOrDigit(byte) ? std::string{byte} : std::string{'%', HEXCODE[value / 16], HEXCODE[value % 16]};
    }
    return text;
}

std::string DESAlgorithmNew::DecodePwd(std::string_view pwd, std::string_view securityKey) {
    Bytes cipher;
    for (std::size_t index = 0; index < pwd.size(); ++index) {
        if (IsLetterOrDigit(pwd[index])) {
            cipher += pwd[index];
        } else {
            // The checked access throws when the text ends inside an escape. An escape is three
            // characters: two are passed here and one by the loop.
            cipher += static_cast<char>(convert(pwd.at(index + 1)) * 16 + convert(pwd.at(index + 2)));
            index += 2;
        }
    }
    if (cipher.size() % kBlockSize != 0) {
        throw std::invalid_argument("The text is not made of whole blocks");
    }
    const Bytes plain = RunBlocks(cipher, securityKey, DECRYPT);
    std::u16string units(plain.size() / sizeof(char16_t), u'\0');
    std::memcpy(units.data(), plain.data(), plain.size());
    // Drops the padding. When there are only zeros the search gives npos, and adding 1 wraps it to
    // 0, so everything goes.
    units.erase(units.find_last_not_of(u'\0') + 1);
    return FromUtf16(units);
}

std::string DESAlgorithmNew::replaceAll(std::string text, std::string_view from, std::string_view to) {
    return ReplaceAll(std::move(text), from, to);
}

int DESAlgorithmNew::convert(char digit) {
    // Small letters are raised first, so b is found as B, at 11.
    const std::size_t value = HEXCODE.find(digit >= 'a' && digit <= 'f' ? static_cast<char>(digit - 'a' + 'A') : digit);
    if (value == std::string_view::npos) {
        throw std::invalid_argument("Not a hexadecimal digit");
    }
    return static_cast<int>(value);
}

}  // namespace marlune
