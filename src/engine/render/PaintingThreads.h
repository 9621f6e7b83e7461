#pragma once

#include <cstddef>
#include <functional>
#include <vector>

/// A few threads, kept for the process, that paint pixels for the main thread: the pictures that a frame
/// meets for the first time are painted side by side while it goes on drawing. A job reads nothing that
/// another thread changes and touches no `Object`.
namespace PaintingThreads {

/// Runs `job` on one of the threads; where none can be had, at once on the caller's.
void run(std::function<void()> job);
/// The same, before every job asked for with `run` that no thread has begun: a frame's draw waits for a
/// text's letters, and only its presenting for pictures.
void runFirst(std::function<void()> job);

/// Runs `part(0)` to `part(count - 1)` side by side, on the threads and here, and returns once each has run:
/// the caller takes every part that no thread has begun, one at a time, rather than wait for a thread that a
/// busy machine may not run soon, and waits only for those that a thread runs. A part throws nothing.
void share(size_t count, const std::function<void(size_t)>& part);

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

}  // namespace PaintingThreads
