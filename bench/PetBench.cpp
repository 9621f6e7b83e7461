#include <benchmark/benchmark.h>

#include <fmt/core.h>

#include "protocol/PanelID.h"
#include "tests/harness/Player.h"

namespace {

constexpr int kRecords = 200;
constexpr const char* kList = "MODULE_ID_PET FUNC_SHOW_ALL_FEED_PET_INFO";

/// A press of the adopt page's quality sort: 200 other players' pets sorted again and the table redrawn. The
/// budget is 2 milliseconds.
void adoptPageSorts200(benchmark::State& state) {
    Player player;
    Json list = Json::array();
    for (int i = 0; i < kRecords; ++i) {
        list.push(Json::object({{"PetID", 1 + i % 6},
                                {"OwnerName", fmt::format("侠客{}", i)},
                                {"PetName", "灵宠"},
                                {"PetQualityLv", i * 7 % 6},
                                {"PetStatus", 1 + i % 2},
                                {"AdoptLeftTime", 60 * i}}));
    }
    player.answer(kList, Json::object({{"send", Json::array({kList, list})}}));
    player.open(PanelID::PetPanel);
    player.tap("tab_pet4");
    if (!player.isShown("adopt_200")) player.wait(0.1);
    for ([[maybe_unused]] auto round : state) player.tap("Button_Quality");
}

}  // namespace

BENCHMARK(adoptPageSorts200)->Unit(benchmark::kMillisecond);
