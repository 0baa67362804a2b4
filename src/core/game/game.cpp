/*
 * Runs a game of one or two players on a single Position: the bag, the seats' racks and scores,
 * the tiles laid this turn in moveSlots, the turn number and the phase. Player actions arrive as
 * calls such as clickBagButton, dropTile, validate and passTurn. The laying and turn actions check
 * that the caller is the active player and that no draw is pending, then change the position,
 * report to GameView and ask PlayerDialogs for letters, unknown words and the result. The phase
 * runs from OpeningDeal to Laying, and after a committed move through Refilling back to Laying
 * while the bag holds tiles. Draws, moves, passes and exchanges go into the GameRecord; rack, bag
 * and scoreSheet rebuild cached views on each call.
 */
#include "core/game/game.h"

#include <algorithm>
#include <vector>

#include "core/model/letters.h"
#include "core/rules/bagdeal.h"
#include "core/rules/placement.h"
#include "core/rules/turnrules.h"
#include "core/rules/wordreader.h"

namespace tessimo {

namespace {

// Tooltip texts for the centre square, chosen by centreTooltip.
constexpr std::string_view CentreTooltipAtStart = "Commencez ici.";
constexpr std::string_view CentreTooltipAfterLastLookup = "Mot compte double";

// '.' marks an empty rack slot; the first one receives the next drawn tile.
std::optional<int> firstEmptySlot(const Seat& seat)
{
    const auto it = std::find(seat.rack.begin(), seat.rack.end(), '.');
    if (it == seat.rack.end())
        return std::nullopt;
    return int(it - seat.rack.begin());
}

bool isFull(const Seat& seat) { return !firstEmptySlot(seat); }

bool isEmpty(const Seat& seat)
{
    return std::all_of(seat.rack.begin(), seat.rack.end(), [](char tag) { return tag == '.'; });
}

bool drawsFromBag(Phase phase) { return phase == Phase::OpeningDeal || phase == Phase::Refilling; }

std::string trimmed(const std::string& text)
{
    // Strips spaces at both ends only; text made only of spaces gives an empty string.
    const auto first = text.find_first_not_of(' ');
    if (first == std::string::npos)
        return {};
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

}  // namespace

Game::Game(GameView& view, PlayerDialogs& dialogs, const WordFiles& words)
    : m_view(view), m_dialogs(dialogs), m_words(words)
{
}

bool Game::fixNextDeal(const std::array<char, BagSize>& tiles)
{
    // The tiles must form a full letter set; loadBag uses them for the next opened game only and
    // then forgets them.
    if (!isFullLetterSet(tiles))
        return false;
    m_fixedDeal = tiles;
    return true;
}

void Game::setRandomSource(UnitRandom random) { m_random = std::move(random); }

std::vector<int> Game::laidSquares() const
{
    std::vector<int> squares;
    // Move slots are used from index 1 and nextSlot is one past the last laid tile, so slots 1 to
    // nextSlot - 1 hold this move; the size check also bounds the loop.
    for (int s = 1; s < m_position.nextSlot && s < int(m_position.moveSlots.size()); ++s)
        squares.push_back(m_position.moveSlots[s].cell);
    return squares;
}

bool Game::isJoker(int square) const
{
    // Squares outside the board give false; a tile laid this turn is checked before the board.
    if (square < 0 || square >= SquareCount)
        return false;
    for (int s = 1; s < m_position.nextSlot && s < int(m_position.moveSlots.size()); ++s) {
        if (m_position.moveSlots[s].cell == square)
            return m_position.moveSlots[s].isJoker;
    }
    return m_position.board[square].isJoker;
}

char Game::squareTag(int square) const
{
    // Tiles laid this turn are seen here before they join the board.
    for (int s = 1; s < m_position.nextSlot && s < int(m_position.moveSlots.size()); ++s) {
        if (m_position.moveSlots[s].cell == square)
            return m_position.moveSlots[s].letter;
    }
    // A free square gives '.'; board.at throws std::out_of_range for a square outside the board.
    const BoardCell& cell = m_position.board.at(square);
    return cell.isFree ? '.' : cell.letter;
}

// ---- What the windows show, from the position ----

const Rack& Game::rack(int player) const
{
    // seats.at throws for a player outside the seats. The view is rebuilt in m_rackViews on every
    // call, so a reference kept from an earlier call shows the latest rebuild.
    const Seat& seat = m_position.seats.at(player);
    Rack& rack = m_rackViews[player];
    rack = Rack{};
    rack.slots = seat.rack;
    rack.showsEmptyPicture = seat.showsEmptyPicture;
    rack.caption = seat.player.name;
    rack.score = seat.score;
    // open only for seats used in this game; enabled only for the seat whose turn it is.
    rack.open = running() && player < m_position.playerCount;
    rack.enabled = rack.open && m_position.toMove == player;
    return rack;
}

const Bag& Game::bag() const
{
    // Rebuilt on every call, like rack().
    Bag& bag = m_bagView;
    bag = Bag{};
    bag.letters = m_position.bagTiles;
    bag.inBag = m_position.inBag;
    bag.open = running();
    bag.visible = bagShown();
    // No count is shown until the first tile leaves the bag; after one draw it is a space followed
    // by BagSize - 1.
    if (m_position.bagLeft != BagSize)
        bag.countText = " " + std::to_string(m_position.bagLeft);
    if (m_position.bagLeft == 0)
        bag.lettersLabel = "Lettre";
    return bag;
}

std::string Game::centreTooltip() const
{
    // Turn 0 gives no tooltip and turn 1 invites the first move; after that the tooltip shows only
    // when the last move was committed by its last look-up.
    if (m_position.turnNumber == 0)
        return {};
    if (m_position.turnNumber == 1)
        return std::string(CentreTooltipAtStart);
    return m_position.lastMoveByLastLookup ? std::string(CentreTooltipAfterLastLookup) : std::string();
}

std::optional<int> Game::activePlayer() const
{
    // Also nullopt when toMove points past the players, such as seat 1 in a one-player game.
    if (!running() || m_position.toMove >= m_position.playerCount)
        return std::nullopt;
    return m_position.toMove;
}

bool Game::actsFor(int player) const { return activePlayer() == player; }

bool Game::bagShown() const { return drawsFromBag(m_position.phase); }

bool Game::bagFirst()
{
    // A pending draw takes precedence: the bag gets the focus, and true tells the caller to do
    // nothing else.
    if (!bagShown())
        return false;
    m_view.focusBag();
    return true;
}

const std::vector<SheetLine>& Game::scoreSheet() const
{
    std::vector<SheetLine>& sheet = m_sheetView;
    sheet.clear();
    for (const RecordEntry& entry : m_record.entries) {
        // Only moves and passes make sheet lines; draws and exchanges are skipped.
        if (entry.kind != EntryKind::Move && entry.kind != EntryKind::Pass)
            continue;
        SheetLine line{entry.player, entry.kind == EntryKind::Pass, {}, entry.points, entry.total};
        for (const ScoredWord& word : entry.words)
            line.words.push_back(PlacedWord{word.word, word.where});
        sheet.push_back(line);
    }
    return sheet;
}

std::string Rack::scoreText() const
{
    return tessimo::scoreText(score);
}

// ---- Starting and closing a game ----

void Game::startGame(int playerCount, const std::string& name1, const std::string& name2,
                     std::optional<int> computerLevel)
{
    open(playerCount, name1, name2, computerLevel, false);
}

void Game::startTraining(const std::string& name)
{
    open(1, name, "", std::nullopt, true);
}

void Game::open(int playerCount, const std::string& name1, const std::string& name2,
                std::optional<int> computerLevel, bool training)
{
    // Ignored while a game runs, or for a player count other than 1 or 2.
    if (running() || (playerCount != 1 && playerCount != 2))
        return;
    Position fresh;
    fresh.playerCount = playerCount;
    fresh.seats[0].player.name = name1;
    if (playerCount == 2) {
        fresh.seats[1].player.name = name2;
        // A computer's level is clamped to 0 through ComputerLevelCount - 1.
        if (computerLevel)
            fresh.seats[1].player = PlayerInfo{name2, PlayerKind::Computer,
                                               std::clamp(*computerLevel, 0, ComputerLevelCount - 1)};
    }
    fresh.turnNumber = 1;
    fresh.nextSlot = 1;
    fresh.direction = m_position.direction;   // the placement's working field carries over
    fresh.phase = Phase::OpeningDeal;
    // Replacing the whole position drops the board, racks, scores and move slots of any earlier
    // game.
    m_position = std::move(fresh);
    m_training = training;
    // Any trial move from an earlier training game is discarded.
    m_trial.reset();
    // The bag is loaded before the record is made, and the view hears of the game only once
    // everything is set.
    loadBag();
    m_record = GameRecord{m_position.rules, playerCount,
                          {m_position.seats[0].player, m_position.seats[1].player}, {}};
    m_view.gameOpened();
    // The first player draws first, with the bag shown.
    m_view.activeRackChanged(0);
    m_view.bagVisibilityChanged(true);
}

bool Game::resumeGame(const Position& position, const GameRecord& record,
                      std::optional<std::string_view> bagOrder)
{
    // Only a position that has not ended and has one or two players can resume, and only while no
    // game runs.
    if (running() || position.phase == Phase::Ended || position.playerCount < 1
        || position.playerCount > 2)
        return false;
    Position resumed = position;
    std::vector<int> buttons;
    std::string tiles;
    // Collects the buttons still in the bag, and their tiles, in button order.
    for (int button = 0; button < BagSize; ++button) {
        if (resumed.inBag[button]) {
            buttons.push_back(button);
            tiles += resumed.bagTiles[button];
        }
    }
    // A given order must hold exactly the bag's tiles: compared sorted, "EAS" and "SEA" match but
    // "SEE" does not.
    if (bagOrder) {
        std::string wanted(*bagOrder);
        std::string held = tiles;
        std::sort(wanted.begin(), wanted.end());
        std::sort(held.begin(), held.end());
        if (wanted != held)
            return false;
        tiles = *bagOrder;
    } else {
        // Fisher–Yates shuffle of the remaining tiles; std::min keeps the index at most i even if
        // m_random() × (i + 1) reaches i + 1.
        for (int i = int(tiles.size()) - 1; i > 0; --i)
            std::swap(tiles[i], tiles[std::min(i, int(m_random() * (i + 1)))]);
    }
    // The tiles go back into the same buttons in button order, so drawn buttons keep their blanks.
    for (std::size_t i = 0; i < buttons.size(); ++i)
        resumed.bagTiles[buttons[i]] = tiles[i];
    m_position = std::move(resumed);
    // m_filledBag now has blanks for buttons already drawn, so returnRackToBag cannot match those
    // buttons by letter.
    m_filledBag = m_position.bagTiles;
    // A resumed game is never a training game.
    m_training = false;
    m_trial.reset();
    m_record = record;
    m_view.gameOpened();
    m_view.activeRackChanged(m_position.toMove);
    m_view.bagVisibilityChanged(bagShown());
    return true;
}

void Game::loadBag()
{
    m_position.bagLeft = BagSize;
    // A fixed deal is used once and cleared; otherwise a full letter stock is shuffled with
    // m_random.
    if (m_fixedDeal) {
        m_position.bagTiles = *m_fixedDeal;
        m_fixedDeal.reset();
    } else {
        LetterStock stock;
        fillLetterTable(stock);
        m_position.bagTiles = shuffleBag(stock, m_random);
    }
    m_position.inBag.fill(true);
    // m_filledBag keeps each button's original letter, which returnRackToBag uses to send tiles
    // back to matching buttons.
    m_filledBag = m_position.bagTiles;
}

void Game::stopGame() { closeGame(); }

void Game::closeGame()
{
    if (running())
        closeWindows();
}

// Every game window closes at once; no visibility change is reported on the way.
void Game::closeWindows()
{
    // The phase is set directly rather than through setPhase, so no bagVisibilityChanged is sent.
    m_position.phase = Phase::Ended;
    m_view.gameClosed();
}

void Game::clickBoard()
{
    // A click on the board during a draw only brings the bag forward.
    if (running())
        bagFirst();
}

void Game::setActive(int player)
{
    // Nothing is reported when the player to move does not change.
    if (m_position.toMove == player)
        return;
    m_position.toMove = player;
    m_view.activeRackChanged(player);
}

// Into the laying phase or out of it: the bag window shows while a player draws.
void Game::setPhase(Phase phase)
{
    const bool wasShown = bagShown();
    m_position.phase = phase;
    // Only a change in the bag's visibility is reported: Refilling to Laying reports false, while
    // OpeningDeal to Refilling reports nothing.
    if (bagShown() != wasShown)
        m_view.bagVisibilityChanged(bagShown());
}

// ---- Drawing from the bag ----

void Game::clickBagButton(int button)
{
    // Drawn buttons, buttons out of range and clicks outside a draw phase are ignored.
    if (!running() || !bagShown() || button < 0 || button >= BagSize || !m_position.inBag[button])
        return;
    if (m_position.playerCount == 1)
        drawAlone(button);
    else if (m_position.phase == Phase::OpeningDeal)
        drawOpeningDeal(button);
    else
        drawRefill(button);
}

void Game::drawAlone(int button)
{
    // A lone player stays the mover; drawing stops when the rack is full or the bag is empty.
    if (!drawInto(button, 0))
        return;
    if (m_position.bagLeft == 0 || isFull(m_position.seats[0]))
        setPhase(Phase::Laying);
}

void Game::drawOpeningDeal(int button)
{
    const int player = activePlayer().value_or(0);
    // The first player fills the rack, then the second; once the second rack is full, the first
    // player lays. A click on a full rack reports noDraw and then hands over below.
    drawInto(button, player);
    if (!isFull(m_position.seats[player]))
        return;
    if (player == 0) {
        setActive(1);
        announceNextPlayer();   // the bag stays open for the second player
    } else {
        setActive(0);
        setPhase(Phase::Laying);
    }
}

void Game::drawRefill(int button)
{
    const int player = activePlayer().value_or(0);
    // The draw that empties the bag ends the refill even if the rack is not full, and the turn
    // passes without an announcement.
    if (drawInto(button, player) && m_position.bagLeft == 0) {
        setActive(1 - player);
        setPhase(Phase::Laying);
        return;
    }
    if (isFull(m_position.seats[player])) {
        // The active player changes before the announcement, so it names the player about to lay.
        setActive(1 - player);
        announceNextPlayer();
        setPhase(Phase::Laying);
    }
}

// The tile of the button into the first empty slot; false (and a click that drew nothing)
// when the rack is full.
bool Game::drawInto(int button, int player)
{
    const auto slot = firstEmptySlot(m_position.seats[player]);
    if (!slot) {
        // Tells the view the click drew nothing.
        m_view.noDraw(button);
        return false;
    }
    takeTile(button, player, *slot);
    return true;
}

void Game::takeTile(int button, int player, int slot)
{
    const char letter = m_position.bagTiles[button];
    Seat& seat = m_position.seats[player];
    seat.rack[slot] = letter;
    seat.showsEmptyPicture[slot] = false;
    m_position.inBag[button] = false;
    m_position.bagTiles[button] = ' ';   // the bag holds only what is still in it
    --m_position.bagLeft;
    // The draw is recorded before the view hears of it, and the view gets the lowered count.
    recordDraw(player, letter);
    m_view.tileDrawn(button, letter, player, slot, m_position.bagLeft);
}

// One draw entry for the tiles a player takes in a row.
void Game::recordDraw(int player, char tile)
{
    std::vector<RecordEntry>& entries = m_record.entries;
    // Consecutive draws by one player share an entry: player 0 drawing E and then A gives one
    // entry holding "EA".
    if (entries.empty() || entries.back().kind != EntryKind::Draw || entries.back().player != player)
        entries.push_back(RecordEntry{EntryKind::Draw, player});
    entries.back().tiles += tile;
}

void Game::announceNextPlayer()
{
    const int player = activePlayer().value_or(0);
    // The announcement also carries the turn number.
    m_dialogs.announce(announcementText(m_position.seats[player].player.name, m_position.turnNumber));
}

// ---- Laying tiles ----

bool Game::beginDrag(int player, int slot)
{
    // Checked in this order: the caller acts, the slot exists, and no draw is pending, which
    // focuses the bag.
    if (!actsFor(player) || slot < 0 || slot >= RackSize || bagFirst())
        return false;
    // An empty slot is reported through noDrag.
    if (m_position.seats[player].rack[slot] == '.') {
        m_view.noDrag(slot);
        return false;
    }
    return true;
}

void Game::dropTile(int player, int slot, int square) { dropTileAs(player, slot, square, {}); }

void Game::dropTile(int player, int slot, int square, char jokerLetter)
{
    // Only an uppercase A to Z counts as a joker letter; any other value lays nothing.
    if (jokerLetter >= 'A' && jokerLetter <= 'Z')
        dropTileAs(player, slot, square, jokerLetter);
}

void Game::dropTileAs(int player, int slot, int square, std::optional<char> jokerLetter)
{
    // Checks that the caller acts, the slot and square are in range, no draw is pending and the
    // slot holds a tile.
    if (!actsFor(player) || slot < 0 || slot >= RackSize || square < 0 || square >= SquareCount)
        return;
    if (bagFirst() || m_position.seats[player].rack[slot] == '.')
        return;
    // The square must be free both on the board and among this move's tiles.
    if (squareTag(square) != '.') {
        m_view.occupied(slot, square);
        return;
    }
    // judgePlacement decides from the position with this move's tiles; an accepted placement fixes
    // the move's direction in the position.
    const PlacementVerdict verdict = judgePlacement(m_position, square);
    if (verdict.accepted) {
        m_position.direction = verdict.direction;
        placeTile(player, slot, square, jokerLetter);
    } else {
        m_view.misplaced(slot, square);
    }
}

void Game::placeTile(int player, int slot, int square, std::optional<char> jokerLetter)
{
    Seat& seat = m_position.seats[player];
    const bool joker = seat.rack[slot] == '*';
    char letter = seat.rack[slot];
    if (joker) {
        // A joker takes the caller's letter when one is given, otherwise the joker window is
        // asked.
        letter = jokerLetter ? *jokerLetter : m_dialogs.askJokerLetter();
        // The joker window hands over a letter A to Z only; anything else lays nothing.
        if (letter < 'A' || letter > 'Z')
            return;
    }
    // The move slot keeps the rack index, so a take-back or a commit can find where the tile came
    // from.
    m_position.moveSlots[m_position.nextSlot] = MoveSlot{letter, square, slot, joker};
    seat.rack[slot] = '.';
    seat.showsEmptyPicture[slot] = true;
    ++m_position.nextSlot;
    m_view.tileDropped(slot, square, letter);
}

bool Game::placeMove(int player, const std::vector<PlacedTile>& tiles)
{
    if (!actsFor(player) || bagFirst())
        return false;
    // Any tiles already laid go back first, so the move is laid from the full rack.
    takeBackTiles(player);
    for (const PlacedTile& tile : tiles) {
        const auto& rack = m_position.seats[player].rack;
        // A joker tile comes from a '*' slot; for other tiles, the letter passed to dropTileAs is
        // ignored because only jokers use it.
        const char wanted = tile.joker ? '*' : tile.letter;
        const auto it = std::find(rack.begin(), rack.end(), wanted);
        if (it == rack.end())
            return false;
        const int slot = int(it - rack.begin());
        const int laidBefore = m_position.nextSlot;
        dropTileAs(player, slot, tile.square, tile.letter);
        // A tile that was not laid leaves nextSlot unchanged; the tiles laid before it stay on the
        // board and false is returned.
        if (m_position.nextSlot == laidBefore)
            return false;
    }
    return true;
}

void Game::takeBack(int player)
{
    if (actsFor(player) && !bagFirst())
        takeBackTiles(player);
}

void Game::returnLaidTiles(int player)
{
    // Unlike takeBack, does not focus the bag during a draw, acts only when tiles are laid, and
    // never beeps.
    if (actsFor(player) && !bagShown() && m_position.nextSlot > 1)
        takeBackTiles(player, false);
}

// Every laid tile back to its slot, in the order laid; a joker becomes "*" again.
void Game::takeBackTiles(int player, bool beeps)
{
    const int count = m_position.nextSlot - 1;
    for (int s = 1; s <= count; ++s) {
        returnToRack(player, m_position.moveSlots[s]);
        // With two or more tiles there is one beep per tile: three tiles beep three times, while a
        // single tile never beeps.
        if (count >= 2 && beeps)
            m_view.beep();
    }
    // nextSlot back at 1 means no tile is laid; the view is told the count, even zero.
    m_position.nextSlot = 1;
    m_view.tilesTakenBack(count);
}

// The tile laid last goes back to its slot; the others stay, so the move goes on from there.
void Game::takeBackLast(int player)
{
    if (!actsFor(player) || bagFirst() || m_position.nextSlot <= 1)
        return;
    // The move slot at nextSlot - 1 holds the tile laid last.
    returnToRack(player, m_position.moveSlots[m_position.nextSlot - 1]);
    --m_position.nextSlot;
    m_view.tilesTakenBack(1);
}

// A laid tile back to the slot it came from; a joker becomes "*" again.
void Game::returnToRack(int player, MoveSlot& laid)
{
    Seat& seat = m_position.seats[player];
    seat.rack[laid.rackIndex] = laid.isJoker ? '*' : laid.letter;
    seat.showsEmptyPicture[laid.rackIndex] = false;
    // The move slot is emptied so that it no longer names a square.
    laid = MoveSlot{};
}

// After a refused word, when the tiles are already back: only clears the move.
void Game::resetMove(int player)
{
    // checkWord's take-back has already set nextSlot to 1, so takeBackTiles returns nothing here
    // and only reports zero tiles.
    clearMoveSlots();
    takeBackTiles(player);
}

void Game::clearMoveSlots()
{
    // Every move slot from index 1 is emptied, not only those below nextSlot.
    for (int s = 1; s < int(m_position.moveSlots.size()); ++s)
        m_position.moveSlots[s] = MoveSlot{};
}

// ---- Rack order ----

bool Game::holdsLaidTileOf(int slot) const
{
    // True when this slot's tile is on the board in the current move.
    for (int s = 1; s < m_position.nextSlot; ++s) {
        if (m_position.moveSlots[s].rackIndex == slot)
            return true;
    }
    return false;
}

bool Game::swapRackSlots(int player, int from, int to)
{
    if (!actsFor(player) || from < 0 || from >= RackSize || to < 0 || to >= RackSize || bagFirst())
        return false;
    // A slot whose tile is laid cannot move, because its move slot records the rack index the tile
    // returns to.
    if (from == to || holdsLaidTileOf(from) || holdsLaidTileOf(to))
        return false;
    Seat& seat = m_position.seats[player];
    std::swap(seat.rack[from], seat.rack[to]);
    std::swap(seat.showsEmptyPicture[from], seat.showsEmptyPicture[to]);
    m_view.rackReordered(player);
    return true;
}

// The free slots in a new order; a few more draws when the first gives the same rack back.
bool Game::shuffleRack(int player)
{
    if (!actsFor(player) || bagFirst())
        return false;
    // Only slots whose tile is not laid take part; empty slots are shuffled along with the tiles.
    std::vector<int> free;
    for (int slot = 0; slot < RackSize; ++slot) {
        if (!holdsLaidTileOf(slot))
            free.push_back(slot);
    }
    Seat& seat = m_position.seats[player];
    const auto before = seat.rack;
    // Fisher–Yates over the free slots, repeated up to eight times while the rack stays the same.
    // A rack that cannot change, such as one free slot or tiles all alike, gives false.
    for (int attempt = 0; attempt < 8 && seat.rack == before; ++attempt) {
        for (int i = int(free.size()) - 1; i > 0; --i) {
            // std::min keeps the index within the shuffle's range, as in resumeGame.
            const int j = std::min(i, int(m_random() * (i + 1)));
            std::swap(seat.rack[free[i]], seat.rack[free[j]]);
            std::swap(seat.showsEmptyPicture[free[i]], seat.showsEmptyPicture[free[j]]);
        }
    }
    if (seat.rack == before)
        return false;
    m_view.rackReordered(player);
    return true;
}

std::optional<int> Game::slotForTyped(int player, char tile) const
{
    // Only players 0 and 1, and A to Z or '*', are accepted.
    if (player < 0 || player > 1 || ((tile < 'A' || tile > 'Z') && tile != '*'))
        return std::nullopt;
    const auto& slots = m_position.seats[player].rack;
    // The exact letter comes first, then a joker: typing E with no E but a '*' gives the joker's
    // slot.
    for (const char wanted : {tile, '*'}) {
        const auto it = std::find(slots.begin(), slots.end(), wanted);
        if (it != slots.end())
            return int(it - slots.begin());
    }
    return std::nullopt;
}

// ---- VALIDER ----

void Game::validate(int player, UnknownWords unknownWords)
{
    if (!actsFor(player) || bagFirst())
        return;
    // Remembered for checkWord, which reads it while the words are looked up.
    m_unknownWords = unknownWords;
    const Seat& seat = m_position.seats[player];
    // A full rack means no tile was laid, since a laid tile leaves '.' in its slot.
    if (isFull(seat)) {
        refuse(MoveRefusal::NothingLaid);
        return;
    }
    const bool nothingLaid = m_position.nextSlot <= 1;
    // If the contact check fails, the tiles go back and the reason is chosen: nothing laid, then
    // the first-move rule on turn 1, otherwise no contact.
    if (!checkContact(m_position, seat.rack)) {
        takeBackTiles(player);
        refuse(nothingLaid ? MoveRefusal::NothingLaid
               : m_position.turnNumber == 1 ? MoveRefusal::FirstMoveRule : MoveRefusal::NoContact);
        return;
    }
    // The searching dialog shows before the next check, so a one-tile first move is refused after
    // it appears.
    m_dialogs.showSearching();
    if (m_position.turnNumber == 1 && m_position.nextSlot == 2) {
        takeBackTiles(player);   // a first move of one tile
        refuse(MoveRefusal::FirstMoveRule);
        return;
    }
    readAndCheck(player);
}

void Game::refuse(MoveRefusal why)
{
    m_view.moveRefused(why);
}

// Looks up every word of the move in order; the first refusal ends the move, and the look-up
// that commits the move is the last. A refused first move has no reset: the take-back of the
// refusal is all.
void Game::readAndCheck(int player)
{
    // readMove gives the words to look up and how the move commits.
    const MovePlan plan = readMove(m_position);
    if (plan.checks.empty())
        return;   // no word to read: nothing is looked up or committed
    // accepted keeps only the passed checks, up to the one whose moreWords is false; later checks
    // are never looked up or scored.
    MovePlan accepted{{}, plan.commit};
    for (const WordCheck& check : plan.checks) {
        if (!checkWord(player, check)) {
            if (m_position.turnNumber != 1)
                resetMove(player);
            return;
        }
        accepted.checks.push_back(check);
        if (!check.moreWords)
            break;
    }
    commitMove(player, accepted);
}

bool Game::checkWord(int player, const WordCheck& check)
{
    // Surrounding spaces are stripped before the look-up.
    const std::string word = trimmed(check.word);
    const bool found = m_words.contains(word);
    m_view.lookedUp(word, check.moreWords, found);
    // In Refuse mode an unknown word is refused outright, without the dialog.
    if (found || (m_unknownWords == UnknownWords::Ask && answerUnknownWord(word)))
        return true;
    // A refused word sends every laid tile back before returning false.
    takeBackTiles(player);
    return false;
}

// The unknown-word dialog: an added word counts only once it is written.
bool Game::answerUnknownWord(const std::string& word)
{
    if (m_dialogs.askUnknownWord(word) == UnknownWordAnswer::Refuse) {
        m_view.wordAnswered(word, WordAnswer::Refused);
        return false;
    }
    const AppendResult written = m_words.append(word);
    // If the write fails, the failure is reported and the word refused, so the move is taken back.
    if (!written.ok) {
        m_view.wordAnswered(word, WordAnswer::AddFailed);
        m_dialogs.reportAdditionFailed(word, written.reason);
        return false;
    }
    m_view.wordAnswered(word, WordAnswer::Added);
    m_view.beep();
    return true;
}

void Game::validateCommitting(int player)
{
    // While set, commitMove commits even in a training game instead of keeping a trial; validate
    // runs with its default unknown-word handling.
    m_committing = true;
    validate(player);
    m_committing = false;
}

// A training game's accepted move: its points kept aside, its tiles quietly back on the rack.
void Game::keepTrial(int player, const MovePlan& plan)
{
    TrialMove trial;
    // Tiles and points are read while the tiles are still laid; movePoints takes nextSlot - 1 as
    // the tile count.
    for (const MoveSlot& tile : laidTiles(m_position))
        trial.tiles.push_back(PlacedTile{tile.cell, tile.letter, tile.isJoker});
    trial.word = plan.checks.empty() ? std::string() : trimmed(plan.checks.front().word);
    trial.points = movePoints(plan, m_position.nextSlot - 1);
    m_trial = std::move(trial);
    // The tiles go back without beeps, and the slots are cleared so the trial leaves nothing laid
    // in the position.
    takeBackTiles(player, false);
    clearMoveSlots();
}

bool Game::returnRackToBag(int player)
{
    // Refused while tiles are laid or a draw is pending.
    if (!actsFor(player) || bagShown() || m_position.nextSlot > 1)
        return false;
    Seat& seat = m_position.seats[player];
    RecordEntry entry{EntryKind::Exchange, player, std::string(seat.rack.begin(), seat.rack.end())};
    for (int slot = 0; slot < RackSize; ++slot) {
        char& tile = seat.rack[slot];
        if (tile == '.')
            continue;
        // Tiles of one letter are alike: a button of that letter out of the bag takes it back.
        int button = 0;
        while (button < BagSize && (m_position.inBag[button] || m_filledBag[button] != tile))
            ++button;
        // If no drawn button held this letter (after a resume their letters are blanks), the first
        // drawn button takes the tile.
        if (button == BagSize)
            button = int(std::find(m_position.inBag.begin(), m_position.inBag.end(), false)
                         - m_position.inBag.begin());
        m_position.inBag[button] = true;
        m_position.bagTiles[button] = tile;
        ++m_position.bagLeft;
        entry.tiles += tile;
        tile = '.';
        // The slot is emptied and shown as empty.
        seat.showsEmptyPicture[slot] = true;
    }
    if (entry.tiles.empty())
        return false;
    const int returned = int(entry.tiles.size());
    m_record.entries.push_back(std::move(entry));
    m_view.rackReturned(player, returned);
    // The player then draws a new rack; drawRefill hands the turn over once it is full.
    setPhase(Phase::Refilling);
    return true;
}

// The laid tiles join the board and the move joins the record; the centre's tooltip tells
// whether the move was committed by its last look-up.
void Game::commitMove(int player, const MovePlan& plan)
{
    // A training game keeps the move aside unless validateCommitting asked for a real commit.
    if (m_training && !m_committing) {
        keepTrial(player, plan);
        return;
    }
    Seat& seat = m_position.seats[player];
    const int laid = m_position.nextSlot - 1;
    const int points = movePoints(plan, laid);
    RecordEntry entry{EntryKind::Move, player, {}, {}, {}, {}, points, 0};
    auto rackBefore = seat.rack;
    std::array<char, SquareCount> tags{};
    // The tags include this move's tiles, read through squareTag before they join the board.
    for (int square = 0; square < SquareCount; ++square)
        tags[square] = squareTag(square);
    m_position.lastMove = laidSquares();
    std::vector<std::string> words;
    for (const WordCheck& check : plan.checks)
        words.push_back(trimmed(check.word));
    // placeWords locates each checked word; its results line up with plan.checks by index.
    const std::vector<PlacedWord> placed = placeWords(words, tags, m_position.lastMove);
    for (std::size_t i = 0; i < placed.size(); ++i)
        entry.words.push_back(ScoredWord{placed[i].word, placed[i].where, pointsOf(plan.checks[i])});
    // A seat with no score yet starts from 0.
    seat.score = seat.score.value_or(0) + points;
    entry.total = *seat.score;
    for (int s = 1; s <= laid; ++s) {
        const MoveSlot& tile = m_position.moveSlots[s];
        m_position.board[tile.cell] = BoardCell{tile.letter, false, tile.isJoker};
        // rackBefore rebuilds the rack as it was before the move by putting each laid tile back at
        // its rack index, a joker as '*'.
        rackBefore[tile.rackIndex] = tile.isJoker ? '*' : tile.letter;
        entry.laid.push_back(LaidTile{tile.cell, tile.letter, tile.isJoker, tile.rackIndex});
    }
    entry.rackBefore.assign(rackBefore.begin(), rackBefore.end());
    m_record.entries.push_back(std::move(entry));
    // The turn number and lastMoveByLastLookup change before centreTooltip is read below.
    ++m_position.turnNumber;
    m_position.lastMoveByLastLookup = plan.commit == CommitPath::CommitMove;
    m_position.nextSlot = 1;
    clearMoveSlots();
    m_view.moveCommitted(player, tessimo::scoreText(seat.score), centreTooltip());
    handOverAfterCommit(player);
}

// ---- Turns ----

void Game::handOverAfterCommit(int player)
{
    if (m_position.bagLeft != 0) {
        setPhase(Phase::Refilling);   // the mover refills and keeps the turn meanwhile
        return;
    }
    // With the bag empty the turn passes at once; endTurnWithEmptyBag decides whether the game
    // ends.
    if (m_position.playerCount == 2)
        setActive(1 - player);
    endTurnWithEmptyBag(player);
}

void Game::endTurnWithEmptyBag(int player)
{
    // A beep marks the end of the second player's turn.
    if (player == 1)
        m_view.beep();
    setPhase(Phase::Laying);
    // A player who empties the rack with the bag empty ends the game, except in training.
    if (isEmpty(m_position.seats[player]) && !m_training) {
        showResult();
        return;
    }
    if (m_position.playerCount == 2)
        setActive(1 - player);
}

void Game::showResult()
{
    const bool two = m_position.playerCount == 2;
    const Seat& first = m_position.seats[0];
    const Seat& second = m_position.seats[1];
    const std::string score1 = tessimo::scoreText(first.score);
    const std::string score2 = two ? tessimo::scoreText(second.score) : std::string();
    // Missing scores count as 0 in the message, while score1 and score2 use scoreText.
    const std::string message = resultText(m_position.playerCount, first.player.name,
                                           first.score.value_or(0), second.player.name,
                                           second.score.value_or(0));
    m_view.resultComing();
    const ResultAnswer answer = m_dialogs.showResult(message, score1, score2);
    // The windows close whatever the answer; QuitProgram also asks the view to quit.
    closeWindows();
    if (answer == ResultAnswer::QuitProgram)
        m_view.quitProgram();
}

// True when the caller acts and no draw is pending; a pending draw focuses the bag.
bool Game::requestPassDialog(int player) { return actsFor(player) && !bagFirst(); }

bool Game::passTurn()
{
    const auto player = activePlayer();
    // A player who still has to draw cannot pass, even from a dialog opened before the bag.
    if (!player || bagFirst())
        return false;
    // A single player cannot pass; a beep is the only response.
    if (m_position.playerCount != 2) {
        m_view.beep();
        return false;
    }
    // Laid tiles return first, so the recorded rack is the full one.
    takeBackTiles(*player);
    const Seat& seat = m_position.seats[*player];
    // The pass entry keeps the rack and the current total, with 0 points.
    m_record.entries.push_back(RecordEntry{EntryKind::Pass, *player,
                                           std::string(seat.rack.begin(), seat.rack.end()), {}, {},
                                           {}, 0, seat.score.value_or(0)});
    setActive(1 - *player);
    // A beep follows a pass by the second player.
    if (*player == 1)
        m_view.beep();
    m_view.turnPassed(*player);
    return true;
}

std::string playerNameFromBox(std::string_view text, int player)
{
    // The text "Joueur1" or "Joueur2" for its own player, or an empty box, gives the default name
    // with a space, e.g. "Joueur 1".
    const std::string designed = player == 0 ? "Joueur1" : "Joueur2";
    if (text.empty() || text == designed)
        return player == 0 ? "Joueur 1" : "Joueur 2";
    return std::string(text);
}

}  // namespace tessimo
