/*
 * Checks what is left on disk when the process dies partway through a save or a patch. `killAfter`
 * runs the work in a traced, forked copy and kills that after a given number of changes to the
 * data folder. Each test calls it with 1, 2, 3 and so on, setting the scene anew each round, until
 * the work finishes before its count is used up. The outcomes found afterwards are gathered in a
 * set, which has to match exactly.
 */
#include <sys/ptrace.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

#include "app/models/purchase/PendingReceipts.h"
#include "engine/services/FileUtils.h"
#include "engine/services/UserDefault.h"
#include "sandbox/Files.h"
#include "startup/UpdateFolder.h"
#include "tests/client/Fixtures.h"

namespace {

// Names and contents of the files in the data folder. Two such maps differ when a file appears,
// goes or changes its content, but not when only its mode changes.
std::map<std::string, std::optional<std::string>> dataFiles() {
    std::map<std::string, std::optional<std::string>> files;
    const std::string folder = FileUtils::getInstance().dataFolder();
    for (const std::string& name : Disk::list(folder)) files[name] = Disk::read(folder + '/' + name);
    return files;
}

/// Runs `work` in a copy of this process, one system call at a time, and kills that as soon as it has changed
/// the data folder `changes` times. False when the work was done before. `look` runs at every stop.
bool killAfter(int changes, const auto& work, const std::function<void()>& look = {}) {
    auto seen = dataFiles();
    const pid_t child = fork();
    if (child < 0) throw Error("cannot fork");
    if (child == 0) {
        // The copy stops itself once it is traced, so that the parent's first `waitpid` finds it
        // before the work has begun.
        const bool traced = ptrace(PTRACE_TRACEME, 0, nullptr, nullptr) == 0 && raise(SIGSTOP) == 0;
        // `_exit` skips the exit handlers and static destructors that the copy took over from its
        // parent.
        _exit(traced && protect(work) ? EXIT_SUCCESS : EXIT_FAILURE);
    }
    int status = 0;
    while (waitpid(child, &status, 0) == child && WIFSTOPPED(status)) {
        if (look) look();
        const auto before = std::exchange(seen, dataFiles());
        // A system call stops the copy on entry and on return, so a change shows at the return and
        // counts once. With `changes` at 2, the first difference makes it 1, the second makes it
        // 0, and the copy dies there.
        if (before != seen) --changes;
        // SIGSTOP is the copy's own first stop and SIGTRAP marks a system call. Another signal,
        // such as SIGSEGV, counts as a crash of the work.
        const bool crashed = WSTOPSIG(status) != SIGSTOP && WSTOPSIG(status) != SIGTRAP;
        if (changes == 0 || crashed) {
            kill(child, SIGKILL);
        } else {
            ptrace(PTRACE_SYSCALL, child, nullptr, nullptr);
        }
    }
    // After a planned kill `changes` is 0 and the status is ignored. A crash or a failed exit
    // leaves it above 0 and throws, so neither can pass for work that was done.
    if (changes > 0 && status != 0) throw Error("the traced process failed");
    return changes == 0;
}

using Killed = BeforeStart;

}  // namespace

TEST_F(Killed, WhileSavingPreferencesItKeepsTheOldOrTheNewAndEveryReceipt) {
    std::set<std::string> outcomes;
    for (int changes = 1, killed = true; killed; ++changes) {
        SCOPED_TRACE(changes);
        restart({.start = StartAt::Nothing});
        UserDefault::getInstance().setStringForKey("note", "old");
        auto receipts = make<PendingReceipts>();
        receipts->add("order-1", "first");
        killed = killAfter(changes, [&] {
            UserDefault::getInstance().setStringForKey("note", "new");
            receipts->add("order-2", "second");
        });
        // The copy added the second order, not this object, so what the relaunch finds of it has
        // to come from the files.
        receipts.reset();

        relaunch(StartAt::Game);
        std::string outcome = UserDefault::getInstance().getStringForKey("note");
        for (const Json& request : sent("CM_RECHARGE_VERIFY")) outcome += ' ' + request["Receipt"].asText();
        outcomes.insert(outcome);
    }
    // Both outcomes must have been seen. Neither "new first" nor "old first second" is allowed, so
    // the note and the second receipt have to reach the disk together.
    EXPECT_EQ(outcomes, (std::set<std::string>{"old first", "new first second"}));
}

TEST_F(Killed, WhileTheServersSaveAccountsTheyKeepTheOldOrTheNewAndNobodyElseCanReadThem) {
    std::set<std::string> outcomes;
    std::set<std::string> exposed;
    for (int changes = 1, killed = true; killed; ++changes) {
        SCOPED_TRACE(changes);
        restart({.start = StartAt::Nothing});
        const std::string folder = FileUtils::getInstance().dataPath("sandbox");
        sandbox::replaceFile(folder + "/accounts.json", "old");
        // Runs while the copy stands still, so it also sees files that exist only during the
        // replacement. The mask 077 picks the permissions of group and others: 0644 is exposed,
        // 0600 is not.
        const auto lookAtModes = [&] {
            for (const std::string& name : Disk::list(folder)) {
                struct stat status {};
                if (stat((folder + '/' + name).c_str(), &status) == 0 && (status.st_mode & 077) != 0)
                    exposed.insert(name);
            }
        };
        killed = killAfter(
            changes,
            [&] {
                // A stricter inherited mask could hide a file that is created too open; this one
                // lets 0644 through.
                umask(022);
                sandbox::replaceFile(folder + "/accounts.json", "new");
            },
            lookAtModes);
        outcomes.insert(Disk::read(folder + "/accounts.json").value_or("none"));
    }
    EXPECT_EQ(outcomes, (std::set<std::string>{"old", "new"}));
    EXPECT_EQ(exposed, std::set<std::string>());
}

TEST_F(Killed, WhileApplyingAPatchItStartsWithNoneOrAllOfItAndThenFinishes) {
    // A missing file reads as "-", so a patch applied by half would give "a-" or "-b".
    const auto patched = [] {
        const FileUtils& files = FileUtils::getInstance();
        return files.read("data/a.txt").value_or("-") + files.read("data/b.txt").value_or("-");
    };
    std::set<std::string> outcomes;
    for (int changes = 1, killed = true; killed; ++changes) {
        SCOPED_TRACE(changes);
        restart({.start = StartAt::Nothing});
        servers().web().publish({"1.0.1001", {{"data/a.txt", "a"}, {"data/b.txt", "b"}}});
        showUpdateScreen();
        killed = killAfter(changes, [&] {
            while (UpdateFolder::currentVersion() != "1.0.1001") step();
        });

        relaunch(StartAt::Update);
        // Taken before the wait below gives the update time to finish, so it tells what the
        // relaunch started with.
        outcomes.insert(patched());
        wait(1);
        EXPECT_EQ(patched(), "ab");
        EXPECT_EQ(UpdateFolder::currentVersion(), "1.0.1001");
    }
    EXPECT_EQ(outcomes, (std::set<std::string>{"--", "ab"}));
}
