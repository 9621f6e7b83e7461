#pragma once

#include <deque>
#include <string>
#include <string_view>

#include "base/Json.h"

struct PatchEntry {
    /// Names the package's folder at the update service.
    std::string version;
    /// The client's version once the package is applied.
    std::string targetVersion;
    /// As the service gave it: unchecked.
    std::string packageName;
};

/// The entries of the update service's list that lead from `current` towards `newest`, in the order to apply
/// them.
std::deque<PatchEntry> selectPatches(const Json& list, std::string_view current, std::string_view newest);
