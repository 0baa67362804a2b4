// A Hunspell spelling dictionary (an .aff file of affix rules and a .dic file of roots) and
// every form its affix rules give, each with the way it was made.
#pragma once

#include <cstdint>
#include <functional>
#include <istream>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tessimo {

using AffixFlag = std::uint32_t;

// One condition character of an affix rule: a letter, "." or a bracket class "[...]", "[^...]".
struct ConditionChar {
    bool any = false;
    bool negated = false;
    std::u32string chars;

    bool matches(char32_t c) const;
};

struct AffixRule {
    AffixFlag flag = 0;
    bool prefix = false;
    bool crossProduct = false;               // may combine with an affix of the other side
    std::u32string strip;                    // taken from the root
    std::u32string add;                      // put in its place
    std::vector<ConditionChar> condition;    // on the root's start (prefix) or end (suffix)
    std::vector<AffixFlag> continuation;     // sorted: flags the affixed form carries on
    std::vector<std::string> morphology;     // fields such as "is:pl", "po:ipre"

    // True when the rule applies to the word: it starts (prefix) or ends (suffix) with the
    // stripped text, meets the condition, and keeps a stem unless full stripping is allowed.
    bool appliesTo(const std::u32string& word, bool fullStrip) const;
    std::u32string applyTo(const std::u32string& word) const;
};

struct DictionaryRoot {
    std::u32string word;
    std::vector<AffixFlag> flags;            // sorted
    std::vector<std::string> morphology;     // fields such as "po:nom", "is:mas"
};

// How a form was made: its root, and the affixes applied to it (none to three).
struct Derivation {
    const DictionaryRoot* root = nullptr;
    std::vector<const AffixRule*> affixes;
};

class HunspellDictionary {
public:
    // Reads an .aff and a .dic file in UTF-8; nothing, and `problem` in French, when the
    // files are not such a pair.
    static std::optional<HunspellDictionary> read(std::istream& aff, std::istream& dic,
                                                  std::string& problem);

    const std::vector<DictionaryRoot>& roots() const { return m_roots; }

    // True when the root carries the flag that keeps its case as written (symbols, units).
    bool keepsCase(const DictionaryRoot& root) const;

    // Calls `found` for every form the dictionary accepts and every way it is made: the root
    // alone unless it needs an affix, one suffix, a suffix on a suffix (the second one named
    // by the first one's continuation), one prefix, and a prefix with one or two suffixes when
    // they may combine. Forbidden roots give nothing. When `lettersOnly`, affixes that add anything
    // but letters (elided articles such as "l'") are left out, and so are their forms.
    void expand(const std::function<void(const std::u32string& form, const Derivation&)>& found,
                bool lettersOnly) const;

private:
    struct Flags {
        AffixFlag needAffix = 0, forbidden = 0, keepCase = 0, circumfix = 0;
        bool fullStrip = false;
    };

    void expandRoot(const DictionaryRoot& root,
                    const std::function<void(const std::u32string&, const Derivation&)>& found,
                    bool lettersOnly) const;
    const std::vector<AffixRule>* rulesFor(AffixFlag flag, bool prefix) const;
    bool isVirtual(const AffixRule& rule) const;
    bool isCircumfix(const AffixRule& rule) const;

    Flags m_flags;
    std::vector<DictionaryRoot> m_roots;
    std::vector<std::pair<AffixFlag, std::vector<AffixRule>>> m_prefixes;   // sorted by flag
    std::vector<std::pair<AffixFlag, std::vector<AffixRule>>> m_suffixes;   // sorted by flag
};

// UTF-8 to code points and back; bytes that are no UTF-8 give U+FFFD.
std::u32string toCodePoints(std::string_view utf8);
std::string toUtf8(std::u32string_view text);

}  // namespace tessimo
