// The letters-left panel `frmot`.
#include "ui/board/letterspanel.h"

#include <QLabel>
#include <QVBoxLayout>

#include "ui/common/look.h"

#include "core/game/game.h"

namespace tessimo {

// Stacks four centred labels from top to bottom: a fixed heading, the count, the letters and a
// fixed footer. Only the middle two are kept as members, since refresh rewrites them from the
// game's bag. The constructor ends with refresh so both are filled before the panel first shows.
LettersPanel::LettersPanel(const Game& game, QWidget* parent) : QWidget(parent), m_game(game)
{
    setObjectName(QStringLiteral("frmot"));
    setAutoFillBackground(true);
    // The black fill needs autoFillBackground, set just above, or this palette's Window colour
    // would not be painted.
    QPalette black = palette();
    black.setColor(QPalette::Window, Qt::black);
    setPalette(black);

    auto* layout = new QVBoxLayout(this);
    setLayoutPixels(layout, QMargins(6, 6, 6, 6), 2);
    layout->addWidget(addLabel(QStringLiteral("Label3"), QStringLiteral("Il reste :"), true, 10));
    m_count = addLabel(QStringLiteral("lblp"), QString(), false, 18);
    layout->addWidget(m_count);
    m_letters = addLabel(QStringLiteral("Label1"), QString(), true, 10);
    layout->addWidget(m_letters);
    layout->addWidget(addLabel(QStringLiteral("Label2"), QStringLiteral("Dans le sac."), true, 10));
    refresh();
}

QLabel* LettersPanel::addLabel(const QString& name, const QString& text, bool underlined,
                               int pointSize)
{
    auto* label = new QLabel(text, this);
    label->setObjectName(name);
    label->setAlignment(Qt::AlignCenter);
    label->setTextFormat(Qt::PlainText);
    setZoomedStyleSheet(label, QStringLiteral("color: rgb(255, 255, 192);"));
    // Bold and underline are set first because setFontPoints changes only the size of the label's
    // current font, so both survive now and at every zoom.
    QFont font = label->font();
    font.setUnderline(underlined);
    font.setBold(true);
    label->setFont(font);
    setFontPoints(label, pointSize);
    return label;
}

void LettersPanel::refresh()
{
    m_count->setText(QString::fromStdString(m_game.bag().countText));
    m_letters->setText(QString::fromStdString(m_game.bag().lettersLabel));
    // Any spaces around the count are trimmed so the spoken sentence reads evenly.
    setAccessibleName(QStringLiteral("Il reste : %1 %2 Dans le sac.")
                          .arg(m_count->text().trimmed(), m_letters->text()));
}

QString LettersPanel::countText() const
{
    return m_count->text();
}

QString LettersPanel::lettersText() const
{
    return m_letters->text();
}

}  // namespace tessimo
