// The computer's turn as the person sees it: it presses the bag buttons of its choice during
// the deal and the refills, lays its tiles one by one with a short flight from its rack to the
// board, presses VALIDER, or says that it passes. What it does is the core's ComputerPlayer,
// through the game's own actions; this object only paces the steps and shows them. While it
// acts, the person's clicks and keys on the game windows go nowhere; the menus still work.
#pragma once

#include <QLabel>
#include <QObject>
#include <QPointer>
#include <QRect>
#include <cstdint>
#include <memory>

#include "core/game/computerplayer.h"
#include "ui/common/windowtimer.h"

namespace tessimo {

class GameSession;
class WordGraphSource;

class ComputerTurn : public QObject {
    Q_OBJECT
public:
    ComputerTurn(GameSession& session, WordGraphSource& graphs, double timeScale);
    ~ComputerTurn() override;

    // A game against the computer at this level (its choices drawn from the seed), or none.
    void setOpponent(std::optional<ComputerLevel> level, std::uint64_t seed = 0);
    bool hasOpponent() const { return m_player != nullptr; }
    std::optional<ComputerLevel> level() const;

    // Looks whether the computer is to act, after any change of the game.
    void wake();
    // Stops at once (the game closes): no step is left half shown.
    void stop();
    // Holds still while the players answer a question about the game, then goes on.
    void suspend();
    void resume();

    bool acting() const { return m_phase != Phase::Idle; }
    // The one timer that paces the steps, ticking while the computer acts; tests fire it
    // instead of waiting.
    WindowTimer* timer() const { return m_timer; }
    QLabel* flyingTile() const { return m_flying; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    enum class Phase { Idle, Pause, Pressing, Flying };

    void advance();
    void startStep(const ComputerAction& action);
    void startFlight(const ComputerAction& action);
    void flyOneFrame();
    void finishStep();
    void pauseFor(int milliseconds);
    void holdFor(Phase phase, int milliseconds);
    void setBlocking(bool blocking);
    bool belongsToGame(QObject* object) const;

    GameSession& m_session;
    WordGraphSource& m_graphs;
    double m_timeScale;
    std::unique_ptr<ComputerPlayer> m_player;
    WindowTimer* m_timer;
    Phase m_phase = Phase::Idle;
    int m_ticksLeft = 0;         // of the pause or of the press under way
    ComputerAction m_action;
    bool m_performing = false;   // inside the game's action (a modal window may be running)
    bool m_blocking = false;
    bool m_suspended = false;    // its timer was stopped by suspend()
    int m_frame = 0;             // of the flight
    QPointer<QLabel> m_flying;
    QRect m_flightFrom;
    QRect m_flightTo;
};

}  // namespace tessimo
