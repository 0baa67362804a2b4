// The tests' own move finder, written without the move search: it lays every ordered choice of
// the rack's tiles, one drop at a time through Game on copies of the game, from every free
// square along its row and its column, tries every letter for a joker, and keeps every move
// that VALIDER commits (or keeps aside in a training game), with the points it scores.
//
// With a prefix set it does not lay further along a line whose letters so far (from the start
// of the run of letters through the last tile) begin no word of the list: a move laid further
// would read those letters first in its main word. That keeps the test fast; without it
// (nullptr) it is the plain exhaustive search the benchmarks time.
#pragma once

#include <array>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "core/game/game.h"
#include "core/game/gameview.h"
#include "core/game/playerdialogs.h"
#include "core/rules/movefinder.h"
#include "core/rules/turnrules.h"

namespace tessimo::testing {

// A move as a set element: its tiles in laying order and its points.
struct LaidMove {
    std::vector<std::tuple<int, char, bool>> tiles;   // square, letter, joker
    int points = 0;
    auto operator<=>(const LaidMove&) const = default;
};

inline LaidMove laidMoveOf(const FoundMove& move)
{
    LaidMove laid{{}, move.points};
    for (const PlacedTile& tile : move.tiles)
        laid.tiles.emplace_back(tile.square, tile.letter, tile.joker);
    return laid;
}

// Silent windows: the joker window answers `joker`, an unknown word is refused.
class BruteForcePlayers : public GameView, public PlayerDialogs {
public:
    char joker = 'E';
    int unknownWords = 0;
    int jokerWindows = 0;

    void showSearching() override {}
    char askJokerLetter() override
    {
        ++jokerWindows;
        return joker;
    }
    UnknownWordAnswer askUnknownWord(const std::string&) override
    {
        ++unknownWords;
        return UnknownWordAnswer::Refuse;
    }
    void reportAdditionFailed(const std::string&, const std::string&) override {}
    void announce(const std::string&) override {}
    ResultAnswer showResult(const std::string&, const std::string&, const std::string&) override
    {
        return ResultAnswer::CloseGame;
    }
};

class BruteForceFinder {
public:
    // The game must talk to `players`; `slots` are the rack slots the search may use.
    BruteForceFinder(BruteForcePlayers& players, const std::set<std::string>* prefixes)
        : m_players(players), m_prefixes(prefixes)
    {
    }

    std::set<LaidMove> find(const Game& game, int player, const std::vector<int>& slots)
    {
        m_player = player;
        m_slots = slots;
        m_turn = game.position().turnNumber;
        m_score = game.rack(player).score.value_or(0);
        m_found.clear();
        // Its own trials meet unknown words all the time; they are not the game's.
        const int unknownBefore = m_players.unknownWords;
        const int jokerWindowsBefore = m_players.jokerWindows;
        for (int square = 0; square < SquareCount; ++square)
            layEach(game, square, 0);
        m_players.unknownWords = unknownBefore;
        m_players.jokerWindows = jokerWindowsBefore;
        return m_found;
    }

private:
    // Every unused tile (each different tile once) on the square, then on from there.
    void layEach(const Game& game, int square, int step)
    {
        if (game.squareTag(square) != '.')
            return;
        std::set<char> tried;
        for (const int slot : m_slots) {
            const char tile = game.rack(m_player).slots[std::size_t(slot)];
            if (tile == '.' || !tried.insert(tile).second)
                continue;
            const std::string letters = tile == '*' ? "ABCDEFGHIJKLMNOPQRSTUVWXYZ" : std::string(1, tile);
            for (const char letter : letters) {
                Game next = game;
                m_players.joker = letter;
                next.dropTile(m_player, slot, square);
                if (next.position().nextSlot == game.position().nextSlot)
                    continue;   // refused
                m_laid.emplace_back(square, letter, tile == '*');
                validate(next);
                layOn(next, square, step);
                m_laid.pop_back();
            }
        }
    }

    // The next tile on any square after this one, along the row or the column of the move.
    void layOn(const Game& game, int square, int step)
    {
        for (const int along : {1, BoardSize}) {
            if (step != 0 && along != step)
                continue;
            if (m_prefixes && !m_prefixes->contains(lineSoFar(game, square, along)))
                continue;
            for (int next = square + along; next < SquareCount; next += along) {
                if (along == 1 && rowOf(next) != rowOf(square))
                    break;
                layEach(game, next, along);
            }
        }
    }

    // The letters of the line from the start of its run of letters to the square.
    static std::string lineSoFar(const Game& game, int square, int along)
    {
        int first = square;
        while (first - along >= 0 && (along == BoardSize || rowOf(first - along) == rowOf(first))
               && game.squareTag(first - along) != '.')
            first -= along;
        std::string letters;
        for (int at = first; at <= square; at += along)
            letters.push_back(game.squareTag(at));
        return letters;
    }

    void validate(const Game& game)
    {
        Game trial = game;
        trial.validate(m_player);
        // A training game's VALIDER keeps the move aside instead of committing it.
        if (const auto kept = trial.takeTrialMove()) {
            m_found.insert({m_laid, kept->points});
            return;
        }
        if (trial.position().turnNumber != m_turn + 1)
            return;
        m_found.insert({m_laid, trial.rack(m_player).score.value_or(0) - m_score});
    }

    BruteForcePlayers& m_players;
    const std::set<std::string>* m_prefixes;
    int m_player = 0;
    std::vector<int> m_slots;
    int m_turn = 0;
    int m_score = 0;
    std::vector<std::tuple<int, char, bool>> m_laid;
    std::set<LaidMove> m_found;
};

// Every prefix of every word, the words included.
inline std::set<std::string> prefixesOf(const std::vector<std::string>& words)
{
    std::set<std::string> prefixes;
    for (const std::string& word : words)
        for (std::size_t length = 1; length <= word.size(); ++length)
            prefixes.insert(word.substr(0, length));
    return prefixes;
}

}  // namespace tessimo::testing
