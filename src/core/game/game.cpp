#include "core/game/game.h"

#include <algorithm>
#include <vector>

#include "core/model/letters.h"
#include "core/rules/placement.h"
#include "core/rules/turnrules.h"
#include "core/rules/wordreader.h"

namespace tessimo {

namespace {

constexpr std::string_view CentreTooltipAtStart = "Commencez ici.";
constexpr std::string_view CentreTooltipAfterLastLookup = "Mot compte double";

std::optional<int> firstEmptySlot(const Rack& rack)
{
    const auto it = std::find(rack.slots.begin(), rack.slots.end(), '.');
    if (it == rack.slots.end())
        return std::nullopt;
    return int(it - rack.slots.begin());
}

bool isFull(const Rack& rack) { return !firstEmptySlot(rack); }

bool isEmpty(const Rack& rack)
{
    return std::all_of(rack.slots.begin(), rack.slots.end(), [](char tag) { return tag == '.'; });
}

std::string trimmed(const std::string& text)
{
    const auto first = text.find_first_not_of(' ');
    if (first == std::string::npos)
        return {};
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

}  // namespace

Game::Game(GameView& view, PlayerDialogs& dialogs, const WordFiles& words)
    : m_view(view), m_dialogs(dialogs), m_words(words)
{
    m_squareTags.fill('.');
    m_state.bagLeft = BagSize;   // the main window's load
}

bool Game::fixNextDeal(const std::array<char, BagSize>& tiles)
{
    if (!isFullLetterSet(tiles))
        return false;
    m_fixedDeal = tiles;
    return true;
}

void Game::setRandomSource(UnitRandom random) { m_random = std::move(random); }

std::vector<int> Game::laidSquares() const
{
    std::vector<int> squares;
    for (int s = 1; s < m_state.nextSlot && s < int(m_state.moveSlots.size()); ++s)
        squares.push_back(m_state.moveSlots[s].cell);
    return squares;
}

bool Game::isJoker(int square) const
{
    if (square < 0 || square >= SquareCount)
        return false;
    for (int s = 1; s < m_state.nextSlot && s < int(m_state.moveSlots.size()); ++s) {
        if (m_state.moveSlots[s].cell == square)
            return m_state.moveSlots[s].isJoker;
    }
    return m_committedJokers[square];
}

std::optional<int> Game::activePlayer() const
{
    if (!m_running)
        return std::nullopt;
    for (int player = 0; player < 2; ++player) {
        if (m_racks[player].open && m_racks[player].enabled)
            return player;
    }
    return std::nullopt;
}

bool Game::actsFor(int player) const { return activePlayer() == player; }

bool Game::bagFirst()
{
    if (!m_bag.visible)
        return false;
    m_view.focusBag();
    return true;
}

std::string Rack::scoreText() const
{
    return tessimo::scoreText(score);
}

// ---- Starting and closing a game ----

void Game::startGame(int playerCount, const std::string& name1, const std::string& name2)
{
    open(playerCount, name1, name2, false);
}

void Game::startTraining(const std::string& name)
{
    open(1, name, "", true);
}

void Game::open(int playerCount, const std::string& name1, const std::string& name2, bool training)
{
    if (m_running || (playerCount != 1 && playerCount != 2))
        return;
    m_state.playerCount = playerCount;
    m_training = training;
    m_trial.reset();
    m_state.resetBoardState();
    m_squareTags.fill('.');
    m_lastMove.clear();
    m_committedJokers.fill(false);
    m_sheet.clear();
    m_centreTooltip = CentreTooltipAtStart;
    loadRack(0, name1, true);
    m_racks[1] = Rack{};
    m_state.turnNumber = 1;
    m_state.nextSlot = 1;
    fillLetterTable(m_state);
    loadBag();
    if (playerCount == 2)
        loadRack(1, name2, false);
    m_running = true;
    m_view.gameOpened();
    m_view.activeRackChanged(0);
    m_view.bagVisibilityChanged(true);
}

void Game::loadRack(int player, const std::string& caption, bool enabled)
{
    Rack& rack = m_racks[player];
    rack = Rack{};
    rack.caption = caption;
    rack.open = true;
    rack.enabled = enabled;
}

void Game::loadBag()
{
    m_bag = Bag{};
    m_state.bagEmpty = false;
    m_state.bagLeft = BagSize;
    if (m_fixedDeal) {
        m_bag.letters = *m_fixedDeal;
        m_state.letterStock.fill(0);
        m_fixedDeal.reset();
    } else {
        m_bag.letters = shuffleBag(m_state, m_random);
    }
    m_bag.inBag.fill(true);
    m_bag.open = true;
    m_bag.visible = true;
}

void Game::stopGame() { closeGame(); }

void Game::closeGame()
{
    if (m_running)
        closeWindows();
}

// Every game window closes at once; no visibility change is reported on the way.
void Game::closeWindows()
{
    m_running = false;
    m_bag.open = false;
    m_bag.visible = false;
    for (Rack& rack : m_racks) {
        rack.open = false;
        rack.enabled = false;
    }
    m_view.gameClosed();
}

void Game::clickBoard()
{
    if (m_running)
        bagFirst();
}

void Game::setActive(int player)
{
    Rack& mine = m_racks[player];
    Rack& other = m_racks[1 - player];
    if (mine.enabled && !other.enabled)
        return;
    mine.enabled = true;
    other.enabled = false;
    m_view.activeRackChanged(player);
}

void Game::setBagVisible(bool visible)
{
    if (m_bag.visible == visible)
        return;
    m_bag.visible = visible;
    m_view.bagVisibilityChanged(visible);
}

// ---- Drawing from the bag ----

void Game::clickBagButton(int button)
{
    if (!m_running || !m_bag.visible || button < 0 || button >= BagSize || !m_bag.inBag[button])
        return;
    if (m_state.playerCount == 1)
        drawAlone(button);
    else if (m_state.playerCount == 2 && m_state.turnNumber == 1)
        drawOpeningDeal(button);
    else if (m_state.playerCount == 2)
        drawRefill(button);
    else
        m_view.noDraw(button);
}

void Game::drawAlone(int button)
{
    if (!drawInto(button, 0))
        return;
    if (m_state.bagLeft == 0) {
        m_bag.lettersLabel = "Lettre";
        m_state.bagEmpty = true;
        setBagVisible(false);
    } else if (isFull(m_racks[0])) {
        setBagVisible(false);
    }
}

void Game::drawOpeningDeal(int button)
{
    const int player = activePlayer().value_or(0);
    drawInto(button, player);
    if (!isFull(m_racks[player]))
        return;
    if (player == 0) {
        setActive(1);
        announceNextPlayer();   // the bag stays open for the second player
    } else {
        setActive(0);
        setBagVisible(false);
    }
}

void Game::drawRefill(int button)
{
    const int player = activePlayer().value_or(0);
    if (drawInto(button, player) && m_state.bagLeft == 0) {
        m_bag.lettersLabel = "Lettre";
        setActive(1 - player);
        m_racks[0].passEnabled = true;
        m_racks[1].passEnabled = true;
        m_state.bagEmpty = true;
        setBagVisible(false);
        return;
    }
    if (isFull(m_racks[player])) {
        setActive(1 - player);
        announceNextPlayer();
        setBagVisible(false);
    }
}

// The tile of the button into the first empty slot; false (and a click that drew nothing)
// when the rack is full.
bool Game::drawInto(int button, int player)
{
    const auto slot = firstEmptySlot(m_racks[player]);
    if (!slot) {
        m_view.noDraw(button);
        return false;
    }
    takeTile(button, player, *slot);
    return true;
}

void Game::takeTile(int button, int player, int slot)
{
    const char letter = m_bag.letters[button];
    Rack& rack = m_racks[player];
    rack.slots[slot] = letter;
    rack.showsEmptyPicture[slot] = false;
    m_bag.inBag[button] = false;
    --m_state.bagLeft;
    m_bag.countText = " " + std::to_string(m_state.bagLeft);
    m_view.tileDrawn(button, letter, player, slot, m_state.bagLeft);
}

void Game::announceNextPlayer()
{
    const int player = activePlayer().value_or(0);
    m_dialogs.announce(announcementText(m_racks[player].caption, m_state.turnNumber));
}

// ---- Laying tiles ----

bool Game::beginDrag(int player, int slot)
{
    if (!actsFor(player) || slot < 0 || slot >= RackSize || bagFirst())
        return false;
    if (m_racks[player].slots[slot] == '.') {
        m_view.noDrag(slot);
        return false;
    }
    return true;
}

void Game::dropTile(int player, int slot, int square) { dropTileAs(player, slot, square, {}); }

void Game::dropTile(int player, int slot, int square, char jokerLetter)
{
    if (jokerLetter >= 'A' && jokerLetter <= 'Z')
        dropTileAs(player, slot, square, jokerLetter);
}

void Game::dropTileAs(int player, int slot, int square, std::optional<char> jokerLetter)
{
    if (!actsFor(player) || slot < 0 || slot >= RackSize || square < 0 || square >= SquareCount)
        return;
    if (bagFirst() || m_racks[player].slots[slot] == '.')
        return;
    if (m_squareTags[square] != '.') {
        m_view.occupied(slot, square);
        return;
    }
    const PlacementVerdict verdict = judgePlacement(m_state, square);
    if (verdict.accepted) {
        m_state.direction = verdict.direction;
        placeTile(player, slot, square, jokerLetter);
    } else {
        m_view.misplaced(slot, square);
    }
}

void Game::placeTile(int player, int slot, int square, std::optional<char> jokerLetter)
{
    Rack& rack = m_racks[player];
    m_state.dropMark[square] = 0;
    const bool joker = rack.slots[slot] == '*';
    char letter = rack.slots[slot];
    if (joker) {
        m_state.jokerLetter = ' ';
        letter = jokerLetter ? *jokerLetter : m_dialogs.askJokerLetter();
        // The joker window hands over a letter A to Z only; anything else lays nothing.
        if (letter < 'A' || letter > 'Z')
            return;
        m_state.jokerLetter = letter;
    }
    m_squareTags[square] = letter;
    m_state.moveSlots[m_state.nextSlot] = MoveSlot{letter, square, slot, joker};
    rack.slots[slot] = '.';
    rack.showsEmptyPicture[slot] = true;
    ++m_state.nextSlot;
    m_view.tileDropped(slot, square, letter);
}

bool Game::placeMove(int player, const std::vector<PlacedTile>& tiles)
{
    if (!actsFor(player) || bagFirst())
        return false;
    takeBackTiles(player);
    for (const PlacedTile& tile : tiles) {
        const Rack& rack = m_racks[player];
        const char wanted = tile.joker ? '*' : tile.letter;
        const auto it = std::find(rack.slots.begin(), rack.slots.end(), wanted);
        if (it == rack.slots.end())
            return false;
        const int slot = int(it - rack.slots.begin());
        const int laidBefore = m_state.nextSlot;
        dropTileAs(player, slot, tile.square, tile.letter);
        if (m_state.nextSlot == laidBefore)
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
    if (actsFor(player) && !m_bag.visible && m_state.nextSlot > 1)
        takeBackTiles(player, false);
}

// Every laid tile back to its slot, in the order laid; a joker becomes "*" again.
void Game::takeBackTiles(int player, bool beeps)
{
    Rack& rack = m_racks[player];
    m_state.currentWord.clear();
    const int count = m_state.nextSlot - 1;
    for (int s = 1; s <= count; ++s) {
        MoveSlot& laid = m_state.moveSlots[s];
        m_squareTags[laid.cell] = '.';
        rack.slots[laid.rackIndex] = laid.isJoker ? '*' : laid.letter;
        rack.showsEmptyPicture[laid.rackIndex] = false;
        laid.isJoker = false;
        if (count >= 2 && beeps)
            m_view.beep();
    }
    m_state.nextSlot = 1;
    m_view.tilesTakenBack(count);
}

// The tile laid last goes back to its slot; the others stay, so the move goes on from there.
void Game::takeBackLast(int player)
{
    if (!actsFor(player) || bagFirst() || m_state.nextSlot <= 1)
        return;
    Rack& rack = m_racks[player];
    MoveSlot& laid = m_state.moveSlots[m_state.nextSlot - 1];
    m_squareTags[laid.cell] = '.';
    rack.slots[laid.rackIndex] = laid.isJoker ? '*' : laid.letter;
    rack.showsEmptyPicture[laid.rackIndex] = false;
    laid.isJoker = false;
    --m_state.nextSlot;
    m_state.currentWord.clear();
    m_view.tilesTakenBack(1);
}

// After a refused word, when the tiles are already back: only clears the move.
void Game::resetMove(int player)
{
    Rack& rack = m_racks[player];
    rack.wordFactor = 1;
    rack.wordPoints = 0;
    m_state.moveScore = 0;
    m_state.currentWord.clear();
    clearMoveSlots();
    takeBackTiles(player);
}

void Game::clearMoveSlots()
{
    for (int s = 1; s < int(m_state.moveSlots.size()); ++s)
        m_state.moveSlots[s] = MoveSlot{};
}

// ---- Rack order ----

bool Game::holdsLaidTileOf(int slot) const
{
    for (int s = 1; s < m_state.nextSlot; ++s) {
        if (m_state.moveSlots[s].rackIndex == slot)
            return true;
    }
    return false;
}

bool Game::swapRackSlots(int player, int from, int to)
{
    if (!actsFor(player) || from < 0 || from >= RackSize || to < 0 || to >= RackSize || bagFirst())
        return false;
    if (from == to || holdsLaidTileOf(from) || holdsLaidTileOf(to))
        return false;
    Rack& rack = m_racks[player];
    std::swap(rack.slots[from], rack.slots[to]);
    std::swap(rack.showsEmptyPicture[from], rack.showsEmptyPicture[to]);
    m_view.rackReordered(player);
    return true;
}

// The free slots in a new order; a few more draws when the first gives the same rack back.
bool Game::shuffleRack(int player)
{
    if (!actsFor(player) || bagFirst())
        return false;
    std::vector<int> free;
    for (int slot = 0; slot < RackSize; ++slot) {
        if (!holdsLaidTileOf(slot))
            free.push_back(slot);
    }
    Rack& rack = m_racks[player];
    const Rack before = rack;
    for (int attempt = 0; attempt < 8 && rack.slots == before.slots; ++attempt) {
        for (int i = int(free.size()) - 1; i > 0; --i) {
            const int j = std::min(i, int(m_random() * (i + 1)));
            std::swap(rack.slots[free[i]], rack.slots[free[j]]);
            std::swap(rack.showsEmptyPicture[free[i]], rack.showsEmptyPicture[free[j]]);
        }
    }
    if (rack.slots == before.slots)
        return false;
    m_view.rackReordered(player);
    return true;
}

std::optional<int> Game::slotForTyped(int player, char tile) const
{
    if (player < 0 || player > 1 || ((tile < 'A' || tile > 'Z') && tile != '*'))
        return std::nullopt;
    const auto& slots = m_racks[player].slots;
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
    m_unknownWords = unknownWords;
    Rack& rack = m_racks[player];
    if (isFull(rack)) {
        refuse(MoveRefusal::NothingLaid);
        return;
    }
    const bool nothingLaid = m_state.nextSlot <= 1;
    rack.isConnected = checkContact(m_state, rack.slots);
    if (!rack.isConnected) {
        takeBackTiles(player);
        refuse(nothingLaid ? MoveRefusal::NothingLaid
               : m_state.turnNumber == 1 ? MoveRefusal::FirstMoveRule : MoveRefusal::NoContact);
        return;
    }
    rack.wordOk = true;
    m_dialogs.showSearching();
    if (m_state.turnNumber == 1 && m_state.nextSlot == 2) {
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

// Looks up every word of the move in order; the first refusal ends the move. A refused first
// move has no reset: the take-back of the refusal is all.
void Game::readAndCheck(int player)
{
    const MovePlan plan = readMove(m_state);
    if (plan.checks.empty())
        return;   // no word to read: nothing is looked up or committed
    const bool firstMove = m_state.turnNumber == 1;
    m_moveWords.clear();
    for (const WordCheck& check : plan.checks)
        m_moveWords.push_back(trimmed(check.word));
    for (const WordCheck& check : plan.checks) {
        if (!checkWord(player, check)) {
            if (!firstMove)
                resetMove(player);
            return;
        }
        if (!check.moreWords)
            return;   // committed by its last look-up
    }
    commitMove(player, false);
}

bool Game::checkWord(int player, const WordCheck& check)
{
    Rack& rack = m_racks[player];
    rack.wordPoints = check.wordPoints;
    rack.wordFactor = check.wordFactor;
    m_state.currentWord = trimmed(check.word);
    const std::string word = m_state.currentWord;
    const bool found = m_words.contains(word);
    m_state.unknownWord = word;
    m_view.lookedUp(word, check.moreWords, found);
    rack.wordOk = found || (m_unknownWords == UnknownWords::Ask && answerUnknownWord(word));
    if (!rack.wordOk) {
        rack.wordPoints = 0;
        rack.wordFactor = 1;
        m_state.moveScore = 0;
        m_state.currentWord.clear();
        takeBackTiles(player);
        return false;
    }
    m_state.moveScore += pointsOf(check);
    if (!check.moreWords) {
        commitMove(player, true);
        return true;
    }
    rack.wordFactor = 1;
    rack.wordPoints = 0;
    m_state.currentWord.clear();
    return true;
}

// The unknown-word dialog: an added word counts only once it is written.
bool Game::answerUnknownWord(const std::string& word)
{
    m_state.wordAccepted = false;
    if (m_dialogs.askUnknownWord(word) == UnknownWordAnswer::Refuse) {
        m_view.wordAnswered(word, WordAnswer::Refused);
        return false;
    }
    const AppendResult written = m_words.append(word);
    if (!written.ok) {
        m_view.wordAnswered(word, WordAnswer::AddFailed);
        m_dialogs.reportAdditionFailed(word, written.reason);
        return false;
    }
    m_state.unknownWord.clear();
    m_state.wordAccepted = true;
    m_view.wordAnswered(word, WordAnswer::Added);
    m_view.beep();
    return true;
}

void Game::validateCommitting(int player)
{
    m_committing = true;
    validate(player);
    m_committing = false;
}

// A training game's accepted move: its points kept aside, its tiles quietly back on the rack.
void Game::keepTrial(int player)
{
    TrialMove trial;
    for (const MoveSlot& tile : laidTiles(m_state))
        trial.tiles.push_back(PlacedTile{tile.cell, tile.letter, tile.isJoker});
    trial.word = m_moveWords.empty() ? std::string() : m_moveWords.front();
    const int laid = m_state.nextSlot - 1;
    trial.points = m_state.moveScore + (laid == RackSize ? SevenTileBonus : 0);
    m_trial = std::move(trial);
    Rack& rack = m_racks[player];
    rack.wordPoints = 0;
    rack.wordFactor = 1;
    m_state.moveScore = 0;
    m_state.currentWord.clear();
    takeBackTiles(player, false);
    clearMoveSlots();
}

bool Game::returnRackToBag(int player)
{
    if (!actsFor(player) || m_state.nextSlot > 1)
        return false;
    Rack& rack = m_racks[player];
    int returned = 0;
    for (int slot = 0; slot < RackSize; ++slot) {
        char& tile = rack.slots[slot];
        if (tile == '.')
            continue;
        // Tiles of one letter are alike: any button of that letter out of the bag takes it.
        for (int button = 0; button < BagSize; ++button) {
            if (!m_bag.inBag[button] && m_bag.letters[button] == tile) {
                m_bag.inBag[button] = true;
                break;
            }
        }
        tile = '.';
        rack.showsEmptyPicture[slot] = true;
        ++returned;
    }
    if (returned == 0)
        return false;
    m_state.bagLeft += returned;
    m_state.bagEmpty = false;
    m_bag.lettersLabel = "Lettres";
    m_bag.countText = " " + std::to_string(m_state.bagLeft);
    m_view.rackReturned(player, returned);
    setBagVisible(true);
    return true;
}

// commitMove (by the last look-up) and commitAfterChecks differ only in the centre tooltip.
void Game::commitMove(int player, bool byLastLookup)
{
    if (m_training && !m_committing) {
        keepTrial(player);
        return;
    }
    Rack& rack = m_racks[player];
    const int laid = m_state.nextSlot - 1;
    if (laid == RackSize)
        m_state.moveScore += SevenTileBonus;
    m_lastMove = laidSquares();
    const int points = m_state.moveScore;
    rack.wordPoints = 0;
    rack.score = rack.score.value_or(0) + m_state.moveScore;
    m_sheet.push_back(SheetLine{player, false, placeWords(m_moveWords, m_squareTags, m_lastMove),
                                points, rack.score.value_or(0)});
    m_state.moveScore = 0;
    rack.wordFactor = 1;
    for (int s = 1; s <= laid; ++s) {
        MoveSlot& tile = m_state.moveSlots[s];
        m_state.board[tile.cell] = BoardCell{tile.letter, false};
        m_committedJokers[tile.cell] = tile.isJoker;
        tile.isJoker = false;
    }
    m_state.currentWord.clear();
    ++m_state.turnNumber;
    m_centreTooltip = byLastLookup ? CentreTooltipAfterLastLookup : "";
    m_state.nextSlot = 1;
    clearMoveSlots();
    rack.emptySlots += int(std::count(rack.slots.begin(), rack.slots.end(), '.'));
    m_view.moveCommitted(player, rack.scoreText(), m_centreTooltip);
    if (rack.emptySlots > 0)
        handOverAfterCommit(player);
}

// ---- Turns ----

void Game::handOverAfterCommit(int player)
{
    if (m_state.bagLeft != 0) {
        if (!m_state.bagEmpty)
            setBagVisible(true);   // the mover refills and keeps the turn meanwhile
        return;
    }
    if (player == 1 || m_state.playerCount == 2)
        setActive(1 - player);
    endTurnWithEmptyBag(player);
}

void Game::endTurnWithEmptyBag(int player)
{
    if (player == 1)
        m_view.beep();
    setBagVisible(false);
    if (isEmpty(m_racks[player]) && !m_training) {
        showResult();
        return;
    }
    if (m_state.playerCount == 2)
        setActive(1 - player);
}

void Game::showResult()
{
    const bool two = m_state.playerCount == 2;
    const std::string score1 = m_racks[0].scoreText();
    const std::string score2 = two ? m_racks[1].scoreText() : std::string();
    const std::string message = resultText(m_state.playerCount, m_racks[0].caption,
                                           m_racks[0].score.value_or(0), m_racks[1].caption,
                                           m_racks[1].score.value_or(0));
    m_view.resultComing();
    const ResultAnswer answer = m_dialogs.showResult(message, score1, score2);
    closeWindows();
    if (answer == ResultAnswer::QuitProgram)
        m_view.quitProgram();
}

bool Game::requestPassDialog(int player) { return actsFor(player) && !bagFirst(); }

bool Game::passTurn()
{
    const auto player = activePlayer();
    // A player who still has to draw cannot pass, even from a dialog opened before the bag.
    if (!player || bagFirst())
        return false;
    if (m_state.playerCount != 2) {
        m_view.beep();
        return false;
    }
    takeBackTiles(*player);
    setActive(1 - *player);
    if (*player == 1)
        m_view.beep();
    m_sheet.push_back(SheetLine{*player, true, {}, 0, m_racks[*player].score.value_or(0)});
    m_view.turnPassed(*player);
    return true;
}

std::string playerNameFromBox(std::string_view text, int player)
{
    const std::string designed = player == 0 ? "Joueur1" : "Joueur2";
    if (text.empty() || text == designed)
        return player == 0 ? "Joueur 1" : "Joueur 2";
    return std::string(text);
}

}  // namespace tessimo
