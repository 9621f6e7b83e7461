#include "engine/render/PaintingThreads.h"

#include <algorithm>
#include <atomic>
#include <deque>
#include <mutex>
#include <span>
#include <system_error>
#include <thread>
#include <vector>

#include "base/Memory.h"

namespace {

/// More would wait for cores that the main thread and the theme's readers use.
constexpr unsigned kMostThreads = 3;
/// What each thread's own heap is grown by as it starts, its pages given: opening a face allocates a
/// megabyte, fresh memory whose traps would double the opening's time, and a thread is up before its
/// first job is asked for.
constexpr size_t kHeapAhead = size_t{2} << 20;

class Threads {
public:
    explicit Threads(std::vector<std::function<void()>> jobs) {
        jobs_.assign(std::make_move_iterator(jobs.begin()), std::make_move_iterator(jobs.end()));
        const unsigned count = std::clamp(std::thread::hardware_concurrency(), 2u, kMostThreads + 1) - 1;
        try {
            for (unsigned i = 0; i < count; ++i) threads_.emplace_back([this] { work(); });
        } catch (const std::system_error&) {
            // Fewer threads, or none: the jobs run where they are asked for.
        }
        if (threads_.empty()) jobs_.clear();
    }
    Threads(const Threads&) = delete;
    ~Threads();

    /// Lets the threads finish every job asked for, and waits for them; from then on jobs run where they
    /// are asked for.
    void end() {
        {
            const std::lock_guard lock(mutex_);
            ending_ = true;
        }
        wakeAll();
        for (std::thread& thread : threads_) thread.join();
        threads_.clear();
    }

    unsigned count() const { return static_cast<unsigned>(threads_.size()); }

    void run(std::function<void()> job, bool first) {
        if (threads_.empty()) return job();
        {
            const std::lock_guard lock(mutex_);
            (first ? firstJobs_ : jobs_).push_back(std::move(job));
        }
        wakeOne();
    }

    /// Before every job waiting, in their order.
    void runBeforeAll(std::vector<std::function<void()>> jobs) {
        {
            const std::lock_guard lock(mutex_);
            firstJobs_.insert(firstJobs_.begin(), std::make_move_iterator(jobs.begin()),
                              std::make_move_iterator(jobs.end()));
        }
        wakeAll();
    }

private:
    void work() {
        const std::span<std::byte> room = growHeapAhead(kHeapAhead);
        givePages(room.data(), room.size());
        while (true) {
            std::function<void()> job;
            const uint32_t woken = wakes_.load();
            {
                const std::lock_guard lock(mutex_);
                std::deque<std::function<void()>>& from = firstJobs_.empty() ? jobs_ : firstJobs_;
                if (!from.empty()) {
                    job = std::move(from.front());
                    from.pop_front();
                } else if (ending_) {
                    return;
                } else {
                    // Counted under the lock, so that whoever adds a job after it sees this one asleep.
                    ++sleeping_;
                }
            }
            if (job) {
                job();
                continue;
            }
            wakes_.wait(woken);
            --sleeping_;
        }
    }

    /// Wakes a thread that sleeps, if one does: the caller, the main thread mostly, never blocks here (a
    /// condition variable's signal may wait for the threads it woke before), and asks nothing of the kernel
    /// while every thread is awake, as they are while a frame's pictures are asked for.
    void wakeOne() {
        if (sleeping_.load() == 0) return;
        wakes_.fetch_add(1);
        wakes_.notify_one();
    }
    void wakeAll() {
        wakes_.fetch_add(1);
        wakes_.notify_all();
    }

    std::mutex mutex_;
    /// Moves on at each wake: a thread that found nothing to do sleeps until it does.
    std::atomic<uint32_t> wakes_ = 0;
    std::atomic<int> sleeping_ = 0;
    std::deque<std::function<void()>> firstJobs_;
    std::deque<std::function<void()>> jobs_;
    bool ending_ = false;
    std::vector<std::thread> threads_;
};

}  // namespace

namespace {

/// The threads while they are made and not yet gone.
std::atomic<Threads*> made = nullptr;

Threads::~Threads() {
    made.store(nullptr, std::memory_order_release);
    end();
}

/// Made by the first that asks, with the jobs that it gives to wait for the threads.
Threads& threads(std::vector<std::function<void()>>* first = nullptr) {
    static Threads all(first ? std::move(*first) : std::vector<std::function<void()>>());
    made.store(&all, std::memory_order_release);
    return all;
}

}  // namespace

void PaintingThreads::run(std::function<void()> job) {
    threads().run(std::move(job), false);
}

void PaintingThreads::runFirst(std::function<void()> job) {
    threads().run(std::move(job), true);
}

void PaintingThreads::end() {
    // Never made, or gone already: nothing to wait for.
    if (Threads* const all = made.load(std::memory_order_acquire)) all->end();
}

void PaintingThreads::share(size_t count, const std::function<void(size_t)>& part) {
    struct Shared {
        const std::function<void(size_t)>* part;
        size_t count;
        std::atomic<size_t> next = 0;
        std::atomic<uint32_t> done = 0;
    };
    if (count == 0) return;
    const auto shared = std::make_shared<Shared>(&part, count);
    // The parts that it takes: none once all are taken, so that a thread that starts late touches nothing
    // of the caller's, which has returned.
    const auto takeParts = [](Shared& parts, bool wake) {
        for (size_t index; (index = parts.next.fetch_add(1)) < parts.count;) {
            (*parts.part)(index);
            parts.done.fetch_add(1);
            if (wake) parts.done.notify_one();
        }
    };
    const size_t helpers = std::min<size_t>(threads().count(), count - 1);
    for (size_t i = 0; i < helpers; ++i) run([shared, takeParts] { takeParts(*shared, true); });
    takeParts(*shared, false);
    for (uint32_t done; (done = shared->done.load()) < count;) shared->done.wait(done);
}

unsigned PaintingThreads::count() {
    return threads().count();
}

bool PaintingThreads::startWith(std::vector<std::function<void()>> jobs) {
    std::vector<std::function<void()>> waiting = std::move(jobs);
    Threads& all = threads(&waiting);
    if (all.count() == 0) return false;
    // Made already: what the first call did not take goes before what waits, letters too, which would
    // only wait for them on a thread.
    if (!waiting.empty()) all.runBeforeAll(std::move(waiting));
    return true;
}
