#include "startup/PatchList.h"

#include <algorithm>
#include <vector>

#include "startup/Version.h"

namespace {

PatchEntry readEntry(const Json& entry) {
    const std::string version = entry["version"].asText();
    const std::vector<Json::Member> assets = entry["assets"].members();
    return {version, entry["targetVersion"].asText(version), assets.empty() ? "" : assets.front().first};
}

}  // namespace

std::deque<PatchEntry> selectPatches(const Json& list, std::string_view current, std::string_view newest) {
    std::vector<PatchEntry> candidates;
    for (const Json& element : list) {
        PatchEntry entry = readEntry(element);
        if (isNewerVersion(entry.version, current) && !isNewerVersion(entry.version, newest)) {
            candidates.push_back(std::move(entry));
        }
    }
    std::ranges::stable_sort(candidates, [](const PatchEntry& a, const PatchEntry& b) {
        return isNewerVersion(b.version, a.version);
    });

    // Each patch must move the version on, or the client would apply it again at every pass.
    std::deque<PatchEntry> taken;
    for (PatchEntry& entry : candidates) {
        const std::string_view reached =
            taken.empty() ? current : std::string_view(taken.back().targetVersion);
        if (isNewerVersion(entry.targetVersion, reached)) taken.push_back(std::move(entry));
    }
    return taken;
}
