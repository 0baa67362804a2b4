// One board square in the game's look: the premium's picture while free, else the tile's
// picture, the square's edge, and a joker's mark. The board window and the analysis's position
// window both paint their squares with it.
#pragma once

#include <QColor>
#include <QRect>

class QPainter;

namespace tessimo {

inline const QColor BoardGreen(0, 128, 64);

// `tag` is '.' for a free square, else the letter shown.
void paintBoardSquare(QPainter& painter, const QRect& area, int square, char tag);

// A small disc with a star in the top left corner of the square, away from the letter.
void paintJokerMark(QPainter& painter, const QRect& area);

}  // namespace tessimo
