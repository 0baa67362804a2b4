// The hint window.
#include "ui/dialogs/hintwindow.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>


namespace tessimo {

namespace {

// Style sheet for the move list and its header; a selected row shows white text on blue.
const char* const ListStyle =
    "QTreeWidget { background: rgb(255, 255, 192); color: #3a2410; font-size: 14px;"
    " font-weight: bold; border: 2px inset rgb(238, 232, 170); }"
    "QTreeWidget::item { padding: 3px; }"
    "QTreeWidget::item:selected { background: #1f4fa6; color: #ffffff; }"
    "QHeaderView::section { background: #0d3a66; color: #ffffc0; font-weight: bold; padding: 3px;"
    " border: 1px solid #061633; }";

// Builds one of the two bottom buttons, bold and at least 110 by 32 pixels. Text and tip are read
// as UTF-8 for their accents, the object name as Latin-1.
QPushButton* addButton(QWidget* parent, const char* name, const char* text, const char* tip)
{
    auto* button = new QPushButton(QString::fromUtf8(text), parent);
    button->setObjectName(QString::fromLatin1(name));
    button->setToolTip(QString::fromUtf8(tip));
    setMinimumSizePixels(button, QSize(110, 32));
    setBold(button);
    return button;
}

}  // namespace

// Single, and any value outside the enum, falls out of the switch to the one-letter wording.
QString directionText(MoveDirection direction)
{
    switch (direction) {
    case MoveDirection::Across: return QStringLiteral("horizontal");
    case MoveDirection::Down: return QStringLiteral("vertical");
    case MoveDirection::Single: break;
    }
    return QStringLiteral("une lettre");
}

HintWindow::HintWindow(QWidget* parent, const std::vector<FoundMove>& moves)
    : TurnDialog(parent, 1.0,
                 Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      m_list(new QTreeWidget(this)),
      m_none(new QLabel(QStringLiteral("Aucun coup possible."), this)),
      m_place(addButton(this, "cmdPlacer", "Placer", "Je pose ce mot, je validerai moi-même.")),
      m_close(addButton(this, "cmdFermer", "Fermer", "Merci, je vais me débrouiller."))
{
    setObjectName(QStringLiteral("frmConseil"));
    setWindowTitle(QString(12, QLatin1Char(' ')) + QStringLiteral("UN CONSEIL ?"));
    // The reject handler ends the dialog as Rejected with m_chosen still empty, so chosen()
    // reports no move.
    setRejectHandler([this] { done(QDialog::Rejected); });
    setStripes(stripesOver(QColor(255, 0, 0), twoBandStripes(6, 5)));

    auto* heading = new QLabel(QStringLiteral("LES MEILLEURS COUPS:"), this);
    heading->setObjectName(QStringLiteral("Label1"));
    heading->setAlignment(Qt::AlignCenter);
    setZoomedStyleSheet(heading, QStringLiteral("color: #002a10; font-size: 16px; font-weight: bold;"));

    m_list->setObjectName(QStringLiteral("lstCoups"));
    m_list->setColumnCount(4);
    m_list->setHeaderLabels({QStringLiteral("Mot"), QStringLiteral("Case"), QStringLiteral("Sens"),
                             QStringLiteral("Points")});
    m_list->setRootIsDecorated(false);
    m_list->setItemsExpandable(false);
    m_list->setAllColumnsShowFocus(true);
    m_list->setSelectionMode(QAbstractItemView::SingleSelection);
    setZoomedStyleSheet(m_list, QString::fromLatin1(ListStyle));
    m_list->setToolTip(QStringLiteral("Les cases: A à O de haut en bas, 1 à 15 de gauche à droite."));
    m_list->header()->setSectionsMovable(false);
    // Only the word column stretches; the other three are sized to their contents after the rows
    // are added.
    m_list->header()->setSectionResizeMode(0, QHeaderView::Stretch);
    // Rows are added in the order of moves, so a row's top-level index is that move's index in the
    // vector, which is what place() stores.
    for (const FoundMove& move : moves) {
        // Words come from the word files: shown as plain text, as every item is.
        auto* item = new QTreeWidgetItem(m_list, {QString::fromStdString(move.word),
                                                   QString::fromStdString(squareName(move.startSquare())),
                                                   directionText(move.direction),
                                                   QString::number(move.points)});
        // Points are right-aligned so their digits line up.
        item->setTextAlignment(3, Qt::AlignRight | Qt::AlignVCenter);
    }
    // Sizing runs after every row exists, so each column fits its widest entry.
    for (int column = 1; column < 4; ++column)
        m_list->resizeColumnToContents(column);
    // The first row, the best move, starts selected so Placer or Enter can act without a click.
    if (!moves.empty())
        m_list->setCurrentItem(m_list->topLevelItem(0));

    m_none->setObjectName(QStringLiteral("lblAucun"));
    m_none->setAlignment(Qt::AlignCenter);
    setZoomedStyleSheet(m_none, QStringLiteral("color: #ffffff; font-size: 18px; font-weight: bold;"));
    // With no moves the list is hidden, the label shown, Placer disabled and Fermer made the
    // default for Enter. With at least one move it is the other way round.
    m_list->setVisible(!moves.empty());
    m_none->setVisible(moves.empty());
    m_place->setEnabled(!moves.empty());
    m_place->setDefault(!moves.empty());
    m_close->setDefault(moves.empty());
    connect(m_place, &QPushButton::clicked, this, &HintWindow::place);
    connect(m_close, &QPushButton::clicked, this, &QDialog::reject);
    // place() ignores the signal's arguments and reads the current item, which the clicks of the
    // double click have set.
    connect(m_list, &QTreeWidget::itemDoubleClicked, this, &HintWindow::place);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(m_place);
    buttons->addWidget(m_close);
    buttons->addStretch(1);
    auto* layout = new QVBoxLayout(this);
    setLayoutPixels(layout, QMargins(18, 12, 18, 14));
    setSpacingPixels(layout, 10);
    layout->addWidget(heading);
    // The list and the label get the same stretch; only one of them is visible.
    layout->addWidget(m_list, 1);
    layout->addWidget(m_none, 1);
    layout->addLayout(buttons);

    fixSizeTwips(6000, 4200);
    centreOnScreen(this);
    (moves.empty() ? static_cast<QWidget*>(m_close) : m_list)->setFocus();
}

// Does nothing when no row is current. Otherwise it stores the row's index and accepts:
// double-clicking the third row sets m_chosen to 2.
void HintWindow::place()
{
    QTreeWidgetItem* item = m_list->currentItem();
    if (!item)
        return;
    m_chosen = m_list->indexOfTopLevelItem(item);
    accept();
}

}  // namespace tessimo
