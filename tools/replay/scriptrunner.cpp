/*
 * Plays a game script one line at a time: each line is split into whitespace tokens, its first
 * token picks a handler from a fixed table, and the handler drives the shared game, whose events
 * reach the output through the transcript. After every command that runs, the computer opponent
 * and then any training session get their turn, so the next script line always meets a settled
 * game. A failing command throws ScriptError, or any other std::runtime_error from the core; run
 * turns that into an error line carrying the script line number and stops with status 1. The word
 * graphs are built only when first needed, from the word files in force at that moment, and the
 * "words" command drops them so they are built again.
 */
#include "scriptrunner.h"

#include <array>
#include <utility>
#include <cctype>
#include <charconv>
#include <sstream>
#include <stdexcept>
#include <string_view>

#include "core/game/gameanalysis.h"
#include "core/game/savedgame.h"
#include "core/rules/bagdeal.h"

namespace tessimo {

namespace {

constexpr std::string_view Utf8ByteOrderMark = "\xEF\xBB\xBF";

// A line that cannot run; its message is printed on the error line.
class ScriptError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Reading with >> drops every kind of whitespace, including the '\r' left by CRLF line ends, and
// never yields an empty token: "drop 3 112" gives {"drop", "3", "112"}, and a blank line gives no
// tokens.
std::vector<std::string> tokensOf(const std::string& line)
{
    std::istringstream in(line);
    std::vector<std::string> tokens;
    for (std::string token; in >> token;)
        tokens.push_back(token);
    return tokens;
}

bool isSkipped(const std::vector<std::string>& tokens)
{
    // front() of the first token is safe because tokensOf never makes an empty token. Only a first
    // token starting with '#' makes a comment line: "# note" and "#note" are skipped, while a '#'
    // later on a line stays an argument.
    return tokens.empty() || tokens.front().front() == '#';
}

void expectArguments(const std::vector<std::string>& tokens, std::size_t least, std::size_t most)
{
    // tokens is never empty here, because skipped lines never reach a handler; the count leaves
    // out the command name, so "drop 3" has one argument and fails the 2..2 check.
    const std::size_t count = tokens.size() - 1;
    if (count < least || count > most)
        throw ScriptError("nombre d'arguments incorrect pour « " + tokens.front() + " »");
}

int numberIn(const std::string& token, int lowest, int highest, const std::string& what)
{
    int value = 0;
    // from_chars takes a leading '-' but no '+' or space; the end check refuses trailing text such
    // as "3x", and a value too large for int sets problem, so each of these, like any value
    // outside lowest..highest, becomes a ScriptError.
    const auto [end, problem] = std::from_chars(token.data(), token.data() + token.size(), value);
    if (problem != std::errc() || end != token.data() + token.size() || value < lowest
        || value > highest)
        throw ScriptError(what + " doit être un nombre de " + std::to_string(lowest) + " à "
                          + std::to_string(highest) + " : « " + token + " »");
    return value;
}

// One character of UTF-8 text: a lead byte and exactly its continuation bytes.
bool isOneCharacter(const std::string& text)
{
    if (text.empty())
        return false;
    const auto lead = static_cast<unsigned char>(text[0]);
    // The lead byte gives the length: 0xxxxxxx is 1, 110xxxxx is 2, 1110xxxx is 3, 11110xxx is 4,
    // and any other lead byte gives 0. For "é", bytes C3 A9: C3 >> 5 is 6, so the length is 2, and
    // A9 >> 6 is 2, a continuation byte, so the check passes.
    const std::size_t length = lead < 0x80 ? 1 : (lead >> 5) == 0x6 ? 2 : (lead >> 4) == 0xE ? 3
                               : (lead >> 3) == 0x1E ? 4 : 0;
    if (length == 0 || text.size() != length)
        return false;
    for (std::size_t i = 1; i < length; ++i) {
        if ((static_cast<unsigned char>(text[i]) >> 6) != 0x2)
            return false;
    }
    return true;
}

}  // namespace

// Members are built in their declaration order, so m_words, which reads m_scriptFolder, relies on
// that folder being declared before it; the transcript is passed twice so it receives both kinds
// of game events.
ScriptRunner::ScriptRunner(std::ostream& out, std::filesystem::path scriptFolder)
    : m_out(out),
      m_scriptFolder(std::move(scriptFolder)),
      m_transcript(out),
      m_words(m_scriptFolder),
      m_game(m_transcript, m_transcript, m_words)
{
}

// lineNumber counts every line read, skipped ones included, so an error line names the line as it
// stands in the file; the first failure ends the run with 1, and 0 means every line ran.
int ScriptRunner::run(std::istream& script)
{
    int lineNumber = 0;
    for (std::string line; std::getline(script, line);) {
        ++lineNumber;
        // Some editors save UTF-8 with a byte-order mark; it is not part of the first command.
        if (lineNumber == 1 && line.starts_with(Utf8ByteOrderMark))
            line.erase(0, Utf8ByteOrderMark.size());
        const Tokens tokens = tokensOf(line);
        if (isSkipped(tokens))
            continue;
        try {
            runCommand(tokens);
        } catch (const std::runtime_error& failure) {
            m_transcript.error(lineNumber, failure.what());
            return 1;
        }
    }
    return 0;
}

// The table is searched in order; "add" and "refuse" share one handler, which tells them apart by
// the command name. The size 22 must equal the number of entries: a larger size would leave
// entries with a null name for the comparison below.
void ScriptRunner::runCommand(const Tokens& tokens)
{
    using Handler = void (ScriptRunner::*)(const Tokens&);
    struct Command {
        const char* name;
        Handler handler;
        bool needsGame;
    };
    static const std::array<Command, 22> Commands{{
        {"words", &ScriptRunner::words, false},      {"bag", &ScriptRunner::bag, false},
        {"new", &ScriptRunner::newGame, false},      {"draw", &ScriptRunner::draw, true},
        {"drop", &ScriptRunner::drop, true},         {"joker", &ScriptRunner::joker, true},
        {"add", &ScriptRunner::answer, true},        {"refuse", &ScriptRunner::answer, true},
        {"valider", &ScriptRunner::valider, true},   {"annuler", &ScriptRunner::annuler, true},
        {"passer", &ScriptRunner::passer, true},     {"terminer", &ScriptRunner::terminer, true},
        {"fermer", &ScriptRunner::fermer, true},     {"state", &ScriptRunner::state, true},
        {"echanger", &ScriptRunner::echanger, true},
        {"computer", &ScriptRunner::computer, false}, {"seed", &ScriptRunner::seed, false},
        {"hint", &ScriptRunner::hint, true},         {"temps", &ScriptRunner::temps, true},
        {"save", &ScriptRunner::save, true},         {"open", &ScriptRunner::open, false},
        {"analyse", &ScriptRunner::analyse, false},
    }};
    for (const Command& command : Commands) {
        if (tokens.front() != command.name)
            continue;
        // Commands marked false (words, bag, new, computer, seed, open, analyse) run whether or
        // not a game is in progress.
        if (command.needsGame && !m_game.running())
            throw ScriptError("aucune partie en cours pour « " + tokens.front() + " »");
        (this->*command.handler)(tokens);
        // Runs after every command, "state" included; it does nothing unless a computer player
        // exists and has the turn, and it runs before the training session acts.
        computerActs();
        trainingActs();
        return;
    }
    throw ScriptError("commande inconnue : « " + tokens.front() + " »");
}

// A relative folder is taken from the script's folder; the cached graphs are dropped so the next
// command that needs them reads the new files.
void ScriptRunner::words(const Tokens& tokens)
{
    expectArguments(tokens, 1, 1);
    const std::filesystem::path folder(tokens[1]);
    m_words = WordFiles(folder.is_absolute() ? folder : m_scriptFolder / folder);
    m_graphs.reset();
}

// Only the deal of a later game is fixed; a game already running keeps its bag.
void ScriptRunner::bag(const Tokens& tokens)
{
    expectArguments(tokens, 1, 1);
    const auto deal = dealFromText(tokens[1]);
    if (!deal)
        throw ScriptError("le sac doit tenir 102 lettres de A à Z ou *, exactement le jeu complet");
    m_game.fixNextDeal(*deal);
}

// A game already in progress is refused before the arguments are checked; any training session is
// always dropped. "new top NAME [MINUTES]" goes to newTraining; otherwise 1 or 2 players, each
// name optional.
void ScriptRunner::newGame(const Tokens& tokens)
{
    if (m_game.running())
        throw ScriptError("une partie est déjà en cours");
    expectArguments(tokens, 1, 3);
    m_training.reset();
    if (tokens[1] == "top") {
        newTraining(tokens);
        return;
    }
    const int players = numberIn(tokens[1], 1, 2, "le nombre de joueurs");
    // The name count must fit the player count: "new 1 Ann Bob" has 4 tokens, more than 1 + 2, so
    // it fails.
    if (tokens.size() > std::size_t(players) + 2)
        throw ScriptError("trop de noms pour " + tokens[1] + " joueur(s)");
    const auto box = [&](std::size_t at) { return at < tokens.size() ? tokens[at] : ""; };
    m_computer.reset();
    // A level set earlier by "computer" is used by a two-player game only, and std::exchange
    // spends it so it serves a single game; a one-player game leaves it waiting.
    if (players == 2 && m_nextComputer) {
        if (tokens.size() > 3)
            throw ScriptError("le second joueur est l'ordinateur : pas de second nom");
        const ComputerLevel level = *std::exchange(m_nextComputer, std::nullopt);
        m_computer = std::make_unique<ComputerPlayer>(level, m_seed);
        m_game.startGame(players, playerNameFromBox(box(2), 0), std::string(ComputerName),
                         int(level));
        return;
    }
    m_game.startGame(players, playerNameFromBox(box(2), 0), playerNameFromBox(box(3), 1));
}

// The button must be in range, the bag shown and the button not yet drawn, all checked before the
// click.
void ScriptRunner::draw(const Tokens& tokens)
{
    expectArguments(tokens, 1, 1);
    const int button = numberIn(tokens[1], 0, BagSize - 1, "le bouton du sac");
    if (!m_game.bag().visible)
        throw ScriptError("le sac n'est pas affiché");
    if (!m_game.bag().inBag[button])
        throw ScriptError("le bouton " + tokens[1] + " a déjà été tiré");
    m_game.clickBagButton(button);
}

void ScriptRunner::drop(const Tokens& tokens)
{
    expectArguments(tokens, 2, 2);
    const int slot = numberIn(tokens[1], 0, RackSize - 1, "la case du chevalet");
    const int square = numberIn(tokens[2], 0, SquareCount - 1, "la case du plateau");
    const int player = activePlayer();
    // When beginDrag refuses the tile, nothing is dropped and no error is raised; the script goes
    // on.
    if (m_game.beginDrag(player, slot))
        m_game.dropTile(player, slot, square);
}

// Only the shape of the argument is checked: "é" passes, "ab" and "" do not.
void ScriptRunner::joker(const Tokens& tokens)
{
    expectArguments(tokens, 1, 1);
    if (!isOneCharacter(tokens[1]))
        throw ScriptError("le joker attend un seul caractère : « " + tokens[1] + " »");
    m_transcript.queueJoker(tokens[1]);
}

void ScriptRunner::answer(const Tokens& tokens)
{
    expectArguments(tokens, 0, 0);
    m_transcript.queueWordAnswer(tokens[0] == "add" ? UnknownWordAnswer::Add
                                                    : UnknownWordAnswer::Refuse);
}

void ScriptRunner::valider(const Tokens& tokens)
{
    expectArguments(tokens, 0, 0);
    // During training, validation goes to the session instead of the game's active player.
    if (m_training)
        m_training->validate();
    else
        m_game.validate(activePlayer());
}

void ScriptRunner::annuler(const Tokens& tokens)
{
    expectArguments(tokens, 0, 0);
    m_game.takeBack(activePlayer());
}

// Two slots of the active rack swap places, as when a tile is dragged onto another slot.
void ScriptRunner::echanger(const Tokens& tokens)
{
    expectArguments(tokens, 2, 2);
    const int from = numberIn(tokens[1], 0, RackSize - 1, "la case du chevalet");
    const int to = numberIn(tokens[2], 0, RackSize - 1, "la case du chevalet");
    // A refused swap prints a "noswap" line instead of stopping the script.
    if (!m_game.swapRackSlots(activePlayer(), from, to))
        m_out << "noswap " << from << ' ' << to << '\n';
}

void ScriptRunner::passer(const Tokens& tokens)
{
    expectArguments(tokens, 0, 0);
    // A training turn passes without the confirmation dialog; an ordinary game needs the pass
    // choice on offer and then the dialog's agreement before the turn passes.
    if (m_training) {
        m_training->pass();
        return;
    }
    if (!m_game.passChoiceOffered())
        throw ScriptError("on ne passe pas son tour dans une partie à un joueur");
    if (m_game.requestPassDialog(activePlayer()))
        m_game.passTurn();
}

void ScriptRunner::terminer(const Tokens& tokens)
{
    expectArguments(tokens, 0, 0);
    // The game stops only if the same confirmation dialog agrees, as with passer.
    if (m_game.requestPassDialog(activePlayer()))
        m_game.stopGame();
}

void ScriptRunner::fermer(const Tokens& tokens)
{
    expectArguments(tokens, 0, 0);
    m_game.closeGame();
}

void ScriptRunner::state(const Tokens& tokens)
{
    expectArguments(tokens, 0, 0);
    printState();
}

void ScriptRunner::computer(const Tokens& tokens)
{
    expectArguments(tokens, 1, 1);
    m_nextComputer = levelFromKey(tokens[1]);
    if (!m_nextComputer)
        throw ScriptError("niveau inconnu : « " + tokens[1]
                          + " » (debutant, amateur, confirme, expert ou maitre)");
}

// The seed is read when a computer player or training session is created (new, new top, open), so
// it must come before those commands to affect them.
void ScriptRunner::seed(const Tokens& tokens)
{
    expectArguments(tokens, 1, 1);
    m_seed = std::uint64_t(numberIn(tokens[1], 0, 2147483647, "la graine"));
}

void ScriptRunner::hint(const Tokens& tokens)
{
    expectArguments(tokens, 0, 0);
    // The graphs are built here if no earlier command needed them; the count line comes first,
    // then one "move" line per hint.
    if (m_game.bag().visible)
        throw ScriptError("pas de conseil tant que le sac est affiché");
    const std::vector<FoundMove> moves = hintMoves(m_game, *graphs().current());
    m_out << "hint " << moves.size() << '\n';
    for (const FoundMove& move : moves)
        m_out << "move " << move.points << ' ' << move.startSquare() << ' '
              << directionName(move.direction) << ' ' << move.word << '\n';
}

// Every turn of the running or last game so far set against the best move of its rack:
// "turn N J1 played POINTS best POINTS SQ DIRECTION WORD rank R of M" ("-" for what a pass or
// a rack without a move lacks), then "total J1 played POINTS best POINTS percent P" a player.
void ScriptRunner::analyse(const Tokens& tokens)
{
    // Each turn is analysed against the current graph before its line is printed; rank is "-" for
    // a pass, and totals are printed only for the players the record holds, although two are
    // computed.
    expectArguments(tokens, 0, 0);
    GameAnalysis analysis = gameAnalysisOf(m_game.record());
    const WordGraph& graph = *graphs().current();
    for (AnalysedTurn& turn : analysis.turns) {
        analyseTurnOf(turn, graph);
        const TurnAnalysis& done = *turn.analysis;
        m_out << "turn " << turn.number << ' ' << playerLabel(turn.player) << " played "
              << done.playedPoints() << " best " << done.bestPoints() << ' ';
        if (done.best)
            m_out << done.best->startSquare() << ' ' << directionName(done.best->direction) << ' '
                  << done.best->word;
        else
            m_out << "- - -";
        m_out << " rank " << (done.passed() ? std::string("-") : std::to_string(done.rank)) << " of "
              << done.placements << '\n';
    }
    const std::array<PlayerTotals, 2> totals = analysis.totals();
    for (int player = 0; player < analysis.playerCount; ++player) {
        const PlayerTotals& total = totals[std::size_t(player)];
        m_out << "total " << playerLabel(player) << " played " << total.playedPoints << " best "
              << total.bestPoints << " percent " << total.efficiencyPercent() << '\n';
    }
}

// "new top NAME [MINUTES]": a training game (the time per turn, 3 minutes unless given, 0 for
// none, is the windows' to keep; here the person's turn ends with valider, passer or temps).
void ScriptRunner::newTraining(const Tokens& tokens)
{
    // Fewer than three tokens means "new top" with no name.
    if (tokens.size() < 3)
        throw ScriptError("nombre d'arguments incorrect pour « new top »");
    m_computer.reset();
    m_training = std::make_unique<TrainingSession>(m_game, m_transcript, m_seed);
    if (tokens.size() > 3)
        m_training->setMinutes(numberIn(tokens[3], 0, 60, "le temps par coup"));
    // A waiting computer level becomes the training competitor and is spent, as in newGame.
    if (m_nextComputer)
        m_training->setCompetitor(std::exchange(m_nextComputer, std::nullopt));
    m_training->start(playerNameFromBox(tokens[2], 0), *graphs().current());
}

// The clock of a training game runs out: what is laid counts if it is a legal move.
void ScriptRunner::temps(const Tokens& tokens)
{
    expectArguments(tokens, 0, 0);
    if (!m_training)
        throw ScriptError("« temps » ne sert qu'à l'entraînement");
    m_training->runOut();
}

// Runs after every command: once the session reaches Revealing, the top is laid at once, and the
// phase must have moved on, or the line fails.
void ScriptRunner::trainingActs()
{
    if (!m_training || m_training->phase() != TrainingPhase::Revealing)
        return;
    m_training->layTop(*graphs().current());
    if (m_training->phase() == TrainingPhase::Revealing)
        throw ScriptError("le top n'a pas pu être posé");
}

// The game as a file beside the script (or where the path leads).
void ScriptRunner::save(const Tokens& tokens)
{
    expectArguments(tokens, 1, 1);
    // The saved game stamps the time of the save; writeSavedGame returns a message only when
    // writing failed.
    const SavedGame kept{m_game.position(), m_game.record(), savedGameDateNow()};
    if (const auto problem = writeSavedGame(scriptPath(tokens[1]), savedGameText(kept)))
        throw ScriptError("impossible d'enregistrer « " + tokens[1] + " » : " + *problem);
    m_out << "saved " << tokens[1] << '\n';
}

// A kept game in place of the running one, without asking; LETTERS, when given, are the bag's
// tiles laid on the buttons still in the bag, lowest button first.
void ScriptRunner::open(const Tokens& tokens)
{
    // The letter count is checked against the saved bag before the running game is closed, so a
    // wrong count leaves that game untouched: a bag of 5 tiles needs five letters such as "ABCDE".
    // A failure in resumeGame comes after the close.
    expectArguments(tokens, 1, 2);
    const SavedGameRead read = readSavedGame(scriptPath(tokens[1]));
    if (!read.game)
        throw ScriptError(read.problem);
    if (tokens.size() == 3 && (tokens[2].size() != std::size_t(read.game->position.bagLeft)))
        throw ScriptError("les lettres du sac doivent être exactement celles qui y restent");
    m_game.closeGame();
    std::optional<std::string_view> order;
    if (tokens.size() == 3)
        order = tokens[2];
    if (!m_game.resumeGame(read.game->position, read.game->record, order))
        throw ScriptError(read.game->position.phase == Phase::Ended
                              ? "cette partie est terminée"
                              : "les lettres du sac doivent être exactement celles qui y restent");
    m_computer.reset();
    m_training.reset();
    const PlayerInfo& second = read.game->record.players[1];
    // A computer opponent is rebuilt from the level kept in the record and the current seed; a
    // level waiting from "computer" stays unspent.
    if (read.game->record.playerCount == 2 && second.kind == PlayerKind::Computer)
        m_computer = std::make_unique<ComputerPlayer>(ComputerLevels[std::size_t(second.computerLevel)],
                                                      m_seed);
    m_out << "opened " << tokens[1] << '\n';
}

// Absolute paths are kept as given; relative ones are taken from the script's folder.
std::filesystem::path ScriptRunner::scriptPath(const std::string& name) const
{
    const std::filesystem::path path(name);
    return path.is_absolute() ? path : m_scriptFolder / path;
}

// Built on first use from the word files in force then; "words" resets it so the next call
// rebuilds.
WordGraphSource& ScriptRunner::graphs()
{
    if (!m_graphs)
        m_graphs = std::make_unique<WordGraphSource>(m_words);
    return *m_graphs;
}

// Every step prints the ordinary lines; its choices print "plan" before its first drop and
// "passes J2" before it passes. A step that changes nothing would repeat forever: it ends here.
void ScriptRunner::computerActs()
{
    if (!m_computer)
        return;
    // Each pass of the loop performs one action. Progress is judged by the next slot, the bag
    // count, the turn number and whether the bag is shown: if none changed and the computer still
    // has the turn, the loop would never end, so the line fails.
    while (ComputerPlayer::hasTurn(m_game)) {
        const ComputerAction action = m_computer->nextAction(m_game, graphs());
        if (action.kind == ComputerAction::Kind::Drop && action.firstOfMove) {
            const FoundMove& plan = *m_computer->plan();
            m_out << "plan " << plan.word << ' ' << plan.startSquare() << ' '
                  << directionName(plan.direction) << ' ' << plan.points << '\n';
        }
        if (action.kind == ComputerAction::Kind::Pass)
            m_out << "passes " << playerLabel(ComputerPlayer::Player) << '\n';
        const Position before = m_game.position();
        const bool bagBefore = m_game.bag().visible;
        ComputerPlayer::perform(m_game, action);
        const Position& after = m_game.position();
        if (after.nextSlot == before.nextSlot && after.bagLeft == before.bagLeft
            && after.turnNumber == before.turnNumber && m_game.bag().visible == bagBefore
            && ComputerPlayer::hasTurn(m_game))
            throw ScriptError("l'ordinateur n'a pas pu jouer");
    }
}

// When no player is active, player 0 is used for both actions and printing.
int ScriptRunner::activePlayer() const { return m_game.activePlayer().value_or(0); }

void ScriptRunner::printState() const
{
    const Position& state = m_game.position();
    // Any direction other than 'H' or 'V' prints as '-'.
    const char direction = state.direction == 'H' || state.direction == 'V' ? state.direction : '-';
    m_out << "state turn=" << state.turnNumber << " next=" << state.nextSlot
          << " bag=" << state.bagLeft << " active=" << playerLabel(activePlayer())
          << " direction=" << direction << '\n';
    for (int player = 0; player < state.playerCount; ++player) {
        const Rack& rack = m_game.rack(player);
        m_out << "rack " << playerLabel(player) << ' ' << quoted(rack.scoreText()) << ' '
              << std::string(rack.slots.begin(), rack.slots.end()) << '\n';
    }
    m_out << "board\n";
    // The board prints as BoardSize rows of BoardSize marks, square index row * BoardSize +
    // column.
    for (int row = 0; row < BoardSize; ++row) {
        for (int column = 0; column < BoardSize; ++column)
            m_out << boardMark(row * BoardSize + column);
        m_out << '\n';
    }
    m_out << "end\n";
}

// "." free, an upper-case letter committed, a lower-case letter laid in the move in progress.
char ScriptRunner::boardMark(int square) const
{
    const BoardCell& cell = m_game.position().board[square];
    if (!cell.isFree)
        return cell.letter;
    const char tag = m_game.squareTag(square);
    // The cast to unsigned char keeps std::tolower defined for any byte value.
    return tag == '.' ? '.' : static_cast<char>(std::tolower(static_cast<unsigned char>(tag)));
}

}  // namespace tessimo
