// The program assembled: the word files, the main window, the turn dialogs, the game session and
// the help, joined together. main() and the start-up benchmark share it.
#pragma once

#include <QPointer>
#include <QString>
#include <functional>

#include "ui/app/gamesession.h"
#include "ui/common/soundservice.h"
#include "ui/shell/mainwindow.h"
#include "ui/common/playersettings.h"
#include "ui/common/programplaces.h"
#include "ui/dialogs/windowdialogs.h"
#include "core/words/wordfiles.h"
#include "core/words/wordlistupdate.h"

class QApplication;

namespace tessimo {
class HelpMenuWindow;
}

namespace tessimo {

class TessimoProgram {
public:
    // timeScale multiplies the windows' timers (1.0 in the game).
    explicit TessimoProgram(const ProgramPlaces& places, double timeScale = 1.0);

    // Name, icon, and no quitting when the last window closes: only "Quitter le jeu" ends it.
    static void prepareApplication(QApplication& app);

    MainWindow& window() { return m_window; }
    GameSession& session() { return m_session; }

    // Maximised, with the screen's geometry too for desktops without a window manager; then
    // the questions of the start (a newer word list, the game in progress to take up again).
    void showMainWindow();

    // The file dialogs of "Enregistrer la partie…" (save) and "Ouvrir une partie…": the chosen
    // file, or empty. Tests replace them.
    using FileChooser = std::function<QString(QWidget* parent, bool save, const QString& proposed)>;
    void setFileChooser(FileChooser chooser) { m_chooseFile = std::move(chooser); }

    // The game kept at the last run: "Reprendre la partie en cours ?", and resumed or dropped.
    void offerKeptGame();
    void saveGameAs();
    void openGame();

private:
    void connectGame(const QString& helpFolder, double timeScale);

    PlayerSettings m_settings;   // the player's zoom and sound: ~/.config/tessimo/tessimo.conf
    WordFiles m_words;
    SoundService m_sound;
    MainWindow m_window;
    WindowDialogs m_dialogs;
    GameSession m_session;
    QPointer<HelpMenuWindow> m_modelessHelp;
    FileChooser m_chooseFile;
    QString m_gamesFolder;   // where the file dialogs open: the last folder used
    WordListPlaces m_listPlaces;
    bool m_offerListUpdate = false;
};

}  // namespace tessimo
