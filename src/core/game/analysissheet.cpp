/*
 * Turns a game analysis into French text. sheetRow fills one row of cells per turn: number,
 * player, rack, the move played, the best move, their points, the points missed and the rank.
 * analysisText lays those rows out turn by turn under a header of player names, then adds one
 * totals line per player from totalsText. A turn not yet analysed keeps only its number, player
 * and rack.
 */
#include "core/game/analysissheet.h"

namespace tessimo {

namespace {

// Only counts above one take the plural, so 0 and 1 both give "point": 1 gives "1 point", 3 gives
// "3 points".
std::string pointsText(int points) { return std::to_string(points) + (points > 1 ? " points" : " point"); }

std::string playedText(const AnalysedTurn& turn, const TurnAnalysis& analysis)
{
    // A turn with no move played is a pass and shows "passe".
    return analysis.played ? moveText(turn.board, *analysis.played) : std::string("passe");
}

std::string bestText(const AnalysedTurn& turn, const TurnAnalysis& analysis)
{
    return analysis.best ? moveText(turn.board, *analysis.best) : std::string("aucun coup");
}

}  // namespace

std::string_view directionWord(MoveDirection direction)
{
    switch (direction) {
    case MoveDirection::Across: return "horizontal";
    case MoveDirection::Down: return "vertical";
    case MoveDirection::Single: break;
    }
    // Single and any value outside the three cases both end here.
    return "une lettre";
}

std::string moveText(const std::array<BoardCell, SquareCount>& board, const FoundMove& move)
{
    // The move's word, then the name of the square where that word starts on the turn's board,
    // then the direction word.
    return move.word + " " + squareName(wordStartSquare(board, move)) + " "
           + std::string(directionWord(move.direction));
}

std::string rankText(int rank, int placements)
{
    // Rank 1 of 5 gives "1er sur 5 coups"; rank 3 of 1 gives "3e sur 1 coup".
    return std::to_string(rank) + (rank == 1 ? "er" : "e") + " sur " + std::to_string(placements)
           + (placements > 1 ? " coups" : " coup");
}

std::string playerLabel(const GameAnalysis& analysis, int player)
{
    // The player index selects from both names and computers, so it must be within their size.
    const std::string& name = analysis.names[std::size_t(player)];
    return analysis.computers[std::size_t(player)] ? name + " (ordinateur)" : name;
}

SheetRow sheetRow(const GameAnalysis& analysis, const AnalysedTurn& turn)
{
    SheetRow row;
    row.number = std::to_string(turn.number);
    row.player = playerLabel(analysis, turn.player);
    row.rack = rackTiles(turn.rack);
    // An unanalysed turn returns here with every move and points cell left empty.
    if (!turn.analysis)
        return row;
    const TurnAnalysis& done = *turn.analysis;
    row.played = playedText(turn, done);
    row.playedPoints = std::to_string(done.playedPoints());
    row.best = bestText(turn, done);
    // Best points show "-" when no best move was found.
    row.bestPoints = done.best ? std::to_string(done.bestPoints()) : "-";
    row.missed = std::to_string(done.missedPoints());
    // A passed turn has no rank, so it shows "-".
    row.rank = done.passed() ? "-" : rankText(done.rank, done.placements);
    return row;
}

std::string totalsText(const GameAnalysis& analysis, int player)
{
    const PlayerTotals totals = analysis.totals()[std::size_t(player)];
    return playerLabel(analysis, player) + " : " + std::to_string(totals.playedPoints) + " points sur "
           + std::to_string(totals.bestPoints) + ", efficacit\xC3\xA9 "
           + std::to_string(totals.efficiencyPercent()) + " %, coups de sept lettres trouv\xC3\xA9s "
           + std::to_string(totals.sevenTilesFound) + ", manqu\xC3\xA9s " + std::to_string(totals.sevenTilesMissed);
}

std::string analysisText(const GameAnalysis& analysis)
{
    std::string text = "Analyse de la partie\nJoueurs : " + playerLabel(analysis, 0);
    // Only a two-player game lists a second name.
    if (analysis.playerCount == 2)
        text += ", " + playerLabel(analysis, 1);
    text += "\n";
    for (const AnalysedTurn& turn : analysis.turns) {
        const SheetRow row = sheetRow(analysis, turn);
        text += "\nTour " + row.number + " - " + row.player + " - tirage " + row.rack + "\n";
        if (!turn.analysis) {
            text += "  pas encore analys\xC3\xA9\n";
            continue;
        }
        const TurnAnalysis& done = *turn.analysis;
        text += "  jou\xC3\xA9 : " + row.played
                + (done.passed() ? std::string() : ", " + pointsText(done.playedPoints()) + ", " + row.rank) + "\n";
        text += "  meilleur : " + row.best + (done.best ? ", " + pointsText(done.bestPoints()) : std::string()) + "\n";
        text += "  points perdus : " + row.missed + "\n";
    }
    text += "\nTotaux\n";
    for (int player = 0; player < analysis.playerCount; ++player)
        text += totalsText(analysis, player) + "\n";
    return text;
}

}  // namespace tessimo
