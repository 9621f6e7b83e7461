#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

/// One reader of outside input.
struct FuzzTarget {
    std::string_view name;
    /// Throws when the reader breaks a promise. A refusal that its contract allows is caught.
    void (*read)(std::string_view input);
    /// Well-formed inputs to start from.
    std::vector<std::string> (*seeds)();
};

std::span<const FuzzTarget> fuzzTargets();
