// One clock for the benchmark and the probes it starts: CLOCK_MONOTONIC is the same in every
// process of the machine.
#pragma once

#include <ctime>

namespace tessimo {

inline long long monotonicNanoseconds()
{
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return now.tv_sec * 1'000'000'000LL + now.tv_nsec;
}

}  // namespace tessimo
