#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

/// What a copy of the process tells its parent as it goes: records of a kind and a text.
class Teller {
public:
    explicit Teller(int pipe) : pipe_(pipe) {}

    void tell(char kind, std::string_view text = {});

private:
    int pipe_;
};

struct CopyEnded {
    struct Record {
        char kind;
        std::string text;
    };

    std::vector<Record> told;
    /// How the copy died, if it did not end by itself: "signal 6", "exit code 1".
    std::optional<std::string> fault;
};

/// Runs `work` in a copy of this process, as it stands now, and waits for it to end: so that many trials can
/// begin from one costly state. The process must have no other thread. What the copy changes in
/// `folder` is undone when it ends. An exception out of `work` is told as a record of kind '!'.
CopyEnded inCopy(const std::function<void(Teller&)>& work, const std::string& folder = {});
