// The turns of a game analysed one after the other on a thread of their own, so that the
// analysis window stays usable; the window takes the finished turns at each tick of its timer.
#pragma once

#include <atomic>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

#include "core/game/gameanalysis.h"

namespace tessimo {

class AnalysisWorker {
public:
    // Runs on the worker thread, once a turn, in the game's order.
    using Analyse = std::function<TurnAnalysis(const AnalysedTurn&)>;

    // Starts at once on copies of the turns.
    AnalysisWorker(std::vector<AnalysedTurn> turns, Analyse analyse);
    // Stops after the turn in progress.
    ~AnalysisWorker();
    AnalysisWorker(const AnalysisWorker&) = delete;
    AnalysisWorker& operator=(const AnalysisWorker&) = delete;

    // The turns finished since the last call: their index and analysis.
    std::vector<std::pair<int, TurnAnalysis>> takeFinished();
    int finishedCount() const { return m_finished.load(); }
    // Blocks until `count` turns are finished (or all of them): for tests that step the worker.
    void waitForFinished(int count);

private:
    void run();

    std::vector<AnalysedTurn> m_turns;
    Analyse m_analyse;
    std::mutex m_mutex;
    std::condition_variable m_progress;
    std::vector<std::pair<int, TurnAnalysis>> m_ready;
    std::atomic<int> m_finished{0};
    std::atomic<bool> m_stop{false};
    std::thread m_thread;
};

}  // namespace tessimo
