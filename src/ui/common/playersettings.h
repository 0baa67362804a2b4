// The player's settings file, ~/.config/tessimo/tessimo.conf: one for the whole program, shared by
// everything that remembers a choice (the zoom, the sound...). A file that would make the program
// wait or fail (a pipe, a device, a folder, a file that cannot be read, or a lock file beside it
// that is no file and so could never be taken) is left alone for the run: the choices are then
// read from it when they can be and kept for this run only, and one line on standard error says
// so. The program never waits on its settings.
#pragma once

#include <QSettings>
#include <QString>
#include <QTemporaryDir>
#include <memory>

namespace tessimo {

class PlayerSettings {
public:
    // The file Qt would use for the program's settings ($XDG_CONFIG_HOME/tessimo/tessimo.conf).
    static QString defaultFile();

    explicit PlayerSettings(const QString& file = defaultFile());
    PlayerSettings(const PlayerSettings&) = delete;
    PlayerSettings& operator=(const PlayerSettings&) = delete;

    QSettings* settings() { return m_settings.get(); }
    // False when the file is left alone for this run; why() says why, in French.
    bool kept() const { return m_why.isEmpty(); }
    const QString& why() const { return m_why; }

private:
    std::unique_ptr<QTemporaryDir> m_scratch;   // the run's own settings when the file is left alone
    std::unique_ptr<QSettings> m_settings;
    QString m_why;
};

}  // namespace tessimo
