#pragma once

#include <memory>
#include <string>
#include <vector>

#include "tests/harness/tour/Tour.h"

struct DamageOptions {
    /// Tries at most this many of the stop's damaged replies, picked by the seed; 0 means all.
    int most = 0;
    /// Also orders the damages, and so decides which of them the stop's main action meets.
    int seed = 1;
};

struct DamageFindings {
    int replies = 0;
    int trials = 0;
    std::vector<std::string> defects;
};

/// Sends each message that the stop receives again, damaged, while the stop is shown; an HTTP reply is
/// damaged on its way. Then the stop is acted on and closed. A stop without steps stands for what comes on
/// entering.
DamageFindings damageReplies(const Stop& stop, const DamageOptions& options = {});

/// The same for many stops, which begin from one entered player of their kind: it is kept, and each stop is
/// taken in a copy of the process.
class DamageRun {
public:
    DamageRun();
    ~DamageRun();

    DamageFindings damage(const Stop& stop, const DamageOptions& options = {});

private:
    std::unique_ptr<Player> player_;
    std::string key_;
};
