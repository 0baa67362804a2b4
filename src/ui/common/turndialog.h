// Common ground of the turn's small windows: the striped background painted from its numbers,
// timers scaled by the test speed-up, the system beep, and which ways out a window offers.
#pragma once

#include <QDialog>
#include <functional>
#include <optional>

#include "ui/common/look.h"

class QTimer;

namespace tessimo {

class TurnDialog : public QDialog {
    Q_OBJECT
public:
    TurnDialog(QWidget* parent, double timeScale, Qt::WindowFlags flags);

    // A nominal interval in milliseconds, as this window runs it (tests speed time up).
    int scaled(int milliseconds) const;
    double timeScale() const { return m_timeScale; }

Q_SIGNALS:
    void beeped();   // every system beep the window sounds (tests listen to it)

protected:
    // The background: `underneath` shows where no stripe lies; the template line runs `top`
    // pixels below the window's top edge.
    void setStripes(const StripeSpec& stripes, QColor underneath, int top = 0);
    // A frameless window draws its own edge.
    void setEdge(QColor colour);
    // A repeating timer, already running, on a nominal interval (scaled).
    QTimer* startTicking(int milliseconds, std::function<void()> tick);
    void beep();
    // Escape and the window's close request go to onReject; windows without a way out by the
    // keyboard or the close box leave it empty and stay open.
    void setRejectHandler(std::function<void()> onReject);
    // The window's fixed size in twips, then its place on the screen.
    void fixSizeTwips(int width, int height);
    void placeOnScreenTwips(int left, int top);
    void placeInScreenCentre();

    void paintEvent(QPaintEvent* event) override;
    void reject() override;

private:
    double m_timeScale;
    std::optional<StripeSpec> m_stripes;
    QColor m_underneath;
    int m_stripesTop = 0;
    QColor m_edge;
    std::function<void()> m_onReject;
};

}  // namespace tessimo
