/*
 * Builds log records and turns them into text. Make formats the time, picks the tag and splits an
 * exception's text; ToLines adds the trace to what ToString gives.
 */
#include "core/log/LogData.h"

#include <fmt/format.h>

#include <array>

namespace marlune::QxLog {
namespace {

// By the number of the LogType.
constexpr std::array kTags = {"Error", "Assert", "Warning", "Log", "Exception"};
constexpr int kHoursOnTheDial = 12;

std::string FormatLogTime(DateTime time) {
    const DateParts date = SplitDate(time);
    // Hours 0 and 12 both become 12, and 13 becomes 1, printed as 01.
    const int hour = date.hour % kHoursOnTheDial == 0 ? kHoursOnTheDial : date.hour % kHoursOnTheDial;
    return fmt::format("{:04}-{:02}-{:02} {:02}:{:02}:{:02},{:03}", date.year, date.month, date.day, hour, date.minute,
                       date.second, date.millisecond);
}

}  // namespace

LogData LogData::Make(marlune::LogType type, const std::string& text, DateTime time) {
    // A type whose number lies outside the table makes `at` throw.
    LogData data{FormatLogTime(time), type, kTags.at(static_cast<int>(type)), text, std::nullopt};
    const std::size_t lineEnd = text.find('\n');
    // An exception of a single line stays whole as the message and has no trace.
    if (type == marlune::LogType::Exception && lineEnd != std::string::npos) {
        data.LogInfo = text.substr(0, lineEnd);
        data.Track = text.substr(lineEnd + 1);
    }
    return data;
}

std::string LogData::ToString() const {
    return "[" + LogTime + "] [" + LogTag + "] : " + LogInfo;
}

std::string LogData::ToLines() const {
    // A trace that is present but empty still adds a blank line.
    return ToString() + "\n" + (Track ? *Track + "\n" : "");
}

}  // namespace marlune::QxLog
