// tess: the frame that fills the screen and holds every game window, with the game's menus.
// Its close box never ends the program; only "Quitter le jeu" does.
#pragma once

#include <QMainWindow>
#include <QString>
#include <functional>

class QAction;
class QMdiArea;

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

    // What ends the program after the title window; tests replace it.
    void setExitHandler(std::function<void()> handler) { m_exit = std::move(handler); }

public Q_SLOTS:
    void quitProgram();
    void launchDictionaryEditor();

Q_SIGNALS:
    void newGameRequested();
    void closeGameRequested();
    void scoreSheetRequested();
    void helpRequested();
    void hintRequested();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void buildMenus();
    void buildViewMenu();
    QAction* addEntry(QMenu* menu, const char* name, const QString& text, const QKeySequence& keys);
    void showEditorProblem(const QString& text);

    QString m_folder;
    SoundService& m_sound;
    double m_timeScale;
    QMdiArea* m_area;
    QAction* m_newGame = nullptr;
    QAction* m_closeGame = nullptr;
    QAction* m_hint = nullptr;
    std::function<void()> m_exit;
};

}  // namespace tessimo
