/*
 * Checks typed values, message serialisation and two ciphers by round trips and against fixed
 * results. A value goes to entries and back, a message to bytes and back, and a cipher text is
 * compared with known output before it is decrypted again. The tests share no state, so each can
 * run alone.
 */
#include <gtest/gtest.h>

#include "generated/ProtoValue.pb.h"
#include "net/utilities/DES.h"
#include "net/utilities/DESAlgorithmNew.h"
#include "net/utilities/ProtoBufUtils.h"
#include "net/utilities/ProtoObject.h"

namespace marlune {
namespace {

using namespace std::string_literals;

TEST(ProtoObjectTest, EachTypeComesBackAsItselfEvenWhenZero) {
    const std::pair<std::any, const char*> cases[] = {
        {std::any(), ""},
        {std::uint8_t{0}, "0"},
        {false, "False"},
        {std::int16_t{-3}, "-3"},
        {0, "0"},
        {std::int64_t{1} << 40, "1099511627776"},
        {1.5f, "1.5"},
        {0.25, "0.25"},
        {u'鱼', "鱼"},
        {u"a🐟"s, "a🐟"},
        {""s, ""},
        {std::vector<std::uint8_t>{1, 255}, "01ff"},
        {ProtoObject::Decimal{5, 0, 2, true}, "-0.05"},
        {JoinDate({2027, 3, 10}), "2027-03-10 00:00:00"},
    };
    for (const auto& [value, text] : cases) {
        const ProtoObject object(value);
        EXPECT_EQ(object.ToString(), text);
        EXPECT_TRUE(ProtoObject::FromEntries(object.ToEntries()).Value() == object.Value()) << text;
    }
    // The s suffix keeps the NUL byte. In protobuf, 0x20 is the tag of field 4 as a varint and
    // 0x00 its value, so a zero is written out, and its type with it.
    EXPECT_EQ(ProtoObject(0).ToEntries().at("proto"), "\x20\x00"s);
    EXPECT_THROW(ProtoObject{std::vector<int>()}, std::invalid_argument);
}

TEST(ProtoBufUtilsTest, OnlyLargeMessagesAreCompressed) {
    proto::ProtoValue value;
    // The expectation compares the text's length, while the serialised message also has a tag and
    // a length, so sizes must stay clear of the threshold.
    for (const int size : {100, 20000}) {
        value.set_string_value(std::string(size, 'x'));
        const Bytes data = ProtoBufUtils::ProtobufSerialize(value);
        EXPECT_EQ(ProtoBufUtils::IsCompressed(data), size > ProtoBufUtils::CompressOutLength);
        EXPECT_EQ(ProtoBufUtils::ProtobufDeserialize<proto::ProtoValue>(data).string_value(), value.string_value());
    }
    // The value still holds the 20000 characters of the last round, so only the false argument
    // keeps it uncompressed.
    EXPECT_FALSE(ProtoBufUtils::IsCompressed(ProtoBufUtils::Serialize(value, false)));
    // Both bytes have the continuation bit set, so the first varint never ends.
    EXPECT_THROW(ProtoBufUtils::Deserialize("\xFF\xFF", value), std::runtime_error);
}

// The expected text comes from a separate, bit-by-bit working of the same rules.
TEST(CipherTest, ThePasswordCipher) {
    const std::string encoded = "%3A%14Y%96%D9%11%DEY%22%A5%CF%0A%E1%B6%C3%CC";
    EXPECT_EQ(DESAlgorithmNew::EncodePwd("pass鱼", "secret"), encoded);
    EXPECT_EQ(DESAlgorithmNew::DecodePwd(encoded, "secret"), "pass鱼");
    // Three bytes are no whole DES block, and "%3" is an escape that is cut short.
    EXPECT_ANY_THROW(DESAlgorithmNew::DecodePwd("abc", "secret"));
    EXPECT_ANY_THROW(DESAlgorithmNew::DecodePwd("%3", "secret"));
}

TEST(CipherTest, StandardDesHasNoKeyOfItsOwn) {
    // Ten bytes of text are padded to two blocks of eight, hence 32 hex digits.
    const DES::Value cipher = DES::Encrypt("12345678", "abcdefgh", "hello reef");
    EXPECT_EQ(wire::ToHex(cipher.value()), "c1daf4d9c68e7c76189317ce4ba3c4f4");
    EXPECT_EQ(DES::Decrypt("12345678", "abcdefgh", cipher), "hello reef");
    // Without a key there is no result, rather than one made with some default key.
    EXPECT_EQ(DES::Encrypt("hello reef"), std::nullopt);
}

}  // namespace
}  // namespace marlune
