// Folding of UTF-8 text to the tile letters A to Z.
#include "core/words/letterfolding.h"

#include <algorithm>
#include <array>
#include "core/words/wordlength.h"

namespace tessimo {

namespace {

// A letter outside ASCII with its tile form. French letters are the ones a joker accepts;
// the others (á, ñ, ö...) only occur in borrowed words of the word list.
struct FoldedLetter {
    // Code point of the accented letter; the table is sorted and searched on this key.
    char32_t codePoint;
    // The A-Z letters it folds to, one or two of them (Æ and Œ give two); jokerLetterFromTyped
    // uses only the first.
    const char* tiles;
    // Read only by jokerLetterFromTyped; foldToTileLetters folds every entry whatever this flag
    // says.
    bool french;
};

// Sorted by code point. ß, Ð and Þ have no A-Z form and are left out on purpose.
constexpr std::array<FoldedLetter, 118> foldTable{{
    {U'À', "A", true},  {U'Á', "A", false}, {U'Â', "A", true},  {U'Ã', "A", false},
    {U'Ä', "A", false}, {U'Å', "A", false}, {U'Æ', "AE", false}, {U'Ç', "C", true},
    {U'È', "E", true},  {U'É', "E", true},  {U'Ê', "E", true},  {U'Ë', "E", true},
    {U'Ì', "I", false}, {U'Í', "I", false}, {U'Î', "I", true},  {U'Ï', "I", true},
    {U'Ñ', "N", false}, {U'Ò', "O", false}, {U'Ó', "O", false}, {U'Ô', "O", true},
    {U'Õ', "O", false}, {U'Ö', "O", false}, {U'Ø', "O", false}, {U'Ù', "U", true},
    {U'Ú', "U", false}, {U'Û', "U", true},  {U'Ü', "U", true},  {U'Ý', "Y", false},
    {U'à', "A", true},  {U'á', "A", false}, {U'â', "A", true},  {U'ã', "A", false},
    {U'ä', "A", false}, {U'å', "A", false}, {U'æ', "AE", false}, {U'ç', "C", true},
    {U'è', "E", true},  {U'é', "E", true},  {U'ê', "E", true},  {U'ë', "E", true},
    {U'ì', "I", false}, {U'í', "I", false}, {U'î', "I", true},  {U'ï', "I", true},
    {U'ñ', "N", false}, {U'ò', "O", false}, {U'ó', "O", false}, {U'ô', "O", true},
    {U'õ', "O", false}, {U'ö', "O", false}, {U'ø', "O", false}, {U'ù', "U", true},
    {U'ú', "U", false}, {U'û', "U", true},  {U'ü', "U", true},  {U'ý', "Y", false},
    {U'ÿ', "Y", true},  {U'Ā', "A", false}, {U'ā', "A", false}, {U'Ă', "A", false},
    {U'ă', "A", false}, {U'Ą', "A", false}, {U'ą', "A", false}, {U'Ć', "C", false},
    {U'ć', "C", false}, {U'Č', "C", false}, {U'č', "C", false}, {U'Ď', "D", false},
    {U'ď', "D", false}, {U'Ē', "E", false}, {U'ē', "E", false}, {U'Ė', "E", false},
    {U'ė', "E", false}, {U'Ę', "E", false}, {U'ę', "E", false}, {U'Ě', "E", false},
    {U'ě', "E", false}, {U'Ğ', "G", false}, {U'ğ', "G", false}, {U'Ī', "I", false},
    {U'ī', "I", false}, {U'İ', "I", false}, {U'Ł', "L", false}, {U'ł', "L", false},
    {U'Ń', "N", false}, {U'ń', "N", false}, {U'Ň', "N", false}, {U'ň', "N", false},
    {U'Ō', "O", false}, {U'ō', "O", false}, {U'Ő', "O", false}, {U'ő', "O", false},
    {U'Œ', "OE", false}, {U'œ', "OE", false}, {U'Ř', "R", false}, {U'ř', "R", false},
    {U'Ś', "S", false}, {U'ś', "S", false}, {U'Ş', "S", false}, {U'ş', "S", false},
    {U'Š', "S", false}, {U'š', "S", false}, {U'Ť', "T", false}, {U'ť', "T", false},
    {U'Ū', "U", false}, {U'ū', "U", false}, {U'Ů', "U", false}, {U'ů', "U", false},
    {U'Ű', "U", false}, {U'ű', "U", false}, {U'Ÿ', "Y", true},  {U'Ź', "Z", false},
    {U'ź', "Z", false}, {U'Ż', "Z", false}, {U'ż', "Z", false}, {U'Ž', "Z", false},
    {U'ž', "Z", false}, {U'ǎ', "A", false},
}};

// Checked at compile time because findFolded's binary search would silently miss entries if an
// added line broke the order.
static_assert(std::is_sorted(foldTable.begin(), foldTable.end(),
                             [](const FoldedLetter& a, const FoldedLetter& b) {
                                 return a.codePoint < b.codePoint;
                             }));

// Binary search over foldTable. It gives null for any character without an entry, including plain
// ASCII letters, which asciiTile handles first.
const FoldedLetter* findFolded(char32_t codePoint)
{
    const auto it = std::lower_bound(
        foldTable.begin(), foldTable.end(), codePoint,
        [](const FoldedLetter& entry, char32_t cp) { return entry.codePoint < cp; });
    // lower_bound gives the first entry not below codePoint, so only an exact match counts; a code
    // point that falls between two entries gives null.
    return it != foldTable.end() && it->codePoint == codePoint ? &*it : nullptr;
}

// Decodes the UTF-8 character at text[pos] and moves pos past it; nothing for a broken
// or overlong sequence.
std::optional<char32_t> nextCodePoint(std::string_view text, std::size_t& pos)
{
    // Precondition: pos < text.size(). Both callers check this before calling.
    const auto lead = static_cast<unsigned char>(text[pos]);
    // The lead byte's high bits give the sequence length: 0xxxxxxx gives 1, 110xxxxx gives 2,
    // 1110xxxx gives 3, 11110xxx gives 4. A continuation byte (10xxxxxx) or 11111xxx gives 0.
    std::size_t length = lead < 0x80 ? 1 : (lead >> 5) == 0x6 ? 2 : (lead >> 4) == 0xE ? 3
                                         : (lead >> 3) == 0x1E ? 4 : 0;
    // A sequence cut short by the end of the text is refused rather than read past the view.
    if (length == 0 || pos + length > text.size())
        return std::nullopt;
    // Payload bits of the lead byte, indexed by length; index 0 is never used because length 0 has
    // already returned.
    constexpr unsigned char leadMasks[] = {0, 0x7F, 0x1F, 0x0F, 0x07};
    char32_t cp = lead & leadMasks[length];
    for (std::size_t i = 1; i < length; ++i) {
        const auto next = static_cast<unsigned char>(text[pos + i]);
        // Each following byte must be 10xxxxxx and adds six bits. Example: é is C3 A9, so C3 &
        // 0x1F = 3, then (3 << 6) | (A9 & 0x3F) = 0xE9.
        if ((next & 0xC0) != 0x80)
            return std::nullopt;
        cp = (cp << 6) | (next & 0x3F);
    }
    // Smallest code point each length may encode. A lower value is an overlong form, such as C0 80
    // for NUL, and is refused.
    constexpr char32_t smallest[] = {0, 0, 0x80, 0x800, 0x10000};
    if (cp < smallest[length])
        return std::nullopt;
    // pos moves only on success; after nullopt it still points at the bad byte.
    pos += length;
    return cp;
}

std::optional<char> asciiTile(char32_t cp)
{
    // Both cases give the upper-case tile. Every other code point, accented or not, is left to the
    // fold table.
    if (cp >= U'A' && cp <= U'Z')
        return char(cp);
    if (cp >= U'a' && cp <= U'z')
        return char(cp - U'a' + U'A');
    return std::nullopt;
}

}  // namespace

// The first broken sequence, or the first character with neither an ASCII nor a table form, makes
// the whole result nothing, so a partial word is never returned. Empty input gives an empty
// string. Example: "Cœur" folds C, OE, U, R to "COEUR".
std::optional<std::string> foldToTileLetters(std::string_view utf8)
{
    std::string tiles;
    // This reserve is an upper bound. Every table entry is below 0x800, so it takes two UTF-8
    // bytes, and it folds to at most two letters.
    tiles.reserve(utf8.size());
    std::size_t pos = 0;
    while (pos < utf8.size()) {
        const auto cp = nextCodePoint(utf8, pos);
        if (!cp)
            return std::nullopt;
        if (const auto tile = asciiTile(*cp)) {
            tiles += *tile;
        } else if (const FoldedLetter* folded = findFolded(*cp)) {
            tiles += folded->tiles;
        } else {
            return std::nullopt;
        }
    }
    return tiles;
}

bool isPlayableWord(std::string_view word)
{
    // The length is counted in bytes, which equals the letter count because every byte accepted
    // here is A-Z.
    return word.size() >= ShortestWord && word.size() <= LongestWord
           && std::all_of(word.begin(), word.end(), [](char c) { return c >= 'A' && c <= 'Z'; });
}

std::optional<char> jokerLetterFromTyped(std::string_view utf8)
{
    std::size_t pos = 0;
    if (utf8.empty())
        return std::nullopt;
    const auto cp = nextCodePoint(utf8, pos);
    // Exactly one character is accepted. "ab" is refused, and so is é typed as e followed by a
    // combining accent, because that is two code points.
    if (!cp || pos != utf8.size())
        return std::nullopt;
    if (const auto tile = asciiTile(*cp))
        return tile;
    const FoldedLetter* folded = findFolded(*cp);
    // Only letters marked french count: ñ is in the table but gives nothing here, and Œ and Æ are
    // marked false, so tiles[0] never cuts a two-letter fold.
    if (folded && folded->french)
        return folded->tiles[0];
    return std::nullopt;
}

}  // namespace tessimo
