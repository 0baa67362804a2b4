// What a screen reader says of a square or a tile: the board's cells named by coordinate,
// premium and content ("H8, mot compte double, vide"), rows A to O from the top and columns
// 1 to 15 from the left; rack tiles by letter and points ("D, 2 points", "joker", "vide").
#pragma once

#include <QString>

namespace tessimo {

QString squareCoordinate(int square);          // "H8"
QString squareDescription(int square, char tag);   // tag '.' for a free square, else its letter
QString rackTileDescription(char tag);

}  // namespace tessimo
