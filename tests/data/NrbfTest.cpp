/*
 * Checks the binary record format from both sides: bytes spelled out by hand against the writer,
 * and written, altered or hostile bytes against the reader. Small helpers build messages piece by
 * piece, and TinyMessage takes the sizes and references that a test wants to falsify. Whatever the
 * reader cannot accept must end in NrbfError, never in another exception or a list with null
 * entries.
 */
#include <gtest/gtest.h>

#include "data/storage/Nrbf.h"
#include "data/storage/RecordFields.h"
#include "data/tables/LevelConditionInfo.h"
#include "data/tables/LevelLayoutInfo.h"
#include "engine/reflect/JsonFields.h"

namespace marlune {
namespace {

using namespace std::string_literals;

struct Tiny {
    static constexpr std::string_view kTypeName = "Tiny";

    std::string s;
    std::vector<int> v;

    void ListFields(FieldList& fields) { MARLUNE_FIELDS(fields, s, v); }
};

// Each default differs from the value that Filled gives, so a field that is skipped in writing or
// reading cannot pass unnoticed.
struct Everything {
    static constexpr std::string_view kTypeName = "Everything";

    bool flag = true;
    std::int64_t big = 1;
    float single = 1;
    double precise = 1;
    DateTime date{};
    AllEnum::ShopType unnamed = AllEnum::ShopType::Sale;
    std::optional<std::string> noText = "x";
    std::optional<std::string> emptyText;
    std::optional<Array<int>> noArray = Array<int>{1};
    std::optional<std::vector<double>> emptyList;
    Array<AllEnum::GameCollectElement> elements;
    std::vector<std::string> texts;
    std::vector<std::shared_ptr<Tiny>> children;
    Vector3Serializer place;

    void ListFields(FieldList& fields) {
        MARLUNE_FIELDS(fields, flag, big, single, precise, date, unnamed, noText, emptyText, noArray, emptyList,
                       elements, texts, children, place);
    }
};

Everything Filled() {
    // Among the values are a text of several bytes a character, one of 300 bytes, whose length no
    // longer fits one prefix byte, and a child left empty.
    return {.flag = false,
            .big = -5'000'000'000,
            .single = 0.1f,
            .precise = 1e-300,
            .date = JoinDate({2027, 3, 10, 9, 30, 5}),
            .unnamed = {},
            .noText = std::nullopt,
            .emptyText = "",
            .noArray = std::nullopt,
            .emptyList = std::vector<double>{},
            .elements = {AllEnum::GameCollectElement::None, AllEnum::GameCollectElement::GCP_Panel_Ink},
            .texts = {"小丑鱼", std::string(300, 'x')},
            .children = {std::make_shared<Tiny>("a", std::vector{1, 2}), std::make_shared<Tiny>()},
            .place = {1, 2, 3}};
}

// Copies the bytes as they lie in memory, which matches the format's byte order on a little-endian
// machine.
std::string Int(std::int32_t number) {
    return {reinterpret_cast<const char*>(&number), sizeof(number)};
}

// The format stores a length in groups of seven bits, so a single byte serves only texts of up to
// 127 bytes.
std::string Text(const std::string& text) {
    return static_cast<char>(text.size()) + text;
}

// The s suffix keeps the zero byte, at which a plain literal would end.
const std::string kHeader = "\x00"s + Int(1) + Int(-1) + Int(1) + Int(0) + "\x0C" + Int(2) + Text("Marlune");
const std::string kIntList = "System.Collections.Generic.List`1[[System.Int32]]";
// Declares object 1 with two members, a string and a system class, the latter followed by its
// class name. The closing 2 refers to the library named in the header.
const std::string kTinyClass =
    "\x05" + Int(1) + Text("Tiny") + Int(2) + Text("s") + Text("v") + "\x01\x03" + Text(kIntList) + Int(2);

// Spelled out record by record from the published format, so that the writer is checked against more than our reader.
std::string TinyMessage(int listSize, int arrayLength = 2, int itemsId = 5) {
    const std::string members = "\x06" + Int(3) + Text("hi") + "\x09" + Int(4);
    // The list is an object of its own, whose first member only refers to the array by number. Its
    // size is stored apart from the array's length, so the two can disagree.
    const std::string list = "\x04" + Int(4) + Text(kIntList) + Int(3) + Text("_items") + Text("_size") +
                             Text("_version") + "\x07\x00\x00\x08\x08\x08"s + "\x09" + Int(itemsId) + Int(listSize) +
                             Int(0);
    // Two items follow whatever length is claimed, so a huge length promises far more than the
    // message holds.
    const std::string items = "\x0F" + Int(5) + Int(arrayLength) + "\x08" + Int(7) + Int(-8);
    return kHeader + kTinyClass + members + list + items + "\x0B";
}

TEST(Nrbf, WritesThePublishedRecords) {
    EXPECT_EQ(WriteNrbf(Tiny{"hi", {7, -8}}), TinyMessage(2));
}

TEST(Nrbf, ReadsOnlyAListsUsedItemsAndNothingAfterTheEnd) {
    Tiny tiny;
    // The array holds 7 and -8 but the list claims one item, so the spare one must be dropped. The
    // end record stops the reading before the trailing text.
    ReadNrbf(TinyMessage(1) + "left over from a longer file", tiny);
    EXPECT_EQ(tiny.s, "hi");
    EXPECT_EQ(tiny.v, std::vector{7});
}

TEST(Nrbf, EveryKindOfFieldSurvivesAndReplacesItsDefault) {
    Everything read;
    ReadNrbf(WriteNrbf(Filled()), read);
    EXPECT_EQ(WriteJson(read), WriteJson(Filled()));
    // Absent and empty are different values and must stay apart, whichever of them the default
    // was.
    EXPECT_FALSE(read.noText || read.noArray);
    EXPECT_TRUE(read.emptyText && read.emptyList);
}

TEST(Nrbf, DatesCountTicksFromTheYearOne) {
    Everything epoch;
    // The default date is the start of 1970, 719162 days after the year one, at 864 billion ticks
    // a day. The top two bits hold the kind of date, where 2 means local time.
    const std::uint64_t localTicks = 621'355'968'000'000'000 | std::uint64_t{2} << 62;
    EXPECT_NE(WriteNrbf(epoch).find({reinterpret_cast<const char*>(&localTicks), 8}), std::string::npos);
}

TEST(Nrbf, ALayoutTakesItsSizesFromTheFile) {
    LevelLayoutInfo layout;
    EXPECT_EQ(layout.PanelArray.size(), 64u);
    EXPECT_EQ(layout.spLRStrength.size(), 81u);
    layout.Resize(9, 7);
    // In a layout 9 wide and 7 high this cell has index 54, the start of the last row of nine.
    layout.multiPanelArray.at(layout.CellIndex(0, 0)) = {{1, 4}, {0, 2}};
    // Edges need one more place each way than cells, so this far corner is the last of 10 x 8,
    // index 79.
    layout.subPanelTBArray.at(layout.EdgeIndex(9, 7)) = 3;

    // Starts at the default 8 x 8, so 63 cells can only come from the file.
    LevelLayoutInfo read;
    ReadNrbf(WriteNrbf(layout), read);
    EXPECT_EQ(read.ColorWeight.size(), 63u);
    EXPECT_EQ(read.multiPanelArray.at(54).pStrength, (std::vector{0, 2}));
    EXPECT_EQ(read.subPanelTBArray.at(79), 3);
}

TEST(Nrbf, RefusesHostileMessages) {
    std::string bottomless = kHeader + "\x05" + Int(1) + Text("Tiny") + Int(1) + Text("s") + "\x01" + Int(2);
    for (int id = 3; id < 100'000; ++id) {
        // Each record opens another object of the first one's class as the only member of the one
        // before, nearly 100,000 deep. A reader that recursed without a limit would run out of
        // stack.
        bottomless += "\x01" + Int(id) + Int(1);
    }
    // Each case breaks one rule of an otherwise valid message. With 4 as the array's number, for
    // example, the list names itself as its own storage.
    const std::pair<const char*, std::string> cases[] = {
        {"another root type", WriteNrbf(LevelConditionInfo())},
        {"a list larger than its items", TinyMessage(3)},
        {"a negative size", TinyMessage(-1)},
        {"a huge array", TinyMessage(2, 0x7FFFFFFF)},
        {"a dangling reference", TinyMessage(2, 2, 99)},
        {"a list that holds itself", TinyMessage(2, 2, 4)},
        {"a missing member", kHeader + "\x05" + Int(1) + Text("Tiny") + Int(0) + Int(2) + "\x0B"},
        {"endless nesting", bottomless},
    };
    for (const auto& [name, bytes] : cases) {
        Tiny tiny;
        EXPECT_THROW(ReadNrbf(bytes, tiny), NrbfError) << name;
    }
}

TEST(Nrbf, DamageAnywhereIsRefusedOrLeavesNoGapInAList) {
    const std::string whole = WriteNrbf(Filled());
    for (std::size_t place = 0; place < whole.size(); ++place) {
        Everything read;
        // The end record is the last byte, so every shorter piece is incomplete and must be
        // refused.
        EXPECT_THROW(ReadNrbf(whole.substr(0, place), read), NrbfError) << "cut at " << place;
        // 9 and 10 are the format's own codes for a reference and a null, so in the right place
        // they yield a message that still parses but has lost an object.
        for (const char byte : {'\x00', '\x09', '\x0A', '\xFF'}) {
            std::string damaged = whole;
            damaged[place] = byte;
            try {
                ReadNrbf(damaged, read);
                EXPECT_EQ(std::ranges::count(read.children, nullptr), 0) << "changed at " << place;
            } catch (const NrbfError&) {
                // Refusing is the other sound answer; any other exception fails the test.
            }
        }
    }
}

}  // namespace
}  // namespace marlune
