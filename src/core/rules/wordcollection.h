// The collection variants that read the words of a later move once its main word's laid and
// gap letters are in the reader: across and down moves of two or more tiles, and single tiles.
#pragma once

#include "core/rules/wordreader.h"

namespace tessimo {

// Direction 'H' or 'V'; the variant is chosen by the position class of the first laid tile.
void collectAcrossOrDown(WordReader& reader, char direction);

// The one laid tile's horizontal word, then its vertical word.
void collectSingle(WordReader& reader);

}  // namespace tessimo
