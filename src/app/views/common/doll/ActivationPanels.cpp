/*
 * Works out which set bonuses the worn equipment gives and shows them in a popup over a doll page.
 * Each button handler passes its own bonus function to show(), which feeds it the player's
 * equipment and job. Both functions turn the worn pieces into one number for each position, find
 * the stage or band reached, and push that row and the following one if it exists.
 */
#include "app/views/common/doll/ActivationPanels.h"

#include <fmt/core.h>

#include <algorithm>

#include "app/conf/conf_suitDesc.h"
#include "base/Text.h"
#include "core/MainPlayerModel.h"
#include "engine/services/FileUtils.h"

namespace {

constexpr int kPiecesPerStage = 10;
/// A zodiac band is numbered after its top level, less this.
constexpr int kZodiacRankOffset = 4;
constexpr Vec2 kPanelCorner{60, 432};

/// One for each position; 0 for an empty one.
template <class Getter>
std::vector<int> valuesAt(const EquipList& worn, EquipPosRange positions, Getter get) {
    std::vector<int> values;
    for (const EquipPos position : positions) {
        const Ref<ItemInfo> piece = worn.getItemInfoWithPos(position);
        values.push_back(piece ? (*piece.*get)() : 0);
    }
    return values;
}

int countFrom(const std::vector<int>& values, int least) {
    return static_cast<int>(std::ranges::count_if(values, [least](int value) { return value >= least; }));
}

Json zodiacRow(SuitTier tier, Job job, const std::vector<int>& levels) {
    const auto bonuses =
        conf_suitDesc::bonusTexts(LevelledSuit::Zodiac, tier, job, countFrom(levels, tier.floor + 1));
    const std::string header =
        fmt::format("<font color=\"7\" size=\"16\">【全身{}阶生肖】</font>", tier.top - kZodiacRankOffset);
    // The bonuses come lit or dimmed already, the lit ones first.
    return Json::object(
        {{"ActivatedPropertyDesc", header}, {"NonactivatedPropertyDesc", join(bonuses, "\n")}});
}

/// The window that holds `page`: the popup stands over all of it, since what the window lays out after the
/// page (its buttons, its tabs' dots) would otherwise be drawn over the popup.
Node& hostOf(Node& page) {
    // The search starts at the page itself, so a page that is a Window is its own host.
    for (Node* node = &page; node; node = node->getParent())
        if (dynamic_cast<Window*>(node)) return *node;
    return page;
}

void show(Node& page, ActivateInfo (*bonusesOf)(const EquipList&, Job)) {
    const MainPlayerModel& player = MainPlayerModel::getInstance();
    ActivateInfo info = bonusesOf(player.getEquipList(), player.getCareer());
    if (info.activateInfos.empty()) return;
    Node& host = hostOf(page);
    // The corner is given in the page's coordinates, but the popup hangs on the host, so the point
    // goes through world space.
    make<Widget_CommonActivate>(std::move(info))
        ->attachTo(host, host.convertToNodeSpace(page.convertToWorldSpace(kPanelCorner)));
}

}  // namespace

ActivateInfo equipStageBonuses(const EquipList& worn, Job job) {
    std::map<int, Json> stages;
    for (const Json& row : FileUtils::getInstance().readJson("data/config/EquipmentExtraAbility.json")) {
        // The map sorts the stages, whatever their order in the data; of two rows with the same
        // stage, the later one stays.
        if (row["job"] == job) stages[row["GemLevel"].asInt()] = row;
    }
    ActivateInfo info{.cmpkey = "GemLevel", .strTitle = "已穿戴装备激活属性"};
    if (stages.empty()) return info;

    const std::vector<int> ranks = valuesAt(worn, EquipPos_Normal, &ItemInfo::getEquipRank);
    // Holds only if the loop finds no stage with enough pieces: the weakest piece's rank, but not
    // below the first stage.
    int shown = std::max(std::ranges::min(ranks), stages.begin()->first);
    for (const auto& [stage, row] : stages) {
        // Stages come in ascending order, so the highest one reached wins. With ten pieces at rank
        // 3, the others at 1 and stages 1 to 5, `shown` ends at 3 and rows 3 and 4 are listed.
        if (countFrom(ranks, stage) >= kPiecesPerStage) info.activateCount = shown = stage;
    }
    for (const int stage : {shown, shown + 1}) {
        if (stages.contains(stage)) info.activateInfos.push(stages[stage]);
    }
    return info;
}

ActivateInfo zodiacSetBonuses(const EquipList& worn, Job job) {
    const std::vector<int> levels = valuesAt(worn, SuitPos_Zodiac, &ItemInfo::getStrengthLv);
    const auto tierOf = [](int level) { return conf_suitDesc::tierOf(LevelledSuit::Zodiac, level); };
    ActivateInfo info{.strTitle = "已穿戴生肖激活属性", .showModel = ActivateShowModel::BothTexts};

    std::optional<SuitTier> current = tierOf(0);
    if (!current) return info;
    std::optional<SuitTier> next = tierOf(current->top + 1);
    // Climbs one band at a time until the weakest piece fits or no band follows. One empty
    // position makes the minimum 0 and so holds the result at the first band.
    while (next && std::ranges::min(levels) > current->top) {
        // The argument is evaluated before the exchange, so `next->top` is still that of the band
        // being entered.
        current = std::exchange(next, tierOf(next->top + 1));
    }
    info.activateInfos.push(zodiacRow(*current, job, levels));
    if (next) info.activateInfos.push(zodiacRow(*next, job, levels));
    return info;
}

void onEquipInfoBtnEvent(Node& page) {
    show(page, equipStageBonuses);
}

void onZodiacInfoBtnEvent(Node& page) {
    show(page, zodiacSetBonuses);
}
