// The program's one source of sound: our own short sounds when the machine has an audio output,
// the desktop bell when it has none, nothing at all when "Son" is off.
#include "ui/common/soundservice.h"

#include <QApplication>
#include <QAudioDevice>
#include <QFileInfo>
#include <QMediaDevices>
#include <QSettings>
#include <QSoundEffect>
#include <QUrl>
#include <numeric>

namespace tessimo {

namespace {

const QString OnKey = QStringLiteral("sound");

std::size_t index(Sound kind)
{
    return static_cast<std::size_t>(kind);
}

}  // namespace

SoundService::SoundService(QObject* parent) : QObject(parent), m_route(SoundRoute::Silent) {}

SoundService::SoundService(QSettings* settings, QObject* parent)
    : QObject(parent), m_settings(settings), m_route(SoundRoute::Undecided)
{
    m_on = m_settings->value(OnKey, true).toBool();
}

void SoundService::beep(Sound kind)
{
    ++m_counts[index(kind)];
    Q_EMIT sounded(kind);
    if (m_on)
        play(kind);
}

void SoundService::setOn(bool on)
{
    m_on = on;
    if (m_settings) {
        m_settings->setValue(OnKey, on);
        m_settings->sync();   // a settings file that cannot be written keeps the choice for this run
    }
}

int SoundService::count() const
{
    return std::accumulate(m_counts.begin(), m_counts.end(), 0);
}

int SoundService::count(Sound kind) const
{
    return m_counts[index(kind)];
}

QString SoundService::soundFile(Sound kind)
{
    switch (kind) {
    case Sound::Beep: return QStringLiteral(":/sounds/sound-beep.wav");
    case Sound::RefusedDrop: return QStringLiteral(":/sounds/sound-refused.wav");
    case Sound::UnknownWord: return QStringLiteral(":/sounds/sound-unknown.wav");
    }
    return {};
}

bool SoundService::soundServerPresent()
{
#if defined(Q_OS_UNIX) && !defined(Q_OS_MACOS)
    // Where PulseAudio's clients look (PipeWire answers there too): the server named in the
    // environment, the session's socket, the system-wide one.
    if (!qEnvironmentVariableIsEmpty("PULSE_SERVER"))
        return true;
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    return (!runtime.isEmpty() && QFileInfo::exists(runtime + QStringLiteral("/pulse/native")))
        || QFileInfo::exists(QStringLiteral("/run/pulse/native"));
#else
    return true;
#endif
}

void SoundService::play(Sound kind)
{
    if (m_route == SoundRoute::Silent)
        return;
    ++m_played;
    if (m_route == SoundRoute::Undecided)
        chooseRoute();
    QSoundEffect* effect = m_effects[index(kind)];
    if (effect && effect->status() != QSoundEffect::Error)
        effect->play();   // one still loading plays once loaded
    else
        QApplication::beep();
}

// Decided at the first sound, so that a game nobody hears never asks for an audio output.
void SoundService::chooseRoute()
{
    m_route = SoundRoute::Bell;
    if (!soundServerPresent() || QMediaDevices::audioOutputs().isEmpty())
        return;
    for (Sound kind : {Sound::Beep, Sound::RefusedDrop, Sound::UnknownWord}) {
        auto* effect = new QSoundEffect(this);
        effect->setSource(QUrl(QStringLiteral("qrc") + soundFile(kind)));
        m_effects[index(kind)] = effect;
    }
    m_route = SoundRoute::OwnSounds;
}

}  // namespace tessimo
