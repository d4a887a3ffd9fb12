// What the benchmark reads its time and memory from.
#pragma once

namespace marlune::bench {

// The wall clock is what a player feels. Processor time, summed over all threads, holds steadier on a busy machine.
enum class Clock { Wall, Processor };

// Milliseconds since the process was started.
double Now(Clock clock);

double ResidentMegabytes();
double PeakResidentMegabytes();

}  // namespace marlune::bench
