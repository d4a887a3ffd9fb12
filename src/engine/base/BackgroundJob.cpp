#include "engine/base/BackgroundJob.h"

#include <condition_variable>
#include <deque>
#include <future>
#include <thread>
#include <vector>

namespace marlune {
namespace {

// Not a packaged_task, whose future would keep all that the work owns alive, even the owner of the job.
struct Task {
    void Run() {
        try {
            std::exchange(work, nullptr)();
            outcome.set_value();
        } catch (...) {
            outcome.set_exception(std::current_exception());
        }
    }

    std::function<void()> work;
    std::promise<void> outcome;
};

class Workers {
public:
    // Half of the cores are left to the game and its renderer.
    Workers() {
        constexpr unsigned kMostThreads = 3;
        const unsigned count = std::clamp(std::thread::hardware_concurrency() / 2, 1u, kMostThreads);
        while (m_Threads.size() < count) {
            m_Threads.emplace_back([this](const std::stop_token& stop) { Serve(stop); });
        }
    }

    void Add(Task task) {
        const std::lock_guard guard(m_Lock);
        m_Waiting.push_back(std::move(task));
        m_Changed.notify_one();
    }

private:
    void Serve(const std::stop_token& stop) {
        while (std::optional<Task> task = Take(stop)) {
            task->Run();
        }
    }

    std::optional<Task> Take(const std::stop_token& stop) {
        std::unique_lock guard(m_Lock);
        m_Changed.wait(guard, stop, [this] { return !m_Waiting.empty(); });
        if (stop.stop_requested()) {
            return std::nullopt;
        }
        Task task = std::move(m_Waiting.front());
        m_Waiting.pop_front();
        return task;
    }

    std::mutex m_Lock;
    std::condition_variable_any m_Changed;
    std::deque<Task> m_Waiting;
    // Last, so that they have ended before the rest is destroyed.
    std::vector<std::jthread> m_Threads;
};

}  // namespace

struct BackgroundJob::Outcome {
    std::shared_future<void> future;
};

BackgroundJob::BackgroundJob(std::function<void()> work) {
    static Workers workers;
    Task task{std::move(work)};
    m_Outcome = std::make_shared<Outcome>(Outcome{task.outcome.get_future()});
    workers.Add(std::move(task));
}

bool BackgroundJob::IsDone() const {
    return m_Outcome->future.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

void BackgroundJob::Wait() const {
    m_Outcome->future.get();
}

}  // namespace marlune
