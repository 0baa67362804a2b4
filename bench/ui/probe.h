// What the start-up probes share: the moment a top-level window has been shown and painted
// for the first time, written to stdout as CLOCK_MONOTONIC nanoseconds, which the benchmark
// compares with the moment it started the probe.
#pragma once

#include <QEvent>
#include <QObject>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <cstdio>
#include <functional>

#include "monotonicclock.h"

namespace tessimo {

// Runs then() once the window's first expose has been handled (the first paint happens there).
class FirstExpose : public QObject {
public:
    FirstExpose(QWidget& window, std::function<void()> then)
        : m_then(std::move(then))
    {
        window.winId();   // creates the native window, so its QWindow exists before show()
        window.windowHandle()->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        auto* window = static_cast<QWindow*>(watched);
        if (event->type() == QEvent::Expose && !m_done && window->isExposed()) {
            m_done = true;
            QTimer::singleShot(0, this, [this] { m_then(); });
        }
        return false;
    }

private:
    std::function<void()> m_then;
    bool m_done = false;
};

inline void reportShown()
{
    std::printf("%lld\n", monotonicNanoseconds());
    std::fflush(stdout);
}

}  // namespace tessimo
