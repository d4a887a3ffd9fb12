// Local dates and times, and the device's clock. Safe on any thread.
#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <string_view>

namespace marlune {

using TimeSpan = std::chrono::milliseconds;
using DateTime = std::chrono::local_time<TimeSpan>;

struct DateParts {
    int year = 1970;
    int month = 1;
    int day = 1;
    int hour = 0;
    int minute = 0;
    int second = 0;
    int millisecond = 0;
};

DateParts SplitDate(DateTime time);
DateTime JoinDate(const DateParts& parts);
DateTime StartOfDay(DateTime time);
int DaysInMonth(int year, int month);
double TotalSeconds(TimeSpan span);

// Reads "yyyy-MM-dd HH:mm:ss"; slashes, a 'T', single digits and a missing time or seconds are accepted too.
std::optional<DateTime> ParseDateTime(std::string_view text);
// "yyyy-MM-dd HH:mm:ss"
std::string FormatDateTime(DateTime time);
// "[-][d.]hh:mm:ss"
std::string FormatTimeSpan(TimeSpan span);

class LocalClock {
public:
    static DateTime Now();
    // From here on the clock reads this time and moves with the engine's frames, not with the device.
    static void Set(DateTime time);
    static void FollowDevice();

private:
    friend class Engine;
    static void AdvanceOneFrame();
};

}  // namespace marlune
