/*
 * Takes times and memory figures from the kernel's clocks and the process's own entries under
 * /proc.
 */
#include "bench/Gauges.h"

#include <unistd.h>
#include <ctime>
#include <sstream>

#include "engine/resource/Files.h"

namespace marlune::bench {
namespace {

double MillisecondsOn(clockid_t clock) {
    timespec time{};
    clock_gettime(clock, &time);
    return static_cast<double>(time.tv_sec) * 1e3 + static_cast<double>(time.tv_nsec) / 1e6;
}

// Asked of the kernel, so that the time spent loading libraries before main counts too.
double ProcessStartSinceBoot() {
    constexpr int kFieldsBetweenNameAndStart = 19;
    const std::string stat = ReadFile("/proc/self/stat").value();
    // The process name stands in parentheses and may hold spaces or parentheses itself, so fields
    // are counted from the last closing one. The loop reads 20, and the last is the start time in
    // clock ticks.
    std::istringstream fields(stat.substr(stat.rfind(')') + 1));
    std::string field;
    for (int index = 0; index <= kFieldsBetweenNameAndStart; ++index) {
        fields >> field;
    }
    return std::stod(field) * 1e3 / static_cast<double>(sysconf(_SC_CLK_TCK));
}

double StatusMegabytes(const std::string& label) {
    constexpr double kKilobytesPerMegabyte = 1024;
    const std::string status = ReadFile("/proc/self/status").value();
    return std::stod(status.substr(status.find(label) + label.size())) / kKilobytesPerMegabyte;
}

}  // namespace

double Now(Clock clock) {
    // Read once and kept. CLOCK_BOOTTIME counts from boot as the start time does, so the two can
    // be subtracted.
    static const double start = ProcessStartSinceBoot();
    return clock == Clock::Wall ? MillisecondsOn(CLOCK_BOOTTIME) - start : MillisecondsOn(CLOCK_PROCESS_CPUTIME_ID);
}

double ResidentMegabytes() {
    return StatusMegabytes("VmRSS:");
}

double PeakResidentMegabytes() {
    return StatusMegabytes("VmHWM:");
}

}  // namespace marlune::bench
