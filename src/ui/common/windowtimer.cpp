// Every timer of the windows.
#include "ui/common/windowtimer.h"

#include <algorithm>
#include <cmath>

namespace tessimo {

int scaledInterval(int milliseconds, double timeScale)
{
    // The value is rounded to the nearest millisecond and held to at least 1. For example, 400 ms
    // at scale 0.001 gives 0.4, which rounds to 0 and is kept at 1.
    return std::max(1, static_cast<int>(std::lround(milliseconds * timeScale)));
}

WindowTimer::WindowTimer(QObject* owner, const QString& name, int milliseconds, double timeScale,
                         std::function<void()> tick, Repeat repeat)
    : QObject(owner), m_timer(this), m_nominal(milliseconds), m_tick(std::move(tick))
{
    setObjectName(name);
    m_timer.setTimerType(Qt::PreciseTimer);
    m_timer.setSingleShot(repeat == Repeat::Once);
    m_timer.setInterval(scaledInterval(milliseconds, timeScale));
    // The count and the signal come before the tick. A tick that stops or restarts the timer
    // therefore already sees its timeout counted.
    connect(&m_timer, &QTimer::timeout, this, [this] {
        ++m_timeouts;
        Q_EMIT ticked();
        m_tick();
    });
    // This counts as the first start, so starts() is 1 right after construction.
    start();
}

void WindowTimer::start()
{
    ++m_starts;
    m_timer.start();
}

void WindowTimer::stop() { m_timer.stop(); }

void WindowTimer::fire()
{
    // A one-shot timer fired by hand stops here, so it does not tick a second time when its
    // interval runs out.
    if (m_timer.isSingleShot())
        m_timer.stop();
    ++m_timeouts;
    Q_EMIT ticked();
    m_tick();
}

}  // namespace tessimo
