#include <gtest/gtest.h>

#include "app/views/stage/HudLanes.h"

namespace {

struct RoomCase {
    const char* what;
    std::vector<Rect> taken;
    /// The middle of the room found, if any.
    std::optional<Vec2> middle;
};

}  // namespace

TEST(HudLanes, RoomIsTheNearestFreeBoxAndKeepsToItsColumn) {
    const Rect bounds{{0, 0}, {400, 300}};
    const Size size{100, 40};
    const Vec2 preferred{200, 200};
    const RoomCase cases[] = {
        {"free: where it would stand", {}, Vec2{200, 200}},
        {"a button beside it: it stays", {{{260, 180}, {40, 40}}}, Vec2{200, 200}},
        // Up or down beats as far sideways, so that a column of notices keeps to its column.
        {"a row of buttons over it: just below them", {{{0, 190}, {400, 60}}}, Vec2{200, 166}},
        {"all but a corner taken: the corner", {{{0, 44}, {400, 256}}, {{104, 0}, {296, 44}}}, Vec2{50, 20}},
        {"nothing free: none", {{{0, 0}, {400, 300}}}, std::nullopt},
    };
    for (const RoomCase& each : cases) {
        const std::optional<Rect> room = HudLanes::findRoom(size, preferred, each.taken, bounds);
        ASSERT_EQ(room.has_value(), each.middle.has_value()) << each.what;
        if (!room) continue;
        EXPECT_NEAR(room->center().x, each.middle->x, 4) << each.what;
        EXPECT_NEAR(room->center().y, each.middle->y, 4) << each.what;
        EXPECT_EQ(room->size, size) << each.what;
        for (const Rect& taken : each.taken) EXPECT_FALSE(taken.intersects(*room)) << each.what;
    }
}
