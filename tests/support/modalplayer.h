// Window tests: answering modal windows as a player would, from timers while they wait. The one
// way the window tests act on a modal window.
#pragma once

#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QHash>
#include <QKeyEvent>
#include <QPointer>
#include <QTimer>
#include <algorithm>
#include <functional>

namespace tessimo::testing {

constexpr int ModalWaitLimit = 10000;

using Action = std::function<void(QWidget*)>;

// The name that stands for any window without an action of its own.
inline const QString AnyWindow = QStringLiteral("*");

// Plays the modal windows as they come up: each new one gets the next action queued for its
// name, else the next one queued for AnyWindow, else the standing action for its name. The
// action runs from its own timer, so that windows it opens in turn are seen too. A window left
// waiting is ended and remembered (stuck()).
class ModalPlayer : public QObject {
public:
    ModalPlayer()
    {
        connect(&m_poll, &QTimer::timeout, this, &ModalPlayer::look);
        m_poll.start(2);
    }
    void once(const QString& name, Action action) { m_once[name].push_back(std::move(action)); }
    void always(const QString& name, Action action) { m_always[name] = std::move(action); }
    int count(const QString& name) const { return int(m_seen.count(name)); }
    bool stuck() const { return m_stuck; }
    bool pending() const
    {
        return std::any_of(m_once.begin(), m_once.end(), [](const auto& q) { return !q.isEmpty(); });
    }

private:
    void look()
    {
        QWidget* window = QApplication::activeModalWidget();
        if (!window || !window->isVisible())
            return;
        if (window != m_current) {
            m_current = window;
            m_since.start();
        }
        // A window seen before may come back on top when a window it opened closes.
        m_played.removeAll(QPointer<QWidget>());
        if (!m_played.contains(window)) {
            m_played << window;
            m_seen << window->objectName();
            play(window);
        } else if (m_since.elapsed() > ModalWaitLimit) {
            m_stuck = true;
            qWarning("%s left waiting", qPrintable(window->objectName()));
            if (auto* dialog = qobject_cast<QDialog*>(window))
                dialog->done(-1);
        }
    }
    void play(QWidget* window)
    {
        QList<Action>& queued = m_once[window->objectName()];
        QList<Action>& any = m_once[AnyWindow];
        Action action = !queued.isEmpty() ? queued.takeFirst()
                        : !any.isEmpty()  ? any.takeFirst()
                                          : m_always.value(window->objectName());
        if (action) {
            QPointer<QWidget> alive(window);
            QTimer::singleShot(0, window, [action, alive] {
                if (alive)
                    action(alive);
            });
        }
    }

    QTimer m_poll;
    QPointer<QWidget> m_current;
    QList<QPointer<QWidget>> m_played;
    QElapsedTimer m_since;
    QStringList m_seen;
    QHash<QString, QList<Action>> m_once;
    QHash<QString, Action> m_always;
    bool m_stuck = false;
};

// Characters typed one by one, each as a key press and release with its text.
inline void typeText(QWidget* target, const QString& text)
{
    for (const QChar c : text) {
        const Qt::Key key = c == u'&' ? Qt::Key_Ampersand : Qt::Key_unknown;
        QKeyEvent down(QEvent::KeyPress, key, Qt::NoModifier, QString(c));
        QApplication::sendEvent(target, &down);
        QKeyEvent up(QEvent::KeyRelease, key, Qt::NoModifier, QString(c));
        QApplication::sendEvent(target, &up);
    }
}

}  // namespace tessimo::testing
