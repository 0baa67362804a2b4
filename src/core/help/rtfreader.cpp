// The RTF reader: one pass over the bytes with a stack of group states. Each group copies the
// state of its parent; a destination word at the start of a group says where the group's text
// goes (the document, the font table, the colour table, a list mark) or that it is skipped.
#include "core/help/rtfreader.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "core/help/codepage.h"

namespace tessimo {

namespace {

// Text goes to the document, FontTable and ColourTable to the tables, and ListMark to the next
// paragraph's mark; ListDefinition reads only \pnlvlblt, and Skip drops everything.
enum class Destination { Text, Skip, FontTable, ColourTable, ListMark, ListDefinition };

// Character properties as the file sets them, by number; resolve turns the font and colour numbers
// into a name and colours when a run starts.
struct CharProps {
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool strike = false;
    bool hidden = false;  // \v: text the editor does not show
    RichShift shift = RichShift::None;
    int halfPoints = 24;
    int font = -1;        // -1: the document's default font (\deff)
    int colour = 0;       // index in the colour table; 0 is the automatic colour
    // Index in the colour table, set by \highlight, \cb or \chcbpat; 0 or an index past the table
    // gives no background.
    int highlight = 0;
    bool operator==(const CharProps&) const = default;
};

// Paragraph properties in twips; endParagraph copies those in force at the paragraph's end.
struct ParaProps {
    RichAlignment alignment = RichAlignment::Left;
    int leftIndent = 0;
    int rightIndent = 0;
    int firstIndent = 0;
    int spaceBefore = 0;
    int spaceAfter = 0;
    bool listBullet = false;   // set by an old-style list definition ({\*\pn\pnlvlblt ...})
};

// One entry per open group; openGroup pushes a copy of the parent, so a closing brace brings back
// the parent's formats.
struct GroupState {
    CharProps chr;
    ParaProps para;
    int unicodeSkip = 1;   // \uc: characters that stand in for each \u character
    Destination destination = Destination::Text;
};

struct FontEntry {
    std::string name;
    int codePage = 0;   // 0: the document's code page
};

// name points into the input; param is clamped to the int range and is 0 when hasParam is false.
struct ControlWord {
    std::string_view name;
    int param = 0;
    bool hasParam = false;
};

// A control word's name is cut to MaxWordLength + 1 letters, so a longer name matches no table
// entry.
constexpr std::size_t MaxWordLength = 32;
constexpr std::size_t MaxFonts = 4096;
constexpr std::size_t MaxColours = 4096;
constexpr std::size_t MaxFontName = 64;
constexpr std::size_t MaxListMark = 16;
constexpr int MaxUnicodeSkip = 16;
constexpr int MaxHalfPoints = 3276;

// Groups whose text is never shown: document properties, style definitions, headers and
// footers, pictures and objects, field instructions, notes, editor bookkeeping.
const std::unordered_set<std::string_view>& skippedDestinations()
{
    // A word that opens a group and is listed here turns the group into Skip; after \*, an unknown
    // word does the same.
    static const std::unordered_set<std::string_view> words = {
        "info", "stylesheet", "header", "headerl", "headerr", "headerf", "footer", "footerl",
        "footerr", "footerf", "pict", "object", "objdata", "result", "fldinst", "footnote",
        "annotation", "atnid", "atnauthor", "atrfstart", "atrfend", "xe", "tc", "txe", "rxe",
        "bkmkstart", "bkmkend", "themedata", "colorschememapping", "latentstyles", "datastore",
        "listtable", "listoverridetable", "revtbl", "rsidtbl", "generator", "filetbl",
        "nonshppict", "shppict", "shpinst", "sp", "sn", "sv", "private", "userprops",
        "xmlnstbl", "ftnsep", "ftnsepc", "ftncn", "aftnsep", "aftnsepc", "aftncn", "template",
        "comment", "mmathPr", "pgdsctbl", "listpicture", "fchars", "lchars", "docvar",
        "pnseclvl", "protusertbl", "wgrffmtfilter", "blipuid", "title", "subject", "author",
        "operator", "keywords", "doccomm", "company", "category", "hlinkbase", "picprop",
        "panose", "falt", "fname", "mhtmltag", "htmltag", "background", "defchp", "defpap",
    };
    return words;
}

// Characters written as control words.
const std::unordered_map<std::string_view, char32_t>& characterWords()
{
    // \tab and \cell become a tab, and \line a line break inside the paragraph.
    static const std::unordered_map<std::string_view, char32_t> words = {
        {"bullet", U'\u2022'}, {"emdash", U'\u2014'}, {"endash", U'\u2013'},
        {"lquote", U'\u2018'}, {"rquote", U'\u2019'}, {"ldblquote", U'\u201C'},
        {"rdblquote", U'\u201D'}, {"emspace", U'\u2003'}, {"enspace", U'\u2002'},
        {"qmspace", U'\u2005'}, {"tab", U'\t'}, {"line", U'\n'}, {"cell", U'\t'},
    };
    return words;
}

// The code page of a font's character set (\fcharset); 0 keeps the document's page.
int charsetCodePage(int charset)
{
    // \fcharset values with a code page of their own; any other charset returns 0 and falls back
    // to the document's page.
    static const std::map<int, int> pages = {
        {2, SymbolCodePage}, {77, 10000}, {204, 1251}, {238, 1250}, {255, 437},
    };
    auto found = pages.find(charset);
    return found == pages.end() ? 0 : found->second;
}

// Only spaces and tabs are removed; an all-blank string gives an empty one.
std::string trimmed(const std::string& text)
{
    const auto first = text.find_first_not_of(" \t");
    if (first == std::string::npos)
        return {};
    const auto last = text.find_last_not_of(" \t");
    return text.substr(first, last - first + 1);
}

bool isLetter(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

int hexValue(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    // -1 marks a byte that is not a hex digit.
    return -1;
}

// "\b" and "\b1" switch a format on, "\b0" switches it off.
bool switchedOn(const ControlWord& word)
{
    return !word.hasParam || word.param != 0;
}

// Every underline style (dotted, double, wavy...) shows as a plain underline.
template <typename Action>
std::unordered_map<std::string_view, Action> withUnderlineStyles(std::unordered_map<std::string_view, Action> table)
{
    // Each style copies the action of "ul", which the table given must hold, since at throws
    // otherwise; emplace leaves an entry already present untouched.
    for (std::string_view name : {"uld", "uldash", "uldashd", "uldashdd", "uldb", "ulhwave", "ulldash", "ulth",
                                  "ulthd", "ulthdash", "ulthdashd", "ulthdashdd", "ulthldash", "ululdbwave",
                                  "ulw", "ulwave"})
        table.emplace(name, table.at("ul"));
    return table;
}

// Bytes of the UTF-8 character that starts with lead; the reader's text is valid UTF-8.
std::size_t utf8Length(unsigned char lead)
{
    // Examples: 0x41 gives 1, 0xC3 gives 2, 0xE2 gives 3, 0xF0 gives 4.
    return lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
}

// Holds all the reading state for one input: the group stack, the paragraph being built, the font
// and colour tables, and the result.
class Parser {
public:
    Parser(std::string_view input, const RtfLimits& limits) : m_in(input), m_limits(limits) {}

    RtfResult run();

private:
    using Action = void (*)(Parser&, const ControlWord&);
    // Control word name to handler, built once; a handler changes the top group's state or the
    // parser's own.
    static const std::unordered_map<std::string_view, Action>& actions();

    GroupState& top() { return m_stack.back(); }
    // Text and words are dropped inside groups past the depth limit or inside a Skip group.
    bool ignoring() const { return m_overflow > 0 || m_stack.back().destination == Destination::Skip; }

    bool readHeader();
    void openGroup();
    void closeGroup();
    void readText();
    void decodeInto(std::string& text, std::string_view bytes) const;
    void readControl();
    void readSymbol(char symbol);
    void readHex();
    ControlWord readWord();
    void onWord(const ControlWord& word);
    bool startDestination(const ControlWord& word);
    void onFontTableWord(const ControlWord& word);
    void onColourTableWord(const ControlWord& word);
    void onUnicode(int value);
    void skipBinary(int count);

    bool consumeSkipped();
    void emit(char32_t character);
    void emitByte(unsigned char byte);
    void appendText(std::string_view utf8);
    void addToRun(std::string_view utf8);
    void endParagraph();
    void finishDocument();
    RichCharFormat resolve(const CharProps& props) const;
    int currentCodePage() const;
    void commitFont();
    void commitColour();
    void stop(RtfProblem problem);

    std::string_view m_in;
    RtfLimits m_limits;
    std::size_t m_pos = 0;
    std::vector<GroupState> m_stack;
    std::size_t m_overflow = 0;    // groups opened beyond the depth limit, all skipped
    bool m_finished = false;
    RtfResult m_result;

    int m_skip = 0;                // characters still to drop after a \u
    bool m_starPending = false;    // \* seen: the next word names an optional destination
    bool m_groupStart = false;     // nothing but \* read since the last '{'
    char32_t m_highSurrogate = 0;
    // The document's code page, from \ansicpg, \ansi, \mac, \pc or \pca; a font's own page
    // overrides it.
    int m_codePage = DefaultCodePage;
    // -1 until \deff is read.
    int m_defaultFont = -1;
    std::size_t m_listParent = 0;  // the group that an old-style list definition describes

    RichParagraph m_paragraph;
    bool m_runOpen = false;
    CharProps m_runProps;
    // The mark read from a \pntext or \listtext group, used by the next endParagraph.
    std::string m_listMark;
    // Byte and run counts checked against m_limits; m_runs counts the runs of the whole document.
    std::size_t m_textBytes = 0;
    std::size_t m_paragraphBytes = 0;
    std::size_t m_runs = 0;
    std::string m_scratch;         // one emitted character
    std::string m_text;            // one stretch of plain text

    // Font table by font number, filled by commitFont.
    std::map<int, FontEntry> m_fonts;
    // The font number of the entry being read in the font table; -1 until \f is read.
    int m_tableFont = -1;
    int m_tableCharset = 0;
    std::string m_fontName;
    // Colour table in file order; an entry with no components is std::nullopt and gives the
    // viewer's colour.
    std::vector<std::optional<RichColour>> m_colours;
    // -1 marks a component not given; once any is given, commitColour uses 0 for the rest.
    std::array<int, 3> m_colourParts{-1, -1, -1};
};

RtfResult Parser::run()
{
    // Input without the header is refused before anything else is read.
    if (!readHeader()) {
        m_result.problem = RtfProblem::NotRtf;
        return std::move(m_result);
    }
    // Each reader advances m_pos itself; bare line ends are dropped, and only a backslash before a
    // line end makes a paragraph.
    while (m_pos < m_in.size() && !m_finished) {
        switch (m_in[m_pos]) {
        case '{': ++m_pos; openGroup(); break;
        case '}': ++m_pos; closeGroup(); break;
        case '\\': readControl(); break;
        case '\r':
        case '\n': ++m_pos; break;
        default: readText(); break;
        }
    }
    // Input ended before the outermost group closed: what was read is kept, with the Truncated
    // problem.
    if (!m_finished)
        stop(RtfProblem::Truncated);
    return std::move(m_result);
}

// Leading blanks and a UTF-8 byte order mark are tolerated before "{\rtf".
bool Parser::readHeader()
{
    constexpr std::string_view Bom = "\xEF\xBB\xBF";
    if (m_in.substr(0, Bom.size()) == Bom)
        m_pos = Bom.size();
    while (m_pos < m_in.size() && (m_in[m_pos] == ' ' || m_in[m_pos] == '\t' || m_in[m_pos] == '\r' || m_in[m_pos] == '\n'))
        ++m_pos;
    // Only the five bytes are checked; m_pos stays on the brace, so run opens the first group
    // itself.
    return m_in.substr(m_pos, 5) == "{\\rtf";
}

void Parser::openGroup()
{
    m_skip = 0;
    m_groupStart = true;
    m_starPending = false;
    // Past maxDepth, groups are counted rather than pushed, and everything inside them is ignored
    // until the count is back at zero.
    if (m_overflow > 0 || m_stack.size() >= m_limits.maxDepth) {
        ++m_overflow;
        return;
    }
    // The outermost group starts from default state; nested groups inherit their parent's.
    m_stack.push_back(m_stack.empty() ? GroupState{} : m_stack.back());
}

void Parser::closeGroup()
{
    m_skip = 0;
    m_groupStart = false;
    m_starPending = false;
    if (m_overflow > 0) {
        --m_overflow;
        return;
    }
    // A font table may end without a last ';', so the entry being read is committed here.
    if (top().destination == Destination::FontTable)
        commitFont();
    // Closing the outermost group ends the document; nothing after it is read.
    if (m_stack.size() == 1) {
        finishDocument();
        m_finished = true;
    }
    m_stack.pop_back();
}

// A stretch of plain bytes up to the next brace, backslash or line end.
void Parser::readText()
{
    // Text after '{' ends the chance of a destination word.
    m_groupStart = false;
    const std::size_t start = m_pos;
    while (m_pos < m_in.size()) {
        const char c = m_in[m_pos];
        // Line ends break the stretch because run drops them.
        if (c == '{' || c == '}' || c == '\\' || c == '\r' || c == '\n')
            break;
        ++m_pos;
    }
    if (ignoring())
        return;
    std::string_view bytes = m_in.substr(start, m_pos - start);
    while (!bytes.empty() && consumeSkipped())
        bytes.remove_prefix(1);
    // Outside the document text, bytes go one at a time through emitByte, so a ';' can end a font
    // or colour entry.
    if (top().destination != Destination::Text) {
        for (char c : bytes)
            emitByte(static_cast<unsigned char>(c));
        return;
    }
    // In document text a stretch is decoded in one call and appended at once.
    decodeInto(m_text, bytes);
    // A high surrogate followed by text instead of its low half becomes U+FFFD before that text.
    if (!m_text.empty() && m_highSurrogate != 0) {
        m_highSurrogate = 0;
        emit(0xFFFD);
    }
    appendText(m_text);
}

// Plain ASCII goes over as it is; other bytes through the code page.
void Parser::decodeInto(std::string& text, std::string_view bytes) const
{
    text.clear();
    const int codePage = currentCodePage();
    std::size_t plainStart = 0;
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        const auto byte = static_cast<unsigned char>(bytes[i]);
        // Printable ASCII and tab are copied in slices; other bytes below 0x20 are dropped, and
        // bytes from 0x80 go through the code page.
        if ((byte >= 0x20 && byte < 0x80) || byte == '\t')
            continue;
        text.append(bytes.substr(plainStart, i - plainStart));
        plainStart = i + 1;
        if (byte >= 0x80)
            appendUtf8(text, codePageCharacter(codePage, byte));
    }
    text.append(bytes.substr(plainStart));
}

void Parser::readControl()
{
    // A backslash as the last byte ends the input; run then reports Truncated.
    if (m_pos + 1 >= m_in.size()) {
        m_pos = m_in.size();
        return;
    }
    const char next = m_in[m_pos + 1];
    // A backslash before a non-letter is a two-byte control symbol.
    if (!isLetter(next)) {
        m_pos += 2;
        readSymbol(next);
        return;
    }
    const ControlWord word = readWord();
    // \binN is skipped even in ignored groups, so its N raw bytes are never read as braces or
    // text.
    if (word.name == "bin") {
        skipBinary(word.hasParam ? word.param : 0);
        return;
    }
    if (m_overflow > 0)
        return;
    // Only the first word after '{' or '{\*' may name a destination.
    const bool groupStart = m_groupStart;
    m_groupStart = false;
    if (groupStart && startDestination(word))
        return;
    if (top().destination == Destination::Skip)
        return;
    if (consumeSkipped())
        return;
    onWord(word);
}

// Reads "\name", an optional signed number and the one blank that may end the word.
ControlWord Parser::readWord()
{
    ControlWord word;
    ++m_pos;
    const std::size_t start = m_pos;
    while (m_pos < m_in.size() && isLetter(m_in[m_pos]))
        ++m_pos;
    word.name = m_in.substr(start, std::min(m_pos - start, MaxWordLength + 1));
    bool negative = false;
    // A minus counts only when a digit follows it.
    if (m_pos + 1 < m_in.size() && m_in[m_pos] == '-' && isDigit(m_in[m_pos + 1])) {
        negative = true;
        ++m_pos;
    }
    std::int64_t value = 0;
    while (m_pos < m_in.size() && isDigit(m_in[m_pos])) {
        word.hasParam = true;
        // The value is capped at 2^40 while digits are read, so a long run of digits cannot
        // overflow, then clamped to int: "\fs99999999999" gives 2147483647 before \fs clamps it
        // again.
        value = std::min<std::int64_t>(value * 10 + (m_in[m_pos] - '0'), 1LL << 40);
        ++m_pos;
    }
    value = std::clamp<std::int64_t>(negative ? -value : value, -2147483647LL, 2147483647LL);
    word.param = static_cast<int>(value);
    // One space after the word is its delimiter, not text.
    if (m_pos < m_in.size() && m_in[m_pos] == ' ')
        ++m_pos;
    return word;
}

void Parser::readSymbol(char symbol)
{
    if (symbol == '*') {
        // \* counts only right after '{'; anywhere else it has no effect.
        m_starPending = m_groupStart;
        return;
    }
    if (symbol == '\'') {
        readHex();
        return;
    }
    m_groupStart = false;
    if (ignoring() || consumeSkipped())
        return;
    switch (symbol) {
    case '\\':
    case '{':
    // Escaped braces and backslash are literal characters.
    case '}': emit(static_cast<unsigned char>(symbol)); break;
    case '~': emit(U'\u00A0'); break;
    case '_': emit(U'\u2011'); break;
    case '\r':
    // A backslash before a line end is a paragraph break.
    case '\n': endParagraph(); break;
    default: break;   // \- optional hyphen, \| and \: index marks
    }
}

void Parser::readHex()
{
    m_groupStart = false;
    int value = 0;
    int digits = 0;
    // At most two hex digits: "\'e9" reads 0xE9 and "\'9" reads 9, while "\'" followed by no digit
    // emits nothing.
    while (digits < 2 && m_pos < m_in.size() && hexValue(m_in[m_pos]) >= 0) {
        value = value * 16 + hexValue(m_in[m_pos]);
        ++m_pos;
        ++digits;
    }
    if (digits == 0 || ignoring() || consumeSkipped())
        return;
    emitByte(static_cast<unsigned char>(value));
}

// A word at the very start of a group may say where the group's text goes.
bool Parser::startDestination(const ControlWord& word)
{
    const bool optional = m_starPending;
    m_starPending = false;
    Destination& destination = top().destination;
    // Inside a skipped group the word is swallowed as well.
    if (destination == Destination::Skip)
        return true;
    if (word.name == "fonttbl") {
        destination = Destination::FontTable;
    } else if (word.name == "colortbl") {
        destination = Destination::ColourTable;
    } else if (word.name == "pntext" || word.name == "listtext") {
        destination = Destination::ListMark;
        m_listMark.clear();
    } else if (word.name == "pn") {
        destination = Destination::ListDefinition;
        // The bullet is set on the group around the {\pn ...} group, at size - 2, so it lasts
        // after the \pn group closes.
        m_listParent = m_stack.size() >= 2 ? m_stack.size() - 2 : 0;
    } else if (optional || skippedDestinations().contains(word.name)) {
        destination = Destination::Skip;
    } else {
        // false lets readControl handle the word as an ordinary control word.
        return false;
    }
    return true;
}

const std::unordered_map<std::string_view, Parser::Action>& Parser::actions()
{
    // \cf, \highlight, \cb and \chcbpat take param directly, so a bare word gives 0, the automatic
    // colour; \plain also resets the font to -1.
    static const std::unordered_map<std::string_view, Action> table = withUnderlineStyles<Action>({
        {"b", [](Parser& p, const ControlWord& w) { p.top().chr.bold = switchedOn(w); }},
        {"i", [](Parser& p, const ControlWord& w) { p.top().chr.italic = switchedOn(w); }},
        {"ul", [](Parser& p, const ControlWord& w) { p.top().chr.underline = switchedOn(w); }},
        {"ulnone", [](Parser& p, const ControlWord&) { p.top().chr.underline = false; }},
        {"strike", [](Parser& p, const ControlWord& w) { p.top().chr.strike = switchedOn(w); }},
        {"striked", [](Parser& p, const ControlWord& w) { p.top().chr.strike = switchedOn(w); }},
        {"v", [](Parser& p, const ControlWord& w) { p.top().chr.hidden = switchedOn(w); }},
        {"super", [](Parser& p, const ControlWord&) { p.top().chr.shift = RichShift::Superscript; }},
        {"sub", [](Parser& p, const ControlWord&) { p.top().chr.shift = RichShift::Subscript; }},
        {"nosupersub", [](Parser& p, const ControlWord&) { p.top().chr.shift = RichShift::None; }},
        {"fs", [](Parser& p, const ControlWord& w) { p.top().chr.halfPoints = w.hasParam ? std::clamp(w.param, 1, MaxHalfPoints) : 24; }},
        {"f", [](Parser& p, const ControlWord& w) { p.top().chr.font = w.hasParam ? w.param : -1; }},
        {"cf", [](Parser& p, const ControlWord& w) { p.top().chr.colour = w.param; }},
        {"highlight", [](Parser& p, const ControlWord& w) { p.top().chr.highlight = w.param; }},
        {"cb", [](Parser& p, const ControlWord& w) { p.top().chr.highlight = w.param; }},
        {"chcbpat", [](Parser& p, const ControlWord& w) { p.top().chr.highlight = w.param; }},
        {"plain", [](Parser& p, const ControlWord&) { p.top().chr = CharProps{}; }},
        {"pard", [](Parser& p, const ControlWord&) { p.top().para = ParaProps{}; }},
        {"ql", [](Parser& p, const ControlWord&) { p.top().para.alignment = RichAlignment::Left; }},
        {"qc", [](Parser& p, const ControlWord&) { p.top().para.alignment = RichAlignment::Centre; }},
        {"qr", [](Parser& p, const ControlWord&) { p.top().para.alignment = RichAlignment::Right; }},
        {"qj", [](Parser& p, const ControlWord&) { p.top().para.alignment = RichAlignment::Justify; }},
        {"li", [](Parser& p, const ControlWord& w) { p.top().para.leftIndent = w.param; }},
        {"lin", [](Parser& p, const ControlWord& w) { p.top().para.leftIndent = w.param; }},
        {"ri", [](Parser& p, const ControlWord& w) { p.top().para.rightIndent = w.param; }},
        {"rin", [](Parser& p, const ControlWord& w) { p.top().para.rightIndent = w.param; }},
        {"fi", [](Parser& p, const ControlWord& w) { p.top().para.firstIndent = w.param; }},
        {"sb", [](Parser& p, const ControlWord& w) { p.top().para.spaceBefore = w.param; }},
        {"sa", [](Parser& p, const ControlWord& w) { p.top().para.spaceAfter = w.param; }},
        {"par", [](Parser& p, const ControlWord&) { p.endParagraph(); }},
        {"row", [](Parser& p, const ControlWord&) { p.endParagraph(); }},
        {"sect", [](Parser& p, const ControlWord&) { p.endParagraph(); }},
        {"page", [](Parser& p, const ControlWord&) { p.endParagraph(); }},
        {"uc", [](Parser& p, const ControlWord& w) { p.top().unicodeSkip = std::clamp(w.param, 0, MaxUnicodeSkip); }},
        {"u", [](Parser& p, const ControlWord& w) { p.onUnicode(w.param); }},
        {"ansicpg", [](Parser& p, const ControlWord& w) { p.m_codePage = w.param; }},
        {"ansi", [](Parser& p, const ControlWord&) { p.m_codePage = DefaultCodePage; }},
        {"mac", [](Parser& p, const ControlWord&) { p.m_codePage = 10000; }},
        {"pc", [](Parser& p, const ControlWord&) { p.m_codePage = 437; }},
        {"pca", [](Parser& p, const ControlWord&) { p.m_codePage = 850; }},
        {"deff", [](Parser& p, const ControlWord& w) { p.m_defaultFont = w.param; }},
    });
    return table;
}

void Parser::onWord(const ControlWord& word)
{
    switch (top().destination) {
    case Destination::FontTable: onFontTableWord(word); return;
    case Destination::ColourTable: onColourTableWord(word); return;
    case Destination::ListDefinition:
        // Only \pnlvlblt matters inside a list definition; the index check covers a parent group
        // already closed.
        if (word.name == "pnlvlblt" && m_listParent < m_stack.size())
            m_stack[m_listParent].para.listBullet = true;
        return;
    default: break;
    }
    const auto& characters = characterWords();
    // Character words are tried before actions; a word found in neither table is ignored.
    if (auto found = characters.find(word.name); found != characters.end()) {
        emit(found->second);
        return;
    }
    if (auto found = actions().find(word.name); found != actions().end())
        found->second(*this, word);
}

void Parser::onFontTableWord(const ControlWord& word)
{
    // Each \f commits the entry before it, so entries that lack a ';' are still kept.
    if (word.name == "f") {
        commitFont();
        m_tableFont = word.param;
        m_tableCharset = 0;
    } else if (word.name == "fcharset") {
        m_tableCharset = word.param;
    }
}

void Parser::onColourTableWord(const ControlWord& word)
{
    const int part = word.name == "red" ? 0 : word.name == "green" ? 1 : word.name == "blue" ? 2 : -1;
    // Components are clamped to 0..255.
    if (part >= 0)
        m_colourParts[part] = std::clamp(word.param, 0, 255);
}

// \uN is a signed 16-bit number; characters beyond the first plane come as two surrogates.
void Parser::onUnicode(int value)
{
    char32_t c = static_cast<char32_t>(value < 0 ? value + 65536 : value) & 0xFFFF;
    const char32_t high = m_highSurrogate;
    m_highSurrogate = 0;
    // A pending high surrogate followed by anything but a low one becomes U+FFFD.
    if (high != 0 && (c < 0xDC00 || c > 0xDFFF))
        emit(0xFFFD);
    if (c >= 0xD800 && c <= 0xDBFF) {
        m_highSurrogate = c;
    } else if (c >= 0xDC00 && c <= 0xDFFF) {
        emit(high ? 0x10000 + ((high - 0xD800) << 10) + (c - 0xDC00) : 0xFFFD);
    } else {
        emit(c);
    }
    m_skip = top().unicodeSkip;
}

void Parser::skipBinary(int count)
{
    m_groupStart = false;
    const std::size_t left = m_in.size() - m_pos;
    // A negative count skips nothing; a count past the end stops at the end.
    m_pos += std::min<std::size_t>(static_cast<std::size_t>(std::max(count, 0)), left);
}

// After \u, the next \uc characters (bytes, \'hh or control words) are its stand-in.
bool Parser::consumeSkipped()
{
    if (m_skip <= 0)
        return false;
    --m_skip;
    return true;
}

void Parser::emitByte(unsigned char byte)
{
    // Control bytes other than tab are dropped, as in decodeInto.
    if (byte < 0x20 && byte != '\t')
        return;
    emit(codePageCharacter(currentCodePage(), byte));
}

void Parser::emit(char32_t character)
{
    switch (top().destination) {
    case Destination::Text: {
        m_scratch.clear();
        appendUtf8(m_scratch, character);
        appendText(m_scratch);
        break;
    }
    case Destination::FontTable:
        // ';' ends a font name; names are cut at MaxFontName bytes.
        if (character == ';')
            commitFont();
        else if (m_fontName.size() < MaxFontName)
            appendUtf8(m_fontName, character);
        break;
    case Destination::ColourTable:
        if (character == ';')
            commitColour();
        break;
    case Destination::ListMark:
        // Tabs are left out of the list mark, which is cut at MaxListMark bytes.
        if (character != '\t' && m_listMark.size() < MaxListMark)
            appendUtf8(m_listMark, character);
        break;
    default: break;
    }
}

// Text beyond the document's cap is cut at a character's start; a paragraph that reaches its
// cap goes on in a new paragraph of the same format.
void Parser::appendText(std::string_view utf8)
{
    // Hidden text is not counted against any cap.
    if (top().chr.hidden)
        return;
    while (!utf8.empty() && !m_finished) {
        const std::size_t textRoom = m_limits.maxTextBytes - m_textBytes;
        const std::size_t paragraphRoom = m_limits.maxParagraphBytes - std::min(m_paragraphBytes, m_limits.maxParagraphBytes);
        std::size_t take = std::min({utf8.size(), textRoom, paragraphRoom});
        // The cut backs off to a character's first byte so that no UTF-8 sequence is split: with 1
        // byte of room and "é" (2 bytes), take becomes 0.
        while (take > 0 && take < utf8.size() && (static_cast<unsigned char>(utf8[take]) & 0xC0) == 0x80)
            --take;
        addToRun(utf8.substr(0, take));
        utf8.remove_prefix(take);
        if (utf8.empty())
            return;
        const std::size_t next = std::min(utf8.size(), utf8Length(static_cast<unsigned char>(utf8[0])));
        // If the next character would pass the document cap, or an empty paragraph still has no
        // room for it, reading stops with TooLarge; otherwise the paragraph ends and the rest goes
        // on in a new one with the same format.
        if (m_textBytes + next > m_limits.maxTextBytes || m_paragraphBytes == 0)
            stop(RtfProblem::TooLarge);
        else
            endParagraph();
    }
}

void Parser::addToRun(std::string_view utf8)
{
    if (utf8.empty())
        return;
    m_textBytes += utf8.size();
    m_paragraphBytes += utf8.size();
    const CharProps& props = top().chr;
    // Once maxRuns is reached, format changes are ignored and text joins the last run, except for
    // a paragraph's first run.
    const bool mayChangeFormat = m_runs < m_limits.maxRuns || m_paragraph.runs.empty();
    if ((!m_runOpen || !(props == m_runProps)) && mayChangeFormat) {
        RichCharFormat format = resolve(props);
        // A new run starts only when the resolved format differs from the last run's, so property
        // sets that resolve alike share a run.
        if (m_paragraph.runs.empty() || !(m_paragraph.runs.back().format == format)) {
            m_paragraph.runs.push_back(RichRun{std::move(format), {}});
            ++m_runs;
        }
        m_runProps = props;
        m_runOpen = true;
    }
    m_paragraph.runs.back().text.append(utf8);
}

// A paragraph takes the paragraph format that holds at its end, as RTF says.
void Parser::endParagraph()
{
    // Past maxParagraphs, reading stops and the paragraph being built is not added.
    if (m_result.document.paragraphs.size() >= m_limits.maxParagraphs) {
        stop(RtfProblem::TooLarge);
        return;
    }
    const ParaProps& props = top().para;
    m_paragraph.alignment = props.alignment;
    m_paragraph.leftIndent = props.leftIndent;
    m_paragraph.rightIndent = props.rightIndent;
    m_paragraph.firstIndent = props.firstIndent;
    m_paragraph.spaceBefore = props.spaceBefore;
    m_paragraph.spaceAfter = props.spaceAfter;
    // A mark read from \pntext or \listtext wins; an old-style bullet definition gives "•" only
    // when no mark was read.
    m_paragraph.bulletText = trimmed(m_listMark);
    if (m_paragraph.bulletText.empty() && props.listBullet)
        m_paragraph.bulletText = "\u2022";
    m_result.document.paragraphs.push_back(std::move(m_paragraph));
    m_paragraph = RichParagraph{};
    m_listMark.clear();
    m_runOpen = false;
    m_paragraphBytes = 0;
}

// The text after the last \par is a paragraph of its own.
void Parser::finishDocument()
{
    if (!m_paragraph.runs.empty())
        endParagraph();
}

void Parser::stop(RtfProblem problem)
{
    // Only the first problem is kept.
    if (m_finished)
        return;
    m_finished = true;
    m_result.problem = problem;
    // The paragraph being built is kept if the paragraph cap leaves room for it.
    if (!m_paragraph.runs.empty() && m_result.document.paragraphs.size() < m_limits.maxParagraphs)
        endParagraph();
}

RichCharFormat Parser::resolve(const CharProps& props) const
{
    RichCharFormat format;
    format.bold = props.bold;
    format.italic = props.italic;
    format.underline = props.underline;
    format.strike = props.strike;
    format.shift = props.shift;
    format.halfPoints = props.halfPoints;
    // A font of -1 falls back to \deff; a number missing from the table leaves the viewer's font.
    const int fontNumber = props.font >= 0 ? props.font : m_defaultFont;
    if (auto font = m_fonts.find(fontNumber); font != m_fonts.end())
        format.fontName = font->second.name;
    auto colourAt = [this](int index) -> std::optional<RichColour> {
        // Index 0 and indices past the table give no colour.
        if (index <= 0 || static_cast<std::size_t>(index) >= m_colours.size())
            return std::nullopt;
        return m_colours[index];
    };
    format.colour = colourAt(props.colour);
    format.highlight = colourAt(props.highlight);
    return format;
}

int Parser::currentCodePage() const
{
    // A font's own code page, from its charset or from the Symbol or Wingdings name, comes before
    // the document's page.
    const int fontNumber = m_stack.back().chr.font >= 0 ? m_stack.back().chr.font : m_defaultFont;
    if (auto font = m_fonts.find(fontNumber); font != m_fonts.end() && font->second.codePage != 0)
        return font->second.codePage;
    return m_codePage;
}

void Parser::commitFont()
{
    // Entries read before any \f, or past MaxFonts, are dropped.
    if (m_tableFont >= 0 && m_fonts.size() < MaxFonts) {
        FontEntry entry{trimmed(m_fontName), charsetCodePage(m_tableCharset)};
        if (entry.name == "Symbol" || entry.name == "Wingdings")
            entry.codePage = SymbolCodePage;
        // An empty name does not replace a font already in the table.
        if (!entry.name.empty() || !m_fonts.contains(m_tableFont))
            m_fonts[m_tableFont] = std::move(entry);
    }
    m_fontName.clear();
    m_tableFont = -1;
}

// Each ';' ends one colour; an entry without components is the automatic colour.
void Parser::commitColour()
{
    if (m_colours.size() < MaxColours) {
        // A ';' with no component before it adds the automatic colour.
        if (m_colourParts == std::array<int, 3>{-1, -1, -1})
            m_colours.push_back(std::nullopt);
        else
            m_colours.push_back(RichColour{static_cast<std::uint8_t>(std::max(m_colourParts[0], 0)),
                                           static_cast<std::uint8_t>(std::max(m_colourParts[1], 0)),
                                           static_cast<std::uint8_t>(std::max(m_colourParts[2], 0))});
    }
    m_colourParts = {-1, -1, -1};
}

}  // namespace

RtfReader::RtfReader(RtfLimits limits) : m_limits(limits) {}

// Each call builds a new Parser, so no state passes from one file to the next.
RtfResult RtfReader::read(std::string_view rtf) const
{
    return Parser(rtf, m_limits).run();
}

}  // namespace tessimo
