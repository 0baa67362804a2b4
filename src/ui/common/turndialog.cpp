// Common ground of the turn's small windows.
#include "ui/common/turndialog.h"

#include <QApplication>
#include <QGuiApplication>
#include <QPainter>
#include <QScreen>
#include <QTimer>
#include <algorithm>
#include <cmath>

namespace tessimo {

TurnDialog::TurnDialog(QWidget* parent, double timeScale, Qt::WindowFlags flags)
    : QDialog(parent, flags)
    , m_timeScale(timeScale)
{
}

int TurnDialog::scaled(int milliseconds) const
{
    return std::max(1, static_cast<int>(std::lround(milliseconds * m_timeScale)));
}

void TurnDialog::setStripes(const StripeSpec& stripes, QColor underneath, int top)
{
    m_stripes = stripes;
    m_underneath = underneath;
    m_stripesTop = top;
}

void TurnDialog::setEdge(QColor colour)
{
    m_edge = colour;
}

QTimer* TurnDialog::startTicking(int milliseconds, std::function<void()> tick)
{
    auto* timer = new QTimer(this);
    timer->setTimerType(Qt::PreciseTimer);
    timer->setInterval(scaled(milliseconds));
    connect(timer, &QTimer::timeout, this, std::move(tick));
    timer->start();
    return timer;
}

void TurnDialog::beep()
{
    Q_EMIT beeped();
    QApplication::beep();
}

void TurnDialog::setRejectHandler(std::function<void()> onReject)
{
    m_onReject = std::move(onReject);
}

void TurnDialog::fixSizeTwips(int width, int height)
{
    setFixedSize(twips(width), twips(height));
}

// Placed before showing: a moved window keeps its place instead of being centred on its parent.
void TurnDialog::placeOnScreenTwips(int left, int top)
{
    QScreen* where = screen() ? screen() : QGuiApplication::primaryScreen();
    const QPoint origin = where ? where->geometry().topLeft() : QPoint();
    move(origin + QPoint(twips(left), twips(top)));
}

void TurnDialog::placeInScreenCentre()
{
    QScreen* where = screen() ? screen() : QGuiApplication::primaryScreen();
    if (!where)
        return;
    QRect frame(QPoint(), size());
    frame.moveCenter(where->geometry().center());
    move(frame.topLeft());
}

void TurnDialog::paintEvent(QPaintEvent* event)
{
    if (!m_stripes) {
        QDialog::paintEvent(event);
        return;
    }
    QPainter painter(this);
    painter.fillRect(rect(), m_underneath);
    paintStripes(painter, rect().adjusted(0, m_stripesTop, 0, 0), *m_stripes);
    if (m_edge.isValid()) {
        painter.setPen(QPen(m_edge, 2));
        painter.drawRect(rect().adjusted(1, 1, -1, -1));
    }
}

void TurnDialog::reject()
{
    if (m_onReject)
        m_onReject();
}

}  // namespace tessimo
