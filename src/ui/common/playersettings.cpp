#include "ui/common/playersettings.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>

namespace tessimo {

namespace {

// Why the settings file cannot be used safely, or empty. Only the kind of each path is looked
// at, never its bytes, so nothing here can wait.
QString whyNotUsable(const QString& file, bool& readable)
{
    const QByteArray path = QFile::encodeName(file);
    readable = false;
    struct stat status {};
    if (::stat(path.constData(), &status) == 0) {
        if (!S_ISREG(status.st_mode))
            return QStringLiteral("ce n'est pas un fichier ordinaire");
        if (::access(path.constData(), R_OK) != 0)
            return QStringLiteral("il ne peut pas être lu");
        readable = true;
    } else if (::lstat(path.constData(), &status) == 0) {
        return QStringLiteral("c'est un lien vers rien");
    }
    // QSettings takes this lock before each write and waits for ever on one it cannot take.
    const QByteArray lock = path + ".lock";
    if (::lstat(lock.constData(), &status) == 0 && !S_ISREG(status.st_mode))
        return QStringLiteral("%1 n'est pas un fichier ordinaire").arg(QFile::decodeName(lock));
    return {};
}

}  // namespace

QString PlayerSettings::defaultFile()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)
           + QStringLiteral("/tessimo/tessimo.conf");
}

PlayerSettings::PlayerSettings(const QString& file)
{
    bool readable = false;
    m_why = whyNotUsable(file, readable);
    if (m_why.isEmpty()) {
        m_settings = std::make_unique<QSettings>(file, QSettings::IniFormat);
        return;
    }
    std::fprintf(stderr, "tessimo : réglages non gardés pour cette fois, %s : %s\n",
                 qPrintable(QDir::toNativeSeparators(file)), qPrintable(m_why));
    m_scratch = std::make_unique<QTemporaryDir>();
    const QString own = m_scratch->filePath(QStringLiteral("tessimo.conf"));
    // A regular file whose only fault is its lock still gives this run the player's choices.
    if (readable)
        QFile::copy(file, own);
    m_settings = std::make_unique<QSettings>(own, QSettings::IniFormat);
}

}  // namespace tessimo
