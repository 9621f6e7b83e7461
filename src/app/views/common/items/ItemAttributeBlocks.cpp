/*
 * Fills the attribute part of an item's details from the item and its request. The list comes with
 * named blocks, most of which hold a template row; `Block` takes the template out, adds a copy for
 * each line of text, and at the end either arranges the block or removes it if nothing was added.
 * The `show` functions differ in where their lines come from: ability tables, buff records, star
 * and weapon configuration. `fillItemAttributeBlocks` runs them one after another on the same
 * list.
 */
#include "app/views/common/items/ItemAttributeBlocks.h"

#include <fmt/core.h>

#include <algorithm>

#include "app/Const.h"
#include "app/Format.h"
#include "app/conf/Conf.h"
#include "app/conf/ItemBuffAbility.h"
#include "app/models/GrowthCache.h"
#include "app/models/ItemInfoCache.h"
#include "app/models/MainPlayerModelEx.h"
#include "app/views/common/items/AbilityRows.h"
#include "app/views/common/items/ItemDetailRequest.h"
#include "app/views/common/items/SuitDetail.h"
#include "engine/text/RichText.h"
#include "engine/theme/Theme.h"
#include "engine/widgets/Sprite.h"

namespace {

using enum AllTAbility;

// The highest grade with a colour of its own; `gradeColor` treats higher ones like it.
constexpr int kBestGrade = 6;
constexpr AbilityRow kLuckRow[] = {{"luck", ABILITY_LUCK, AbilityFormat::Luck}};
constexpr AbilityRow kSoulRow[] = {{"increaseDamage", ABILITY_INCREASEDAMAGE, AbilityFormat::Hundredths}};

/// A block while it is being filled: a heading over copies of its row template.
class Block {
public:
    // Takes the template out at once, so that it does not remain as a row of its own among the
    // copies.
    Block(Node& list, std::string_view name)
        : node_(list.find(name)), row_(takeTemplate("Panel_SingleAttribute")) {}

    Node& node() const { return node_; }

    Ref<Node> takeTemplate(std::string_view name) const {
        // The counted reference keeps the row alive once its parent has let go of it.
        const Ref<Node> row = node_.find(name);
        row->removeFromParent();
        return row;
    }

    /// Gives the row's label. Its text is markup.
    Label& addRow(std::string_view text, const Ref<Node>& rowTemplate = nullptr) {
        // Marks the block as filled whatever the text is, so one call is enough to keep it in the
        // list.
        filled_ = true;
        auto& label = node_.addChild((rowTemplate ? rowTemplate : row_)->clone()).find<Label>("Text_Des");
        label.setString(text);
        return label;
    }

    Block& addRows(std::span<const AbilityRow> table, const Abilities& abilities) {
        for (const AbilityLine& line : abilityLines(table, abilityValues(abilities), {.reversed = true})) {
            addRow(line.text());
        }
        // Gives the block back so that `finish` can follow in the same expression.
        return *this;
    }

    /// Lines the rows up, or removes a block that has none.
    void finish(bool keep = false) {
        // Has to come after the last row, as it decides on what was added so far. `keep` saves a
        // block whose heading says something even without rows.
        if (filled_ || keep) {
            node_.arrange();
        } else {
            node_.removeFromParent();
        }
    }

private:
    Node& node_;
    Ref<Node> row_;
    bool filled_ = false;
};

Color gradeColor(int grade) {
    // Grades start at 1 and equipment colours at 0: grade 1 takes colour 0, grade 6 takes colour
    // 5, and so does grade 9. Grade 0 or below has the plain colour.
    return grade <= 0 ? GameColorDefine::Color_5 : EquipColor(std::min(grade, kBestGrade) - 1);
}

void showDurability(Node& row, const ItemInfo& item) {
    if (!item.checkCtrlFlag(CtrlFlag::ITEMFLAG_SHOW_DURA)) return row.removeFromParent();
    row.find<Label>("Text_HealthAndMagic")
        .setString(game_convertCount(item.getDura()) + "/" + game_convertCount(item.getMaxDura()));
}

void showSpecial(Block block, const ItemInfo& item) {
    // Taken out even when there turns out to be no text; otherwise the bare template would stay in
    // the block.
    const Ref<Node> textRow = block.takeTemplate("Panel_ExAttribute");
    block.addRows(kLuckRow, item.getRandomAbilities());
    const std::string text = MainPlayerModelEx::getInstance().items().getItemAttributeInfo(item.getItemID());
    if (!text.empty()) block.addRow(text, textRow);
    block.finish();
}

void showRandom(Block block, const ItemInfo& item) {
    const Ref<Node> buffRow = block.takeTemplate("Panel_SingleAttributeEx");
    const AbilityValues values = abilityValues(item.getRandomAbilities());
    for (const AbilityLine& line : abilityLines(extraAbilityRows(), values, {.reversed = true})) {
        // An ability's colour comes from its own rolled grade, so rows of one block may differ in
        // colour.
        block.addRow(line.text()).setTextColor(gradeColor(item.getRandomAbilityQualityLv(line.id)));
    }
    for (const BuffAbility& buff : item.getAllBuffAbilitys()) {
        const ItemBuffAbility* kind = ItemBuffAbility::find(buff.getBuffID());
        // A buff that the configuration does not know adds no row. If there are no other rows
        // either, the block goes.
        if (!kind) continue;
        Label& label = block.addRow(kind->describe({.rate = static_cast<double>(buff.getTriggerProp()),
                                                    .value = static_cast<double>(buff.getBuffValue()),
                                                    .dur = static_cast<double>(buff.getBuffSeconds()),
                                                    .param = static_cast<double>(buff.getBuffParam())}),
                                    buffRow);
        label.setTextColor(gradeColor(buff.getQualityLv()));
        // Without a picture in the theme, the copied row keeps the icon it had in the layout.
        if (Theme::getInstance().hasPicture(kind->iconName())) {
            label.getParent()->find<Sprite>("img_buf").setPicture(kind->iconName());
        }
    }
    block.finish();
}

void showStars(Block block, int stars) {
    // An item without stars adds no row, so `finish` removes the block.
    if (stars > 0) {
        const Json config = MainPlayerModelEx::getInstance().growth().getEquipShengxingConfig();
        const Json rate = config.findBy("starnum", stars)["rate"];
        block.addRow(rate.asReal() == 0 ? "" : fmt::format("基础属性增加{}%", rate.asReal()));
    }
    block.finish();
}

void showSoul(Block block, const ItemInfo& item) {
    block.node().find<Label>("Text_SoulLevel").setString(fmt::format("注灵等级：{}", item.getSoulLevel()));
    // A soul level other than 0 keeps the block for its level line even when no ability row was
    // added. At level 0 without rows it is removed.
    block.addRows(kSoulRow, item.getSoulAbilities()).finish(item.getSoulLevel() != 0);
}

void showWildWeapon(Block block, const ItemDetailRequest& request) {
    if (request.itemInfo->getRace() == TItemRace::ITEM_RACE_WILD_WEAPON) {
        for (const Json& tier : conf()["WildWeapon"]) {
            const std::string text = tier["desc"].asText();
            // With a level of 3 in the request, tiers that ask for 0 to 3 are coloured and a tier
            // that asks for 4 stays plain. Both kinds are listed, so the player also sees what is
            // still ahead.
            const bool reached = tier["vipLv"].asInt() <= request.freeVipLv;
            block.addRow(reached ? fmt::format("<font color='32'>{}</font>", text) : text);
        }
    }
    block.finish();
}

}  // namespace

// Works on a fresh copy of the layout: templates are taken out and blocks without content leave
// the list, so the same list cannot be filled again for another item.
void fillItemAttributeBlocks(Node& list, const ItemDetailRequest& request) {
    const ItemInfo& item = *request.itemInfo;
    const auto showBaseRows = [&](std::string_view block, const Abilities& abilities) {
        // The four blocks filled this way share one ability table and differ just in the values.
        // Each is removed by itself if it gets no line.
        Block(list, block).addRows(baseAbilityRows(), abilities).finish();
    };
    showDurability(list.find("Panel_HealthAndMagic"), item);
    showBaseRows("Panel_BasicAttribute", item.getBaseAbilities());
    showBaseRows("Panel_BasicAttribute_Next", item.getStrengthNextLvAbilities());
    showBaseRows("panel_StrengthAttribute", item.getStrengthAbilities());
    showBaseRows("panel_XilianAttribute", item.getWashAbilities());
    showSpecial({list, "panel_SpecialAttribute"}, item);
    showRandom({list, "panel_TopAttribute"}, item);
    showStars({list, "panel_ShengxingAttribute"}, item.getStarNum());
    showSoul({list, "Panel_SoulLevel"}, item);
    showWildWeapon({list, "Panel_WildWeaponAttribute"}, request);
    showItemSuitDetailInfo(list.find("Panel_SuitInfo"), request);
}
