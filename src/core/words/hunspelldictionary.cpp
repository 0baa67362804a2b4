// Reading a Hunspell dictionary and expanding its roots by its affix rules, as Hunspell checks a
// word: the root (unless it needs an affix), a suffix, a suffix named by a suffix's
// continuation, a prefix, a prefix with a suffix when both are cross products.
#include "core/words/hunspelldictionary.h"

#include <algorithm>
#include <sstream>

namespace tessimo {

namespace {

// How flags are written in the .aff and .dic files, chosen by the FLAG directive. When FLAG is
// absent, read keeps Char.
enum class FlagForm { Char, Long, Number, Utf8 };

std::vector<std::string> fieldsOf(const std::string& line)
{
    std::vector<std::string> fields;
    std::istringstream in(line);
    // Runs of blanks and tabs give no empty fields, so a blank line yields no fields.
    for (std::string field; in >> field;)
        fields.push_back(field);
    return fields;
}

std::vector<AffixFlag> parseFlags(std::string_view text, FlagForm form)
{
    std::vector<AffixFlag> flags;
    switch (form) {
    case FlagForm::Char:
        for (unsigned char c : text)
            flags.push_back(c);
        break;
    case FlagForm::Long:
        // Long form: each pair of bytes makes one flag with the first byte high, so "Ab" gives
        // ('A' << 8) | 'b'. A trailing odd byte keeps its high byte and gets a zero low byte.
        for (std::size_t i = 0; i + 1 < text.size(); i += 2)
            flags.push_back(AffixFlag((unsigned char)text[i]) << 8 | (unsigned char)text[i + 1]);
        if (text.size() % 2)
            flags.push_back(AffixFlag((unsigned char)text.back()) << 8);
        break;
    case FlagForm::Number: {
        std::size_t pos = 0;
        // Number form: comma-separated decimals, so "12,7" gives 12 and 7. find returns npos on
        // the last field, and the min clamps it to the end.
        while (pos < text.size()) {
            const std::size_t comma = std::min(text.find(',', pos), text.size());
            flags.push_back(AffixFlag(std::stoul(std::string(text.substr(pos, comma - pos)))));
            pos = comma + 1;
        }
        break;
    }
    case FlagForm::Utf8:
        // UTF-8 form: one flag per code point.
        for (char32_t c : toCodePoints(text))
            flags.push_back(c);
        break;
    }
    // Sorting lets has() binary search the result. Duplicates are kept.
    std::sort(flags.begin(), flags.end());
    return flags;
}

// Takes the smallest flag of the text. An empty text gives 0, so an undeclared NEEDAFFIX,
// FORBIDDENWORD, KEEPCASE or CIRCUMFIX stays 0.
AffixFlag oneFlag(std::string_view text, FlagForm form)
{
    const auto flags = parseFlags(text, form);
    return flags.empty() ? 0 : flags.front();
}

bool has(const std::vector<AffixFlag>& sorted, AffixFlag flag)
{
    // Flag 0 means "not declared" and never matches, even if a list held it.
    return flag != 0 && std::binary_search(sorted.begin(), sorted.end(), flag);
}

std::vector<ConditionChar> parseCondition(const std::u32string& text)
{
    std::vector<ConditionChar> condition;
    // A lone "." is no condition at all. An empty vector passes every word, since appliesTo loops
    // over no characters.
    if (text == U".")
        return condition;
    for (std::size_t i = 0; i < text.size(); ++i) {
        ConditionChar c;
        if (text[i] == U'.') {
            c.any = true;
        } else if (text[i] == U'[') {
            std::size_t j = i + 1;
            if (j < text.size() && text[j] == U'^') {
                c.negated = true;
                ++j;
            }
            const std::size_t close = text.find(U']', j);
            const std::size_t end = close == std::u32string::npos ? text.size() : close;
            c.chars = text.substr(j, end - j);
            i = end;
        } else {
            // Any other character is a class of that one character.
            c.chars = text.substr(i, 1);
        }
        condition.push_back(std::move(c));
    }
    return condition;
}

std::u32string zeroIsEmpty(const std::string& text)
{
    // In affix rules, "0" stands for an empty strip or add text.
    return text == "0" ? std::u32string() : toCodePoints(text);
}

// Letters of the words: Latin letters with or without accents, and the ligatures.
bool isLetter(char32_t c)
{
    // From 0xC0 to 0x24F this takes the Latin-1 Supplement and Latin Extended-A and -B letters,
    // leaving out the two signs 0xD7 (×) and 0xF7 (÷).
    return (c >= U'a' && c <= U'z') || (c >= U'A' && c <= U'Z')
           || (c >= 0xC0 && c <= 0x24F && c != 0xD7 && c != 0xF7);
}

bool lettersOnly(const std::u32string& text)
{
    // An empty text passes, so a rule that adds nothing counts as adding letters only.
    return std::all_of(text.begin(), text.end(), isLetter);
}

// The rules of one flag, as read; a header line "PFX flag Y|N count" comes before them.
struct PendingRules {
    // Either "PFX" or "SFX", so that only rule lines of the same kind are counted against the
    // header.
    std::string kind;
    AffixFlag flag = 0;
    // Taken from the header's third field being "Y", and copied into every rule line that follows
    // it.
    bool crossProduct = false;
    // Rule lines still expected after the header. Each one taken decreases it.
    int left = 0;
};

}  // namespace

bool ConditionChar::matches(char32_t c) const
{
    if (any)
        return true;
    // Membership flipped by negation. For "[^aeiou]", 't' is not in chars, and false != true gives
    // a match.
    return (chars.find(c) != std::u32string::npos) != negated;
}

bool AffixRule::appliesTo(const std::u32string& word, bool fullStrip) const
{
    // A word shorter than the stripped text or the condition cannot match.
    if (word.size() < strip.size() || word.size() < condition.size())
        return false;
    // Stripping the whole word would leave an empty stem, which is allowed only under FULLSTRIP.
    if (word.size() == strip.size() && !fullStrip)
        return false;
    if (prefix) {
        // Strip and condition are both read on the word as it stands, before anything is stripped.
        if (word.compare(0, strip.size(), strip) != 0)
            return false;
        for (std::size_t i = 0; i < condition.size(); ++i)
            if (!condition[i].matches(word[i]))
                return false;
        return true;
    }
    if (word.compare(word.size() - strip.size(), strip.size(), strip) != 0)
        return false;
    // The condition is aligned with the word's last characters. For example, suffix strip "y" with
    // condition "[^aeiou]y" on "city" compares "ty": 't' is no vowel and 'y' matches.
    const std::size_t start = word.size() - condition.size();
    for (std::size_t i = 0; i < condition.size(); ++i)
        if (!condition[i].matches(word[start + i]))
            return false;
    return true;
}

std::u32string AffixRule::applyTo(const std::u32string& word) const
{
    // The strip text is assumed present, as appliesTo has checked.
    if (prefix)
        return add + word.substr(strip.size());
    // Continuing the "city" example, this keeps "cit" and appends add "ies", giving "cities".
    return word.substr(0, word.size() - strip.size()) + add;
}

std::optional<HunspellDictionary> HunspellDictionary::read(std::istream& aff, std::istream& dic,
                                                           std::string& problem)
{
    HunspellDictionary dictionary;
    FlagForm form = FlagForm::Char;
    // Rules are grouped per flag, keeping file order within a group.
    std::vector<std::pair<AffixFlag, std::vector<AffixRule>>> prefixes, suffixes;
    std::string needAffix, forbidden, keepCase, circumfix;
    PendingRules pending;
    // Rule lines are held until the end of the file, because their flags can only be parsed once
    // the FLAG form is known.
    std::vector<std::pair<std::vector<std::string>, bool>> ruleLines;   // fields, crossProduct
    std::string line;
    std::size_t lineNumber = 0;
    while (std::getline(aff, line)) {
        ++lineNumber;
        // Drops the carriage return of CRLF line ends, so it does not stick to the last field.
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        const auto fields = fieldsOf(line);
        if (fields.empty() || fields[0][0] == '#')
            continue;
        const std::string& key = fields[0];
        // This is tested before the header test because rule lines also start with PFX or SFX and
        // have four or more fields. After "SFX A Y 2", the next two SFX lines are taken as rules.
        if (pending.left > 0 && key == pending.kind && fields.size() >= 4) {
            ruleLines.push_back({fields, pending.crossProduct});
            --pending.left;
            continue;
        }
        if ((key == "PFX" || key == "SFX") && fields.size() >= 4) {
            // A count that is not numeric gives 0 through atoi, so no following line is taken as a
            // rule.
            pending = {key, 0, fields[2] == "Y", std::atoi(fields[3].c_str())};
            continue;
        }
        // FULLSTRIP takes no argument, so it is tested before the two-field check below.
        if (key == "FULLSTRIP")
            dictionary.m_flags.fullStrip = true;
        if (fields.size() < 2)
            continue;
        // A file with no SET line, or SET UTF-8, is read as UTF-8.
        if (key == "SET" && fields[1] != "UTF-8") {
            problem = "le fichier d'affixes est en " + fields[1] + ", seul UTF-8 est lu";
            return std::nullopt;
        }
        // Values other than "long", "num" and "UTF-8" fall back to single-byte flags.
        if (key == "FLAG")
            form = fields[1] == "long" ? FlagForm::Long
                   : fields[1] == "num" ? FlagForm::Number
                   : fields[1] == "UTF-8" ? FlagForm::Utf8 : FlagForm::Char;
        else if (key == "NEEDAFFIX")
            needAffix = fields[1];
        else if (key == "FORBIDDENWORD")
            forbidden = fields[1];
        else if (key == "KEEPCASE")
            keepCase = fields[1];
        else if (key == "CIRCUMFIX")
            circumfix = fields[1];
        else if (key == "AF" || key == "AM") {
            // Aliases would replace flag texts with numbers, which this reader does not resolve,
            // so the whole read fails.
            problem = "les alias d'affixes (" + key + ") ne sont pas pris en charge";
            return std::nullopt;
        }
    }
    // Flags are read once FLAG has said how they are written, wherever it stands.
    dictionary.m_flags.needAffix = oneFlag(needAffix, form);
    dictionary.m_flags.forbidden = oneFlag(forbidden, form);
    dictionary.m_flags.keepCase = oneFlag(keepCase, form);
    dictionary.m_flags.circumfix = oneFlag(circumfix, form);

    // Rule fields are: kind, flag, strip, add with an optional "/continuation", an optional
    // condition (default "."), then morphology.
    for (const auto& [fields, crossProduct] : ruleLines) {
        AffixRule rule;
        rule.prefix = fields[0] == "PFX";
        rule.flag = oneFlag(fields[1], form);
        rule.crossProduct = crossProduct;
        rule.strip = zeroIsEmpty(fields[2]);
        // "ies/XY" gives add "ies" and continuation X and Y. Without a slash, substr takes the
        // whole field.
        const std::size_t slash = fields[3].find('/');
        rule.add = zeroIsEmpty(fields[3].substr(0, slash));
        if (slash != std::string::npos)
            rule.continuation = parseFlags(std::string_view(fields[3]).substr(slash + 1), form);
        rule.condition = parseCondition(toCodePoints(fields.size() > 4 ? fields[4] : "."));
        for (std::size_t i = 5; i < fields.size(); ++i)
            rule.morphology.push_back(fields[i]);
        auto& side = rule.prefix ? prefixes : suffixes;
        // A linear search here is enough, and the sort below makes later look-ups binary.
        auto at = std::find_if(side.begin(), side.end(), [&](const auto& f) { return f.first == rule.flag; });
        if (at == side.end())
            at = side.insert(side.end(), {rule.flag, {}});
        at->second.push_back(std::move(rule));
    }
    const auto byFlag = [](const auto& a, const auto& b) { return a.first < b.first; };
    // rulesFor relies on this order for its lower_bound.
    std::sort(prefixes.begin(), prefixes.end(), byFlag);
    std::sort(suffixes.begin(), suffixes.end(), byFlag);
    dictionary.m_prefixes = std::move(prefixes);
    dictionary.m_suffixes = std::move(suffixes);

    bool first = true;
    while (std::getline(dic, line)) {
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        if (first) {
            first = false;
            // Only the first line, and only if it is all digits, is skipped as the word count.
            if (!line.empty() && std::all_of(line.begin(), line.end(), [](char c) { return c >= '0' && c <= '9'; }))
                continue;
        }
        // Empty lines, comments and tab-indented lines give no root.
        if (line.empty() || line[0] == '\t' || line[0] == '#')
            continue;
        // The head runs up to the first blank or tab. Anything after it becomes morphology fields.
        const std::size_t blank = line.find_first_of(" \t");
        const std::string head = line.substr(0, blank);
        std::size_t slash = std::string::npos;
        for (std::size_t i = 1; i < head.size(); ++i)   // a word may start with "/", "\/" is one
            if (head[i] == '/' && head[i - 1] != '\\') {
                slash = i;
                break;
            }
        DictionaryRoot root;
        // With no slash, substr takes the whole head and the root has no flags.
        root.word = toCodePoints(head.substr(0, slash));
        if (slash != std::string::npos)
            root.flags = parseFlags(std::string_view(head).substr(slash + 1), form);
        if (blank != std::string::npos)
            root.morphology = fieldsOf(line.substr(blank));
        dictionary.m_roots.push_back(std::move(root));
    }
    // A .dic without a single root is rejected, even if the .aff was read.
    if (dictionary.m_roots.empty()) {
        problem = "le dictionnaire ne contient aucun mot";
        return std::nullopt;
    }
    return dictionary;
}

bool HunspellDictionary::keepsCase(const DictionaryRoot& root) const
{
    // False when the .aff declares no KEEPCASE, since that flag stays 0.
    return has(root.flags, m_flags.keepCase);
}

const std::vector<AffixRule>* HunspellDictionary::rulesFor(AffixFlag flag, bool prefix) const
{
    const auto& side = prefix ? m_prefixes : m_suffixes;
    const auto at = std::lower_bound(side.begin(), side.end(), flag,
                                     [](const auto& entry, AffixFlag f) { return entry.first < f; });
    // Null when no group has the flag, for example a flag used only on the other side or a
    // NEEDAFFIX flag.
    return at != side.end() && at->first == flag ? &at->second : nullptr;
}

bool HunspellDictionary::isVirtual(const AffixRule& rule) const
{
    // A rule whose continuation carries NEEDAFFIX gives a form that is not a word by itself; it
    // only serves as a base for another affix.
    return has(rule.continuation, m_flags.needAffix);
}

bool HunspellDictionary::isCircumfix(const AffixRule& rule) const
{
    // A circumfix affix counts only when paired with an affix of the other side that is also
    // circumfix.
    return has(rule.continuation, m_flags.circumfix);
}

void HunspellDictionary::expand(
    const std::function<void(const std::u32string&, const Derivation&)>& found, bool letters) const
{
    // Roots are expanded in .dic order, each on its own, so a form reachable from two roots is
    // reported once per root.
    for (const DictionaryRoot& root : m_roots)
        expandRoot(root, found, letters);
}

void HunspellDictionary::expandRoot(
    const DictionaryRoot& root,
    const std::function<void(const std::u32string&, const Derivation&)>& found, bool letters) const
{
    // A root carrying FORBIDDENWORD gives no forms, not even through its affixes.
    if (has(root.flags, m_flags.forbidden))
        return;
    const bool full = m_flags.fullStrip;
    // With letters off, every rule is usable.
    const auto usable = [&](const AffixRule& rule) { return !letters || lettersOnly(rule.add); };
    Derivation derivation{&root, {}};
    // One Derivation is reused and its affixes are overwritten on each emit, so found must copy it
    // to keep it past the call. Its root points into m_roots.
    const auto emit = [&](const std::u32string& form, std::initializer_list<const AffixRule*> affixes) {
        derivation.affixes.assign(affixes);
        found(form, derivation);
    };
    // A root carrying NEEDAFFIX is reported only with affixes.
    if (!has(root.flags, m_flags.needAffix))
        emit(root.word, {});

    // A prefix on a suffixed form: the prefix's flag on the root or in the suffix's
    // continuation; its condition is read on the suffixed form.
    const auto prefixSuffixed = [&](const AffixRule& suffix, const std::u32string& suffixed,
                                    AffixFlag prefixFlag) {
        const auto* prefixRules = rulesFor(prefixFlag, true);
        if (!prefixRules)
            return;
        for (const AffixRule& prefix : *prefixRules) {
            // The caller has already checked that the suffix is a cross product. The prefix must
            // be one too, and its condition is read on the suffixed word.
            if (!prefix.crossProduct || !usable(prefix) || !prefix.appliesTo(suffixed, full))
                continue;
            // A pair in which both affixes carry NEEDAFFIX is skipped.
            if (isVirtual(prefix) && isVirtual(suffix))
                continue;
            // A circumfix must have a circumfix partner, and a plain affix a plain one.
            if (isCircumfix(prefix) != isCircumfix(suffix))
                continue;
            emit(prefix.applyTo(suffixed), {&prefix, &suffix});
        }
    };

    // Root flags that name no suffix, such as prefix flags, are skipped through the null from
    // rulesFor.
    for (AffixFlag flag : root.flags) {
        const auto* suffixRules = rulesFor(flag, false);
        if (!suffixRules)
            continue;
        for (const AffixRule& suffix : *suffixRules) {
            if (!usable(suffix) || !suffix.appliesTo(root.word, full))
                continue;
            const std::u32string suffixed = suffix.applyTo(root.word);
            // A NEEDAFFIX or circumfix suffix is not reported alone, but still serves as a base
            // for the combinations below.
            if (!isVirtual(suffix) && !isCircumfix(suffix))
                emit(suffixed, {&suffix});
            for (AffixFlag next : suffix.continuation) {
                const auto* outerRules = rulesFor(next, false);
                if (!outerRules)
                    continue;
                for (const AffixRule& outer : *outerRules) {
                    // The first suffix may be NEEDAFFIX here, since the second one completes it. A
                    // NEEDAFFIX second suffix is skipped, as nothing follows it.
                    if (!usable(outer) || isVirtual(outer) || !outer.appliesTo(suffixed, full))
                        continue;
                    const std::u32string twice = outer.applyTo(suffixed);
                    emit(twice, {&suffix, &outer});
                    // A prefix of the root on both suffixes, when all three combine.
                    if (!outer.crossProduct || !suffix.crossProduct)
                        continue;
                    for (AffixFlag prefixFlag : root.flags)
                        if (const auto* prefixRules = rulesFor(prefixFlag, true))
                            for (const AffixRule& prefix : *prefixRules)
                                if (prefix.crossProduct && usable(prefix) && !isVirtual(prefix)
                                    && prefix.appliesTo(twice, full))
                                    emit(prefix.applyTo(twice), {&prefix, &suffix, &outer});
                }
            }
            // A suffix that is not a cross product never takes a prefix.
            if (!suffix.crossProduct)
                continue;
            for (AffixFlag prefixFlag : root.flags)
                prefixSuffixed(suffix, suffixed, prefixFlag);
            // Flags already on the root were handled by the loop above. Skipping them here keeps
            // the same pair from being reported twice.
            for (AffixFlag prefixFlag : suffix.continuation)
                if (!has(root.flags, prefixFlag))
                    prefixSuffixed(suffix, suffixed, prefixFlag);
        }
    }

    // Second pass: prefixes named by the root, alone and with suffixes named by the prefix's
    // continuation.
    for (AffixFlag flag : root.flags) {
        const auto* prefixRules = rulesFor(flag, true);
        if (!prefixRules)
            continue;
        for (const AffixRule& prefix : *prefixRules) {
            if (!usable(prefix) || !prefix.appliesTo(root.word, full))
                continue;
            // As with suffixes, a NEEDAFFIX or circumfix prefix is not reported alone.
            if (!isVirtual(prefix) && !isCircumfix(prefix))
                emit(prefix.applyTo(root.word), {&prefix});
            if (!prefix.crossProduct)
                continue;
            // Suffixes that the prefix brings: named by its continuation, not by the root.
            for (AffixFlag suffixFlag : prefix.continuation) {
                // Suffix flags also on the root are skipped, since the suffix loop above pairs
                // those with the root's prefixes.
                const auto* suffixRules = has(root.flags, suffixFlag) ? nullptr : rulesFor(suffixFlag, false);
                if (!suffixRules)
                    continue;
                for (const AffixRule& suffix : *suffixRules) {
                    // The suffix is applied to the root first. The prefix then goes on the result.
                    if (!suffix.crossProduct || !usable(suffix) || !suffix.appliesTo(root.word, full))
                        continue;
                    const std::u32string suffixed = suffix.applyTo(root.word);
                    // The prefix was checked against the root at the top of this loop; here it
                    // must also fit the suffixed form.
                    if (!prefix.appliesTo(suffixed, full) || (isVirtual(prefix) && isVirtual(suffix))
                        || isCircumfix(prefix) != isCircumfix(suffix))
                        continue;
                    emit(prefix.applyTo(suffixed), {&prefix, &suffix});
                }
            }
        }
    }
}

std::u32string toCodePoints(std::string_view utf8)
{
    std::u32string text;
    text.reserve(utf8.size());
    for (std::size_t i = 0; i < utf8.size();) {
        const unsigned char lead = (unsigned char)utf8[i];
        // Lead byte: 0xxxxxxx has no continuation bytes, 110xxxxx has one, 1110xxxx two, 11110xxx
        // three. A stray continuation byte or 0xF8 and above gives -1.
        const int extra = lead < 0x80 ? 0 : (lead >> 5) == 6 ? 1 : (lead >> 4) == 14 ? 2 : (lead >> 3) == 30 ? 3 : -1;
        // This catches a sequence cut off by the end of the text. For a one-byte character the
        // right side is size + 1, so it never triggers. Either case emits U+FFFD and moves on by
        // one byte.
        if (extra < 0 || i + std::size_t(extra) >= utf8.size() + std::size_t(extra == 0)) {
            text.push_back(0xFFFD);
            ++i;
            continue;
        }
        // 0x3F >> extra keeps the lead's 5, 4 or 3 payload bits. For "é" (0xC3 0xA9): 0xC3 & 0x1F
        // = 3, then (3 << 6) | 0x29 = 0xE9.
        char32_t c = extra == 0 ? lead : lead & (0x3F >> extra);
        bool ok = true;
        for (int k = 1; k <= extra; ++k) {
            const unsigned char next = (unsigned char)utf8[i + std::size_t(k)];
            // Each continuation byte must be 10xxxxxx.
            ok = ok && (next >> 6) == 2;
            c = (c << 6) | (next & 0x3F);
        }
        text.push_back(ok ? c : char32_t(0xFFFD));
        // On a bad continuation only the lead byte is consumed, so a valid sequence starting at
        // the next byte is still decoded.
        i += ok ? std::size_t(extra) + 1 : 1;
    }
    return text;
}

std::string toUtf8(std::u32string_view text)
{
    std::string utf8;
    // A rough guess for mostly ASCII text with some two-byte letters.
    utf8.reserve(text.size() + text.size() / 4);
    for (char32_t c : text) {
        if (c < 0x80) {
            utf8.push_back(char(c));
        } else if (c < 0x800) {
            // Two bytes for code points below 0x800. For example, 0xE9 gives 0xC3 then 0xA9.
            utf8.push_back(char(0xC0 | (c >> 6)));
            utf8.push_back(char(0x80 | (c & 0x3F)));
        } else if (c < 0x10000) {
            utf8.push_back(char(0xE0 | (c >> 12)));
            utf8.push_back(char(0x80 | ((c >> 6) & 0x3F)));
            utf8.push_back(char(0x80 | (c & 0x3F)));
        } else {
            utf8.push_back(char(0xF0 | (c >> 18)));
            utf8.push_back(char(0x80 | ((c >> 12) & 0x3F)));
            utf8.push_back(char(0x80 | ((c >> 6) & 0x3F)));
            utf8.push_back(char(0x80 | (c & 0x3F)));
        }
    }
    return utf8;
}

}  // namespace tessimo
