#include <benchmark/benchmark.h>

#include <array>

#include <fmt/core.h>

#include "app/Features.h"
#include "app/views/heroes/Hero/HeroEquipPage.h"
#include "app/views/heroes/Hero/HeroRedDots.h"
#include "base/Math.h"
#include "core/GameItemHelper.h"
#include "core/LocalDataManager.h"
#include "core/MainPlayerModel.h"
#include "engine/render/OffScreen.h"
#include "protocol/FrameID.h"
#include "protocol/Names.h"
#include "protocol/PanelID.h"
#include "tests/harness/Player.h"

namespace {

constexpr int kPieces = HeroEquipPage::kCells;
constexpr int kKinds = 30, kKindsPerJob = 10, kTopRank = 5;
// The three heroes on board: a warrior, a wizard and a taoist.
constexpr std::array<std::pair<int, int>, 3> kOnBoard{{{4, 0}, {8, 1}, {6, 2}}};

int piece(int rank, int kind) {
    return 8300 + 100 * (rank - 1) + kind;
}

/// Each hero on board wears a whole set of the top rank of its job, so that no piece of the bag beats one.
void wearTopSets(Player& player) {
    int recog = 900;
    for (const auto& [heroID, job] : kOnBoard) {
        Json entries = Json::array();
        for (int kind = job * kKindsPerJob; kind < (job + 1) * kKindsPerJob; ++kind) {
            const Ref<ItemInfo> item = LocalDataManager::getInstance().lookupItemInfo(piece(kTopRank, kind));
            if (!item) continue;
            const EquipPos pos = GameItemHelper::getEquipPos(*item);
            std::vector<EquipPos> hands{pos};
            if (pos == EquipPos::EQUIPPOS_HERO_L_RING || pos == EquipPos::EQUIPPOS_HERO_L_ARMRING)
                hands.push_back(static_cast<EquipPos>(toInt(pos) + 1));
            for (const EquipPos hand : hands) {
                Json record = item->toJson();
                record.set("RecogID", ++recog);
                entries.push(Json::object({{"Pos", protocol::nameOf(hand)}, {"ItemInfo", record}}));
            }
        }
        player.push("SM_HERO_EQUIP_LIST",
                    Json::object({{"HeroID", heroID}, {"EquipList", Json::object({{"Entries", entries}})}}));
    }
}

/// The hero bag holds 96 pieces of ranks 1 to 4 and of all three jobs, and nothing else.
void fillHeroBag(Player& player) {
    player.server(Json::object({{"attr", Json::object({{"INTVALUE_BAG_SPACE", 400}})}}));
    for (const Ref<ItemInfo>& item :
         MainPlayerModel::getInstance().getBagItemInfoVecWithItemRace(TItemRace::ITEM_RACE_HEROEQUIP)) {
        player.server(
            Json::object({{"take", Json::array({Json::object({{"recog", item->getRecogID()},
                                                              {"count", item->getPileCount()}})})}}));
    }
    for (int i = 0; i < kPieces; ++i) player.give(piece(1 + i / kKinds, i % kKinds));
    player.settle();
}

int heroPieces() {
    return static_cast<int>(
        MainPlayerModel::getInstance().getBagItemInfoVecWithItemRace(TItemRace::ITEM_RACE_HEROEQUIP).size());
}

/// The equipment page, built for the first time in a fresh hero screen over 96 pieces: the tap on its tab,
/// the step and the drawn frame. The budget is 6 milliseconds.
void heroEquipPageOpensFirst(benchmark::State& state) {
    Player player;
    fillHeroBag(player);
    if (heroPieces() != kPieces) return state.SkipWithError("the hero bag is not full");
    for ([[maybe_unused]] auto round : state) {
        state.PauseTiming();
        player.open(PanelID::HeroPanel);
        Node& tab = player.find("tab_2");
        state.ResumeTiming();
        player.tap(tab);
        OffScreen::getInstance().drawToNothing();
        state.PauseTiming();
        if (!player.isShown("grid_heroBag")) return state.SkipWithError("the page did not open");
        player.closeAll();
        player.settle();
        player.forgetSent();
        state.ResumeTiming();
    }
    state.SetLabel("target 6 ms");
}

/// The hero screen opened on its equipment page over 96 pieces, from the opener's call to the first drawn
/// frame: the window and the page together. The budget is 6 milliseconds.
void heroScreenOpensOnItsEquipmentPage(benchmark::State& state) {
    Player player;
    fillHeroBag(player);
    if (heroPieces() != kPieces) return state.SkipWithError("the hero bag is not full");
    const Features::Opener open = Features::getInstance().opener(PanelID::HeroPanel);
    for ([[maybe_unused]] auto round : state) {
        open({toInt(HeroFrameID::BagInfoFrame)});
        OffScreen::getInstance().drawToNothing();
        state.PauseTiming();
        player.step();
        if (!player.isShown("grid_heroBag")) return state.SkipWithError("the page did not open");
        player.closeAll();
        player.forgetSent();
        state.ResumeTiming();
    }
    state.SetLabel("target 6 ms");
}

/// The marks that the page puts on 96 pieces every two seconds: better than worn, and enough to compose.
/// The budget is 0.2 milliseconds.
void heroBagTipsPass(benchmark::State& state) {
    Player player;
    fillHeroBag(player);
    player.open(PanelID::HeroPanel);
    player.tap("tab_2");
    Ref<HeroEquipPage> page;
    for (const Ref<Node>& child : player.find("Node_HeroBagInfo").getChildren()) {
        if (const Ref<HeroEquipPage> found = child.as<HeroEquipPage>()) page = found;
    }
    if (!page || heroPieces() != kPieces) return state.SkipWithError("the page is not there");
    for ([[maybe_unused]] auto pass : state) page->updateHeroBagTipsInfo();
    state.SetLabel("target 200 us");
}

/// The HUD's hero test when it finds nothing to do, so that it walks everything: the twelve cards, three
/// heroes on board with their skills and the ones to learn, and 96 pieces that none of them would wear
/// instead. The budget is 50 microseconds.
void heroHasNewWalksEverything(benchmark::State& state) {
    Player player;
    fillHeroBag(player);
    wearTopSets(player);
    Json spent = Json::array();
    for (const int itemID : {140, 141, 242, 725, 7323, 8006})
        spent.push(Json::object({{"item", itemID}, {"count", fmt::format("${{count({})}}", itemID)}}));
    player.server(Json::object({{"take", spent}}));
    player.settle();
    if (heroPieces() != kPieces) return state.SkipWithError("the hero bag is not full");
    if (HeroRedDots::hasNew()) return state.SkipWithError("a hero still has something to do");
    for ([[maybe_unused]] auto pass : state) benchmark::DoNotOptimize(HeroRedDots::hasNew());
    state.SetLabel("target 50 us");
}

}  // namespace

BENCHMARK(heroEquipPageOpensFirst)->Unit(benchmark::kMillisecond);
BENCHMARK(heroScreenOpensOnItsEquipmentPage)->Unit(benchmark::kMillisecond);
BENCHMARK(heroBagTipsPass)->Unit(benchmark::kMicrosecond);
BENCHMARK(heroHasNewWalksEverything)->Unit(benchmark::kMicrosecond);
