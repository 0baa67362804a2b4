// Every timer of the windows. Precise, because Qt may fire a coarse timer up to 5 % early and
// the design's durations are exact; its nominal interval multiplied by the program's time scale
// (1.0 in the game, smaller in tests); reachable by name, so that a test fires it instead of
// waiting for it and counts its timeouts instead of measuring time.
#pragma once

#include <QObject>
#include <QTimer>
#include <functional>

namespace tessimo {

// A nominal interval in milliseconds as the windows run it; never below one millisecond.
int scaledInterval(int milliseconds, double timeScale);

class WindowTimer : public QObject {
    Q_OBJECT
public:
    enum class Repeat { Every, Once };

    // Starts at once, named after its designed control (`Timer1`...); owned by `owner`.
    WindowTimer(QObject* owner, const QString& name, int milliseconds, double timeScale,
                std::function<void()> tick, Repeat repeat = Repeat::Every);

    int nominalInterval() const { return m_nominal; }
    int interval() const { return m_timer.interval(); }
    bool isActive() const { return m_timer.isActive(); }
    int timeouts() const { return m_timeouts; }   // ticks so far, fired or run out
    int starts() const { return m_starts; }       // 1 once created; a restart adds one

    void start();   // from the beginning of its interval
    void stop();

    // One tick now, exactly as a timeout would run it (a one-shot timer stops first).
    void fire();

Q_SIGNALS:
    void ticked();

private:
    QTimer m_timer;
    int m_nominal;
    int m_timeouts = 0;
    int m_starts = 0;
    std::function<void()> m_tick;
};

}  // namespace tessimo
