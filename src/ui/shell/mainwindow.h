// tess: the frame that fills the screen and holds every game window, with the game's menus.
// Its close box never ends the program; only "Quitter le jeu" does.
#pragma once

#include <QMainWindow>
#include <QSize>
#include <QString>
#include <functional>

class QAction;
class QMdiArea;
class QSettings;

namespace tessimo {

class SoundService;

class MainWindow : public QMainWindow {
    Q_OBJECT
public:
    static QString caption();
    static QString editorProgramName();   // "Vocatrix", or "Vocatrix.exe" on Windows

    // editorFolder holds the dictionary editor; timeScale shortens the title window in tests.
    MainWindow(const QString& editorFolder, SoundService& sound, double timeScale = 1.0,
               QWidget* parent = nullptr);

    QMdiArea* mdiArea() const { return m_area; }

    // While a game runs, "Nouvelle partie" is disabled and "Fermer cette partie" enabled.
    void setGameRunning(bool running);
    // "Conseil" is offered while a person is to move.
    void setHintAvailable(bool available);

    // The zoom: `settings` keeps the player's factor between runs (none: nothing is kept), and
    // the game windows' extent in pixels at 100 % is what a fit must hold in the free area.
    void setZoomSettings(QSettings* settings) { m_settings = settings; }
    void setPlayExtent(QSize designedPixels) { m_playExtent = designedPixels; }
    // At start: the remembered factor, else the fit, which then follows the area's size until
    // the player chooses a factor.
    void startZoom();
    // The factor that fits the play extent to the free area of the main window.
    double fittingZoomNow() const;

    // What ends the program after the title window; tests replace it.
    void setExitHandler(std::function<void()> handler) { m_exit = std::move(handler); }

public Q_SLOTS:
    void quitProgram();
    void launchDictionaryEditor();

Q_SIGNALS:
    void newGameRequested();
    void saveGameRequested();
    void openGameRequested();
    void closeGameRequested();
    void scoreSheetRequested();
    void analysisRequested();
    void helpRequested();
    void wordListUpdateRequested();
    void hintRequested();

protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildMenus();
    void buildViewMenu();
    void chooseZoom(double factor);
    void fitZoom();
    void applyZoom(double factor);
    QAction* addEntry(QMenu* menu, const char* name, const QString& text, const QKeySequence& keys);
    void showEditorProblem(const QString& text);

    QString m_folder;
    SoundService& m_sound;
    double m_timeScale;
    QMdiArea* m_area;
    QAction* m_newGame = nullptr;
    QAction* m_closeGame = nullptr;
    QAction* m_saveGame = nullptr;
    bool m_gameRunning = false;
    QAction* m_hint = nullptr;
    QAction* m_zoomIn = nullptr;
    QAction* m_zoomOut = nullptr;
    QSettings* m_settings = nullptr;
    QSize m_playExtent;
    bool m_fitting = false;   // the factor follows the free area
    std::function<void()> m_exit;
};

}  // namespace tessimo
