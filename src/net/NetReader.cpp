/*
 * Decodes one reply by walking a cursor, streamPos, over the body. pushNetStream fills the head
 * and then either the body or, for JSON, the Data that readValue parses. The typed getters go
 * through Take, which checks a read against the body and the innermost open record before it hands
 * out bytes. recordBegin and recordEnd keep a stack of open records and must be paired, innermost
 * first. Fields carry no names or types here, so the caller has to read them in the order in which
 * they were written.
 */
#include "net/NetReader.h"

#include <fmt/format.h>
#include <algorithm>
#include <climits>
#include <cmath>
#include <ctime>

#include "engine/base/Log.h"

namespace marlune {
namespace {

constexpr DateTime UnixEpochDateTime{};
// The first moment of the year 10000.
constexpr double kLastUnixTime = 253402300800.0;

// Stands for a date that could not be read. A date sent as 0 is the Unix epoch instead, so the two
// can be told apart.
DateTime SmallestDate() {
    return JoinDate({.year = 1});
}

}  // namespace

DateTime NetReader::FromUnixTime(double seconds) {
    // Written as a negated comparison so that NaN, which compares false with everything, throws as
    // well.
    if (!(std::abs(seconds) < kLastUnixTime)) {
        throw std::out_of_range("The time is not a date");
    }
    const auto moment = static_cast<std::time_t>(seconds);
    std::tm local{};
    localtime_r(&moment, &local);
    // The time zone offset is the one in force at that moment, not today's, so daylight saving
    // time is followed. The milliseconds come from the unrounded seconds: 1.5 looks up the offset
    // for second 1 and adds 1500 ms.
    return UnixEpochDateTime + TimeSpan(std::llround(seconds * 1000)) + std::chrono::seconds(local.tm_gmtoff);
}

bool NetReader::pushNetStream(std::string_view buffer, NetworkType type, ResponseContentType contentType) {
    // The failure status is set before parsing, so that a reader used again does not keep the
    // success of its previous reply.
    _head = {.StatusCode = wire::kStatusFailed};
    Bytes body;
    if (contentType == ResponseContentType::Json) {
        Console::Log(fmt::format("response json:{}", buffer));
        if (!_formater->TryParse(buffer, type, _head, Data)) {
            Console::Error(" Failed: NetReader's pushNetStream parse error.");
            return false;
        }
        Console::Log("parse json ok." + _head.Description);
    } else if (!_formater->TryParse(buffer, _head, body)) {
        Console::Error(
            fmt::format(" Failed: NetReader's pushNetStream parse head error: buffer Length {}", buffer.size()));
        return false;
    }
    // In the JSON form body is still empty here, so the field getters find nothing and the content
    // is reached through readValue.
    SetBuffer(std::move(body));
    return true;
}

// The open records must go with the old bytes, because their starts are positions in them.
void NetReader::SetBuffer(Bytes bytes) {
    _bytes = std::move(bytes);
    streamPos = 0;
    RecordStack.clear();
}

int NetReader::RecordEnd() const {
    if (RecordStack.empty()) {
        return static_cast<int>(_bytes.size());
    }
    const RECORDINFO& record = RecordStack.back();
    // Added in 64 bits, because the size comes from the reply and start plus size could overflow
    // an int.
    return static_cast<int>(std::min<std::int64_t>(std::int64_t{record.start} + record.RecordSize, INT_MAX));
}

// The view points into _bytes and is valid only until the buffer is replaced. A read that the body
// cannot hold leaves the position alone. One that only crosses the record's end has already moved
// it: in a record at 10 of size 8, a 4-byte read at 16 moves to 20, and as 20 - 10 is more than 8
// it gives none. recordEnd then goes back to 18.
std::optional<std::string_view> NetReader::Take(int count, std::string_view lengthError, std::string_view recordError,
                                                std::string_view suffix) {
    if (count < 0 || count > BytesLeft()) {
        Console::Log(fmt::format("{}{}", lengthError, suffix));
        return std::nullopt;
    }
    const std::string_view taken = std::string_view(_bytes).substr(streamPos, count);
    streamPos += count;
    if (!RecordStack.empty()) {
        // Only the innermost record is checked, not those around it. An empty read passes even
        // when the position is already past the end.
        const RECORDINFO& record = RecordStack.back();
        // The position decides, so that a narrow field after an overrun is not read from the next record.
        if (count > 0 && streamPos - record.start > record.RecordSize) {
            Console::Log(fmt::format("{}{}", recordError, suffix));
            return std::nullopt;
        }
    }
    return taken;
}

template <class Number>
Number NetReader::TakeNumber(std::string_view lengthError, std::string_view recordError, std::string_view suffix) {
    const std::optional<std::string_view> bytes = Take(sizeof(Number), lengthError, recordError, suffix);
    // A missing number becomes zero, so a caller cannot tell it from a zero that was sent.
    return bytes ? wire::Peek<Number>(*bytes) : Number{};
}

int NetReader::getInt() {
    return TakeNumber<int>(" Failed: 长度越界 NetReader: getInt", " Failed: 记录长度越界 NetReader: getInt",
                           std::to_string(ActionId()));
}

std::uint32_t NetReader::getUInt() {
    return TakeNumber<std::uint32_t>(" Failed: 长度越界 NetReader: getUInt",
                                     " Failed: 记录长度越界 NetReader: getUInt");
}

std::int16_t NetReader::getShort() {
    return TakeNumber<std::int16_t>(" Failed: 长度越界 NetReader: getShort",
                                    " Failed: 记录长度越界 NetReader: getShort");
}

std::uint16_t NetReader::getUShort() {
    return TakeNumber<std::uint16_t>(" Failed: 长度越界 NetReader: getUShort",
                                     " Failed: 记录长度越界 NetReader: getUShort");
}

std::uint8_t NetReader::getByte() {
    return TakeNumber<std::uint8_t>(" Failed: 长度越界  NetReader: getBYTE ",
                                    " Failed: 记录长度越界 NetReader: getBYTE");
}

std::int8_t NetReader::getSByte() {
    return TakeNumber<std::int8_t>(" Failed: 长度越界  NetReader: getSByte ",
                                   " Failed: 记录长度越界 NetReader: getSByte");
}

float NetReader::getFloat() {
    return TakeNumber<float>(" Failed: 长度越界 NetReader: getFloat", " Failed: 记录长度越界 NetReader: getFloat");
}

double NetReader::getDouble() {
    return TakeNumber<double>(" Failed: 长度越界 NetReader: getDouble", " Failed: 记录长度越界 NetReader: getDouble");
}

std::int64_t NetReader::readInt64() {
    return TakeNumber<std::int64_t>(" Failed: 长度越界 NetReader: readInt64",
                                    " Failed: 记录长度越界 NetReader: readInt64");
}

std::uint64_t NetReader::getULong() {
    return TakeNumber<std::uint64_t>(" Failed: 长度越界 NetReader: getULong",
                                     " Failed: 记录长度越界 NetReader: getULong");
}

DateTime NetReader::getDateTime() {
    const std::optional<std::string_view> bytes = Take(sizeof(std::int64_t), " Failed: 长度越界 NetReader: getDateTime",
                                                       " Failed: 记录长度越界 NetReader: getDateTime");
    // Whole seconds on the wire. A value outside the range of FromUnixTime throws, unlike a
    // missing one.
    return bytes ? FromUnixTime(static_cast<double>(wire::Peek<std::int64_t>(*bytes))) : SmallestDate();
}

// A count of 0 gives an empty string; none means that the count was negative or the bytes were not
// there.
std::optional<std::string> NetReader::getString(int count) {
    return std::optional<std::string>(
        Take(count, " Failed: 长度越界 NetReader: getString", " Failed: 记录长度越界 NetReader: getString"));
}

std::optional<Bytes> NetReader::readBytes(int count) {
    // Has to be worked out before Take moves the position. It separates the two failures: none
    // when the body is too short, but empty bytes when only the record is overrun.
    const bool isInBody = count >= 0 && count <= BytesLeft();
    const std::optional<std::string_view> bytes =
        Take(count, " Failed: 长度越界 NetReader: readBytes", " Failed: 记录长度越界 NetReader: readBytes");
    return isInBody ? std::optional<Bytes>(bytes.value_or("")) : std::nullopt;
}

// Reads through getInt, with its checks and log lines, and then turns the four bytes round: 00 00
// 01 02 gives 258. A failed read stays 0.
int NetReader::ReverseInt() {
    Bytes bytes;
    wire::Append(bytes, getInt());
    std::ranges::reverse(bytes);
    return wire::Peek<int>(bytes);
}

std::uint8_t NetReader::getRecordNumber() {
    const char byte = _bytes.at(streamPos);
    ++streamPos;
    return static_cast<std::uint8_t>(byte);
}

// False has two meanings: too few bytes are left and no record was opened, or the record holds
// nothing but its size and is open until recordEnd.
bool NetReader::recordBegin() {
    if (BytesLeft() < wire::kCountSize) {
        Console::Log(" Failed: 长度越界 NetReader: recordBegin ");
        return false;
    }
    // Taken before the size is read, because a record's size counts its own size field.
    const int start = streamPos;
    const int size = getInt();
    if (size < wire::kCountSize) {
        throw std::runtime_error(fmt::format("A record cannot be {} bytes long", size));
    }
    RecordStack.push_back({start, size});
    return size > wire::kCountSize;
}

void NetReader::recordEnd() {
    if (RecordStack.empty()) {
        return;
    }
    const RECORDINFO record = RecordStack.back();
    RecordStack.pop_back();
    // Skips fields that were not read, and goes back after an overrun. The size is cut to what the
    // body holds: start 10 and size 50 in a body of 40 end at 40. Comparing it with the remainder
    // avoids an overflowing sum.
    streamPos = record.start + std::min(record.RecordSize, static_cast<int>(_bytes.size()) - record.start);
}

}  // namespace marlune
