/*
 * Drives a training game over a Game. start seeds the deal and draws the first rack. drawTurn
 * fills the rack through bag buttons, sends back racks that fail the draw rule or allow no known
 * move, and ranks the moves. validate, runOut and pass end the person's turn through score, which
 * records the turn and totals and switches to Revealing. nextTopStep and performTopStep then lay
 * the top tile by tile and commit it, and the commit draws the next rack. m_phase guards each
 * entry point, so a call made in the wrong phase does nothing; m_turn, m_ranked and m_totals carry
 * state from the draw to the scoring and the reveal.
 */
#include "core/game/trainingsession.h"

#include <algorithm>

#include "core/rules/moveplan.h"
#include "core/rules/wordreader.h"

namespace tessimo {

namespace {

// The person's player index in the Game; the competitor is also built for this index.
constexpr int Person = 0;
// Far more than any bag needs: a draw that meets the rule is likely whenever one is possible.
constexpr int MostDraws = 1000;

}  // namespace

std::string TrainingTurn::report() const
{
    // A passed turn reports an empty word and 0 points.
    return turnReport(played ? played->word : std::string(), playedPoints(), top);
}

TrainingSession::TrainingSession(Game& game, TrainingView& view, std::uint64_t seed)
    : m_game(game), m_view(view), m_random(seed), m_seed(seed)
{
}

void TrainingSession::setCompetitor(std::optional<ComputerLevel> level)
{
    // Built with the session's seed and the person's index; std::nullopt removes the competitor.
    m_competitor = level ? std::make_unique<ComputerPlayer>(*level, m_seed, Person) : nullptr;
}

std::optional<ComputerLevel> TrainingSession::competitor() const
{
    if (!m_competitor)
        return std::nullopt;
    return m_competitor->level();
}

void TrainingSession::start(const std::string& name, const WordGraph& graph)
{
    // A game already running is left alone, its phase, turns and totals included.
    if (m_game.running())
        return;
    // The deal has its own engine seeded from m_seed + 1, so it shares no state with m_random,
    // which picks bag buttons; the lambda owns the engine and returns doubles in [0, 1).
    m_game.setRandomSource([deal = std::mt19937_64(m_seed + 1)]() mutable {
        return std::generate_canonical<double, 53>(deal);
    });
    m_game.startTraining(name);
    m_turns.clear();
    m_totals = TrainingTotals{};
    m_turn = TrainingTurn{};
    m_phase = TrainingPhase::Playing;
    drawTurn(graph);
}

// ---- The draw ----

void TrainingSession::drawTurn(const WordGraph& graph)
{
    // The turn number follows the turns already scored: after 3 scored turns the new one is turn
    // 4.
    const int number = int(m_turns.size()) + 1;
    int withoutMove = 0;
    // Two caps stop the redraws: MostDraws racks in all, or MostRacksWithoutMove racks that allow
    // no move; reaching either ends the game through finish.
    for (int draw = 0; draw < MostDraws && withoutMove < MostRacksWithoutMove; ++draw) {
        fillRack();
        const std::string rack = rackText();
        // The rack and the bag's remaining tiles are checked together: if no rack that meets the
        // rule can come from them, the game ends.
        if (!drawPossible(rack + tilesLeft(), number))
            break;
        const DrawShortage shortage = drawShortage(rack, number);
        m_view.rackDrawn(rack, shortage);
        // A short rack goes back whole and is drawn again; it does not count towards
        // MostRacksWithoutMove.
        if (shortage != DrawShortage::None) {
            m_game.returnRackToBag(Person);
            continue;
        }
        // The ranked list is kept for the reveal and for the competitor; the top is its first
        // entry.
        m_ranked = rankMoves(knownMoves(graph), -1);
        if (m_ranked.empty()) {
            m_view.rackWithoutMove(rack);
            if (m_game.position().bagLeft == 0)
                break;   // the same tiles would come back
            m_game.returnRackToBag(Person);
            ++withoutMove;
            continue;
        }
        // The new turn has no move played and no competitor move yet.
        m_turn = TrainingTurn{number, rack, m_ranked.front(), std::nullopt, std::nullopt};
        m_phase = TrainingPhase::Playing;
        return;
    }
    // Reached when the rule can no longer be met, a moveless rack meets an empty bag, or a cap is
    // hit.
    finish();
}

// Bag buttons at random until the rack is full or the bag empty; the game hides the bag then.
void TrainingSession::fillRack()
{
    // Each pass rebuilds the list of buttons still in the bag, because a click changes the bag.
    while (m_game.bag().visible) {
        std::vector<int> buttons;
        for (int button = 0; button < BagSize; ++button)
            if (m_game.bag().inBag[button])
                buttons.push_back(button);
        if (buttons.empty())
            return;
        const int before = m_game.position().bagLeft;
        // One button is picked uniformly, with m_random, from those still in the bag.
        m_game.clickBagButton(buttons[std::uniform_int_distribution<std::size_t>(0, buttons.size() - 1)(m_random)]);
        if (m_game.position().bagLeft == before)
            return;   // the rack was full
    }
}

std::string TrainingSession::rackText() const
{
    // Reads exactly RackSize slots of the person's rack and gives them to rackTiles.
    return rackTiles(std::string_view(m_game.rack(Person).slots.data(), RackSize));
}

std::string TrainingSession::tilesLeft() const
{
    std::string tiles;
    // The letters of the buttons still in the bag, in button order.
    for (int button = 0; button < BagSize; ++button)
        if (m_game.bag().inBag[button])
            tiles.push_back(m_game.bag().letters[button]);
    return tiles;
}

// The graph may lag behind a word file changed a moment ago: the files decide.
std::vector<FoundMove> TrainingSession::knownMoves(const WordGraph& graph) const
{
    const Position& state = m_game.position();
    // Turn 1 is the first move, which findMoves and moveWords treat apart.
    const bool firstMove = state.turnNumber == 1;
    std::vector<FoundMove> moves = findMoves(state.board, rackText(), firstMove, graph);
    // A move is dropped when it forms no word, or when any word it forms is missing from the
    // game's word list.
    std::erase_if(moves, [&](const FoundMove& move) {
        const auto words = moveWords(state.board, move, firstMove);
        return words.empty() || !std::all_of(words.begin(), words.end(), [&](const std::string& word) {
            return m_game.words().contains(word);
        });
    });
    return moves;
}

// ---- The person's turn ----

bool TrainingSession::validate()
{
    if (m_phase != TrainingPhase::Playing)
        return false;
    // Game::validate may keep the move aside as a trial; collectTrial takes it, so validate
    // returns false when the game kept nothing.
    m_game.validate(Person);
    return collectTrial();
}

bool TrainingSession::collectTrial()
{
    if (m_phase != TrainingPhase::Playing)
        return false;
    // takeTrialMove hands the move over; after scoring, the phase check above blocks a second
    // call.
    std::optional<TrialMove> played = m_game.takeTrialMove();
    if (!played)
        return false;
    score(std::move(played));
    return true;
}

void TrainingSession::runOut()
{
    if (m_phase != TrainingPhase::Playing)
        return;
    // The laid move is read before the tiles go back, because laidMoveIfLegal reads them from the
    // position.
    std::optional<TrialMove> played = laidMoveIfLegal();
    m_game.returnLaidTiles(Person);
    score(std::move(played));
}

void TrainingSession::pass()
{
    if (m_phase != TrainingPhase::Playing)
        return;
    // The laid tiles are returned, so the board holds only committed moves when the top is laid.
    m_game.returnLaidTiles(Person);
    score(std::nullopt);
}

// What VALIDER would commit for the tiles laid, asking nothing: every word must be known.
std::optional<TrialMove> TrainingSession::laidMoveIfLegal() const
{
    const Position& state = m_game.position();
    const std::vector<MoveSlot> laid = laidTiles(state);
    // Nothing laid, or a single tile on turn 1, cannot be a move.
    if (laid.empty() || (state.turnNumber == 1 && laid.size() == 1))
        return std::nullopt;
    if (!checkContact(state, m_game.rack(Person).slots))
        return std::nullopt;
    const MovePlan plan = readMove(state);
    // No word read means the laid tiles form no word.
    if (plan.checks.empty())
        return std::nullopt;
    TrialMove move;
    // Every word the move forms must be in the word list once its spaces are removed; the first
    // word checked names the move.
    for (const WordCheck& check : plan.checks) {
        std::string word = check.word;
        std::erase(word, ' ');
        if (!m_game.words().contains(word))
            return std::nullopt;
        if (move.word.empty())
            move.word = word;
    }
    for (const MoveSlot& tile : laid)
        move.tiles.push_back(PlacedTile{tile.cell, tile.letter, tile.isJoker});
    // Points from the words read and the number of tiles laid.
    move.points = movePoints(plan, int(laid.size()));
    return move;
}

void TrainingSession::score(std::optional<TrialMove> played)
{
    m_turn.played = std::move(played);
    // The competitor picks from the same ranked list the person is judged against; its points go
    // only to its own total.
    if (m_competitor) {
        const bool bagEmpty = m_game.position().bagLeft == 0;
        m_turn.competitor = m_competitor->pickMove(m_ranked, m_turn.rack, bagEmpty);
        m_totals.competitor += m_turn.competitor ? m_turn.competitor->points : 0;
    }
    m_totals.played += m_turn.playedPoints();
    m_totals.tops += m_turn.top.points;
    // A turn counts as a top found when the person's points equal the top's, even with another
    // word.
    m_totals.topsFound += m_turn.foundTop() ? 1 : 0;
    ++m_totals.turns;
    m_turns.push_back(m_turn);
    // Revealing opens nextTopStep; person's actions are refused until the next draw sets Playing
    // again.
    m_phase = TrainingPhase::Revealing;
    m_view.turnScored(m_turn, m_totals);
}

// ---- The top ----

std::optional<ComputerAction> TrainingSession::nextTopStep() const
{
    if (m_phase != TrainingPhase::Revealing)
        return std::nullopt;
    // nextSlot - 1 is taken as the count of top tiles already laid: with nextSlot 3, tiles 0 and 1
    // are down and index 2 comes next.
    const std::size_t laid = std::size_t(m_game.position().nextSlot - 1);
    // Once every tile is laid, the step is the commit.
    if (laid >= m_turn.top.tiles.size())
        return ComputerAction{ComputerAction::Kind::Validate};
    const PlacedTile& tile = m_turn.top.tiles[laid];
    const auto& slots = m_game.rack(Person).slots;
    // A joker is looked for in the rack as '*', any other tile by its letter; the first matching
    // slot is used.
    const auto at = std::find(slots.begin(), slots.end(), tile.joker ? '*' : tile.letter);
    ComputerAction step{ComputerAction::Kind::Drop};
    step.slot = int(at - slots.begin());
    step.square = tile.square;
    step.jokerLetter = tile.joker ? tile.letter : ' ';
    // Only the first drop is marked as starting the move.
    step.firstOfMove = laid == 0;
    return step;
}

void TrainingSession::performTopStep(const ComputerAction& step, const WordGraph& graph)
{
    if (m_phase != TrainingPhase::Revealing)
        return;
    if (step.kind == ComputerAction::Kind::Drop) {
        ComputerPlayer::perform(m_game, step, Person);
        return;
    }
    if (step.kind != ComputerAction::Kind::Validate)
        return;
    // Committing the top moves the game to the next turn; drawTurn then draws the next rack or
    // finishes.
    m_game.validateCommitting(Person);
    drawTurn(graph);
}

void TrainingSession::layTop(const WordGraph& graph)
{
    // One step a tile and one VALIDER; a step that lays nothing cannot loop for ever.
    for (std::size_t steps = 0; steps <= m_turn.top.tiles.size(); ++steps) {
        // The loop ends early when nextTopStep has nothing, for instance once Validate has drawn a
        // new rack and set Playing.
        const auto step = nextTopStep();
        if (!step)
            return;
        performTopStep(*step, graph);
    }
}

void TrainingSession::finish()
{
    // The phase becomes Over before the view is told, and the game is closed last.
    m_phase = TrainingPhase::Over;
    m_view.trainingOver(m_totals);
    m_game.closeGame();
}

}  // namespace tessimo
