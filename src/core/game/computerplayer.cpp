/*
 * Chooses and carries out the computer opponent's turns, and supplies the hint's move list.
 * ComputerPlayer keeps a plan: the chosen move, its turn number and whether VALIDER was sent.
 * Because nextAction is called again after each performed step, the plan lets it go on laying
 * tiles, send VALIDER, or notice that a validated move came back refused. Moves come from
 * findMoves and are ordered by preferenceOrder according to the level, with leaveValue scoring the
 * kept tiles for Maitre. A move is planned only once the word files contain every word it forms.
 * perform turns each action into the ordinary Game calls, so the computer passes the same checks
 * as a person.
 */
#include "core/game/computerplayer.h"

#include <algorithm>
#include <cmath>

#include "core/model/letters.h"

namespace tessimo {

namespace {

// One row per level: the UTF-8 title for the level list and the plain key that scripts use.
struct LevelNames {
    ComputerLevel level;
    std::string_view title;
    std::string_view key;
};

constexpr std::array<LevelNames, 5> Levels{{
    {ComputerLevel::Debutant, "D\xC3\xA9" "butant", "debutant"},
    {ComputerLevel::Amateur, "Amateur", "amateur"},
    {ComputerLevel::Confirme, "Confirm\xC3\xA9", "confirme"},
    {ComputerLevel::Expert, "Expert", "expert"},
    {ComputerLevel::Maitre, "Ma\xC3\xAEtre", "maitre"},
}};

// Linear search over the level rows; levelTitle and levelKey reach their text only through here.
const LevelNames& namesOf(ComputerLevel level)
{
    return *std::find_if(Levels.begin(), Levels.end(),
                         [&](const LevelNames& names) { return names.level == level; });
}

// The share of the best score the lower levels aim at.
double targetShare(ComputerLevel level)
{
    // Levels below Expert aim at this share of the best points. With a best move of 50, Debutant
    // aims at 20, Amateur at 30 and Confirme at 40. Expert and Maitre fall to the default and
    // never use the target.
    switch (level) {
    case ComputerLevel::Debutant: return 0.4;
    case ComputerLevel::Amateur: return 0.6;
    case ComputerLevel::Confirme: return 0.8;
    default: return 1.0;
    }
}

// Debutant considers only moves whose longestWord has at most this many letters.
constexpr std::size_t DebutantLongestWord = 5;

}  // namespace

std::string_view levelTitle(ComputerLevel level) { return namesOf(level).title; }
std::string_view levelKey(ComputerLevel level) { return namesOf(level).key; }

// Exact, case-sensitive match against the keys; an unknown key gives nullopt.
std::optional<ComputerLevel> levelFromKey(std::string_view key)
{
    for (const LevelNames& names : Levels)
        if (names.key == key)
            return names.level;
    return std::nullopt;
}

// ---- The leave: what the tiles kept are worth to the next move ----

// Points per kept tile, in the weight of ComputerPlayer::DefaultLeaveWeight: a joker scores as
// the letter it stands for, so it is worth keeping; a common letter fits many words; a rare
// heavy letter, a second copy of a letter and too many or too few vowels hamper.
struct LeaveValues {
    // Indexed like the kind computed in leaveValue: 'A' at 0 up to 'Z' at 25, then the joker's
    // worth, which leaveValue reads at KindCount - 1.
    std::array<double, KindCount> tile{};   // 'A'..'Z', then '*'
    double duplicate = 0;                   // per extra copy of a letter
    double vowelBalance = 0;                // per vowel away from the best share
};

const LeaveValues& leaveValues()
{
    // Built on the first call only; a function-local static is initialised a single time, even
    // with several threads.
    static const LeaveValues values = [] {
        LeaveValues v;
        const std::string_view letters = "ABCDEFGHIJKLMNOPQRSTUVWXYZ*";
        const double worth[] = {
            1.0, -1.5, -0.5, 0.0, 2.0, -2.0, -1.5, -2.0, 0.5, -3.0, -4.0, 0.5, -0.5,
            1.0, -0.5, -1.5, -4.0, 1.5, 2.5, 1.0, -1.0, -3.0, -5.0, -4.0, -4.0, -3.0, 12.0};
        // The letters string fixes the order, so worth[i] belongs to letters[i].
        for (std::size_t i = 0; i < letters.size(); ++i)
            v.tile[i] = worth[i];
        v.duplicate = -2.0;
        v.vowelBalance = -1.5;
        return v;
    }();
    return values;
}

// Adds each kept tile's worth, a penalty for each extra copy of a letter, and a penalty on how far
// the vowel count is from 45 % of the non-joker tiles.
double leaveValue(const std::string& kept)
{
    const LeaveValues& values = leaveValues();
    std::array<int, KindCount> counts{};
    int vowels = 0;
    int letters = 0;
    double value = 0;
    for (const char tile : kept) {
        const int kind = tile == '*' ? KindCount - 1 : tile - 'A';
        value += values.tile[kind];
        // Counts are kept per kind, so the second and every later copy each add the duplicate
        // penalty; jokers are counted but never penalised as copies.
        if (counts[kind]++ > 0 && tile != '*')
            value += values.duplicate;
        if (tile != '*') {
            ++letters;
            // Y counts as a vowel here.
            vowels += std::string_view("AEIOUY").find(tile) != std::string_view::npos;
        }
    }
    // Example: four kept consonants give |0 - 1.8| × -1.5 = -2.7. A leave of jokers only has no
    // letters, so it gets no vowel term.
    if (letters > 0)
        value += values.vowelBalance * std::abs(vowels - letters * 0.45);
    return value;
}

// hand is a copy. One tile is removed per placed tile, '*' for a joker, taken from the first
// position holding it; a tile that is not found removes nothing.
std::string keptTiles(std::string hand, const FoundMove& move)
{
    for (const PlacedTile& tile : move.tiles) {
        const auto at = hand.find(tile.joker ? '*' : tile.letter);
        if (at != std::string::npos)
            hand.erase(at, 1);
    }
    return hand;
}

// ---- ComputerPlayer ----

ComputerPlayer::ComputerPlayer(ComputerLevel level, std::uint64_t seed, int player)
    : m_level(level), m_player(player), m_random(seed)
{
}

bool ComputerPlayer::hasTurn(const Game& game, int player)
{
    // Requires a two-player game, so in a one-player game this is always false.
    return game.running() && game.position().playerCount == 2 && game.activePlayer() == player;
}

bool ComputerPlayer::needsGraph(const Game& game) const
{
    // True only when a new move must be chosen: no deal or refill is pending, and no plan of this
    // turn is still being laid or validated.
    return hasTurn(game, m_player) && !game.bag().visible && !planInProgress(game);
}

// The plan still being laid or validated this turn.
bool ComputerPlayer::planInProgress(const Game& game) const
{
    // A plan from an earlier turn does not count; committing the move advances turnNumber, which
    // retires the plan.
    if (!m_plan || m_planTurn != game.position().turnNumber)
        return false;
    // nextSlot is one past the last laid tile, so this is the number of the move's tiles on the
    // board.
    const int laid = game.position().nextSlot - 1;
    // The plan is in progress until VALIDER is sent. After that it stays in progress only while
    // tiles remain laid, since a refusal takes every tile back to the rack.
    return !m_validated || laid > 0;
}

int ComputerPlayer::randomBelow(int count)
{
    // Counts of 0 or 1 give 0 without drawing from the generator, so the sequence of draws depends
    // on the moves seen.
    return count <= 1 ? 0 : int(m_random() % std::uint64_t(count));
}

ComputerAction ComputerPlayer::nextAction(const Game& game, WordGraphSource& graphs)
{
    // The graph is fetched, and waited for, only when a move will be chosen; the other branches
    // never read the empty graph passed below.
    if (needsGraph(game))
        return nextAction(game, *graphs.current());
    return nextAction(game, WordGraph());
}

ComputerAction ComputerPlayer::nextAction(const Game& game, const WordGraph& graph)
{
    if (!hasTurn(game, m_player)) {
        // Dropping the plan here means the next turn starts without one.
        m_plan.reset();
        return {};
    }
    if (game.bag().visible) {
        // During the deal or a refill the computer only draws; any plan left from the move just
        // committed is discarded.
        m_plan.reset();
        return drawAction(game);
    }
    if (planInProgress(game)) {
        const int laid = game.position().nextSlot - 1;
        // Lays the plan's tiles one per call, in plan order; once all are down, the next call
        // sends VALIDER.
        if (laid < int(m_plan->tiles.size()))
            return dropAction(game, laid);
        m_validated = true;
        return {ComputerAction::Kind::Validate};
    }
    // A plan validated and taken back was refused: never tried again this turn; another move
    // is chosen, from the files as they are now, unless too many were refused.
    if (m_plan && m_validated && m_planTurn == game.position().turnNumber) {
        // The refused list holds only this turn's moves; the first refusal of a new turn empties
        // it.
        if (m_refusedTurn != m_planTurn)
            m_refused.clear();
        m_refusedTurn = m_planTurn;
        m_refused.push_back(std::move(*m_plan));
        m_plan.reset();
        // With MaxRefusedMoves at 3, the third refusal in one turn makes the computer pass instead
        // of searching again.
        if (int(m_refused.size()) >= MaxRefusedMoves)
            return {ComputerAction::Kind::Pass};
    }
    return chooseMove(game, graph);
}

ComputerAction ComputerPlayer::drawAction(const Game& game)
{
    std::vector<int> buttons;
    for (int button = 0; button < BagSize; ++button)
        if (game.bag().inBag[button])
            buttons.push_back(button);
    ComputerAction action{ComputerAction::Kind::Draw};
    // Only buttons still in the bag are candidates; an empty list gives button -1, which
    // clickBagButton ignores.
    action.button = buttons.empty() ? -1 : buttons[std::size_t(randomBelow(int(buttons.size())))];
    return action;
}

ComputerAction ComputerPlayer::dropAction(const Game& game, int laid)
{
    const PlacedTile& tile = m_plan->tiles[std::size_t(laid)];
    const auto& slots = game.rack(m_player).slots;
    // Finds the first slot holding the tile's letter, or '*' for a joker, and drags from there.
    const auto at = std::find(slots.begin(), slots.end(), tile.joker ? '*' : tile.letter);
    ComputerAction action{ComputerAction::Kind::Drop};
    action.slot = int(at - slots.begin());
    action.square = tile.square;
    // A blank jokerLetter tells perform to use the ordinary drop.
    action.jokerLetter = tile.joker ? tile.letter : ' ';
    action.firstOfMove = laid == 0;
    return action;
}

ComputerAction ComputerPlayer::chooseMove(const Game& game, const WordGraph& graph)
{
    const Position& state = game.position();
    const bool firstMove = state.turnNumber == 1;
    // The hand counts back any tiles already laid this turn, as findMoves expects, while the board
    // is read without them.
    const std::string hand = handWithLaidTiles(game, m_player);
    std::vector<FoundMove> moves = findMoves(state.board, hand, firstMove, graph);
    // m_refused may still hold moves from an earlier turn, so it is consulted only when its turn
    // is this one.
    const bool refusedBefore = m_refusedTurn == state.turnNumber;
    for (const std::size_t pick : preferenceOrder(moves, hand, state.bagLeft == 0)) {
        // A refused move is recognised by its word, start square and direction.
        const auto sameMove = [&](const FoundMove& refused) {
            return refused.word == moves[pick].word && refused.startSquare() == moves[pick].startSquare()
                   && refused.direction == moves[pick].direction;
        };
        if (refusedBefore && std::any_of(m_refused.begin(), m_refused.end(), sameMove))
            continue;
        // The graph may lag behind a word file changed a moment ago: the files decide.
        const auto words = moveWords(state.board, moves[pick], firstMove);
        // Every word the move forms must be in the word files now; a move forming no word is
        // skipped too.
        const bool known = !words.empty() && std::all_of(words.begin(), words.end(), [&](const auto& word) {
            return game.words().contains(word);
        });
        if (!known)
            continue;
        // The plan is stored before the first drop, so plan() can be shown while the tiles are
        // laid.
        m_plan = std::move(moves[pick]);
        m_planTurn = state.turnNumber;
        m_validated = false;
        return dropAction(game, 0);
    }
    // No move was acceptable, so the computer passes.
    m_plan.reset();
    return {ComputerAction::Kind::Pass};
}

std::optional<FoundMove> ComputerPlayer::pickMove(const std::vector<FoundMove>& moves,
                                                  const std::string& hand, bool bagEmpty)
{
    // Uses the same ordering as a real turn, without the word-file check or the refusal list.
    const std::vector<std::size_t> order = preferenceOrder(moves, hand, bagEmpty);
    if (order.empty())
        return std::nullopt;
    return moves[order.front()];
}

// Indexes of the moves, the level's choice first, then the next best choices.
std::vector<std::size_t> ComputerPlayer::preferenceOrder(const std::vector<FoundMove>& moves,
                                                         const std::string& hand, bool bagEmpty)
{
    std::vector<std::size_t> order;
    // Debutant drops every move whose longest word exceeds DebutantLongestWord; if none is left,
    // the order is empty.
    for (std::size_t i = 0; i < moves.size(); ++i)
        if (m_level != ComputerLevel::Debutant || moves[i].longestWord <= int(DebutantLongestWord))
            order.push_back(i);
    if (order.empty())
        return order;
    // worth is sized for all moves but filled only at the indexes in order.
    std::vector<double> worth(moves.size());
    int best = 0;
    for (const std::size_t i : order)
        best = std::max(best, moves[i].points);
    const double target = targetShare(m_level) * best;
    for (const std::size_t i : order) {
        const FoundMove& move = moves[i];
        switch (m_level) {
        case ComputerLevel::Maitre:
            // Points plus m_leaveWeight times the value of the tiles left on the rack; when the
            // bag is empty the leave is not scored. With weight 3, 20 points with a leave worth 2
            // scores 26, ahead of 24 points with a leave worth -1, which scores 21.
            worth[i] = move.points + (bagEmpty ? 0.0 : m_leaveWeight * leaveValue(keptTiles(hand, move)));
            break;
        case ComputerLevel::Expert:
            worth[i] = move.points;
            break;
        default:
            // Closest to the target first; a little noise varies the choice between equals.
            worth[i] = -std::abs(move.points - target) + double(randomBelow(1000)) / 2000.0;
            break;
        }
    }
    // Equal worth: the hint's order, so that a level plays the same move in the same position.
    std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
        // Higher worth comes first; ties are broken by start square, direction and word, so the
        // order is fully fixed.
        if (worth[a] != worth[b])
            return worth[a] > worth[b];
        return std::make_tuple(moves[a].startSquare(), int(moves[a].direction), moves[a].word)
               < std::make_tuple(moves[b].startSquare(), int(moves[b].direction), moves[b].word);
    });
    return order;
}

void ComputerPlayer::perform(Game& game, const ComputerAction& action, int player)
{
    // Each step goes through the checks of the ordinary Game methods; an action they refuse has no
    // effect.
    switch (action.kind) {
    case ComputerAction::Kind::None:
        return;
    case ComputerAction::Kind::Draw:
        game.clickBagButton(action.button);
        return;
    case ComputerAction::Kind::Drop:
        // A refused drag stops the drop.
        if (!game.beginDrag(player, action.slot))
            return;
        if (action.jokerLetter == ' ')
            game.dropTile(player, action.slot, action.square);
        else
            game.dropTile(player, action.slot, action.square, action.jokerLetter);
        return;
    case ComputerAction::Kind::Validate:
        // With Refuse, an unknown word is refused without the unknown-word dialog.
        game.validate(player, Game::UnknownWords::Refuse);
        return;
    case ComputerAction::Kind::Pass:
        // The pass happens only if the dialog may open, that is when the player acts and no draw
        // is pending.
        if (game.requestPassDialog(player))
            game.passTurn();
        return;
    }
}

// ---- The hint ----

std::string handWithLaidTiles(const Game& game, int player)
{
    // The rack's RackSize slots are read as one string.
    std::string hand = rackTiles(std::string_view(game.rack(player).slots.data(), RackSize));
    // Laid tiles belong to the active player's move, so another player's hand is the rack alone.
    if (game.activePlayer() != player)
        return hand;
    const Position& state = game.position();
    // moveSlots are used from index 1; a laid joker counts as '*', not as the letter it stands
    // for.
    for (int slot = 1; slot < state.nextSlot; ++slot)
        hand.push_back(state.moveSlots[slot].isJoker ? '*' : state.moveSlots[slot].letter);
    return hand;
}

std::vector<FoundMove> hintMoves(const Game& game, const WordGraph& graph, int count)
{
    const auto player = game.activePlayer();
    // No hint is given without an active player or while a draw is pending.
    if (!player || game.bag().visible)
        return {};
    const Position& state = game.position();
    // turnNumber 1 marks the first move for findMoves.
    return rankMoves(findMoves(state.board, handWithLaidTiles(game, *player), state.turnNumber == 1,
                               graph),
                     count);
}

}  // namespace tessimo
