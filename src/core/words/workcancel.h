// Long work on the word files (the word graph's build, the rewrite of a big file) runs on a
// worker thread. A WorkCancel stops it when it is no longer wanted (the game closes, the program
// quits, the player presses "Annuler") and tells how far it has got.
//
// The work counts its steps (entries read, comparisons of a sort, words added) with a
// StretchCounter, which polls the cancel after every WorkCancel::Stretch steps and then throws
// WorkStopped, so that the work stops within one stretch; checks() counts the polls.
#pragma once

#include <atomic>
#include <cstddef>
#include <functional>

namespace tessimo {

class WorkCancel {
public:
    static constexpr std::size_t Stretch = 1u << 16;

    void cancel() { m_cancelled = true; }
    bool cancelled() const { return m_cancelled; }
    std::size_t checks() const { return m_checks; }
    // For the work: true when it must stop now.
    bool poll()
    {
        ++m_checks;
        return m_cancelled;
    }

    // Told the percentage done, on the work's thread, each time it grows. Set before the work
    // starts.
    void setProgressHandler(std::function<void(int)> handler) { m_onProgress = std::move(handler); }
    void reportProgress(std::size_t done, std::size_t total)
    {
        const int percent = total == 0 ? 100 : int(done * 100 / total);
        if (percent <= m_percent)
            return;
        m_percent = percent;
        if (m_onProgress)
            m_onProgress(percent);
    }
    int percent() const { return m_percent; }

private:
    std::atomic<bool> m_cancelled{false};
    std::atomic<std::size_t> m_checks{0};
    std::atomic<int> m_percent{0};
    std::function<void(int)> m_onProgress;
};

// Thrown by StretchCounter::step when the work is cancelled.
struct WorkStopped {};

// Counts the steps of one piece of work and polls its cancel after each stretch of them.
class StretchCounter {
public:
    explicit StretchCounter(WorkCancel& cancel) : m_cancel(cancel) {}

    // True at the end of a stretch (the cancel was just polled); throws WorkStopped when the
    // work must stop.
    bool step()
    {
        if (++m_steps % WorkCancel::Stretch != 0)
            return false;
        if (m_cancel.poll())
            throw WorkStopped{};
        return true;
    }
    WorkCancel& cancel() { return m_cancel; }

private:
    WorkCancel& m_cancel;
    std::size_t m_steps = 0;
};

}  // namespace tessimo
