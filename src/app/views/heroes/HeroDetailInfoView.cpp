/*
 * Shows one hero's details in a panel over a dark backdrop, or two panels side by side when the
 * record also holds a hero to compare with. Each hero's ability list is first merged into a table
 * by abilityTable, and heroPanel then draws the rows of kRows from it. The compared hero is built
 * first, because its table is the base that the current hero's arrows are worked out against. A
 * tap on the backdrop closes the view.
 */
#include "app/views/heroes/HeroDetailInfoView.h"
#include "app/views/common/Pictures.h"

#include <fmt/core.h>

#include "app/ConstColors.h"
#include "app/ConstTexts.h"
#include "app/views/common/Placing.h"
#include "base/Math.h"
#include "core/AudioManager.h"
#include "core/MainPlayerModel.h"
#include "engine/layout/Layout.h"
#include "engine/text/Label.h"
#include "engine/theme/Theme.h"
#include "engine/widgets/ColorLayer.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/ListView.h"
#include "engine/widgets/Sprite.h"

namespace {

using enum AllTAbility;

constexpr float kGap = 10;
constexpr uint8_t kBackdropOpacity = 180;

// One line of the attribute list, made from one ability or from a lower and an upper one.
struct Row {
    AllTAbility id;
    // The ability that gives the upper end of a range; empty for a row with a single number.
    std::optional<AllTAbility> high;
    const char* caption;
    /// Only a hero of this job has the row.
    Job job = Job::JOB_NONE;
};

// The order here is the order on screen. Abilities that have no row are never drawn.
constexpr Row kRows[] = {
    {ABILITY_MAXHP, {}, "生　　命："},
    {ABILITY_TOMONDC, ABILITY_MAX_TOMONDC, "对怪攻击："},
    {ABILITY_TOMONAC, ABILITY_MAX_TOMONAC, "对怪防御："},
    {ABILITY_DC, ABILITY_MAXDC, "物理攻击：", Job::JOB_WARRIOR},
    {ABILITY_MC, ABILITY_MAXMC, "魔法攻击：", Job::JOB_WIZARD},
    {ABILITY_SC, ABILITY_MAXSC, "道术攻击：", Job::JOB_TAOIST},
    {ABILITY_AC, ABILITY_MAXAC, "物理防御："},
    {ABILITY_MAC, ABILITY_MAXMAC, "魔法防御："},
    {ABILITY_HITPOINT, {}, "命　　中："},
    {ABILITY_SPEEDPOINT, {}, "闪　　避："},
    {ABILITY_LUCK, {}, "幸　　运："},
    {ABILITY_HOLYDC, {}, "神圣一击："},
};

// Tells the three job-bound attacks apart from the other rows, since heroPanel may compare one of
// them with another.
bool isAttack(AllTAbility id) {
    return id == ABILITY_DC || id == ABILITY_MC || id == ABILITY_SC;
}

}  // namespace

// Merges the entries into one value per row, stored under the lower ability. For a warrior, DC 10
// and MAXDC 20 become the range 10 to 20 under ABILITY_DC, in whichever order they come, while MC
// and SC are left out. If an id comes twice, the later value wins.
HeroDetailInfoView::Abilities HeroDetailInfoView::abilityTable(const Json& list, Job job) {
    Abilities table;
    for (const Json& entry : list) {
        const auto id = static_cast<AllTAbility>(entry["id"].asInt());
        const int value = entry["value"].asInt();
        const Row* pair = nullptr;
        bool isHigh = false;
        for (const Row& row : kRows) {
            if (!row.high) continue;
            if (row.id == id || *row.high == id) {
                pair = &row;
                isHigh = *row.high == id;
            }
        }
        // An ability outside the ranges is kept under its own id with no upper end, even if no row
        // shows it.
        if (!pair) {
            table[id] = {value};
            continue;
        }
        // The attacks of another job are dropped.
        if (pair->job != Job::JOB_NONE && pair->job != job) continue;
        Value& merged = table[pair->id];
        // The upper end must exist before it is written through. Setting it for either half also
        // makes the row a range as soon as one half is there.
        if (!merged.high) merged.high = 0;
        (isHigh ? *merged.high : merged.low) = value;
    }
    return table;
}

void HeroDetailInfoView::onOpen() {
    ColorLayer& backdrop = add<ColorLayer>(Color{0, 0, 0, kBackdropOpacity});
    backdrop.setContentSize(getContentSize());
    // Keeps touches from reaching the screen beneath.
    backdrop.setSwallowTouches(true);
    backdrop.onClick(Sound::Close, guarded([this] { close(); }));
    // Has to be loaded before heroPanel runs, which clones its rows from it.
    rowTemplate_ = loadLayout("csb/common/HeroAttributeCell.csb");

    Abilities compared, clicked;
    // Gets no base, so this panel sets no arrows.
    const Ref<Node> other = heroPanel(record_["CompareHeroInfo"], nullptr, compared);
    const Ref<Node> own = heroPanel(record_["CurrHeroInfo"], other ? &compared : nullptr, clicked);
    // Without the current hero's card only the backdrop appears, even if the compared hero was
    // found.
    if (!own) return;
    own->setName("panel_current");
    if (other) other->setName("panel_compared");
    const Vec2 middle = getContentSize().center();
    const float width = own->getContentSize().width;
    // Two panels stand on either side of the middle with kGap between them. With a middle of 480
    // and a width of 300, the centres are at 635 and 325, and the facing edges at 485 and 475. A
    // single panel is centred.
    addChild(own).setPosition(other ? Vec2{middle.x + kGap / 2 + width / 2, middle.y} : middle);
    if (other) addChild(other).setPosition({middle.x - kGap / 2 - width / 2, middle.y});
}

// Builds one hero's panel and fills `table` for the caller. It returns null, with the table
// untouched, when there is no manager, no HeroID or no card for it. Name, job, quality and status
// come from the card; level, training level and abilities come from `info`.
Ref<Node> HeroDetailInfoView::heroPanel(const Json& info, const Abilities* base, Abilities& table) const {
    const Ref<HeroManager> heroes = MainPlayerModel::getInstance().getHeroManager();
    const Ref<HeroCardInfo> card =
        heroes && info.has("HeroID") ? heroes->getHeroCardInfoWithHeroID(info["HeroID"].asInt()) : nullptr;
    if (!card) return nullptr;
    const Ref<Node> layout = loadLayout("csb/common/HeroDetailInfo.csb");
    Ref<Node> panel = layout->find("Panel_Content");
    // Taken out of its layout so that it can be added elsewhere; the Ref keeps it alive meanwhile.
    panel->removeFromParent();
    panel->setAnchorPoint(Anchor::Center);

    const int quality = card->getQuality();
    // The quality is written with two digits, so 3 gives grade_03. A quality without a picture
    // keeps the layout's background.
    const std::string background = fmt::format("ui_common_bottom_tips_grade_{:02}.png", quality);
    if (Theme::getInstance().hasPicture(background))
        panel->find<Image>("img_QualityBg").setPicture(background);
    const HeroCardStatus status = card->getStatus();
    panel->find("Image_Equiped").setVisible(status == HeroCardStatus::onboard);
    // The colours count from 0 and the qualities from 1.
    const Color colour = EquipColor(quality - 1);
    Label& name = panel->find<Label>("Text_ItemName");
    name.setString(card->getHeroName());
    name.setTextColor(colour);
    Label& job = panel->find<Label>("Text_Job");
    job.setString(fmt::format("({})", PlayerCareer(card->getJob())));
    job.setTextColor(colour);
    // Sets the job kGap after the name's right edge, whatever the anchors. With the name at 100,
    // 80 wide and anchored at 0, and a job 40 wide anchored at 0.5, it is 180 + 10 + 20 = 210.
    // Both texts must be set before, as their widths count.
    job.setPositionX(name.getPosition().x + name.getContentSize().width * (1 - name.getAnchorPoint().x) +
                     kGap + job.getContentSize().width * job.getAnchorPoint().x);
    Label& state = panel->find<Label>("Text_BindStatus");
    state.setString(status == HeroCardStatus::onboard     ? "已上阵"
                    : status == HeroCardStatus::recruited ? "未上阵"
                                                          : "未招募");
    state.setTextColor(status == HeroCardStatus::onboard ? TextColor::cl_green_1 : TextColor::cl_red);
    // Qualities outside 1 to 6 use the nearest picture, so 0 shows as 1.
    panel->find<Sprite>("Image_Quality")
        .setPicture(fmt::format("ui_common_img_equipQuality_{}.png", std::clamp(quality, 1, 6)));
    setPictureIfKnown(panel->find<Sprite>("Image_Hero"),
                      fmt::format("image/textures/Hero/HeroAvatar/hero_{}.png", info["HeroID"].asInt()));
    panel->find<Label>("Text_Level").setString(std::to_string(info["HeroLevel"].asInt()));
    panel->find<Label>("Text_PYLevel")
        .setString(info.has("HeroTrainingLv") ? std::to_string(info["HeroTrainingLv"].asInt()) : "0");

    table = abilityTable(info["HeroAbility"], card->getJob());
    ListView& list = panel->find<ListView>("ListView_Attribute");
    for (const Row& row : kRows) {
        const auto found = table.find(row.id);
        // Rows the hero has no value for are left out, such as the attacks of other jobs.
        if (found == table.end()) continue;
        const Value& value = found->second;
        const Ref<Node> shown = rowTemplate_->find("Panel_Single").clone();
        shown->find<Label>("Text_Name").setString(row.caption);
        Label& text = shown->find<Label>("Text_Value");
        text.setString(value.high ? fmt::format("{}~{}", value.low, *value.high) : std::to_string(value.low));
        Sprite& arrow = shown->find<Sprite>("Image_arrow");
        // Measured from the width of the text just set, so the arrow follows numbers of any
        // length.
        arrow.setPositionX(text.getPosition().x + text.getContentSize().width + kGap +
                           arrow.getContentSize().width / 2);
        list.pushBackItem(shown);
        if (!base) continue;
        // Heroes of different jobs are compared by their own attacks.
        auto other = base->find(row.id);
        for (const AllTAbility attack : {ABILITY_DC, ABILITY_MC, ABILITY_SC}) {
            // Runs only while nothing is found. A warrior's DC against a wizard finds no DC and
            // then takes the wizard's MC; rows that are not attacks are never swapped.
            if (other == base->end() && isAttack(row.id)) other = base->find(attack);
        }
        // With nothing to compare, or equal keys, the arrow stays as the layout has it.
        if (other == base->end() || other->second.key() == value.key()) continue;
        const bool higher = value.key() > other->second.key();
        arrow.setPicture(higher ? "ui_common_arrow_101.png" : "ui_common_arrow_102.png");
        arrow.setVisible(true);
    }
    return panel;
}
