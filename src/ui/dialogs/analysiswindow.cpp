// "Analyse de la partie".
#include "ui/dialogs/analysiswindow.h"

#include <QDir>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QProgressBar>
#include <QPushButton>
#include <QStandardPaths>
#include <QTableWidget>
#include <QVBoxLayout>

#include "core/game/analysissheet.h"
#include "ui/common/look.h"
#include "ui/common/windowtimer.h"
#include "ui/dialogs/analysisexport.h"
#include "ui/dialogs/positionwindow.h"

namespace tessimo {

namespace {

// Nominal milliseconds between collections of finished analyses from the worker, scaled by the
// window's time scale.
constexpr int TakeFinishedMs = 40;

// The table's columns and the cell of a sheet row each shows.
struct Column {
    // Heading in UTF-8.
    const char* heading;
    // The SheetRow member this column shows.
    std::string SheetRow::*cell;
    // True for right-aligned numeric columns.
    bool right;
};

// Same columns and order as the exported sheet.
const Column Columns[] = {
    {"Tour", &SheetRow::number, true},
    {"Joueur", &SheetRow::player, false},
    {"Tirage", &SheetRow::rack, false},
    {"Coup joué", &SheetRow::played, false},
    {"Points", &SheetRow::playedPoints, true},
    {"Meilleur coup", &SheetRow::best, false},
    {"Points", &SheetRow::bestPoints, true},
    {"Perdus", &SheetRow::missed, true},
    {"Rang", &SheetRow::rank, false},
};
// Fixes the table's column count and bounds the column loops.
constexpr int ColumnCount = int(std::size(Columns));

// Applied through setZoomedStyleSheet in the constructor.
const char* const TableStyle =
    "QTableWidget { background: rgb(255, 255, 192); color: #3a2410; font-size: 13px;"
    " gridline-color: rgb(220, 210, 150); border: 2px inset rgb(238, 232, 170); }"
    "QTableWidget::item:selected { background: #1f4fa6; color: #ffffff; }"
    "QHeaderView::section { background: #0d3a66; color: #ffffc0; font-weight: bold; padding: 3px;"
    " border: 1px solid #061633; }";

QString utf8(const std::string& text) { return QString::fromUtf8(text.data(), qsizetype(text.size())); }

// Buttons get a minimum designed size and bold text. Because they are not auto-default, none of
// them takes Enter when focused, so Enter in the table activates a row and opens its position.
QPushButton* addButton(QWidget* parent, const char* name, const QString& text, const QString& tip)
{
    auto* button = new QPushButton(text, parent);
    button->setObjectName(QString::fromLatin1(name));
    button->setToolTip(tip);
    setMinimumSizePixels(button, QSize(120, 32));
    setBold(button);
    button->setAutoDefault(false);
    return button;
}

QString documentsFolder()
{
    // Falls back to the home folder when no Documents folder exists.
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    return QDir(documents).exists() ? documents : QDir::homePath();
}

}  // namespace

// The table gets one row per turn up front. Rows are filled now from the analyses the copy already
// holds, and refreshed as the worker finishes turns.
AnalysisWindow::AnalysisWindow(GameAnalysis analysis, AnalysisWorker::Analyse analyse, QWidget* parent,
                               double timeScale)
    : QDialog(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      m_analysis(std::move(analysis)),
      m_table(new QTableWidget(int(m_analysis.turns.size()), ColumnCount, this)),
      m_progress(new QProgressBar(this)),
      m_status(new QLabel(this)),
      m_totals(new QLabel(this)),
      m_show(addButton(this, "cmdVoir", QStringLiteral("&Voir la position"),
                       QStringLiteral("Le plateau de ce tour, avec le coup joué et le meilleur coup (Entrée)"))),
      m_export(addButton(this, "cmdExporter", QStringLiteral("&Exporter…"),
                         QStringLiteral("Garder l'analyse dans un fichier texte ou PDF"))),
      m_print(addButton(this, "cmdImprimer", QStringLiteral("&Imprimer…"), QStringLiteral("Imprimer l'analyse")))
{
    setObjectName(QStringLiteral("frmAnalyse"));
    setWindowTitle(QStringLiteral("Analyse de la partie"));
    // The window deletes itself on close and is not modal, so the game's windows stay usable
    // behind it.
    setAttribute(Qt::WA_DeleteOnClose);
    setModal(false);
    setZoomedStyleSheet(this, QStringLiteral("QDialog { background: #0d3a66; } QLabel { color: #ffffc0; }"));

    m_table->setObjectName(QStringLiteral("lstAnalyse"));
    QStringList headings;
    for (const Column& column : Columns)
        headings << QString::fromUtf8(column.heading);
    // The headings come from the same Columns array the rows are filled from.
    m_table->setHorizontalHeaderLabels(headings);
    m_table->verticalHeader()->hide();
    m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_table->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_table->setSelectionMode(QAbstractItemView::SingleSelection);
    m_table->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    m_table->horizontalHeader()->setStretchLastSection(true);
    setZoomedStyleSheet(m_table, QString::fromLatin1(TableStyle));
    for (int row = 0; row < int(m_analysis.turns.size()); ++row)
        fillRow(row);
    // Activating a cell, by double-click or Enter, opens the position window or moves it to that
    // turn.
    connect(m_table, &QTableWidget::cellActivated, this, [this](int row) { showPosition(row); });
    // Selection follows into the position window only while one is open; a change of row never
    // opens one.
    connect(m_table, &QTableWidget::currentCellChanged, this, [this](int row) {
        if (m_position && row >= 0)
            m_position->showTurn(row);
    });

    m_progress->setObjectName(QStringLiteral("barreAnalyse"));
    // The bar counts turns, and its value is the number already analysed.
    m_progress->setRange(0, int(m_analysis.turns.size()));
    m_status->setObjectName(QStringLiteral("lblEtat"));
    m_totals->setObjectName(QStringLiteral("lblTotaux"));
    m_totals->setTextFormat(Qt::PlainText);   // names are typed by players
    m_totals->setWordWrap(true);
    setZoomedStyleSheet(m_totals, QStringLiteral("color: #ffffc0; font-size: 14px; font-weight: bold;"));
    QPushButton* close = addButton(this, "cmdFermer", QStringLiteral("Fermer"), QString());
    connect(m_show, &QPushButton::clicked, this, &AnalysisWindow::showSelectedPosition);
    connect(m_export, &QPushButton::clicked, this, &AnalysisWindow::chooseExport);
    connect(m_print, &QPushButton::clicked, this, &AnalysisWindow::choosePrinter);
    connect(close, &QPushButton::clicked, this, &QDialog::close);

    auto* progressLine = new QHBoxLayout;
    progressLine->addWidget(m_status);
    progressLine->addWidget(m_progress, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(m_show);
    buttons->addStretch(1);
    buttons->addWidget(m_export);
    buttons->addWidget(m_print);
    buttons->addWidget(close);
    auto* layout = new QVBoxLayout(this);
    setLayoutPixels(layout, QMargins(12, 10, 12, 12));
    setSpacingPixels(layout, 8);
    layout->addWidget(m_table, 1);
    layout->addLayout(progressLine);
    layout->addWidget(m_totals);
    layout->addLayout(buttons);
    resize(pixels(QSize(1040, 620)));
    // The first row is selected so that "Voir la position" has a turn to show straight away.
    if (!m_analysis.turns.empty())
        m_table->setCurrentCell(0, 0);

    // The timer starts at once and keeps polling until the analysis is complete. It cannot tick
    // before the constructor returns, so m_worker is set by its first tick.
    m_timer = new WindowTimer(this, QStringLiteral("TimerAnalyse"), TakeFinishedMs, timeScale,
                              [this] { takeFinished(); });
    // The worker is given the turns as they stand and the function that analyses a turn.
    m_worker = std::make_unique<AnalysisWorker>(m_analysis.turns, std::move(analyse));
    // Shows the first state. With no turns at all, the analysis is complete at once and export and
    // print are enabled.
    showProgress();
}

// The worker first: it may be analysing a turn of the window's copy.
AnalysisWindow::~AnalysisWindow() { m_worker.reset(); }

PositionWindow* AnalysisWindow::positionWindow() const { return m_position; }

void AnalysisWindow::takeFinished()
{
    // Each finished pair is moved into the window's copy, and its row is filled again. A position
    // window showing that turn is refreshed too.
    for (auto& [index, analysis] : m_worker->takeFinished()) {
        m_analysis.turns[std::size_t(index)].analysis = std::move(analysis);
        fillRow(index);
        if (m_position && m_position->turnIndex() == index)
            m_position->refresh();
    }
    showProgress();
    // Once every turn has its analysis, the timer stops, polling ends and the window announces the
    // finish.
    if (m_analysis.complete()) {
        m_timer->stop();
        Q_EMIT analysisFinished();
    }
}

void AnalysisWindow::fillRow(int index)
{
    const SheetRow row = sheetRow(m_analysis, m_analysis.turns[std::size_t(index)]);
    for (int column = 0; column < ColumnCount; ++column) {
        auto* item = new QTableWidgetItem(utf8(row.*Columns[column].cell));   // plain text
        item->setTextAlignment(Columns[column].right ? Qt::AlignRight | Qt::AlignVCenter
                                                     : Qt::AlignLeft | Qt::AlignVCenter);
        m_table->setItem(index, column, item);
    }
}

void AnalysisWindow::showProgress()
{
    // Counts turns that already hold an analysis. Comparing it with the total decides every
    // visible state below.
    const int done = int(std::count_if(m_analysis.turns.begin(), m_analysis.turns.end(),
                                       [](const AnalysedTurn& turn) { return turn.analysis.has_value(); }));
    const int total = int(m_analysis.turns.size());
    const bool complete = done == total;
    m_progress->setValue(done);
    // The bar is hidden once every turn is done.
    m_progress->setVisible(!complete);
    m_status->setText(complete ? QStringLiteral("Analyse terminée : %1 tours.").arg(total)
                               : QStringLiteral("Analyse en cours… %1 tours sur %2").arg(done).arg(total));
    QStringList totals;
    // Totals are computed only when complete, so a partial total is never shown.
    if (complete)
        for (int player = 0; player < m_analysis.playerCount; ++player)
            totals << utf8(totalsText(m_analysis, player));
    m_totals->setText(totals.join(QLatin1Char('\n')));
    m_totals->setVisible(complete);
    // Export and print are enabled only when complete, so a file or page never carries a partial
    // analysis.
    m_export->setEnabled(complete);
    m_print->setEnabled(complete);
}

void AnalysisWindow::showSelectedPosition()
{
    // Does nothing when no row is selected.
    if (m_table->currentRow() >= 0)
        showPosition(m_table->currentRow());
}

void AnalysisWindow::showPosition(int turnIndex)
{
    // A turn index out of range is ignored.
    if (turnIndex < 0 || turnIndex >= int(m_analysis.turns.size()))
        return;
    // A single position window is created on first use, parented to this window, and reused
    // afterwards.
    if (!m_position) {
        m_position = new PositionWindow(m_analysis, turnIndex, this);
        // Keeps the table's selection on the turn shown there. The check keeps the two windows
        // from echoing each other's change back and forth.
        connect(m_position, &PositionWindow::turnShown, this, [this](int index) {
            if (m_table->currentRow() != index)
                m_table->setCurrentCell(index, 0);
        });
        m_position->show();
    } else {
        m_position->showTurn(turnIndex);
    }
    // The window is raised and activated even when it was already open.
    m_position->raise();
    m_position->activateWindow();
}

bool AnalysisWindow::exportTo(const QString& path, QString& error) const
{
    // A name ending in .pdf, in any case, gives a PDF. Every other name gives text, including .txt
    // and names without a suffix.
    return path.endsWith(QStringLiteral(".pdf"), Qt::CaseInsensitive) ? writeAnalysisPdf(m_analysis, path, error)
                                                                      : writeAnalysisText(m_analysis, path, error);
}

void AnalysisWindow::printOn(QPrinter& printer) const
{
    // The page count returned by paintAnalysis is not used.
    paintAnalysis(printer, m_analysis);
}

void AnalysisWindow::chooseExport()
{
    QFileDialog dialog(this, QStringLiteral("Exporter l'analyse"), documentsFolder());
    dialog.setObjectName(QStringLiteral("dlgExporter"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    const QString pdf = QStringLiteral("Document PDF (*.pdf)");
    const QString text = QStringLiteral("Texte (*.txt)");
    dialog.setNameFilters({pdf, text});
    // The default suffix follows the chosen filter. "analyse" typed under the text filter becomes
    // analyse.txt, and under the PDF filter analyse.pdf.
    dialog.setDefaultSuffix(QStringLiteral("pdf"));
    dialog.selectFile(QStringLiteral("analyse-de-la-partie.pdf"));
    connect(&dialog, &QFileDialog::filterSelected, &dialog, [&](const QString& filter) {
        dialog.setDefaultSuffix(filter == text ? QStringLiteral("txt") : QStringLiteral("pdf"));
    });
    // A cancelled dialog, or one with no file, does nothing.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return;
    QString error;
    // Only the first selected file is written.
    if (!exportTo(dialog.selectedFiles().constFirst(), error)) {
        QMessageBox box(QMessageBox::Warning, QStringLiteral("Analyse de la partie"), error, QMessageBox::Ok, this);
        box.setObjectName(QStringLiteral("msgExporter"));
        // Plain text, because the message holds a file name, which may contain any characters.
        box.setTextFormat(Qt::PlainText);
        box.exec();
    }
}

void AnalysisWindow::choosePrinter()
{
    // High resolution, so the board's pictures print sharply.
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(QStringLiteral("Analyse de la partie"));
    QPrintDialog dialog(&printer, this);
    dialog.setObjectName(QStringLiteral("dlgImprimer"));
    dialog.setWindowTitle(QStringLiteral("Imprimer l'analyse"));
    // Nothing is printed when the dialog is cancelled.
    if (dialog.exec() == QDialog::Accepted)
        printOn(printer);
}

}  // namespace tessimo
