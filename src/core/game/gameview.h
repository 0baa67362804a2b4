// What the game tells its windows. The core calls these after its own state already shows the
// change; the windows re-read what they display from Game and never decide a rule.
// Every call is also a line of the scenario player's transcript.
#pragma once

#include <string>

namespace tessimo {

enum class WordAnswer { Added, Refused, AddFailed };

// Why VALIDER sent a move back (or did nothing).
enum class MoveRefusal {
    NothingLaid,        // no tile laid this turn
    NoContact,          // the move touches no committed tile
    FirstMoveRule,      // a first move off the centre square or of one tile
};

class GameView {
public:
    virtual ~GameView() = default;

    virtual void gameOpened() {}                          // board, racks, bag and panel loaded
    virtual void gameClosed() {}                          // every game window closed
    virtual void bagVisibilityChanged(bool /*visible*/) {}
    virtual void activeRackChanged(int /*player 0 or 1*/) {}
    virtual void focusBag() {}                            // an action refused by the bag-first rule
    virtual void tileDrawn(int /*button*/, char /*letter*/, int /*player*/, int /*slot*/, int /*bagLeft*/) {}
    virtual void noDraw(int /*button*/) {}
    virtual void tileDropped(int /*slot*/, int /*square*/, char /*letter*/) {}
    virtual void misplaced(int /*slot*/, int /*square*/) {}   // the misplaced-letter window
    virtual void occupied(int /*slot*/, int /*square*/) {}
    virtual void noDrag(int /*slot*/) {}
    virtual void tilesTakenBack(int /*count*/) {}
    virtual void rackReordered(int /*player*/) {}
    virtual void rackReturned(int /*player*/, int /*tiles back in the bag*/) {}
    virtual void lookedUp(const std::string& /*word*/, bool /*moreWords*/, bool /*found*/) {}
    virtual void wordAnswered(const std::string& /*word*/, WordAnswer) {}
    virtual void moveCommitted(int /*player*/, const std::string& /*scoreText*/,
                               const std::string& /*centreTooltip*/) {}
    virtual void beep() {}
    // Feedback for the players only; the scenario player's transcript leaves these out.
    virtual void moveRefused(MoveRefusal) {}
    virtual void turnPassed(int /*player who passed*/) {}
    virtual void resultComing() {}                        // just before the result window
    virtual void quitProgram() {}                         // "Quitter le jeu" of the result window
};

}  // namespace tessimo
