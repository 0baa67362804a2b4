// "Feuille de match".
#include "ui/dialogs/scoresheetwindow.h"

#include <QGuiApplication>
#include <QHeaderView>
#include <QPushButton>
#include <QScreen>
#include <QStringList>
#include <QTableWidget>
#include <QVBoxLayout>

#include "core/game/game.h"
#include "ui/common/look.h"

namespace tessimo {

namespace {

// Column indexes of the table; ColumnCount comes last and so equals the number of columns, 5.
enum Column { Turn, Player, Words, Points, Total, ColumnCount };

// A pass gives fixed text. Otherwise each word is followed by its start square in parentheses when
// one is known, and the words are joined by commas, e.g. "MAISON (H8), MAIS".
QString wordsText(const SheetLine& line)
{
    if (line.passed)
        return QStringLiteral("passe son tour");
    QStringList words;
    for (const PlacedWord& placed : line.words) {
        const QString word = QString::fromStdString(placed.word);
        words << (placed.where.empty() ? word
                                       : QStringLiteral("%1 (%2)").arg(word, QString::fromStdString(placed.where)));
    }
    return words.join(QStringLiteral(", "));
}

// Items are only enabled, so they cannot be selected or edited.
QTableWidgetItem* cell(const QString& text, Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignVCenter)
{
    auto* item = new QTableWidgetItem(text);   // shown as plain text: names are typed by players
    item->setTextAlignment(alignment);
    item->setFlags(Qt::ItemIsEnabled);
    return item;
}

}  // namespace

ScoreSheetWindow::ScoreSheetWindow(const Game& game, QWidget* parent)
    : QDialog(parent, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
    , m_game(game)
    , m_table(new QTableWidget(0, ColumnCount, this))
{
    setObjectName(QStringLiteral("frmFeuille"));
    setWindowTitle(QStringLiteral("Feuille de match"));
    setAttribute(Qt::WA_DeleteOnClose);
    // Shown without taking the focus, so typing keeps going to the game window.
    setAttribute(Qt::WA_ShowWithoutActivating);   // the keyboard stays with the game; Ctrl+M closes it
    setModal(false);
    m_table->setObjectName(QStringLiteral("lstTours"));
    m_table->setHorizontalHeaderLabels({QStringLiteral("Tour"), QStringLiteral("Joueur"),
                                        QStringLiteral("Mots (case de départ)"), QStringLiteral("Points"),
                                        QStringLiteral("Total")});
    m_table->horizontalHeaderItem(Words)->setToolTip(
        QStringLiteral("H8 : en ligne depuis la rangée H, colonne 8 ; 8H : en colonne depuis la même case."));
    m_table->verticalHeader()->hide();
    m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_table->setSelectionMode(QAbstractItemView::NoSelection);
    m_table->horizontalHeader()->setSectionResizeMode(Words, QHeaderView::Stretch);
    setZoomedStyleSheet(m_table, QStringLiteral("QTableWidget { background: #fffff0; font-size: 14px; }"));
    auto* analyse = new QPushButton(QStringLiteral("Analyser la partie"), this);
    analyse->setObjectName(QStringLiteral("cmdAnalyse"));
    analyse->setToolTip(QStringLiteral("Chaque coup à côté du meilleur coup possible (Ctrl+A)"));
    analyse->setAutoDefault(false);
    connect(analyse, &QPushButton::clicked, this, &ScoreSheetWindow::analysisRequested);
    auto* layout = new QVBoxLayout(this);
    setLayoutPixels(layout, QMargins(6, 6, 6, 6));
    layout->addWidget(m_table);
    layout->addWidget(analyse, 0, Qt::AlignRight);
    // The size is scaled by the zoom helper.
    resize(pixels(QSize(520, 420)));
    // On the right of the screen, beside the board and the racks.
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect free = screen->availableGeometry();
        move(free.right() - width() - 24, free.top() + 150);
    }
    refresh();
}

void ScoreSheetWindow::refresh()
{
    // Every call rebuilds all rows from the game's sheet: setRowCount grows or shrinks the table,
    // and the table takes ownership of each new item.
    const std::vector<SheetLine>& sheet = m_game.scoreSheet();
    // The racks keep their captions (the players' names) until the next game.
    const QString names[2] = {QString::fromStdString(m_game.rack(0).caption),
                              QString::fromStdString(m_game.rack(1).caption)};
    m_table->setRowCount(int(sheet.size()));
    for (int row = 0; row < int(sheet.size()); ++row) {
        const SheetLine& line = sheet[std::size_t(row)];
        const Qt::Alignment right = Qt::AlignRight | Qt::AlignVCenter;
        m_table->setItem(row, Turn, cell(QString::number(row + 1), right));
        // Any player number other than 0 is shown with the second rack's name.
        m_table->setItem(row, Player, cell(names[line.player == 0 ? 0 : 1]));
        m_table->setItem(row, Words, cell(wordsText(line)));
        // A pass shows "-" for points but still shows the running total.
        m_table->setItem(row, Points, cell(line.passed ? QStringLiteral("-") : QString::number(line.points), right));
        m_table->setItem(row, Total, cell(QString::number(line.total), right));
    }
    // Only the short columns are fitted to their contents; Words stretches to fill the rest.
    m_table->resizeColumnToContents(Turn);
    m_table->resizeColumnToContents(Player);
    // Scrolls to the newest turn; an empty sheet has nothing to scroll to.
    if (!sheet.empty())
        m_table->scrollToBottom();
}

}  // namespace tessimo
