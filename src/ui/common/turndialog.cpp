// Common ground of the turn's small windows.
#include "ui/common/turndialog.h"

#include <QGuiApplication>
#include <QPainter>
#include <QScreen>

namespace tessimo {

// Only the time scale is stored here. Stripes and the reject handler stay unset until a subclass
// sets them.
TurnDialog::TurnDialog(QWidget* parent, double timeScale, Qt::WindowFlags flags)
    : QDialog(parent, flags)
    , m_timeScale(timeScale)
{
}

void TurnDialog::setStripes(const StripeSpec& stripes)
{
    m_stripes = stripes;
}

WindowTimer* TurnDialog::addTimer(const QString& name, int milliseconds, std::function<void()> tick,
                                  WindowTimer::Repeat repeat)
{
    // The timer is parented to this window, so it goes with the window. It runs at once, with its
    // interval scaled by this window's time scale.
    return new WindowTimer(this, name, milliseconds, m_timeScale, std::move(tick), repeat);
}

void TurnDialog::setRejectHandler(std::function<void()> onReject)
{
    m_onReject = std::move(onReject);
}

void TurnDialog::fixSizeTwips(int width, int height)
{
    // This forwards to the free function of the same name. The namespace qualification keeps the
    // call from resolving to this member.
    tessimo::fixSizeTwips(this, QSize(width, height));
}

// Placed before showing: a moved window keeps its place instead of being centred on its parent.
void TurnDialog::placeOnScreenTwips(int left, int top)
{
    // Falls back to the primary screen while the window is not yet on one. With no screen at all,
    // the twips count from (0, 0).
    QScreen* where = screen() ? screen() : QGuiApplication::primaryScreen();
    const QPoint origin = where ? where->geometry().topLeft() : QPoint();
    move(origin + twips(QPoint(left, top)));
}


void TurnDialog::paintEvent(QPaintEvent* event)
{
    // Without stripes the window paints as a plain QDialog.
    if (!m_stripes) {
        QDialog::paintEvent(event);
        return;
    }
    QPainter painter(this);
    // The stripes cover the whole window and replace the base painting.
    paintStripes(painter, rect(), *m_stripes);
}

void TurnDialog::showEvent(QShowEvent* event)
{
    // Only a window with a title bar is widened for its caption. This happens before the base
    // show, so the window appears at its final size.
    if (windowFlags() & Qt::WindowTitleHint)
        fitCaption(this);
    QDialog::showEvent(event);
}

void TurnDialog::reject()
{
    // With no handler the reject is ignored and the window stays open. The base reject is never
    // called, so a handler that should close the window must accept or close it itself.
    if (m_onReject)
        m_onReject();
}

}  // namespace tessimo
