// The program's one source of sound. Every window that sounds goes through it, so that tests
// count what was sounded and each kind can get a sound of its own.
#pragma once

#include <QObject>
#include <array>

namespace tessimo {

enum class Sound {
    Beep,          // the system beep the game sounds (take-back, word added, turn over...)
    RefusedDrop,   // a key or a tile the window refuses while the player lays a tile
    UnknownWord,   // the warning that comes with adding an unknown word
};

class SoundService : public QObject {
    Q_OBJECT
public:
    explicit SoundService(QObject* parent = nullptr);

    void beep(Sound kind = Sound::Beep);

    int count() const;             // everything sounded so far
    int count(Sound kind) const;

Q_SIGNALS:
    void sounded(tessimo::Sound kind);

private:
    std::array<int, 3> m_counts{};
};

}  // namespace tessimo
