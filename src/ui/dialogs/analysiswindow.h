// "Analyse de la partie": every turn of a game set against the best move of the player's rack,
// one row a turn, filled in as a worker thread analyses them, with the totals per player once
// all are done. A row opens that turn's position; "Exporter…" keeps the sheet as text or PDF
// and "Imprimer…" prints it. Not modal: the game goes on around it.
#pragma once

#include <QDialog>
#include <QPointer>
#include <memory>

#include "core/game/gameanalysis.h"
#include "ui/dialogs/analysisworker.h"

class QLabel;
class QPrinter;
class QProgressBar;
class QPushButton;
class QTableWidget;

namespace tessimo {

class PositionWindow;
class WindowTimer;

class AnalysisWindow : public QDialog {
    Q_OBJECT
public:
    // `analyse` runs on the worker thread, once a turn; timeScale multiplies the window's timer.
    AnalysisWindow(GameAnalysis analysis, AnalysisWorker::Analyse analyse, QWidget* parent,
                   double timeScale = 1.0);
    ~AnalysisWindow() override;

    const GameAnalysis& analysis() const { return m_analysis; }
    AnalysisWorker& worker() { return *m_worker; }

    // The position of a turn (0 for the first), in the one position window.
    void showPosition(int turnIndex);
    PositionWindow* positionWindow() const;

    // By the file's suffix: ".pdf" a PDF, anything else text. False with a French reason.
    bool exportTo(const QString& path, QString& error) const;
    // The pages on a printer chosen already.
    void printOn(QPrinter& printer) const;

    QTableWidget* table() const { return m_table; }
    QProgressBar* progressBar() const { return m_progress; }
    QLabel* totalsLabel() const { return m_totals; }
    QPushButton* exportButton() const { return m_export; }
    QPushButton* printButton() const { return m_print; }

Q_SIGNALS:
    void analysisFinished();

private:
    void takeFinished();
    void fillRow(int index);
    void showProgress();
    void chooseExport();
    void choosePrinter();
    void showSelectedPosition();

    GameAnalysis m_analysis;
    QTableWidget* m_table;
    QProgressBar* m_progress;
    QLabel* m_status;
    QLabel* m_totals;
    QPushButton* m_show;
    QPushButton* m_export;
    QPushButton* m_print;
    WindowTimer* m_timer;
    QPointer<PositionWindow> m_position;
    std::unique_ptr<AnalysisWorker> m_worker;
};

}  // namespace tessimo
