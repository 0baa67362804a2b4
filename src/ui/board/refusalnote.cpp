// Why VALIDER sent the move back.
#include "ui/board/refusalnote.h"

#include <QHBoxLayout>
#include <QLabel>

namespace tessimo {

namespace {

constexpr int PictureSize = 56;

}  // namespace

// A Tool window with a title and close button, not modal and shown without taking focus. Its text
// label is created in the initialiser, so the constructor can fill it last.
RefusalNote::RefusalNote(QWidget* parent, const QString& text, double timeScale)
    : TurnDialog(parent, timeScale,
                 Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
    , m_text(new QLabel(this))
{
    setObjectName(QStringLiteral("refusalNote"));
    setAttribute(Qt::WA_DeleteOnClose);
    setAttribute(Qt::WA_ShowWithoutActivating);   // the keyboard stays with the game
    setModal(false);
    setWindowTitle(QStringLiteral("COUP REFUSÉ"));
    // The reject handler and the life timer both end the note with done(Rejected); with
    // WA_DeleteOnClose set, done() also deletes it.
    setRejectHandler([this] { done(QDialog::Rejected); });
    StripeSpec stripes = oneBandStripes(greenToBlue, 1.0, false);
    stripes.templateColour = QColor(192, 255, 255);
    setStripes(stripesOver(Qt::cyan, stripes));

    auto* face = new QLabel(this);
    face->setObjectName(QStringLiteral("Image1"));
    showPicture(face, QStringLiteral("misplaced-face2"), QSize(PictureSize, PictureSize));
    m_text->setObjectName(QStringLiteral("lblRefus"));
    m_text->setTextFormat(Qt::PlainText);
    m_text->setWordWrap(true);
    m_text->setAlignment(Qt::AlignCenter);
    setZoomedStyleSheet(m_text, QStringLiteral("color: #00283c; font-size: 15px; font-weight: bold;"));
    auto* layout = new QHBoxLayout(this);
    setLayoutPixels(layout, QMargins(14, 12, 14, 12));
    setSpacingPixels(layout, 12);
    layout->addWidget(face, 0, Qt::AlignTop);
    layout->addWidget(m_text, 1);
    // The size is fixed, so a long text wraps inside 380 × 120, less margins and the picture's
    // column, instead of growing the note.
    fixSizePixels(this, QSize(380, 120));

    // The timer is kept so say() can start it again.
    m_life = addTimer(QStringLiteral("Timer1"), LifeMs, [this] { done(QDialog::Rejected); },
                      WindowTimer::Repeat::Once);
    m_text->setText(text);
}

QString RefusalNote::text() const { return m_text->text(); }

void RefusalNote::say(const QString& text)
{
    m_text->setText(text);
    // Starting the timer again gives each new refusal a full LifeMs on screen.
    m_life->start();
}

}  // namespace tessimo
