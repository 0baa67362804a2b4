/*
 * Rebuilds a Position by replaying a game record's entries in order on a Replay, which holds the
 * position being built and a count of the bag's tiles per letter-table kind. Each entry restores
 * the rack the record shows, then lays tiles, moves tiles between bag and rack, adds points, and
 * moves the phase and turn on. The bag counts become bag buttons only in finish. A move is read
 * again with readMove only to learn how it was committed.
 */
#include "core/rules/recordreplay.h"

#include <algorithm>
#include <string>

#include "core/model/letters.h"
#include "core/rules/moveplan.h"

namespace tessimo {

namespace {

// The kind's index in the letter table, which is also its index in the bag counts; -1 for a tile
// the table lacks, which callers skip.
int kindIndex(char tile)
{
    const auto& table = letterTable();
    for (int k = 0; k < KindCount; ++k)
        if (table[k].tile == tile)
            return k;
    return -1;
}

bool rackFull(const Seat& seat)
{
    return std::find(seat.rack.begin(), seat.rack.end(), '.') == seat.rack.end();
}

bool rackEmpty(const Seat& seat)
{
    return std::all_of(seat.rack.begin(), seat.rack.end(), [](char tile) { return tile == '.'; });
}

// Slots past the end of shown stay empty: a shown rack of five letters leaves slots 5 and 6 as
// '.'.
void setRack(Seat& seat, const std::string& shown)
{
    for (int slot = 0; slot < RackSize; ++slot) {
        seat.rack[slot] = slot < int(shown.size()) ? shown[slot] : '.';
        // A slot empty before a move was emptied by an earlier one: it shows the empty picture.
        seat.showsEmptyPicture[slot] = seat.rack[slot] == '.';
    }
}

// Whether the move was committed by its last look-up, read again from the board it was laid on.
bool committedByLastLookup(const Position& before, const std::vector<LaidTile>& laid)
{
    // A copy is read, with its move slots rebuilt from slot 1 as readMove expects, so the replayed
    // position's own slots stay untouched.
    Position reading = before;
    reading.nextSlot = 1;
    for (const LaidTile& tile : laid)
        reading.moveSlots[reading.nextSlot++] = MoveSlot{tile.letter, tile.square, tile.slot, tile.joker};
    if (laid.size() >= 2)
        reading.direction = rowOf(laid[0].square) == rowOf(laid[1].square) ? 'H' : 'V';
    return readMove(reading).commit == CommitPath::CommitMove;
}

// apply must see the entries in record order; finish comes once after the last, being the only
// step that writes the bag buttons.
class Replay {
public:
    explicit Replay(const GameRecord& record)
    {
        m_position.rules = record.rules;
        m_position.playerCount = record.playerCount;
        for (int p = 0; p < 2; ++p)
            m_position.seats[p].player = record.players[p];
        m_position.phase = Phase::OpeningDeal;
        m_position.turnNumber = 1;
        m_position.nextSlot = 1;
        for (const LetterKind& kind : letterTable())
            m_bag[kindIndex(kind.tile)] = kind.count;
    }

    void apply(const RecordEntry& entry)
    {
        const int player = std::clamp(entry.player, 0, 1);
        Seat& seat = m_position.seats[player];
        switch (entry.kind) {
        case EntryKind::Draw:
            draw(player, entry.tiles);
            break;
        case EntryKind::Move:
            commit(player, entry);
            break;
        case EntryKind::Pass:
            // A pass restores the shown rack and hands over the turn; turnNumber stays as it was.
            setRack(seat, entry.rackBefore);
            m_position.toMove = 1 - player;
            m_position.phase = Phase::Laying;
            break;
        case EntryKind::Exchange:
            setRack(seat, entry.rackBefore);
            // Each exchanged tile returns to the bag and empties the first slot holding it; a
            // later Draw refills the rack from the Refilling phase.
            for (char tile : entry.tiles) {
                if (const int k = kindIndex(tile); k >= 0)
                    ++m_bag[k];
                auto it = std::find(seat.rack.begin(), seat.rack.end(), tile);
                if (it != seat.rack.end())
                    *it = '.';
            }
            m_position.phase = Phase::Refilling;
            break;
        case EntryKind::Adjustment:
            seat.score = seat.score.value_or(0) + entry.points;
            m_position.phase = Phase::Ended;
            break;
        }
    }

    Position finish()
    {
        // Kinds go on the lowest buttons in table order: with two tiles of kind 0 and one of kind
        // 1 left, buttons 0 and 1 hold kind 0's tile, button 2 kind 1's, and every later button is
        // out of the bag.
        m_position.bagLeft = 0;
        m_position.inBag.fill(false);
        m_position.bagTiles.fill(' ');
        int button = 0;
        for (int k = 0; k < KindCount; ++k) {
            for (int n = 0; n < m_bag[k]; ++n, ++button) {
                m_position.bagTiles[button] = letterTable()[k].tile;
                m_position.inBag[button] = true;
            }
        }
        m_position.bagLeft = button;
        return m_position;
    }

private:
    int bagLeft() const
    {
        int left = 0;
        for (int n : m_bag)
            left += n;
        return left;
    }

    // Tiles fill empty slots from the left, and the rest of the entry is dropped once the rack is
    // full; a bag count is lowered only while above zero.
    void draw(int player, const std::string& tiles)
    {
        Seat& seat = m_position.seats[player];
        for (char tile : tiles) {
            auto slot = std::find(seat.rack.begin(), seat.rack.end(), '.');
            if (slot == seat.rack.end())
                break;
            *slot = tile;
            seat.showsEmptyPicture[slot - seat.rack.begin()] = false;
            if (const int k = kindIndex(tile); k >= 0 && m_bag[k] > 0)
                --m_bag[k];
        }
        // With one player the turn never passes; laying starts once the rack is full or the bag is
        // empty.
        const bool two = m_position.playerCount == 2;
        const bool full = rackFull(seat);
        if (!two) {
            if (full || bagLeft() == 0)
                m_position.phase = Phase::Laying;
            return;
        }
        // Opening deal: each full rack hands the turn to the other seat, and laying begins once
        // seat 1 is full, with seat 0 to move.
        if (m_position.phase == Phase::OpeningDeal) {
            if (full) {
                m_position.toMove = 1 - player;
                if (player == 1)
                    m_position.phase = Phase::Laying;
            }
            return;
        }
        if (full || bagLeft() == 0) {
            m_position.toMove = 1 - player;
            m_position.phase = Phase::Laying;
        }
    }

    void commit(int player, const RecordEntry& entry)
    {
        Seat& seat = m_position.seats[player];
        // Read before the tiles reach the board, since the move is read against the board it was
        // laid on.
        m_position.lastMoveByLastLookup = committedByLastLookup(m_position, entry.laid);
        if (entry.laid.size() >= 2)
            m_position.direction = rowOf(entry.laid[0].square) == rowOf(entry.laid[1].square) ? 'H' : 'V';
        setRack(seat, entry.rackBefore);
        m_position.lastMove.clear();
        for (const LaidTile& tile : entry.laid) {
            if (tile.square < 0 || tile.square >= SquareCount)
                continue;
            m_position.board[tile.square] = BoardCell{tile.letter, false, tile.joker};
            m_position.lastMove.push_back(tile.square);
            if (tile.slot >= 0 && tile.slot < RackSize) {
                seat.rack[tile.slot] = '.';
                seat.showsEmptyPicture[tile.slot] = true;
            }
        }
        seat.score = seat.score.value_or(0) + entry.points;
        ++m_position.turnNumber;
        // The mover keeps the turn while the bag has tiles, so its own Draw refills it; with the
        // bag empty no draw follows, so the game ends on an emptied rack or the turn passes here.
        m_position.toMove = player;
        if (bagLeft() != 0) {
            m_position.phase = Phase::Refilling;
            return;
        }
        m_position.phase = rackEmpty(seat) ? Phase::Ended : Phase::Laying;
        if (m_position.playerCount == 2)
            m_position.toMove = 1 - player;
    }

    Position m_position;
    std::array<int, KindCount> m_bag{};
};

}  // namespace

Position rebuildPosition(const GameRecord& record, std::size_t entryCount)
{
    Replay replay(record);
    const std::size_t count = std::min(entryCount, record.entries.size());
    for (std::size_t i = 0; i < count; ++i)
        replay.apply(record.entries[i]);
    return replay.finish();
}

std::array<int, KindCount> bagCounts(const Position& position)
{
    std::array<int, KindCount> counts{};
    for (int button = 0; button < BagSize; ++button) {
        if (!position.inBag[button])
            continue;
        if (const int k = kindIndex(position.bagTiles[button]); k >= 0)
            ++counts[k];
    }
    return counts;
}

}  // namespace tessimo
