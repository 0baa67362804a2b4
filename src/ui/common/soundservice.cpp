// The program's one source of sound: for now the system beep for every kind.
#include "ui/common/soundservice.h"

#include <QApplication>
#include <numeric>

namespace tessimo {

SoundService::SoundService(QObject* parent) : QObject(parent) {}

void SoundService::beep(Sound kind)
{
    ++m_counts[static_cast<std::size_t>(kind)];
    Q_EMIT sounded(kind);
    QApplication::beep();
}

int SoundService::count() const
{
    return std::accumulate(m_counts.begin(), m_counts.end(), 0);
}

int SoundService::count(Sound kind) const
{
    return m_counts[static_cast<std::size_t>(kind)];
}

}  // namespace tessimo
