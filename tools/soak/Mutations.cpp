/*
 * Damages input at two depths, drawing on the caller's dice alone, so equal dice give equal
 * damage. Raw bytes are hit without regard to their meaning and may no longer parse. Records are
 * changed field by field along their wire layout, and a list leads back into the same functions
 * with the layout of its records, so the recursion ends where a layout holds no further list. The
 * result is a record again, except where it is encoded with a shortened layout and returned as
 * bytes.
 */
#include "soak/Mutations.h"

#include <climits>
#include <limits>

#include "net/wire/Codec.h"
#include "soak/Support.h"

namespace marlune::soak {
namespace {

using Limits = std::numeric_limits<float>;

constexpr int kOddInts[] = {0, 1, 1, 2, 3, 4, 5, 7, 37, 41, 61, 100, 255, 65536, 100000000, -1, -2, INT_MAX, INT_MIN};
// The values that arithmetic on a number from outside trips over first.
constexpr int kExtremeInts[] = {INT_MIN, INT_MAX, 0, -1};
constexpr float kOddFloats[] = {0, -1, 0.5f, 1e9f, Limits::max(), Limits::infinity(), Limits::quiet_NaN()};
const std::string kOddTexts[] = {
    "",
    "0",
    "-1",
    "99999999999999999999",
    "{0}%s",
    "../..",
    "\xff\xfe\xe4",
    "<color=<size=9999>",
    "[null]",
    "1,2",
    "0001-01-01 00:00:00",
    "9999-12-31 23:59:59",
    "2027-03-10 09:00:00",
    std::string(2000, 'W'),
};
constexpr int kLongestStretch = 64;

void MutateOnce(std::string& bytes, std::mt19937_64& dice) {
    // kNumber and kAnotherNumber have no case of their own and land in default, so two of eight
    // draws write a number. kWays must stay last, because it is the count that Roll gets.
    enum { kBit, kByte, kZeroOrNull, kNumber, kAnotherNumber, kCut, kDouble, kLose, kWays };
    // In a stored file this byte is the record "null".
    constexpr char kNullRecord = 10;
    // Needs at least one byte, since Roll takes a remainder by the count. MutateBytes checks this
    // before each change, as a cut at 0 leaves nothing.
    const int at = Roll(dice, bytes.size());
    const int length = 1 + Roll(dice, kLongestStretch);
    switch (Roll(dice, kWays)) {
        case kBit:
            bytes[at] = static_cast<char>(bytes[at] ^ (1 << Roll(dice, CHAR_BIT)));
            break;
        case kByte:
            bytes[at] = static_cast<char>(dice());
            break;
        case kZeroOrNull:
            bytes[at] = Roll(dice, 2) == 0 ? 0 : kNullRecord;
            break;
        case kCut:
            bytes.resize(at);
            break;
        case kDouble:
            // substr stops at the end of the bytes: at 90 of 100, a length of 64 doubles only ten.
            bytes.insert(at, bytes.substr(at, length));
            break;
        case kLose:
            bytes.erase(at, length);
            break;
        default:
            Bytes number;
            wire::Append(number, Pick(dice, kOddInts));
            // Near the end this lengthens the data: a number of four bytes put over the last two
            // adds two.
            bytes.replace(at, number.size(), number);
    }
}

ActionValue InventValue(const wire::Field& field, std::mt19937_64& dice) {
    switch (field.type) {
        case wire::Type::Int32:
            return Roll(dice, 3) == 0 ? Pick(dice, kExtremeInts) : Pick(dice, kOddInts);
        case wire::Type::Int64:
            // The random shift spreads the sizes: by 0 all 64 bits stay and the value may be
            // negative, by 63 only 0 or 1 is left.
            return static_cast<std::int64_t>(dice() >> Roll(dice, 64));
        case wire::Type::Float:
            return Pick(dice, kOddFloats);
        case wire::Type::Double:
            return static_cast<double>(Pick(dice, kOddFloats));
        case wire::Type::Bool:
            return Roll(dice, 2) == 0;
        case wire::Type::Text:
            return Pick(dice, kOddTexts);
        case wire::Type::List:
            break;
    }
    RecordList records(Roll(dice, 3));
    std::ranges::generate(records, [&] { return InventRecord(field.record, dice); });
    return records;
}

// Each number of the record at one end of its range, or at zero or one below it, each on its own.
ActionResult ExtremeRecord(const wire::Fields& fields, ActionResult record, std::mt19937_64& dice) {
    for (const wire::Field& field : fields) {
        const int value = Pick(dice, kExtremeInts);
        if (field.type == wire::Type::Int32) {
            record.Set(field.key, value);
        } else if (field.type == wire::Type::Int64) {
            // INT_MAX moves up to 0x7FFFFFFF00000000. The other values are just widened, so
            // INT_MIN stays -2147483648.
            record.Set(field.key, std::int64_t{value} << (value > 0 ? 32 : 0));
        }
    }
    return record;
}

RecordList MutateList(const wire::Fields& fields, RecordList records, std::mt19937_64& dice) {
    // The list must hold a record, which MutateValue checks before it calls.
    const int index = Roll(dice, records.size());
    const int way = Roll(dice, 10);
    if (way == 0) {
        records.erase(records.begin() + index);
    } else if (way == 1) {
        records.insert(records.end(), 1 + Roll(dice, 40), ActionResult(records[index]));
    } else if (way == 2) {
        records.insert(records.end(), 1 + Roll(dice, 400), ActionResult());
    } else if (way == 3) {
        records[index] = ExtremeRecord(fields, records[index], dice);
    } else {
        // Six of ten draws end here and go down into the record, whose own lists may be changed in
        // turn.
        records[index] = MutateValue(fields, records[index], dice);
    }
    return records;
}

}  // namespace

std::string MutateBytes(std::string bytes, std::mt19937_64& dice) {
    for (int changes = Roll(dice, 2) == 0 ? 1 : 1 + Roll(dice, 3); changes > 0 && !bytes.empty(); --changes) {
        MutateOnce(bytes, dice);
    }
    return bytes;
}

ActionResult MutateValue(const wire::Fields& fields, ActionResult record, std::mt19937_64& dice) {
    if (fields.empty()) {
        return record;
    }
    if (Roll(dice, 3) == 0) {
        record = ExtremeRecord(fields, record, dice);
    }
    // Eight fields give one to three changes, and the same field may be drawn twice.
    for (int changes = 1 + Roll(dice, 1 + fields.size() / 4); changes > 0; --changes) {
        const wire::Field& field = Pick(dice, fields);
        // A list that has records is kept here, so that the loop below can damage it from within.
        if (field.type != wire::Type::List || record.Get<RecordList>(field.key).empty()) {
            record.Set(field.key, InventValue(field, dice));
        }
    }
    for (const wire::Field& field : fields) {
        if (field.type == wire::Type::List && !record.Get<RecordList>(field.key).empty() && Roll(dice, 2) == 0) {
            record.Set(field.key, MutateList(field.record, record.Get<RecordList>(field.key), dice));
        } else if (field.type == wire::Type::Text && field.key.ends_with("Millisecond")) {
            // A record under a stamp that the game knows would be skipped.
            record.Set(field.key, std::to_string(dice()));
        }
    }
    return record;
}

Bytes CutRecords(wire::Fields fields, ActionResult record, std::mt19937_64& dice) {
    std::vector<wire::Field*> lists;
    for (wire::Field& field : fields) {
        if (field.type == wire::Type::List) {
            lists.push_back(&field);
        }
    }
    if (!lists.empty()) {
        wire::Field& list = *Pick(dice, lists);
        // Shortens the copy of the layout, not the caller's. At least one field goes, so of five,
        // zero to four are written for each record.
        list.record.resize(Roll(dice, list.record.size()));
        record.Set(list.key, RecordList(1 + Roll(dice, 2000)));
    }
    return wire::WriteReply(fields, record);
}

ActionResult InventRecord(const wire::Fields& fields, std::mt19937_64& dice) {
    ActionResult record;
    for (const wire::Field& field : fields) {
        record.Set(field.key, InventValue(field, dice));
    }
    return record;
}

}  // namespace marlune::soak
