// Common ground of the turn's small windows: the striped background painted from its numbers,
// the window's timers, which ways out a window offers, and its place on the screen.
#pragma once

#include <QDialog>
#include <functional>
#include <optional>

#include "ui/common/look.h"
#include "ui/common/windowtimer.h"

namespace tessimo {

class TurnDialog : public QDialog {
    Q_OBJECT
public:
    TurnDialog(QWidget* parent, double timeScale, Qt::WindowFlags flags);

    double timeScale() const { return m_timeScale; }

protected:
    void setStripes(const StripeSpec& stripes);
    // A timer of this window, already running, on a nominal interval.
    WindowTimer* addTimer(const QString& name, int milliseconds, std::function<void()> tick,
                          WindowTimer::Repeat repeat = WindowTimer::Repeat::Every);
    // Escape and the window's close request go to onReject; windows without a way out by the
    // keyboard or the close box leave it empty and stay open.
    void setRejectHandler(std::function<void()> onReject);
    // The window's fixed size in twips, then its place on the screen.
    void fixSizeTwips(int width, int height);
    void placeOnScreenTwips(int left, int top);

    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;   // widens the window for its caption
    void reject() override;

private:
    double m_timeScale;
    std::optional<StripeSpec> m_stripes;
    std::function<void()> m_onReject;
};

}  // namespace tessimo
