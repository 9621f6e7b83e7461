#pragma once

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstddef>
#include <functional>
#include <memory>
#include <vector>

/// A few threads, kept for the process, that paint pixels for the main thread: the pictures that a frame
/// meets for the first time are painted side by side while it goes on drawing. A job reads nothing that
/// another thread changes and touches no `Object`.
namespace PaintingThreads {

/// How long the main thread waits for a letter or a small picture that a thread began before it paints it
/// too: a few times such a painting. A busy machine may keep that thread from its core for milliseconds, and
/// the pixels are the same wherever they are painted.
inline constexpr std::chrono::microseconds kPatience{200};

/// Whether `ready` turns true within the patience, asked over and over without sleeping: on a busy machine a
/// thread that sleeps, however briefly, may wait milliseconds for its core again.
bool readyWithinPatience(const std::function<bool()>& ready);

/// Runs `job` on one of the threads; where none can be had, at once on the caller's.
void run(std::function<void()> job);
/// The same, before every job asked for with `run` that no thread has begun: a frame's draw waits for a
/// text's letters, and only its presenting for pictures.
void runFirst(std::function<void()> job);

/// Runs `part(0)` to `part(count - 1)` side by side, on the threads and here, and gives what each returned,
/// in their order: the caller takes every part that no thread has begun, one at a time, rather than wait for
/// a thread that a busy machine may not run soon, and runs again a part that a thread began and has not
/// ended within the patience. So a part may run twice at once, and after the caller has returned: it reads
/// only what it holds, by value or shared, and gives the same each time. A part throws nothing.
template <class T>
std::vector<T> share(size_t count, std::function<T(size_t)> part);

/// How many threads there are: none where none could be had. The first call starts them; the main thread
/// makes it before the first job, so that they never start while the process ends. At its end they finish
/// every job asked for before they stop.
unsigned count();
/// Starts the threads, as the first `count` does, with `jobs` waiting for them in their order: the first
/// thread up begins the first job while the others start, each of which costs a twentieth of a millisecond.
/// Threads that are up already take them before every job waiting, those of `runFirst` too. False, and none
/// of them run, where no thread could be had.
bool startWith(std::vector<std::function<void()>> jobs);
/// Lets them finish every job asked for, and waits for them, where the process ends: what their jobs read
/// calls it before it goes, whichever was made first. Jobs asked for later run where they are asked for.
void end();

template <class T>
std::vector<T> share(size_t count, std::function<T(size_t)> part) {
    // What the threads give lies here, which the last of them to end lets go: a thread that a busy machine
    // stopped may end a part after the caller has run it again and returned.
    struct Shared {
        std::function<T(size_t)> part;
        size_t count;
        std::atomic<size_t> next = 0;
        std::vector<T> given;
        std::unique_ptr<std::atomic<bool>[]> ended;
    };
    std::vector<T> results(count);
    if (count == 0) return results;
    const auto shared = std::make_shared<Shared>(std::move(part), count);
    shared->given.resize(count);
    shared->ended = std::make_unique<std::atomic<bool>[]>(count);
    const size_t helpers = std::min<size_t>(PaintingThreads::count(), count - 1);
    for (size_t i = 0; i < helpers; ++i) {
        run([shared] {
            for (size_t index; (index = shared->next.fetch_add(1)) < shared->count;) {
                shared->given[index] = shared->part(index);
                shared->ended[index].store(true, std::memory_order_release);
            }
        });
    }
    std::vector<bool> mine(count);
    for (size_t index; (index = shared->next.fetch_add(1)) < count;) {
        results[index] = shared->part(index);
        mine[index] = true;
    }
    for (size_t index = 0; index < count; ++index) {
        if (mine[index]) continue;
        const std::atomic<bool>& ended = shared->ended[index];
        if (readyWithinPatience([&ended] { return ended.load(std::memory_order_acquire); })) {
            results[index] = shared->given[index];
        } else {
            results[index] = shared->part(index);
        }
    }
    return results;
}

}  // namespace PaintingThreads
