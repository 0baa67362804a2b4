// The computer passes.
#include "ui/dialogs/passnotice.h"

#include <QLabel>
#include <QVBoxLayout>

namespace tessimo {

namespace {

// Milliseconds before the notice accepts itself; the value is passed to addTimer together with the
// dialog's timeScale.
constexpr int CloseAfter = 2000;

}  // namespace

PassNotice::PassNotice(QWidget* parent, const QString& text, double timeScale)
    : TurnDialog(parent, timeScale, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
{
    setObjectName(QStringLiteral("mesPasse"));
    setWindowTitle(QString(24, QLatin1Char(' ')) + QStringLiteral("... Au suivant..."));
    fixSizeTwips(5400, 2400);
    setStripes(stripesOver(QColor(255, 0, 0), twoBandStripes(8, 6)));

    auto* label = new QLabel(text, this);
    label->setObjectName(QStringLiteral("lbl0"));
    // Plain text format, so the caller's text is shown literally and never read as rich text.
    label->setTextFormat(Qt::PlainText);
    label->setAlignment(Qt::AlignCenter);
    label->setWordWrap(true);
    setZoomedStyleSheet(label, QStringLiteral("color: #ffffff; font-size: 21px; font-weight: bold;"));
    auto* layout = new QVBoxLayout(this);
    setLayoutPixels(layout, QMargins(14, 10, 14, 10));
    layout->addWidget(label);

    centreOnScreen(this);
    // The timer fires a single time and calls accept(), which closes the notice with no click
    // needed.
    addTimer(QStringLiteral("Timer1"), CloseAfter, [this] { accept(); }, WindowTimer::Repeat::Once);
}

}  // namespace tessimo
