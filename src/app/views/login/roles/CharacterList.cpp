#include "app/views/login/roles/CharacterList.h"

#include <algorithm>

#include "base/Math.h"
#include "base/Text.h"

namespace {

constexpr size_t kFields = 4;
constexpr int kSexes = 2;

/// A number from `first` to `last`, or else `first`.
template <class T>
T readWithin(std::string_view text, T first, T last) {
    const int64_t number = parseInt(text).value_or(-1);
    const bool fits = number >= static_cast<int64_t>(first) && number <= static_cast<int64_t>(last);
    return fits ? static_cast<T>(number) : first;
}

}  // namespace

int RoleInfo::lookNumber() const {
    return (toInt(job) - 1) * kSexes + toInt(sex);
}

CharacterList::CharacterList(std::string_view roleInfoStr) {
    const std::vector<std::string> pieces = stringSplit(roleInfoStr, "#");
    for (size_t index = 0; index + 1 < pieces.size(); ++index) {
        std::vector<std::string> fields = stringSplit(pieces[index], "/");
        fields.resize(kFields);
        roles.push_back({.Name = fields[0],
                         .Level = readWithin(fields[1], 0, std::numeric_limits<int>::max()),
                         .job = readWithin(fields[2], Job::JOB_WARRIOR, Job::JOB_TAOIST),
                         .sex = readWithin(fields[3], Sex::MALE, Sex::FEMALE)});
    }
    if (!empty()) selected = readWithin<size_t>(pieces.back(), 0, roles.size() - 1);
}

bool CharacterList::contains(std::string_view name) const {
    return std::ranges::find(roles, name, &RoleInfo::Name) != roles.end();
}
