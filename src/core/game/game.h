// The one object that drives a game. Windows and the scenario player forward every player
// action here; the game decides, changes its state and tells the GameView, and waits on the
// PlayerDialogs where a window must answer. The game is one Position and its GameRecord.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/model/gamerecord.h"
#include "core/model/position.h"
#include "core/rules/bagdeal.h"
#include "core/game/gameview.h"
#include "core/rules/movefinder.h"
#include "core/rules/moveplan.h"
#include "core/game/playerdialogs.h"
#include "core/rules/scoresheet.h"
#include "core/words/wordfiles.h"

namespace tessimo {

// What a rack window shows, computed from the position (Game::rack).
struct Rack {
    std::array<char, RackSize> slots{'.', '.', '.', '.', '.', '.', '.'};  // '.', 'A'..'Z', '*'
    std::array<bool, RackSize> showsEmptyPicture{};  // an emptied slot shows the "bleu" picture
    std::string caption;        // the player's name
    std::optional<int> score;   // the total; none until the first commit
    bool open = false;
    bool enabled = false;       // the player whose turn it is

    std::string scoreText() const;   // what the score box `txtP` shows: "000", then " 24"
};

// What the bag window and the letters-left panel show, computed from the position (Game::bag).
struct Bag {
    std::array<char, BagSize> letters{};   // the tile behind each button still in the bag
    std::array<bool, BagSize> inBag{};
    bool open = false;
    bool visible = false;                  // a player draws: the opening deal or a refill
    std::string countText = "102";         // the letters-left panel's number
    std::string lettersLabel = "Lettres";  // "Lettre" once the bag is empty
};

// A move that VALIDER accepted in a training game without committing it.
struct TrialMove {
    std::vector<PlacedTile> tiles;   // in the order laid
    std::string word;                // the first word read
    int points = 0;                  // as a commit would have scored it
};

class Game {
public:
    Game(GameView& view, PlayerDialogs& dialogs, const WordFiles& words);

    // The next new game deals these 102 tiles (button 0 first) instead of shuffling. Refused
    // (false, nothing changes) unless they are exactly the full letter set.
    bool fixNextDeal(const std::array<char, BagSize>& tiles);
    // The source of the shuffle's numbers (clock-seeded unless tests fix one).
    void setRandomSource(UnitRandom random);

    // The options window's "Valider": names already resolved (see playerNameFromBox). With a
    // computer level (0 to 4) the second player is the computer.
    void startGame(int playerCount, const std::string& name1, const std::string& name2,
                   std::optional<int> computerLevel = std::nullopt);
    // A training game: one rack that the program fills; VALIDER reads and checks the person's
    // move as usual but commits nothing (takeTrialMove), and the game never ends by itself.
    void startTraining(const std::string& name);
    bool training() const { return running() && m_training; }
    // The move VALIDER accepted in a training game, once; its tiles are back on the rack.
    std::optional<TrialMove> takeTrialMove() { return std::exchange(m_trial, std::nullopt); }
    // VALIDER committing the laid move even in a training game (the program's own move).
    void validateCommitting(int player);
    // Every tile of the rack back into the bag (the bag window shows again). False when the
    // rack is empty or no move may be changed now.
    bool returnRackToBag(int player);

    // A kept game in place of none: its position and record as they were, with the tiles still
    // in the bag shuffled again onto the buttons still in the bag, or laid there in bagOrder,
    // lowest button first (tests). False, and nothing changes, while a game runs, for a game
    // that has ended, or when bagOrder is not exactly the bag's tiles.
    bool resumeGame(const Position& position, const GameRecord& record,
                    std::optional<std::string_view> bagOrder = std::nullopt);

    // Player actions. A player index is 0 for the first rack, 1 for the second; actions on a
    // rack that is not enabled are ignored, as a disabled window takes no input.
    void clickBagButton(int button);
    bool beginDrag(int player, int slot);          // true when a drag may start
    void dropTile(int player, int slot, int square);
    // The same drop where a joker stands for jokerLetter ('A'..'Z') without the joker window:
    // the computer's drops and a placed hint.
    void dropTile(int player, int slot, int square, char jokerLetter);
    // A hint's "Placer": the laid tiles go back to the rack, then the move's tiles are laid in
    // order, each from the first slot holding that tile (a joker for a joker tile). False when a
    // tile is missing from the rack or a drop is refused; what was laid by then stays laid.
    bool placeMove(int player, const std::vector<PlacedTile>& tiles);
    void takeBack(int player);                     // ANNULER
    void returnLaidTiles(int player);              // the same without a beep: the program ends the turn
    void takeBackLast(int player);                 // Backspace: the last laid tile only
    // VALIDER. A word the files lack opens the unknown-word dialog, unless the mover is the
    // computer (Refuse): its tiles then go back to its rack, no question asked of the person.
    enum class UnknownWords { Ask, Refuse };
    void validate(int player, UnknownWords unknownWords = UnknownWords::Ask);
    bool requestPassDialog(int player);            // true when the pass dialog may open
    // "Passez votre tour.": the laid tiles go back to the passing player's rack first, then the
    // turn goes over. True when the dialog closes (false in a one-player game, with a beep).
    bool passTurn();
    void stopGame();                               // "Terminer la partie."
    void closeGame();                              // menu "Fermer cette partie"
    void clickBoard();                             // a click on the board or a rack background

    // Rack order: what the rack shows, never the move in progress. A slot that a laid tile
    // goes back to keeps its place; both refuse (false) while the bag is shown or when
    // nothing would change.
    bool swapRackSlots(int player, int from, int to);
    bool shuffleRack(int player);

    // The slot a typed tile comes from: the first slot holding it, else for a letter the
    // first joker ('*' asks for the joker itself). Nothing when the rack has neither.
    std::optional<int> slotForTyped(int player, char tile) const;

    // What the windows show.
    bool running() const { return m_position.phase != Phase::Ended; }
    const Position& position() const { return m_position; }
    // Every draw, move and pass of the running game, or of the last one once it has ended.
    const GameRecord& record() const { return m_record; }
    // Views computed from the position at each call, kept in the game so that references to
    // them (and iterators into them) stay valid while the game lives.
    const Rack& rack(int player) const;
    const Bag& bag() const;
    const WordFiles& words() const { return m_words; }
    char squareTag(int square) const;                            // '.' or a letter, laid or committed
    std::string centreTooltip() const;
    std::optional<int> activePlayer() const;
    bool passChoiceOffered() const { return m_position.playerCount != 1; }   // "Passez votre tour." shown
    bool hasCommittedMove() const { return running() && m_position.turnNumber > 1; }
    std::vector<int> laidSquares() const;                        // the tiles laid this turn
    const std::vector<int>& lastMoveSquares() const { return m_position.lastMove; }   // last committed move
    bool isJoker(int square) const;                              // a joker lies there, laid or committed
    // The score sheet of the running game, or of the last one once it has ended, drawn from
    // the record at each call.
    const std::vector<SheetLine>& scoreSheet() const;

private:
    void open(int playerCount, const std::string& name1, const std::string& name2,
              std::optional<int> computerLevel, bool training);
    bool actsFor(int player) const;
    bool bagShown() const;
    bool bagFirst();
    void loadBag();
    void setActive(int player);
    void setPhase(Phase phase);
    void recordDraw(int player, char tile);

    void drawAlone(int button);
    void drawOpeningDeal(int button);
    void drawRefill(int button);
    bool drawInto(int button, int player);
    void takeTile(int button, int player, int slot);
    void announceNextPlayer();

    void dropTileAs(int player, int slot, int square, std::optional<char> jokerLetter);
    void placeTile(int player, int slot, int square, std::optional<char> jokerLetter);
    void takeBackTiles(int player, bool beeps = true);
    void resetMove(int player);
    void clearMoveSlots();
    void returnToRack(int player, MoveSlot& laid);
    bool holdsLaidTileOf(int slot) const;

    void refuse(MoveRefusal why);
    void readAndCheck(int player);
    bool checkWord(int player, const WordCheck& check);
    bool answerUnknownWord(const std::string& word);
    void commitMove(int player, const MovePlan& plan);
    void keepTrial(int player, const MovePlan& plan);
    void handOverAfterCommit(int player);
    void endTurnWithEmptyBag(int player);
    void showResult();
    void closeWindows();

    GameView& m_view;
    PlayerDialogs& m_dialogs;
    const WordFiles& m_words;
    Position m_position;
    GameRecord m_record;
    mutable std::array<Rack, 2> m_rackViews;
    mutable Bag m_bagView;
    mutable std::vector<SheetLine> m_sheetView;
    UnknownWords m_unknownWords = UnknownWords::Ask;   // of the VALIDER being checked
    std::optional<std::array<char, BagSize>> m_fixedDeal;
    // The tile each bag button held when the bag was filled: a tile put back into the bag
    // goes back behind a button of its letter.
    std::array<char, BagSize> m_filledBag{};
    bool m_training = false;
    bool m_committing = false;               // validateCommitting under way
    std::optional<TrialMove> m_trial;
    UnitRandom m_random = clockSeededRandom();
};

// A name box of the options window as a player's name (player 0 or 1): the box's designed text
// ("Joueur1", "Joueur2") or an empty box gives "Joueur 1" / "Joueur 2"; anything else is kept
// as typed.
std::string playerNameFromBox(std::string_view text, int player);

}  // namespace tessimo
