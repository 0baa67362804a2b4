/*
 * Checks the letter helpers against tables of cases: folding French text to tile capitals or
 * refusing it, telling a playable word, and reading the one letter typed for a joker. Each case
 * runs under SCOPED_TRACE so a failure names it. Refusal is an empty optional, distinct from the
 * empty string that an empty text folds to.
 */
#include <gtest/gtest.h>

#include "core/words/letterfolding.h"

using namespace tessimo;

// Ligatures become two letters, so a folded word can be longer than its text. Bytes that are not
// well-formed UTF-8 are refused, not passed through.
TEST(LetterFolding, FoldsFrenchTextToTileLettersOrRefusesIt)
{
    struct Case { const char* name; std::string_view text; std::optional<std::string> tiles; };
    const Case cases[] = {
        {"lower case is raised", "maison", "MAISON"},
        {"accents are removed", "élève", "ELEVE"},
        {"every French accent", "àâçéèêëîïôùûüÿ", "AACEEEEIIOUUUY"},
        {"capital accents", "ÉCOLE ÀÇÈÙŸ", std::nullopt},   // the blank has no tile
        {"capital accents without blank", "ÉCOLEÀÇÈÙŸ", "ECOLEACEUY"},
        {"ligatures give two letters", "œuvreŒILÆGISæ", "OEUVREOEILAEGISAE"},
        {"borrowed accents", "maelström", "MAELSTROM"},
        {"empty text folds to nothing", "", ""},
        {"hyphen is refused", "arc-en-ciel", std::nullopt},
        {"apostrophe is refused", "aujourd'hui", std::nullopt},
        {"digit is refused", "a1", std::nullopt},
        {"sharp s has no tile form", "straße", std::nullopt},
        {"Greek letter is refused", "αβ", std::nullopt},
        {"Latin-1 byte is not UTF-8", "\xE9t\xE9", std::nullopt},
        {"cut sequence", "caf\xC3", std::nullopt},
        {"overlong slash", "a\xC0\xAF", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(foldToTileLetters(c.text), c.tiles);
    }
}

// 15 letters is the limit: ANTICONSTITUTIO passes and ANTICONSTITUTION does not. Lower case, a
// space, an accented capital or a trailing carriage return all refuse the word.
TEST(LetterFolding, PlayableWordsAreTwoToFifteenCapitals)
{
    struct Case { std::string_view word; bool playable; };
    const Case cases[] = {
        {"AA", true}, {"ANTICONSTITUTIO", true}, {"A", false}, {"", false},
        {"ANTICONSTITUTION", false}, {"Maison", false}, {"MAI SON", false}, {"ÉTÉ", false},
        {"MAISON\r", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.word);
        EXPECT_EQ(isPlayableWord(c.word), c.playable);
    }
}

// Exactly one letter is taken, accents folded in either case. Ligatures, other letters, symbols
// and a lone non-UTF-8 byte give no letter.
TEST(LetterFolding, JokerTakesOneTypedLetterAccentsFolded)
{
    struct Case { std::string_view typed; std::optional<char> letter; };
    const Case cases[] = {
        {"a", 'A'}, {"Z", 'Z'}, {"é", 'E'}, {"È", 'E'}, {"ê", 'E'}, {"ë", 'E'}, {"à", 'A'},
        {"Â", 'A'}, {"ç", 'C'}, {"Ç", 'C'}, {"î", 'I'}, {"ï", 'I'}, {"ô", 'O'}, {"ù", 'U'},
        {"û", 'U'}, {"Ü", 'U'}, {"ÿ", 'Y'}, {"Ÿ", 'Y'},
        {"", std::nullopt}, {"ab", std::nullopt}, {"éa", std::nullopt}, {"*", std::nullopt},
        {" ", std::nullopt}, {"1", std::nullopt}, {"œ", std::nullopt}, {"æ", std::nullopt},
        {"ñ", std::nullopt}, {"ß", std::nullopt}, {"\xE9", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        EXPECT_EQ(jokerLetterFromTyped(c.typed), c.letter);
    }
}
