/*
 * Converts between local times, their parts and text, and tells the current time. Parsing goes
 * from numbers to a range check to JoinDate, so text that names no real moment gives nothing. The
 * clock either asks the device or, once set, adds the frames counted since then to a start time; a
 * lock guards that shared state, as any thread may ask.
 */
#include "engine/base/DateTime.h"

#include <fmt/format.h>
#include <ctime>
#include <mutex>

#include "engine/base/Strings.h"
#include "engine/base/Time.h"

namespace marlune {
namespace {

namespace chrono = std::chrono;

struct VirtualClock {
    std::mutex lock;
    // Empty while the clock follows the device.
    std::optional<DateTime> start;
    std::int64_t frames = 0;
};

VirtualClock virtualClock;

DateTime DeviceTime() {
    const auto now = chrono::system_clock::now();
    const std::time_t seconds = chrono::system_clock::to_time_t(now);
    std::tm local{};
    localtime_r(&seconds, &local);
    // Adding the zone's offset from UTC turns the device's time into local time.
    return DateTime(chrono::floor<TimeSpan>(now.time_since_epoch()) + chrono::seconds(local.tm_gmtoff));
}

// Fills as many of the targets as the text has numbers; false unless it has from `least` to all of them.
bool ReadNumbers(std::string_view text, char separator, std::size_t least, std::initializer_list<int*> targets) {
    const std::vector<std::string> pieces = Split(text, separator);
    if (pieces.size() < least || pieces.size() > targets.size()) {
        return false;
    }
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        const std::optional<int> number = ParseInt(pieces[i]);
        // Targets before a bad piece are already filled by now, so the caller must discard them
        // when this fails.
        if (!number || *number < 0) {
            return false;
        }
        *targets.begin()[i] = *number;
    }
    return true;
}

bool IsValid(const DateParts& parts) {
    // The month is checked before DaysInMonth is asked about it. Hours, minutes and seconds need
    // no lower limit, since ReadNumbers refuses negative numbers.
    return parts.year >= 1 && parts.year <= 9999 && parts.month >= 1 && parts.month <= 12 && parts.day >= 1 &&
           parts.day <= DaysInMonth(parts.year, parts.month) && parts.hour < 24 && parts.minute < 60 &&
           parts.second < 60;
}

}  // namespace

DateParts SplitDate(DateTime time) {
    // Rounds down, not towards zero, so a time before 1970 still gets the right day: one
    // millisecond before it is 23:59:59.999 on 31 December 1969.
    const auto midnight = chrono::floor<chrono::days>(time);
    const chrono::year_month_day date(midnight);
    const chrono::hh_mm_ss clock(time - midnight);
    return {static_cast<int>(date.year()),
            static_cast<int>(static_cast<unsigned>(date.month())),
            static_cast<int>(static_cast<unsigned>(date.day())),
            static_cast<int>(clock.hours().count()),
            static_cast<int>(clock.minutes().count()),
            static_cast<int>(clock.seconds().count()),
            static_cast<int>(clock.subseconds().count())};
}

// Does not check the parts. An hour of 25 runs over into 01:00 of the next day.
DateTime JoinDate(const DateParts& parts) {
    const chrono::local_days date(chrono::year(parts.year) / parts.month / parts.day);
    return date + chrono::hours(parts.hour) + chrono::minutes(parts.minute) + chrono::seconds(parts.second) +
           TimeSpan(parts.millisecond);
}

DateTime StartOfDay(DateTime time) {
    return chrono::floor<chrono::days>(time);
}

int DaysInMonth(int year, int month) {
    // Leap years are taken into account: February has 29 days in 2024 and 28 in 2023.
    return static_cast<int>(static_cast<unsigned>((chrono::year(year) / month / chrono::last).day()));
}

double TotalSeconds(TimeSpan span) {
    return chrono::duration<double>(span).count();
}

std::optional<DateTime> ParseDateTime(std::string_view text) {
    text = Trim(text);
    // Without a gap the position is npos, and the date is then the whole text.
    const std::size_t gap = text.find_first_of(" T");
    const std::string_view date = text.substr(0, gap);
    const char separator = date.find('/') == std::string_view::npos ? '-' : '/';
    // Parts that the text leaves out keep their defaults, so "2024-3-5" is midnight on that day.
    DateParts parts;
    if (!ReadNumbers(date, separator, 3, {&parts.year, &parts.month, &parts.day})) {
        return std::nullopt;
    }
    const bool hasTime = gap != std::string_view::npos;
    // A gap calls for at least hours and minutes after it.
    if (hasTime && !ReadNumbers(text.substr(gap + 1), ':', 2, {&parts.hour, &parts.minute, &parts.second})) {
        return std::nullopt;
    }
    return IsValid(parts) ? std::optional(JoinDate(parts)) : std::nullopt;
}

std::string FormatDateTime(DateTime time) {
    const DateParts parts = SplitDate(time);
    return fmt::format("{:04}-{:02}-{:02} {:02}:{:02}:{:02}", parts.year, parts.month, parts.day, parts.hour,
                       parts.minute, parts.second);
}

std::string FormatTimeSpan(TimeSpan span) {
    // The sign is set aside first, so that rounding down works on a positive length: minus 36
    // hours is written "-1.12:00:00". Milliseconds are dropped.
    const auto length = chrono::abs(span);
    const auto days = chrono::floor<chrono::days>(length);
    const chrono::hh_mm_ss clock(length - days);
    return fmt::format("{}{}{:02}:{:02}:{:02}", span.count() < 0 ? "-" : "",
                       days.count() > 0 ? fmt::format("{}.", days.count()) : "", clock.hours().count(),
                       clock.minutes().count(), clock.seconds().count());
}

DateTime LocalClock::Now() {
    const std::lock_guard guard(virtualClock.lock);
    if (!virtualClock.start) {
        return DeviceTime();
    }
    // Computed afresh from the whole count of frames, so the rounding to milliseconds does not add
    // up from frame to frame.
    return *virtualClock.start + TimeSpan(virtualClock.frames * 1000 / Time::kFramesPerSecond);
}

void LocalClock::Set(DateTime time) {
    const std::lock_guard guard(virtualClock.lock);
    virtualClock.start = time;
    virtualClock.frames = 0;
}

void LocalClock::FollowDevice() {
    const std::lock_guard guard(virtualClock.lock);
    // The count of frames may stay as it is, because Set starts it again from 0.
    virtualClock.start.reset();
}

void LocalClock::AdvanceOneFrame() {
    const std::lock_guard guard(virtualClock.lock);
    ++virtualClock.frames;
}

}  // namespace marlune
