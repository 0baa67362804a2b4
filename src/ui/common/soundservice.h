// The program's one source of sound. Every window that sounds goes through it, so that tests
// count what was sounded, each kind has a sound of its own, and "Son" silences them all.
#pragma once

#include <QObject>
#include <QString>
#include <array>

class QSettings;
class QSoundEffect;

namespace tessimo {

enum class Sound {
    Beep,          // the game's beep (take-back, word added, turn over...)
    RefusedDrop,   // a key or a tile the window refuses while the player lays a tile
    UnknownWord,   // the warning that comes with adding an unknown word
};

// How the sounds that are heard reach the player.
enum class SoundRoute {
    Silent,     // the tests' service: counted, never played
    Undecided,  // the program's service before its first sound
    OwnSounds,  // our short sounds through the machine's audio output
    Bell,       // the desktop's bell, when the machine has no audio output
};

class SoundService : public QObject {
    Q_OBJECT
public:
    // The tests' service: counts every sound and plays none.
    explicit SoundService(QObject* parent = nullptr);
    // The program's service: "Son" is read from the player's `settings` and kept there.
    explicit SoundService(QSettings* settings, QObject* parent = nullptr);

    // Counted whether or not "Son" is on; played only when it is.
    void beep(Sound kind = Sound::Beep);

    bool isOn() const { return m_on; }
    void setOn(bool on);

    int count() const;             // every sound asked for so far
    int count(Sound kind) const;
    int played() const { return m_played; }   // those that were played (own sound or bell)
    SoundRoute route() const { return m_route; }

    // The sound of each kind, in the resources.
    static QString soundFile(Sound kind);
    // A sound server that Qt Multimedia can reach. Asked without one, its PulseAudio back end
    // prints warnings; so it is asked only when a server's socket is there.
    static bool soundServerPresent();

Q_SIGNALS:
    void sounded(tessimo::Sound kind);

private:
    void play(Sound kind);
    void chooseRoute();

    QSettings* m_settings = nullptr;
    bool m_on = true;
    SoundRoute m_route;
    std::array<int, 3> m_counts{};
    int m_played = 0;
    std::array<QSoundEffect*, 3> m_effects{};
};

}  // namespace tessimo
