// Window tests: a window's timers, found by name and fired instead of waited for.
#pragma once

#include <QObject>
#include <QString>
#include <QtTest>

#include "ui/common/windowtimer.h"

namespace tessimo::testing {

// A time scale at which no window timer runs out during a test: the test fires them itself.
constexpr double FrozenTime = 10000.0;

inline WindowTimer* windowTimer(const QObject* window, const char* name)
{
    auto* timer = window->findChild<WindowTimer*>(QString::fromLatin1(name));
    if (!timer)
        qWarning("no timer %s in %s", name, qPrintable(window->objectName()));
    return timer;
}

}  // namespace tessimo::testing
