// The board window as screen readers see it: a 15 x 15 table whose cells are named by
// coordinate, premium and content (see ui/common/spokennames.h).
#pragma once

namespace tessimo {

// Registers, once, the screen-reader view of the board window.
void installBoardAccessibility();

}  // namespace tessimo
