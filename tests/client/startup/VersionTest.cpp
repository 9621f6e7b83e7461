/*
 * Checks how dotted versions compare, which listed patches bring a client to the newest version,
 * and which version holds once the update folder is mounted. Only the last test writes files, so
 * it builds a new Runtime for each case.
 */
#include "startup/Version.h"

#include "base/Runtime.h"
#include "base/Text.h"
#include "engine/services/FileUtils.h"
#include "startup/PatchList.h"
#include "startup/UpdateFolder.h"

TEST(Version, ComparesPartsAsNumbers) {
    // The size of the result is the first differing part, counted from 1, and it is positive when
    // the left version is newer: 1000 against 999 in the third part gives 3. Malformed versions
    // give no value.
    const struct {
        const char* other;
        std::optional<int> order;
    } cases[] = {{"1.0.1000", 0},    {"1.0.999", 3},  {"1.0.1001", -3}, {"1.1.0", -2},
                 {"2.0.0", -1},      {"0.9.9999", 1}, {"", {}},         {"1.0", {}},
                 {"1.0.1000.1", {}}, {"1.0.x", {}},   {"1..1", {}},     {"1.0.-1", {}}};
    for (const auto& c : cases) EXPECT_EQ(compVersion("1.0.1000", c.other), c.order) << c.other;
    EXPECT_EQ(compVersion("1.0.5.1", "1.0.5.2"), 0);
    EXPECT_EQ(compVersion("1.0.5.1", "1.0.5.2", 4), -4);
    EXPECT_EQ(compVersion("1.0", "1.1"), std::nullopt);
}

TEST(Version, SelectsThePatchesThatMoveTheVersionOn) {
    // Entries are "version" or "version>target"; the client is at 1.0.10, and the newest version is 1.0.13.
    const struct {
        // Each taken patch's target is where the next must start: 1.0.11>1.0.13 already reaches
        // the newest version, so 1.0.12 and 1.0.13 are left out.
        const char *listed, *taken;
    } cases[] = {{"1.0.14 1.0.13 1.0.11 1.0.12 1.0.10 1.0.9", "1.0.11 1.0.12 1.0.13"},
                 {"1.0.11>1.0.13 1.0.12 1.0.13", "1.0.11"},
                 {"1.0.11>1.0.12 1.0.12 1.0.13 1.0.13", "1.0.11 1.0.13"},
                 {"1.0.11>1.0.10 1.0.12>soon 1.0.13", "1.0.13"},
                 {"../1.0.11 1.0.11.1", ""}};
    for (const auto& c : cases) {
        // A number and an empty object lead every list, so each case also needs entries without a
        // version to be skipped.
        Json list = Json::array({7, Json::object()});
        for (const std::string& entry : stringSplit(c.listed, " ")) {
            const auto parts = stringSplit(entry, ">");
            list.push(Json::object(
                {{"version", parts[0]}, {"targetVersion", parts.size() > 1 ? parts[1] : Json()}}));
        }
        std::vector<std::string> taken;
        for (const PatchEntry& patch : selectPatches(list, "1.0.10", "1.0.13"))
            taken.push_back(patch.version);
        EXPECT_EQ(join(taken, " "), c.taken) << c.listed;
    }
}

TEST(Version, TheStoredOneHoldsUnlessTheProgramIsNewer) {
    const struct {
        const char *stored, *shipped, *current;
        bool keepsUpdates;
    } cases[] = {{"1.0.1002\n", "1.0.1001", "1.0.1002", true},
                 {"1.0.1002", "1.1.0", "1.1.0", false},
                 {"1.0.999", "", "1.0.1000", false},
                 {"<html>", "1.0.1001", "1.0.1001", true}};
    for (const auto& c : cases) {
        const Runtime runtime;
        FileUtils& files = FileUtils::getInstance();
        Disk::writeAtomically(files.dataPath("shipped/version.txt"), c.shipped);
        files.addSearchPathInFront(files.dataPath("shipped"));
        Disk::writeAtomically(files.dataPath("update/version.txt"), c.stored);
        // Only the update folder holds this file, so finding it after the mount tells that the
        // updates were kept.
        Disk::writeAtomically(files.dataPath("update/game.conf"), "{}");

        UpdateFolder::mount();
        EXPECT_EQ(UpdateFolder::currentVersion(), c.current);
        EXPECT_EQ(files.exists("game.conf"), c.keepsUpdates) << c.stored;
        EXPECT_EQ(UpdateFolder::readShipped("game.conf"), std::nullopt);
    }
}
