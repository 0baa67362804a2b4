// Reading a laid move after VALIDER: the first move as one word, a later move by its number
// of tiles, direction and the position class of its first tile.
#include "core/rules/moveplan.h"

#include "core/model/boardgeometry.h"
#include "core/rules/wordcollection.h"
#include "core/rules/wordreader.h"

namespace tessimo {

namespace {

// The first move lies on an empty board: its tiles alone are the word.
void readFirstMove(WordReader& reader, const std::vector<MoveSlot>& tiles)
{
    reader.clearWord();
    for (const MoveSlot& tile : tiles) {
        reader.scoreLaidTile(tile.cell, tile.letter);
        reader.append(tile.letter);
    }
    reader.lookUp(false);
}

// The laid letters from the first tile to the last, with the letter of a skipped square
// between two tiles at its plain value (a free one reads as a blank worth nothing).
void assembleMainWord(WordReader& reader, const std::vector<MoveSlot>& tiles, int step)
{
    reader.clearWord();
    for (std::size_t j = 0; j < tiles.size(); ++j) {
        reader.scoreLaidTile(tiles[j].cell, tiles[j].letter);
        reader.append(tiles[j].letter);
        if (j + 1 == tiles.size() || tiles[j + 1].cell == tiles[j].cell + step)
            continue;
        if (const std::optional<int> gap = stepFrom(tiles[j].cell, step)) {
            const char letter = reader.state().board[*gap].letter;
            reader.append(letter);
            reader.scoreLetter(letter);
        }
    }
}

}  // namespace

int movePoints(const MovePlan& plan, int tilesLaid)
{
    int points = tilesLaid == RackSize ? SevenTileBonus : 0;
    for (const WordCheck& check : plan.checks)
        points += pointsOf(check);
    return points;
}

MovePlan readMove(const Position& state)
{
    WordReader reader(state);
    const std::vector<MoveSlot>& tiles = reader.tiles();
    if (state.turnNumber == 1) {
        if (tiles.size() >= 2)
            readFirstMove(reader, tiles);
    } else if (tiles.size() == 1) {
        collectSingle(reader);
    } else if (tiles.size() >= 2 && (state.direction == 'H' || state.direction == 'V')) {
        assembleMainWord(reader, tiles, state.direction == 'H' ? 1 : BoardSize);
        collectAcrossOrDown(reader, state.direction);
    }
    return reader.takePlan();
}

}  // namespace tessimo
