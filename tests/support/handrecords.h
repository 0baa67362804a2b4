// A game's record written by hand for the analysis tests: who plays, then each turn's rack and
// the tiles it laid (none for a pass). No draws: the analysis reads the racks of the moves.
#pragma once

#include <string>
#include <vector>

#include "core/model/gamerecord.h"
#include "core/rules/movefinder.h"

namespace tessimo::testing {

struct HandTurn {
    int player = 0;
    std::string rack;                // as shown, '.' an empty slot
    std::vector<PlacedTile> tiles;   // none for a pass
};

inline GameRecord recordByHand(const std::vector<HandTurn>& turns, std::array<PlayerInfo, 2> players,
                               int playerCount = 2)
{
    GameRecord record{RuleSet::Tessimo, playerCount, std::move(players), {}};
    for (const HandTurn& turn : turns) {
        RecordEntry entry;
        entry.kind = turn.tiles.empty() ? EntryKind::Pass : EntryKind::Move;
        entry.player = turn.player;
        entry.rackBefore = turn.rack;
        std::string left = turn.rack;
        for (const PlacedTile& tile : turn.tiles) {
            // Each tile from the first slot still holding it, as the rack gave it.
            const std::size_t slot = left.find(tile.joker ? '*' : tile.letter);
            if (slot != std::string::npos)
                left[slot] = '.';
            entry.laid.push_back({tile.square, tile.letter, tile.joker,
                                  slot == std::string::npos ? -1 : int(slot)});
        }
        record.entries.push_back(std::move(entry));
    }
    return record;
}

}  // namespace tessimo::testing
