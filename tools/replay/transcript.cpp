/*
 * Turns each game, training and dialog event into one line of text on the output stream, so a
 * scenario's transcript can be compared line by line. Dialogs that a person would answer are
 * answered from two queues that the script fills beforehand: typed joker letters and unknown-word
 * answers, each taken from the front. An empty queue raises MissingAnswer instead of waiting. The
 * free helpers playerLabel, quoted and topLine format the pieces that recur in those lines.
 */
#include "transcript.h"

#include "core/words/letterfolding.h"

namespace tessimo {

// Any value other than 0 is labelled J2, so a player number out of range still gives a label.
std::string playerLabel(int player) { return player == 0 ? "J1" : "J2"; }

std::string quoted(const std::string& text)
{
    // Only a CR directly followed by LF becomes one '|', and the index then skips the LF. A lone
    // CR or LF is copied unchanged, so "a\r\nb" becomes "a|b" between quotes while "a\nb" keeps
    // its newline. Inner double quotes are written as they are.
    std::string out = "\"";
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') {
            out += '|';
            ++i;
        } else {
            out += text[i];
        }
    }
    return out + "\"";
}

std::string topLine(const FoundMove& move)
{
    // The move's points, start square, direction name and word, each separated by one space.
    return "top " + std::to_string(move.points) + ' ' + std::to_string(move.startSquare()) + ' '
           + std::string(directionName(move.direction)) + ' ' + move.word;
}

void Transcript::error(int line, const std::string& message)
{
    m_out << "error " << line << ' ' << message << '\n';
}

void Transcript::gameClosed() { m_out << "closed\n"; }

void Transcript::bagVisibilityChanged(bool visible)
{
    m_out << (visible ? "bag shown\n" : "bag hidden\n");
}

void Transcript::activeRackChanged(int player) { m_out << "active " << playerLabel(player) << '\n'; }

void Transcript::focusBag() { m_out << "bagfirst\n"; }

void Transcript::tileDrawn(int button, char letter, int player, int slot, int bagLeft)
{
    m_out << "drawn " << button << ' ' << letter << ' ' << playerLabel(player) << ' ' << slot
          << ' ' << bagLeft << '\n';
}

void Transcript::noDraw(int button) { m_out << "nodraw " << button << '\n'; }

void Transcript::tileDropped(int slot, int square, char letter)
{
    m_out << "dropped " << slot << ' ' << square << ' ' << letter << '\n';
}

void Transcript::misplaced(int slot, int square)
{
    m_out << "misplaced " << slot << ' ' << square << '\n';
}

void Transcript::occupied(int slot, int square)
{
    m_out << "occupied " << slot << ' ' << square << '\n';
}

void Transcript::noDrag(int slot) { m_out << "nodrag " << slot << '\n'; }

void Transcript::tilesTakenBack(int count) { m_out << "takeback " << count << '\n'; }

void Transcript::rackReordered(int player) { m_out << "reordered " << playerLabel(player) << '\n'; }

void Transcript::lookedUp(const std::string& word, bool moreWords, bool found)
{
    m_out << "lookup " << word << (moreWords ? " more" : " last")
          << (found ? " found" : " unknown") << '\n';
}

void Transcript::wordAnswered(const std::string& word, WordAnswer answer)
{
    // The table is indexed by the enumerator's value, so the three names must stay in the order of
    // WordAnswer's enumerators, and it has entries only for the values 0 to 2.
    static const char* const Names[] = {"added", "refused", "addfailed"};
    m_out << Names[static_cast<int>(answer)] << ' ' << word << '\n';
}

void Transcript::moveCommitted(int player, const std::string& scoreText,
                               const std::string& centreTooltip)
{
    m_out << "commit " << playerLabel(player) << ' ' << quoted(scoreText) << ' '
          << quoted(centreTooltip) << '\n';
}

void Transcript::beep() { m_out << "beep\n"; }

// A rejected rack is followed by the next one; the rejection's text is the windows' to show.
void Transcript::rackDrawn(const std::string& rack, DrawShortage)
{
    m_out << "rack " << rack << '\n';
}

// The rack itself is not printed; only the absence of a move is.
void Transcript::rackWithoutMove(const std::string&) { m_out << "top none\n"; }

void Transcript::turnScored(const TrainingTurn& turn, const TrainingTotals&)
{
    // A "played" line is always printed, and a "competitor" line only when the turn has one. The
    // line for the best move follows. The totals are reported once, by trainingOver.
    m_out << "played " << turn.playedPoints() << '\n';
    if (turn.competitor)
        m_out << "competitor " << turn.competitor->points << '\n';
    m_out << topLine(turn.top) << '\n';
}

void Transcript::trainingOver(const TrainingTotals& totals)
{
    m_out << "totals " << totals.played << ' ' << totals.tops << ' ' << totals.percent() << "% "
          << totals.topsFound << '\n';
}

void Transcript::showSearching() { m_out << "searching\n"; }

// Like the joker window: a refused character is reported with a beep, and the window waits
// for the next one.
char Transcript::askJokerLetter()
{
    // Each pass takes one queued entry, so a script can queue refused characters before an
    // accepted one. For "1" then "e", if "1" is refused it prints jokerinvalid and a beep, and "e"
    // is tried next.
    for (;;) {
        if (m_jokers.empty())
            throw MissingAnswer("aucune lettre prévue pour la fenêtre du joker");
        const std::string typed = m_jokers.front();
        m_jokers.pop_front();
        if (const auto letter = jokerLetterFromTyped(typed))
            return *letter;
        m_out << "jokerinvalid " << typed << '\n';
        beep();
    }
}

UnknownWordAnswer Transcript::askUnknownWord(const std::string&)
{
    // Answers are taken in queue order, whatever word is asked about.
    if (m_answers.empty())
        throw MissingAnswer("aucune réponse prévue pour le mot inconnu");
    const UnknownWordAnswer answer = m_answers.front();
    m_answers.pop_front();
    return answer;
}

// The transcript's "addfailed" line already says it; the reason has no line of its own.
void Transcript::reportAdditionFailed(const std::string&, const std::string&) {}

void Transcript::announce(const std::string& text) { m_out << "announce " << quoted(text) << '\n'; }

ResultAnswer Transcript::showResult(const std::string& message, const std::string& score1,
                                    const std::string& score2)
{
    m_out << "result " << quoted(message) << ' ' << quoted(score1) << ' ' << quoted(score2)
          << '\n';
    // The answer is always CloseGame, whatever the message and scores.
    return ResultAnswer::CloseGame;
}

}  // namespace tessimo
