// The rules a game is played by. Tessimo's own rules are the default; the club rules are those
// of French clubs: a joker scores nothing, letters may be exchanged, the letters left are
// counted at the end, and a move's tiles may be laid in any order and are judged as a whole.
#pragma once

#include <array>
#include <optional>
#include <string_view>

namespace tessimo {

enum class RuleSet { Tessimo, Club };

// What sets the two rule sets apart, as the rules, the move finder and the game read it.
struct RuleTraits {
    RuleSet rules;
    std::string_view title;   // the options window's choice (UTF-8)
    std::string_view key;     // the scenario player's and the settings' word
    bool jokerScoresLetter;   // a joker scores the value of the letter it stands for
    bool anyOrder;            // tiles laid in any order, the move judged at VALIDER
    bool exchange;            // letters may be exchanged while the bag holds enough
    bool endCount;            // the letters left are counted at the end
};

inline constexpr std::array<RuleTraits, 2> RuleSets{{
    {RuleSet::Tessimo, "R\xC3\xA8gles de Tessimo", "tessimo", true, false, false, false},
    {RuleSet::Club, "R\xC3\xA8gles du club", "club", false, true, true, true},
}};

constexpr const RuleTraits& traitsOf(RuleSet rules)
{
    return RuleSets[rules == RuleSet::Club ? 1 : 0];
}

constexpr std::optional<RuleSet> ruleSetFromKey(std::string_view key)
{
    for (const RuleTraits& traits : RuleSets)
        if (traits.key == key)
            return traits.rules;
    return std::nullopt;
}

// An exchange needs at least this many tiles in the bag.
inline constexpr int ExchangeBagMinimum = 7;
// Under the club rules, this many scoreless turns in a row end the game.
inline constexpr int ScorelessTurnsToEnd = 6;

}  // namespace tessimo
