// The saved game's text, its reader and its atomic write. The reader trusts nothing: every line
// is checked, the tiles must add up to one full bag, and the record must rebuild the position's
// board and scores; anything else is refused with the line that was wrong.
#include "core/game/savedgame.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <charconv>
#include <ctime>
#include <random>
#include <sstream>
#include <vector>

#include "core/model/letters.h"
#include "core/rules/recordreplay.h"
#include "core/words/wordfiles.h"

namespace tessimo {

namespace {

// The limit is in bytes, not characters: a name is UTF-8 text, so each accented letter takes two
// of these 200 bytes.
constexpr std::size_t MaxNameBytes = 200;

// One entry of the table that links each phase to the word written for it in the "phase" line.
struct PhaseName {
    Phase phase;
    std::string_view name;
};
// The writer and the reader both use this one table, so a phase written out is read back as the
// same phase.
constexpr std::array<PhaseName, 4> PhaseNames{{
    {Phase::OpeningDeal, "tirage-initial"},
    {Phase::Laying, "pose"},
    {Phase::Refilling, "recharge"},
    {Phase::Ended, "finie"},
}};

// Looks up the phase's word in PhaseNames, falling back to "pose" for a phase the table lacks.
std::string_view phaseName(Phase phase)
{
    for (const PhaseName& entry : PhaseNames)
        if (entry.phase == phase)
            return entry.name;
    return "pose";
}

// Writes the row as a letter counted from 'A' and the column counted from 1: row 7, column 7 gives
// "H8". Reader::square reads it back.
std::string squareText(int square)
{
    return std::string(1, char('A' + rowOf(square))) + std::to_string(columnOf(square) + 1);
}

// A laid letter as written: a joker's letter in lower case.
char tileText(char letter, bool joker)
{
    // For example, a joker laid as 'E' is written 'e'; Reader::laidLetter turns 'e' back into 'E'
    // with the joker flag set.
    return joker ? char(letter - 'A' + 'a') : letter;
}

// Writes the rack's letters, a space, then one mark per slot: '_' where the slot shows its empty
// picture and '.' otherwise. The reader accepts '_' only over an empty slot '.'.
std::string rackText(const Seat& seat)
{
    std::string text(seat.rack.begin(), seat.rack.end());
    std::string pictures;
    for (int slot = 0; slot < RackSize; ++slot)
        pictures += seat.showsEmptyPicture[slot] ? '_' : '.';
    return text + ' ' + pictures;
}

// A seat with no score yet is written "-", and the reader leaves that seat's score unset when it
// reads "-".
std::string scoreText(const std::optional<int>& score)
{
    return score ? std::to_string(*score) : "-";
}

// Returns the tile's index in letterTable(), or -1 when no kind has that tile. A joker is looked
// up as '*'.
int kindIndex(char tile)
{
    const auto& table = letterTable();
    for (int k = 0; k < KindCount; ++k)
        if (table[k].tile == tile)
            return k;
    return -1;
}

}  // namespace

// Writes the lines in the exact order the Reader expects them: header, players, record entries,
// the "position" marker, the position's fields, and finally "fin". parseSavedGame treats a file
// without a "fin" line as cut short, so that line must stay last.
std::string savedGameText(const SavedGame& game)
{
    const Position& position = game.position;
    const GameRecord& record = game.record;
    std::ostringstream out;
    // The format name and version make up the first line, which parseSavedGame checks before any
    // other line.
    out << SavedGameFormat << ' ' << SavedGameVersion << '\n';
    out << "date " << game.written << '\n';
    out << "regles " << traitsOf(record.rules).key << '\n';
    out << "joueurs " << record.playerCount << '\n';
    // Players are written numbered from 1, as every player number in the file is. The name comes
    // last on its line because it may contain spaces; the reader takes the rest of the line as the
    // name.
    for (int p = 0; p < record.playerCount; ++p) {
        const PlayerInfo& player = record.players[p];
        out << "joueur " << p + 1 << ' ';
        if (player.kind == PlayerKind::Computer)
            out << "ordinateur " << player.computerLevel;
        else
            out << "personne";
        out << ' ' << player.name << '\n';
    }
    for (const RecordEntry& entry : record.entries) {
        const int player = entry.player + 1;
        switch (entry.kind) {
        case EntryKind::Draw:
            out << "tirage " << player << ' ' << entry.tiles << '\n';
            break;
        // A move's "pose" and "mot" lines follow its "coup" line directly, and the reader attaches
        // them to the last move read.
        case EntryKind::Move:
            out << "coup " << player << ' ' << entry.rackBefore << ' ' << entry.points << ' '
                << entry.total << '\n';
            for (const LaidTile& tile : entry.laid)
                out << "pose " << squareText(tile.square) << ' ' << tileText(tile.letter, tile.joker)
                    << ' ' << tile.slot << '\n';
            // A word with no start square is written "-", so the line still has exactly three
            // values after its key.
            for (const ScoredWord& word : entry.words)
                out << "mot " << word.word << ' ' << (word.where.empty() ? "-" : word.where) << ' '
                    << word.points << '\n';
            break;
        case EntryKind::Pass:
            out << "passe " << player << ' ' << entry.rackBefore << ' ' << entry.total << '\n';
            break;
        case EntryKind::Exchange:
            out << "echange " << player << ' ' << entry.rackBefore << ' ' << entry.tiles << ' '
                << entry.total << '\n';
            break;
        case EntryKind::Adjustment:
            out << "ajustement " << player << ' ' << entry.points << ' ' << entry.total << '\n';
            break;
        }
    }
    out << "position\n";
    out << "phase " << phaseName(position.phase) << '\n';
    out << "trait " << position.toMove + 1 << '\n';
    out << "tour " << position.turnNumber << '\n';
    // A score line and a rack line alternate for each player, in player order, as readPosition
    // reads them.
    for (int p = 0; p < position.playerCount; ++p) {
        out << "score " << p + 1 << ' ' << scoreText(position.seats[p].score) << '\n';
        out << "chevalet " << p + 1 << ' ' << rackText(position.seats[p]) << '\n';
    }
    out << "plateau\n";
    for (int row = 0; row < BoardSize; ++row) {
        for (int column = 0; column < BoardSize; ++column) {
            // Each board row is one line of BoardSize characters: '.' for a free square, otherwise
            // the letter in tileText's form.
            const BoardCell& cell = position.board[row * BoardSize + column];
            out << (cell.isFree ? '.' : tileText(cell.letter, cell.isJoker));
        }
        out << '\n';
    }
    // Any direction other than 'H' or 'V' is written "-", which the reader turns back into a blank
    // ' '.
    out << "direction " << (position.direction == 'H' || position.direction == 'V' ? position.direction : '-')
        << '\n';
    out << "dernier-coup " << (position.lastMoveByLastLookup ? "double" : "simple");
    for (int square : position.lastMove)
        out << ' ' << squareText(square);
    out << '\n';
    // The tiles laid this turn sit in moveSlots from slot 1 up to nextSlot, and slot 0 is left
    // out. The reader also starts counting them at nextSlot 1.
    for (int s = 1; s < position.nextSlot && s < int(position.moveSlots.size()); ++s) {
        const MoveSlot& tile = position.moveSlots[s];
        out << "en-cours " << squareText(tile.cell) << ' ' << tileText(tile.letter, tile.isJoker)
            << ' ' << tile.rackIndex << '\n';
    }
    // Writes one mark per bag button, 'o' for a button still in the bag. Which letter lies under
    // which button is not written.
    out << "sac ";
    for (int button = 0; button < BagSize; ++button)
        out << (position.inBag[button] ? 'o' : '.');
    out << '\n';
    out << "reste";
    // Writes only the kinds that still have tiles, each as its tile followed by its count (for
    // example "E3"). The reader hands these counts out to the 'o' buttons in letterTable order.
    const std::array<int, KindCount> counts = bagCounts(position);
    for (int k = 0; k < KindCount; ++k)
        if (counts[k] > 0)
            out << ' ' << letterTable()[k].tile << counts[k];
    out << '\n';
    out << "fin\n";
    return out.str();
}

// ---- Reading ----

namespace {

// A refusal of the text; the reader turns it into the problem.
struct Refusal {
    // The French message shown to the player, carried up to parseSavedGame, which returns it as
    // the problem.
    std::string reason;
};

// Checks the structure of the UTF-8 sequences. A lead byte gives the sequence length (0xC3 >> 5 is
// 0x6, so 2 bytes; 0xE2 >> 4 is 0xE, so 3; 0xF0 >> 3 is 0x1E, so 4). Every following byte must
// look like 10xxxxxx. A stray continuation byte such as 0x80 matches no length and fails the
// check.
bool isUtf8Text(std::string_view text)
{
    for (std::size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        if (lead < 0x80) {
            // Control characters are refused, except for the line breaks and the tab.
            if (lead < 0x20 && lead != '\n' && lead != '\r' && lead != '\t')
                return false;
            ++i;
            continue;
        }
        const std::size_t length = (lead >> 5) == 0x6 ? 2 : (lead >> 4) == 0xE ? 3
                                   : (lead >> 3) == 0x1E ? 4 : 0;
        // A sequence that would run past the end of the text also fails.
        if (length == 0 || i + length > text.size())
            return false;
        for (std::size_t k = 1; k < length; ++k)
            if ((static_cast<unsigned char>(text[i + k]) >> 6) != 0x2)
                return false;
        i += length;
    }
    return true;
}

// Splits the line on single spaces, and a run of spaces yields no empty word: "a  b" gives "a" and
// "b". Tabs are not treated as separators.
std::vector<std::string> wordsOf(std::string_view line)
{
    std::vector<std::string> words;
    std::size_t at = 0;
    while (at < line.size()) {
        // When no more spaces are found, find returns npos; taking the minimum with the size makes
        // the last word run to the end of the line.
        const std::size_t end = std::min(line.find(' ', at), line.size());
        if (end > at)
            words.emplace_back(line.substr(at, end - at));
        at = end + 1;
    }
    return words;
}

// Reads the lines in one forward pass; m_at is the only cursor. Each reading step throws a Refusal
// at the first bad line, so read either returns a whole game or nothing at all.
class Reader {
public:
    // Splits the text on '\n' and drops one '\r' at the end of each line, so CRLF files read the
    // same. A text ending in '\n' yields no empty last line. The lines are views into the text, so
    // the text must outlive the Reader.
    explicit Reader(std::string_view text)
    {
        std::size_t at = 0;
        while (at < text.size()) {
            std::size_t end = text.find('\n', at);
            if (end == std::string_view::npos)
                end = text.size();
            std::string_view line = text.substr(at, end - at);
            if (!line.empty() && line.back() == '\r')
                line.remove_suffix(1);
            m_lines.push_back(line);
            at = end + 1;
        }
    }

    // The steps must run in this order: readRecord needs the player count from the header, and
    // check needs both the record and the position.
    SavedGame read()
    {
        readHeader();
        readRecord();
        readPosition();
        check();
        return m_game;
    }

private:
    // By the time this is called, m_at has already moved past the line being read, so it is that
    // line's number counted from 1.
    [[noreturn]] void damaged(const std::string& what) const
    {
        throw Refusal{"le fichier est abîmé (ligne " + std::to_string(m_at) + " : " + what + ")"};
    }

    // A file that runs out of lines early is refused here, not read past its end.
    std::string_view next()
    {
        if (m_at >= m_lines.size())
            damaged("il manque la suite");
        return m_lines[m_at++];
    }

    // Reads the next line and requires it to start with the key, with between least and most
    // values after the key; the returned words include the key at index 0.
    std::vector<std::string> nextItem(std::string_view key, std::size_t least, std::size_t most)
    {
        const std::vector<std::string> words = wordsOf(next());
        if (words.empty() || words[0] != key)
            damaged("« " + std::string(key) + " » attendu");
        if (words.size() - 1 < least || words.size() - 1 > most)
            damaged("nombre de valeurs incorrect");
        return words;
    }

    // from_chars accepts no leading spaces and no '+'. The whole text must be a number, so "12x"
    // is refused, and the value must lie within lowest..highest, both bounds included.
    int number(const std::string& text, int lowest, int highest) const
    {
        int value = 0;
        const auto [end, problem] = std::from_chars(text.data(), text.data() + text.size(), value);
        if (problem != std::errc() || end != text.data() + text.size() || value < lowest
            || value > highest)
            damaged("nombre incorrect « " + text + " »");
        return value;
    }

    // Player numbers in the file count from 1 and are returned counting from 0. In a one-player
    // game only "1" is accepted.
    int player(const std::string& text) const
    {
        return number(text, 1, std::max(1, m_game.record.playerCount)) - 1;
    }

    // The row letter runs from 'A' to 'O' and the column from 1 to BoardSize, so "H8" gives 7 *
    // BoardSize + 7.
    int square(const std::string& text) const
    {
        if (text.size() < 2 || text[0] < 'A' || text[0] > 'O')
            damaged("case incorrecte « " + text + " »");
        return (text[0] - 'A') * BoardSize + number(text.substr(1), 1, BoardSize) - 1;
    }

    // Where a word starts: "H8" across, "8H" down.
    void where(const std::string& text) const
    {
        // Only checks the text; the square is not kept. The down form "8H" is checked by moving
        // its last character to the front, which gives "H8".
        if (!text.empty() && text[0] >= 'A' && text[0] <= 'Z')
            square(text);
        else if (!text.empty())
            square(text.back() + text.substr(0, text.size() - 1));
        else
            damaged("case incorrecte");
    }

    // A rack must have exactly RackSize characters, each a letter, '*' for a joker or '.' for an
    // empty slot.
    std::string rack(const std::string& text) const
    {
        if (text.size() != std::size_t(RackSize))
            damaged("chevalet incorrect « " + text + " »");
        for (char tile : text)
            if (tile != '.' && tile != '*' && (tile < 'A' || tile > 'Z'))
                damaged("chevalet incorrect « " + text + " »");
        return text;
    }

    // Accepts letters and '*' only, in any number; wordsOf never hands this an empty word.
    std::string tiles(const std::string& text) const
    {
        for (char tile : text)
            if (tile != '*' && (tile < 'A' || tile > 'Z'))
                damaged("lettres incorrectes « " + text + " »");
        return text;
    }

    // A laid letter: upper case, or lower case for a joker.
    std::pair<char, bool> laidLetter(const std::string& text) const
    {
        // An upper-case letter is an ordinary tile; a lower-case one is a joker and comes back in
        // upper case with the flag set.
        if (text.size() == 1 && text[0] >= 'A' && text[0] <= 'Z')
            return {text[0], false};
        if (text.size() == 1 && text[0] >= 'a' && text[0] <= 'z')
            return {char(text[0] - 'a' + 'A'), true};
        damaged("lettre incorrecte « " + text + " »");
    }

    void readHeader()
    {
        // parseSavedGame has already checked the format line's name and version before the Reader
        // is built.
        next();   // the format line, checked before
        const std::vector<std::string> date = wordsOf(next());
        if (date.empty() || date[0] != "date")
            damaged("« date » attendu");
        const std::string_view dateLine = m_lines[m_at - 1];
        // Everything after "date " is kept as written, spaces included, since the date itself
        // holds a space. The min guards against a bare "date" line.
        m_game.written = std::string(dateLine.substr(std::min(dateLine.size(), std::size_t(5))));
        const std::vector<std::string> rules = nextItem("regles", 1, 1);
        const std::optional<RuleSet> ruleSet = ruleSetFromKey(rules[1]);
        if (!ruleSet)
            damaged("règles inconnues « " + rules[1] + " »");
        m_game.record.rules = *ruleSet;
        // Only one or two players are accepted; readPlayer reads one line for each.
        m_game.record.playerCount = number(nextItem("joueurs", 1, 1)[1], 1, 2);
        for (int p = 0; p < m_game.record.playerCount; ++p)
            readPlayer(p);
    }

    // Reads "joueur N personne NAME" or "joueur N ordinateur LEVEL NAME". Because the name may
    // contain spaces, its start is found by searching the raw line for the words that come before
    // it.
    void readPlayer(int p)
    {
        const std::string_view line = next();
        const std::vector<std::string> words = wordsOf(line);
        if (words.size() < 3 || words[0] != "joueur" || number(words[1], 1, 2) != p + 1)
            damaged("« joueur " + std::to_string(p + 1) + " » attendu");
        PlayerInfo& player = m_game.record.players[p];
        // Finds the player number first and then the kind word after it, so that a kind word
        // inside a name is not taken instead.
        std::size_t nameAt = line.find(words[2], line.find(words[1]) + words[1].size()) + words[2].size();
        if (words[2] == "ordinateur") {
            // Only the second player may be the computer.
            if (words.size() < 4 || p != 1)
                damaged("ordinateur incorrect");
            player.kind = PlayerKind::Computer;
            player.computerLevel = number(words[3], 0, ComputerLevelCount - 1);
            nameAt = line.find(words[3], nameAt) + words[3].size();
        } else if (words[2] != "personne") {
            damaged("« personne » ou « ordinateur » attendu");
        }
        // Exactly one space must separate the name from the word before it; everything after that
        // space, spaces included, is the name.
        if (nameAt >= line.size() || line[nameAt] != ' ')
            damaged("nom manquant");
        player.name = std::string(line.substr(nameAt + 1));
        if (player.name.empty() || player.name.size() > MaxNameBytes
            || player.name.find('\t') != std::string::npos)
            damaged("nom incorrect");
    }

    // Reads entries until the "position" line. m_at is moved forward before each line is parsed,
    // so damaged reports that line. A blank line has no key and is refused as an unknown element.
    void readRecord()
    {
        std::vector<RecordEntry>& entries = m_game.record.entries;
        for (;;) {
            if (m_at >= m_lines.size())
                damaged("« position » attendu");
            const std::vector<std::string> words = wordsOf(m_lines[m_at]);
            if (!words.empty() && words[0] == "position") {
                ++m_at;
                return;
            }
            ++m_at;
            const std::string key = words.empty() ? std::string() : words[0];
            // The count does not include the key: expect(2) means a line of three words.
            const auto expect = [&](std::size_t count) {
                if (words.size() != count + 1)
                    damaged("nombre de valeurs incorrect");
            };
            if (key == "tirage") {
                expect(2);
                entries.push_back(RecordEntry{EntryKind::Draw, player(words[1]), {}, tiles(words[2])});
            } else if (key == "coup") {
                expect(4);
                // Moves take points from 0 to 100000, and the running total must fall within
                // -100000..1000000. The empty braces leave the drawn tiles, laid tiles and words
                // empty, to be filled in by the following "pose" and "mot" lines.
                entries.push_back(RecordEntry{EntryKind::Move, player(words[1]), rack(words[2]), {}, {},
                                              {}, number(words[3], 0, 100000), number(words[4], -100000, 1000000)});
            } else if (key == "pose" || key == "mot") {
                // "pose" and "mot" lines add to the move that comes before them, so they are
                // refused when no move does.
                if (entries.empty() || entries.back().kind != EntryKind::Move)
                    damaged("« " + key + " » hors d'un coup");
                expect(3);
                RecordEntry& move = entries.back();
                if (key == "pose") {
                    const auto [letter, joker] = laidLetter(words[2]);
                    move.laid.push_back(LaidTile{square(words[1]), letter, joker,
                                                 number(words[3], 0, RackSize - 1)});
                } else {
                    // The word must be made of letters or '*'; it is kept exactly as written.
                    tiles(words[1]);
                    if (words[2] != "-")
                        where(words[2]);
                    // "-" is stored as an empty start square, which savedGameText writes back as
                    // "-".
                    move.words.push_back(ScoredWord{words[1], words[2] == "-" ? "" : words[2],
                                                    number(words[3], 0, 100000)});
                }
            } else if (key == "passe") {
                expect(3);
                // Passes and exchanges score no points, so their points field is set to 0.
                entries.push_back(RecordEntry{EntryKind::Pass, player(words[1]), rack(words[2]), {}, {},
                                              {}, 0, number(words[3], -100000, 1000000)});
            } else if (key == "echange") {
                expect(4);
                entries.push_back(RecordEntry{EntryKind::Exchange, player(words[1]), rack(words[2]),
                                              tiles(words[3]), {}, {}, 0,
                                              number(words[4], -100000, 1000000)});
            } else if (key == "ajustement") {
                expect(3);
                entries.push_back(RecordEntry{EntryKind::Adjustment, player(words[1]), {}, {}, {}, {},
                                              number(words[2], -100000, 100000),
                                              number(words[3], -100000, 1000000)});
            } else {
                damaged("élément inconnu « " + key + " »");
            }
        }
    }

    // Reads the position in the order savedGameText writes it. The rules, player count and players
    // are copied from the header so that the position agrees with the record; both seats are
    // filled in even in a one-player game.
    void readPosition()
    {
        Position& position = m_game.position;
        position.rules = m_game.record.rules;
        position.playerCount = m_game.record.playerCount;
        for (int p = 0; p < 2; ++p)
            position.seats[p].player = m_game.record.players[p];
        const std::string phase = nextItem("phase", 1, 1)[1];
        const auto named = std::find_if(PhaseNames.begin(), PhaseNames.end(),
                                        [&](const PhaseName& entry) { return entry.name == phase; });
        if (named == PhaseNames.end())
            damaged("phase inconnue « " + phase + " »");
        position.phase = named->phase;
        position.toMove = player(nextItem("trait", 1, 1)[1]);
        // The turn number must lie between 1 and 10000; check compares it with the rebuilt
        // position's.
        position.turnNumber = number(nextItem("tour", 1, 1)[1], 1, 10000);
        for (int p = 0; p < position.playerCount; ++p) {
            Seat& seat = position.seats[p];
            // Each player has a score line followed by a rack line, and each must name that
            // player.
            const std::vector<std::string> score = nextItem("score", 2, 2);
            if (player(score[1]) != p)
                damaged("joueur incorrect");
            if (score[2] != "-")
                seat.score = number(score[2], -100000, 1000000);
            const std::vector<std::string> shown = nextItem("chevalet", 3, 3);
            if (player(shown[1]) != p)
                damaged("joueur incorrect");
            const std::string tilesShown = rack(shown[2]);
            if (shown[3].size() != std::size_t(RackSize))
                damaged("chevalet incorrect");
            for (int slot = 0; slot < RackSize; ++slot) {
                seat.rack[slot] = tilesShown[slot];
                // A picture mark must be '.' or '_', and '_' is allowed only over an empty slot
                // '.'.
                if (shown[3][slot] != '.' && (shown[3][slot] != '_' || tilesShown[slot] != '.'))
                    damaged("chevalet incorrect");
                seat.showsEmptyPicture[slot] = shown[3][slot] == '_';
            }
        }
        nextItem("plateau", 0, 0);
        for (int row = 0; row < BoardSize; ++row) {
            const std::string_view line = next();
            // Each row must have exactly BoardSize characters. Free squares ('.') keep their
            // default cell.
            if (line.size() != std::size_t(BoardSize))
                damaged("ligne du plateau incorrecte");
            for (int column = 0; column < BoardSize; ++column) {
                const char mark = line[column];
                BoardCell& cell = position.board[row * BoardSize + column];
                if (mark == '.')
                    continue;
                const auto [letter, joker] = laidLetter(std::string(1, mark));
                cell = BoardCell{letter, false, joker};
            }
        }
        const std::string direction = nextItem("direction", 1, 1)[1];
        if (direction != "H" && direction != "V" && direction != "-")
            damaged("direction incorrecte");
        position.direction = direction == "-" ? ' ' : direction[0];
        // Takes "double" or "simple" followed by up to RackSize squares.
        const std::vector<std::string> last = nextItem("dernier-coup", 1, RackSize + 1);
        if (last[1] != "double" && last[1] != "simple")
            damaged("« double » ou « simple » attendu");
        position.lastMoveByLastLookup = last[1] == "double";
        for (std::size_t i = 2; i < last.size(); ++i)
            position.lastMove.push_back(square(last[i]));
        // Tiles laid this turn fill moveSlots from slot 1, as savedGameText wrote them; there are
        // none when no "en-cours" line follows.
        position.nextSlot = 1;
        // The next line is only examined, not consumed, so that the "sac" line after the last
        // "en-cours" line is still read by nextItem.
        while (m_at < m_lines.size() && m_lines[m_at].starts_with("en-cours ")) {
            if (position.nextSlot >= RackSize + 1)
                damaged("trop de lettres en cours");
            const std::vector<std::string> laid = nextItem("en-cours", 3, 3);
            const auto [letter, joker] = laidLetter(laid[2]);
            position.moveSlots[position.nextSlot++] =
                MoveSlot{letter, square(laid[1]), number(laid[3], 0, RackSize - 1), joker};
        }
        const std::vector<std::string> bag = nextItem("sac", 1, 1);
        if (bag[1].size() != std::size_t(BagSize)
            || bag[1].find_first_not_of("o.") != std::string::npos)
            damaged("sac incorrect");
        // At most one value per kind. Each value is a tile followed by its count, and a kind that
        // appears twice is refused.
        const std::vector<std::string> left = nextItem("reste", 0, KindCount);
        std::array<int, KindCount> counts{};
        for (std::size_t i = 1; i < left.size(); ++i) {
            const int k = kindIndex(left[i].empty() ? ' ' : left[i][0]);
            if (k < 0 || counts[k] != 0)
                damaged("reste incorrect « " + left[i] + " »");
            counts[k] = number(left[i].substr(1), 1, BagSize);
        }
        // Each counted tile is handed to the next 'o' button, in letterTable order: with "o.o" and
        // "A1 B1", button 0 gets A and button 2 gets B. Every other button is left blank.
        int button = 0;
        for (int b = 0; b < BagSize; ++b) {
            position.inBag[b] = bag[1][b] == 'o';
            position.bagTiles[b] = ' ';
        }
        for (int k = 0; k < KindCount; ++k) {
            for (int n = 0; n < counts[k]; ++n) {
                while (button < BagSize && !position.inBag[button])
                    ++button;
                // A count larger than the number of 'o' buttons runs out of buttons here.
                if (button == BagSize)
                    damaged("le reste ne tient pas dans le sac");
                position.bagTiles[button++] = letterTable()[k].tile;
            }
        }
        position.bagLeft = int(std::count(bag[1].begin(), bag[1].end(), 'o'));
        // A count smaller than the number of 'o' buttons leaves some 'o' buttons blank, and this
        // test catches it.
        if (position.bagLeft != int(std::count_if(position.bagTiles.begin(), position.bagTiles.end(),
                                                 [](char tile) { return tile != ' '; })))
            damaged("le reste ne remplit pas le sac");
        nextItem("fin", 0, 0);
        // Only blank lines may follow "fin".
        while (m_at < m_lines.size() && m_lines[m_at].empty())
            ++m_at;
        if (m_at != m_lines.size())
            damaged("texte après « fin »");
    }

    // What the lines say together: one full bag of tiles, laid tiles on free squares from empty
    // slots, and a record that rebuilds the board and the scores.
    void check()
    {
        // Counts every tile once, wherever it lies: on the board, on a rack, laid this turn or in
        // the bag, with jokers counted as '*'. Each kind must then reach letterTable's count
        // exactly.
        const Position& position = m_game.position;
        std::array<int, KindCount> seen{};
        const auto count = [&](char tile) {
            const int k = kindIndex(tile);
            if (k >= 0)
                ++seen[k];
        };
        for (const BoardCell& cell : position.board)
            if (!cell.isFree)
                count(cell.isJoker ? '*' : cell.letter);
        for (int p = 0; p < position.playerCount; ++p)
            for (char tile : position.seats[p].rack)
                if (tile != '.')
                    count(tile);
        std::array<bool, RackSize> slotUsed{};
        for (int s = 1; s < position.nextSlot; ++s) {
            const MoveSlot& tile = position.moveSlots[s];
            count(tile.isJoker ? '*' : tile.letter);
            // A tile laid this turn must sit on a free square, must have come from an empty slot
            // of the player to move, and no two such tiles may share a slot or a square.
            if (!position.board[tile.cell].isFree || slotUsed[tile.rackIndex]
                || position.seats[position.toMove].rack[tile.rackIndex] != '.'
                || std::any_of(position.moveSlots.begin() + 1, position.moveSlots.begin() + s,
                               [&](const MoveSlot& other) { return other.cell == tile.cell; }))
                throw Refusal{"le fichier est abîmé (les lettres en cours ne tiennent pas)"};
            slotUsed[tile.rackIndex] = true;
        }
        for (int b = 0; b < BagSize; ++b)
            if (position.inBag[b])
                count(position.bagTiles[b]);
        for (int k = 0; k < KindCount; ++k)
            if (seen[k] != letterTable()[k].count)
                throw Refusal{"le fichier est abîmé (les lettres ne font pas un sac complet)"};
        if (position.toMove >= position.playerCount)
            throw Refusal{"le fichier est abîmé (le trait est à un joueur absent)"};
        // Replays the record and compares the result on the board, turn number, both scores and
        // the number of tiles left in the bag; these fields are the only ones compared.
        const Position rebuilt = rebuildPosition(m_game.record);
        bool sameBoard = true;
        for (int square = 0; square < SquareCount; ++square)
            sameBoard = sameBoard && rebuilt.board[square] == position.board[square];
        if (!sameBoard || rebuilt.turnNumber != position.turnNumber
            || rebuilt.seats[0].score != position.seats[0].score
            || rebuilt.seats[1].score != position.seats[1].score || rebuilt.bagLeft != position.bagLeft)
            throw Refusal{"le fichier est abîmé (les coups ne mènent pas à la position)"};
    }

    // Views into the text given to the constructor, one per line, each without its line break.
    std::vector<std::string_view> m_lines;
    // The index of the next line to read; after a line is read, it equals that line's number
    // counted from 1.
    std::size_t m_at = 0;
    // Filled in step by step by the reading steps, and returned whole by read.
    SavedGame m_game;
};

}  // namespace

// Checks the first line, the version and the ending before the Reader runs. Returns either a game
// with no problem, or no game and the reason in French.
SavedGameRead parseSavedGame(std::string_view text)
{
    const std::size_t firstEnd = std::min(text.find('\n'), text.size());
    std::string_view first = text.substr(0, firstEnd);
    if (!first.empty() && first.back() == '\r')
        first.remove_suffix(1);
    const std::string prefix = std::string(SavedGameFormat) + ' ';
    // The UTF-8 check on the first line alone lets a file of another kind be reported as not a
    // game, rather than as a damaged one.
    if (!first.starts_with(prefix) || !isUtf8Text(first))
        return {std::nullopt, "ce n'est pas une partie de Tessimo"};
    const std::string_view versionText = first.substr(prefix.size());
    int version = 0;
    const auto [end, problem] = std::from_chars(versionText.data(), versionText.data() + versionText.size(),
                                                version);
    if (problem != std::errc() || end != versionText.data() + versionText.size() || version < 1)
        return {std::nullopt, "ce n'est pas une partie de Tessimo"};
    // A version of 0 or a text that is not a number is not a game; a version higher than
    // SavedGameVersion is refused with its own message.
    if (version > SavedGameVersion)
        return {std::nullopt, "la partie a été enregistrée par une version plus récente de Tessimo"};
    // A file cut short has lost its last line.
    const bool ended = text.find("\nfin\n") != std::string_view::npos
                       || text.find("\nfin\r\n") != std::string_view::npos || text.ends_with("\nfin");
    // The ending is checked before the UTF-8 check, so a file cut in the middle of a character is
    // reported as cut, not as damaged.
    if (!ended)
        return {std::nullopt, "le fichier est incomplet : il a été coupé"};
    if (!isUtf8Text(text))
        return {std::nullopt, "le fichier est abîmé (ce n'est pas du texte UTF-8)"};
    try {
        return {Reader(text).read(), {}};
    } catch (const Refusal& refusal) {
        return {std::nullopt, refusal.reason};
    }
}

namespace {

// Names only the file, not its folder, in the message.
std::string openProblem(const std::filesystem::path& path, const std::string& reason)
{
    return "Impossible d'ouvrir « " + path.filename().string() + " » : " + reason + ".";
}

// Called only when the file is not a regular file or is too big, so the last case is the size.
std::string statReason(const struct stat& info)
{
    if (S_ISDIR(info.st_mode))
        return "c'est un dossier, pas une partie";
    if (!S_ISREG(info.st_mode))
        return "ce n'est pas un fichier ordinaire";
    return "le fichier est trop gros pour être une partie de Tessimo";
}

}  // namespace

// Checks the path with stat first so that a missing file, a folder or an oversized file each get
// their own message before anything is opened.
SavedGameRead readSavedGame(const std::filesystem::path& path)
{
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0)
        return {std::nullopt, openProblem(path, errno == ENOENT || errno == ENOTDIR
                                                    ? "le fichier est introuvable"
                                                    : "le fichier ne peut pas être lu")};
    if (!S_ISREG(info.st_mode) || std::uintmax_t(info.st_size) > MaxSavedGameBytes)
        return {std::nullopt, openProblem(path, statReason(info))};
    // Opened without blocking, and checked again once open: the path may have changed since.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0)
        return {std::nullopt, openProblem(path, "le fichier ne peut pas être lu")};
    std::string text;
    std::string reason;
    if (::fstat(fd, &info) != 0) {
        reason = "le fichier ne peut pas être lu";
    } else if (!S_ISREG(info.st_mode) || std::uintmax_t(info.st_size) > MaxSavedGameBytes) {
        reason = statReason(info);
    } else {
        // Reads until end of file, retrying reads interrupted by a signal. It stops at
        // MaxSavedGameBytes even if the file has grown since fstat.
        char buffer[16384];
        for (;;) {
            const ssize_t got = ::read(fd, buffer, sizeof buffer);
            if (got < 0 && errno == EINTR)
                continue;
            if (got < 0) {
                reason = "le fichier ne peut pas être lu";
                break;
            }
            if (got == 0)
                break;
            text.append(buffer, std::size_t(got));
            if (text.size() > MaxSavedGameBytes) {
                reason = "le fichier est trop gros pour être une partie de Tessimo";
                break;
            }
        }
    }
    ::close(fd);
    // The descriptor is closed before either return, whatever the read did.
    if (!reason.empty())
        return {std::nullopt, openProblem(path, reason)};
    SavedGameRead read = parseSavedGame(text);
    // A parsing problem is given the same "Impossible d'ouvrir" framing as an opening problem.
    if (!read.game)
        read.problem = openProblem(path, read.problem);
    return read;
}

namespace {

// Writes everything, retrying after a signal. Returns the errno of a failed write, or EIO when a
// write puts nothing, and no value on success.
std::optional<int> writeAll(int fd, std::string_view bytes)
{
    while (!bytes.empty()) {
        const ssize_t put = ::write(fd, bytes.data(), bytes.size());
        if (put < 0 && errno == EINTR)
            continue;
        if (put <= 0)
            return put < 0 ? errno : EIO;
        bytes.remove_prefix(std::size_t(put));
    }
    return std::nullopt;
}

}  // namespace

// Writes to a hidden temporary file in the same folder and renames it over the target, so the old
// game stays whole until the new one is complete. Returns no value on success and the failure text
// otherwise.
std::optional<std::string> writeSavedGame(const std::filesystem::path& path, std::string_view text)
{
    const std::filesystem::path folder = path.has_parent_path() ? path.parent_path() : ".";
    std::random_device random;
    const std::filesystem::path temporary =
        folder / ("." + path.filename().string() + "-" + std::to_string(random()) + ".tmp");
    const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (fd < 0)
        return writeFailureText(errno);
    std::optional<int> error = writeAll(fd, text);
    // The data is flushed before the rename, so the name never points to a file whose content is
    // not yet written.
    if (!error && ::fsync(fd) != 0)
        error = errno;
    if (::close(fd) != 0 && !error)
        error = errno;
    if (!error && ::rename(temporary.c_str(), path.c_str()) != 0)
        error = errno;
    // On any failure the temporary file is removed and the target is left as it was.
    if (error) {
        ::unlink(temporary.c_str());
        return writeFailureText(*error);
    }
    // The rename itself is kept only once the folder is written out.
    if (const int dir = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC); dir >= 0) {
        ::fsync(dir);
        ::close(dir);
    }
    return std::nullopt;
}

// Returns the local time as "YYYY-MM-DD HH:MM", which readHeader reads back whole, space included.
std::string savedGameDateNow()
{
    const std::time_t now = std::time(nullptr);
    std::tm local {};
    localtime_r(&now, &local);
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%d %H:%M", &local);
    return text;
}

}  // namespace tessimo
