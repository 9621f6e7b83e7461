#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "protocol/PlayerEnums.h"

struct RoleInfo {
    /// From 1 to 6: the number of the portrait and the figure of this job and sex.
    int lookNumber() const;

    std::string Name;
    int Level = 0;
    Job job = Job::JOB_WARRIOR;
    Sex sex = Sex::MALE;
};

/// An account's characters on one server.
struct CharacterList {
    /// Reads "name/level/job/sex#...#index". A job, sex or index that does not exist gives the first.
    explicit CharacterList(std::string_view roleInfoStr = {});

    bool empty() const { return roles.empty(); }
    bool contains(std::string_view name) const;

    std::vector<RoleInfo> roles;
    size_t selected = 0;
};
