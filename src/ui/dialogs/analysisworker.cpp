/*
 * The constructor starts the thread, which analyses turns in order and, under the mutex, appends
 * each result with its index, counts it and wakes waiters. takeFinished hands over and empties
 * those results; waitForFinished sleeps until enough are counted.
 */
#include "ui/dialogs/analysisworker.h"

#include <algorithm>

namespace tessimo {

AnalysisWorker::AnalysisWorker(std::vector<AnalysedTurn> turns, Analyse analyse)
    : m_turns(std::move(turns)), m_analyse(std::move(analyse)), m_thread([this] { run(); })
{
}

AnalysisWorker::~AnalysisWorker()
{
    m_stop = true;
    m_thread.join();
}

void AnalysisWorker::run()
{
    for (int index = 0; index < int(m_turns.size()) && !m_stop; ++index) {
        TurnAnalysis analysis = m_analyse(m_turns[std::size_t(index)]);
        std::lock_guard lock(m_mutex);
        m_ready.emplace_back(index, std::move(analysis));
        ++m_finished;
        m_progress.notify_all();
    }
}

std::vector<std::pair<int, TurnAnalysis>> AnalysisWorker::takeFinished()
{
    std::lock_guard lock(m_mutex);
    return std::exchange(m_ready, {});
}

void AnalysisWorker::waitForFinished(int count)
{
    std::unique_lock lock(m_mutex);
    // Capping at the number of turns keeps a request for more turns than exist from waiting
    // forever.
    count = std::min(count, int(m_turns.size()));
    m_progress.wait(lock, [&] { return m_finished.load() >= count; });
}

}  // namespace tessimo
