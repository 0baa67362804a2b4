// The analysis windows: rows filled as the worker finishes turns (the window's timer fired, the
// worker stepped by the test), the position of a turn stepped by the arrow keys, the sheet
// exported as text and PDF and printed to a file.
#include <QApplication>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QPrinter>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QtTest>
#include <condition_variable>
#include <mutex>

#include "core/game/analysissheet.h"
#include "core/game/gameanalysis.h"
#include "support/handrecords.h"
#include "support/modalplayer.h"
#include "support/windowtimers.h"
#include "ui/dialogs/analysiswindow.h"
#include "ui/dialogs/positionwindow.h"

using namespace tessimo;
using tessimo::testing::recordByHand;

namespace {

// Marie lays SET from H6 (the T a joker), the computer (rack Q) passes, Marie lays S under the E.
GameAnalysis threeTurns()
{
    return gameAnalysisOf(recordByHand({{0, "ES*....", {{110, 'S', false}, {111, 'E', false}, {112, 'T', true}}},
                                        {1, "Q......", {}},
                                        {0, "S......", {{126, 'S', false}}}},
                                       {{{"Marie"}, {"Tessimo", PlayerKind::Computer, 3}}}));
}

const WordGraph& words()
{
    static const WordGraph graph = WordGraph::fromWords({"ES", "ET", "TE", "EST", "SET", "TES"});
    return graph;
}

// Lets the worker analyse turns only as far as the test allows.
class Gate {
public:
    void allow(int turns)
    {
        std::lock_guard lock(m_mutex);
        m_allowed = turns;
        m_changed.notify_all();
    }
    AnalysisWorker::Analyse analyse()
    {
        return [this](const AnalysedTurn& turn) {
            std::unique_lock lock(m_mutex);
            m_changed.wait(lock, [&] { return m_allowed >= turn.number; });
            return turnAnalysisOf(turn, words());
        };
    }

private:
    std::mutex m_mutex;
    std::condition_variable m_changed;
    int m_allowed = 0;
};

QString cell(QTableWidget* table, int row, int column)
{
    return table->item(row, column) ? table->item(row, column)->text() : QString();
}

enum Column { Number, Player, Rack, Played, PlayedPoints, Best, BestPoints, Missed, Rank };

}  // namespace

class AnalysisTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void rowsAppearAsTheWorkerFinishesThem();
    void positionStepsThroughTheGameWithTheArrows();
    void exportsTextAndPdfAndPrints();
    void exportButtonAsksForTheFile();
};

void AnalysisTest::rowsAppearAsTheWorkerFinishesThem()
{
    Gate gate;
    AnalysisWindow window(threeTurns(), gate.analyse(), nullptr, testing::FrozenTime);
    QSignalSpy finished(&window, &AnalysisWindow::analysisFinished);
    window.show();
    QTableWidget* table = window.table();
    QCOMPARE(table->rowCount(), 3);
    QCOMPARE(cell(table, 1, Player), QStringLiteral("Tessimo (ordinateur)"));
    QCOMPARE(cell(table, 0, Rack), QStringLiteral("ES*"));
    QVERIFY(cell(table, 0, Played).isEmpty());
    QVERIFY(window.progressBar()->isVisible());
    QVERIFY(!window.exportButton()->isEnabled());
    QVERIFY(!window.totalsLabel()->isVisible());

    // The window is usable meanwhile: a pending turn's position says so.
    window.showPosition(0);
    QVERIFY(window.positionWindow());
    QVERIFY(window.positionWindow()->playedLabel()->text().contains(QStringLiteral("analyse en cours")));

    gate.allow(1);
    window.worker().waitForFinished(1);
    testing::windowTimer(&window, "TimerAnalyse")->fire();
    QCOMPARE(cell(table, 0, Played), QStringLiteral("SET H6 horizontal"));
    QCOMPARE(cell(table, 0, Best), QStringLiteral("EST F8 vertical"));
    QCOMPARE(cell(table, 0, Rank), QStringLiteral("1er sur 30 coups"));
    QVERIFY(cell(table, 1, Played).isEmpty());
    QCOMPARE(window.progressBar()->value(), 1);
    QCOMPARE(window.positionWindow()->playedLabel()->text(),
             QStringLiteral("Coup joué : SET H6 horizontal, 6 points (1er sur 30 coups)"));
    QCOMPARE(finished.count(), 0);

    gate.allow(3);
    window.worker().waitForFinished(3);
    testing::windowTimer(&window, "TimerAnalyse")->fire();
    QCOMPARE(cell(table, 1, Played), QStringLiteral("passe"));
    QCOMPARE(cell(table, 1, Best), QStringLiteral("aucun coup"));
    QCOMPARE(cell(table, 1, Rank), QStringLiteral("-"));
    QCOMPARE(cell(table, 2, Played), QStringLiteral("ES H7 une lettre"));
    QCOMPARE(cell(table, 2, PlayedPoints), QStringLiteral("4"));
    QVERIFY(!window.progressBar()->isVisible());
    QVERIFY(window.totalsLabel()->isVisible());
    QVERIFY(window.totalsLabel()->text().startsWith(QStringLiteral("Marie : 10 points sur 10, efficacité 100 %")));
    QVERIFY(window.exportButton()->isEnabled());
    QVERIFY(window.printButton()->isEnabled());
    QCOMPARE(finished.count(), 1);
    QVERIFY(!testing::windowTimer(&window, "TimerAnalyse")->isActive());
}

void AnalysisTest::positionStepsThroughTheGameWithTheArrows()
{
    Gate gate;
    gate.allow(3);
    AnalysisWindow window(threeTurns(), gate.analyse(), nullptr, testing::FrozenTime);
    window.worker().waitForFinished(3);
    testing::windowTimer(&window, "TimerAnalyse")->fire();
    window.show();
    window.table()->setCurrentCell(0, 0);
    QTest::mouseClick(window.findChild<QPushButton*>(QStringLiteral("cmdVoir")), Qt::LeftButton);
    PositionWindow* position = window.positionWindow();
    QVERIFY(position);
    QApplication::setActiveWindow(position);
    QCOMPARE(position->turnIndex(), 0);
    // Before the first move: the board is empty but for the move played; the best move lies
    // elsewhere (down from F8) with its own mark.
    PositionBoard* board = position->board();
    QCOMPARE(board->tagAt(110), 'S');
    QVERIFY(board->playedAt(112) && !board->bestAt(110));
    QVERIFY(board->bestAt(82) && board->bestAt(112) && !board->playedAt(82));
    QCOMPARE(board->tagAt(82), '.');   // the best move's tiles are not on the board
    QVERIFY(!position->previousButton()->isEnabled());

    QTest::keyClick(position, Qt::Key_Right);
    QCOMPARE(position->turnIndex(), 1);
    QCOMPARE(window.table()->currentRow(), 1);
    QCOMPARE(board->tagAt(112), 'T');   // the first move is now on the board
    QVERIFY(!board->playedAt(112));
    QCOMPARE(position->playedLabel()->text(), QStringLiteral("Coup joué : passe"));
    QCOMPARE(position->bestLabel()->text(), QStringLiteral("Meilleur coup : aucun coup possible"));

    QTest::keyClick(position, Qt::Key_Right);
    QCOMPARE(position->turnIndex(), 2);
    QVERIFY(board->playedAt(126) && board->bestAt(126));
    QVERIFY(!position->nextButton()->isEnabled());
    QTest::keyClick(position, Qt::Key_Right);   // past the last turn: nothing moves
    QCOMPARE(position->turnIndex(), 2);
    QTest::keyClick(position, Qt::Key_Left);
    QCOMPARE(position->turnIndex(), 1);
    QTest::mouseClick(position->previousButton(), Qt::LeftButton);
    QCOMPARE(position->turnIndex(), 0);
    // Choosing another row shows that turn in the open window.
    window.table()->setCurrentCell(2, 0);
    QCOMPARE(position->turnIndex(), 2);
}

void AnalysisTest::exportsTextAndPdfAndPrints()
{
    Gate gate;
    gate.allow(3);
    AnalysisWindow window(threeTurns(), gate.analyse(), nullptr, testing::FrozenTime);
    window.worker().waitForFinished(3);
    testing::windowTimer(&window, "TimerAnalyse")->fire();
    QTemporaryDir folder;
    QString error;

    const QString textPath = folder.filePath(QStringLiteral("analyse.txt"));
    QVERIFY(window.exportTo(textPath, error));
    QFile text(textPath);
    QVERIFY(text.open(QIODevice::ReadOnly));
    const std::string expected = analysisText(window.analysis());
    QCOMPARE(text.readAll(), QByteArray(expected.data(), qsizetype(expected.size())));

    // The PDF: the board and totals, then the sheet of moves.
    const QString pdfPath = folder.filePath(QStringLiteral("analyse.pdf"));
    QVERIFY(window.exportTo(pdfPath, error));
    QFile pdf(pdfPath);
    QVERIFY(pdf.open(QIODevice::ReadOnly));
    const QByteArray content = pdf.readAll();
    QVERIFY(content.startsWith("%PDF"));
    QCOMPARE(content.count("/Type /Page\n") + content.count("/Type /Page\r"), 2);

    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(folder.filePath(QStringLiteral("imprime.pdf")));
    window.printOn(printer);
    QFile printed(printer.outputFileName());
    QVERIFY(printed.open(QIODevice::ReadOnly));
    QVERIFY(printed.readAll().startsWith("%PDF"));

    // A folder that does not exist: a French reason, nothing written.
    const QString nowhere = folder.filePath(QStringLiteral("absent/analyse.pdf"));
    QVERIFY(!window.exportTo(nowhere, error));
    QVERIFY2(error.startsWith(QStringLiteral("Impossible d'écrire le fichier « analyse.pdf »")), qPrintable(error));
    QVERIFY(!QFile::exists(nowhere));
}

void AnalysisTest::exportButtonAsksForTheFile()
{
    Gate gate;
    gate.allow(3);
    AnalysisWindow window(threeTurns(), gate.analyse(), nullptr, testing::FrozenTime);
    window.worker().waitForFinished(3);
    testing::windowTimer(&window, "TimerAnalyse")->fire();
    window.show();
    QTemporaryDir folder;
    // The dialog proposes a PDF; choosing the text filter turns the proposed name into text.
    const QString path = folder.filePath(QStringLiteral("analyse-de-la-partie.txt"));
    testing::ModalPlayer modals;
    QString proposed;
    modals.once(QStringLiteral("dlgExporter"), [&](QWidget* dialog) {
        auto* files = static_cast<QFileDialog*>(dialog);
        proposed = files->selectedFiles().value(0);
        files->setDirectory(folder.path());
        files->selectNameFilter(QStringLiteral("Texte (*.txt)"));
        static_cast<QDialog*>(files)->accept();   // the dialog's own accept, as its Save button
    });
    QTest::mouseClick(window.exportButton(), Qt::LeftButton);
    QVERIFY(!modals.stuck());
    QCOMPARE(modals.count(QStringLiteral("dlgExporter")), 1);
    QVERIFY2(proposed.endsWith(QStringLiteral("/analyse-de-la-partie.pdf")), qPrintable(proposed));
    QFile text(path);
    QVERIFY(text.open(QIODevice::ReadOnly));
    QVERIFY(text.readAll().startsWith("Analyse de la partie\n"));
}

QTEST_MAIN(AnalysisTest)
#include "analysis_test.moc"
