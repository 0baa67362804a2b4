// The analysis of a game in the players' words (UTF-8): one row of cells a turn for the
// window, the printed sheet and the PDF, a line of totals per player, and the whole analysis
// as a text file.
#pragma once

#include <string>
#include <string_view>

#include "core/game/gameanalysis.h"

namespace tessimo {

struct SheetRow {
    std::string number;        // "12"
    std::string player;        // "Marie", "Tessimo (ordinateur)"
    std::string rack;          // "EASTR*U"
    std::string played;        // "CHU H8 horizontal", "passe"
    std::string playedPoints;  // "16"
    std::string best;          // "AXE I9 vertical", "aucun coup"
    std::string bestPoints;    // "37"
    std::string missed;        // "21"
    std::string rank;          // "3e sur 412 coups", "-" for a pass
};

// "horizontal", "vertical", "une lettre": how the hint and the analysis name a direction.
std::string_view directionWord(MoveDirection direction);

// "CHU H8 horizontal": the first word, the square of its first letter, the direction.
std::string moveText(const std::array<BoardCell, SquareCount>& board, const FoundMove& move);

// "1er sur 1 coup", "3e sur 412 coups".
std::string rankText(int rank, int placements);

std::string playerLabel(const GameAnalysis& analysis, int player);

// The cells of an analysed turn (the number, player and rack only while it is not).
SheetRow sheetRow(const GameAnalysis& analysis, const AnalysedTurn& turn);

// "Marie : 312 points sur 420, efficacité 74 %, coups de sept lettres trouvés 2, manqués 1"
std::string totalsText(const GameAnalysis& analysis, int player);

// The whole analysis as a readable text file: a heading, each turn, then the totals.
std::string analysisText(const GameAnalysis& analysis);

}  // namespace tessimo
