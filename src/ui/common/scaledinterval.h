// Timer intervals of the game windows, multiplied by the session's time scale (tests run the
// windows faster); never below one millisecond.
#pragma once

#include <algorithm>
#include <cmath>

namespace tessimo {

inline int scaledInterval(int ms, double timeScale)
{
    return std::max(1, static_cast<int>(std::lround(ms * timeScale)));
}

}  // namespace tessimo
