/*
 * Runs the suit page: a list of suit positions, the details of the chosen one with its costs and
 * button, and the bonus texts of the career's sets. Data flows one way, from reLoadData, which
 * rebuilds the rows, through onSelectItem to refreshEquipDetailInfo, which draws either a worn
 * piece or an empty position. Both drawings settle action_, which onButton later obeys, so the
 * button's text and its effect have to change together. The recipes and item records may come late
 * from the server; their answers run reLoadData again, and no other code fills in the gaps.
 */
#include "app/views/forging/compose/Compose_Suit.h"

#include <fmt/core.h>

#include "app/ConstColors.h"
#include "app/Format.h"
#include "app/conf/Conf.h"
#include "app/models/EquipmentAdvisor.h"
#include "app/models/GrowthCache.h"
#include "app/models/ItemInfoCache.h"
#include "app/models/MainPlayerModelEx.h"
#include "app/models/Model_ModuleSwitch.h"
#include "app/models/Resources.h"
#include "app/views/common/Effects.h"
#include "app/views/common/Placing.h"
#include "app/views/common/ViewFunctions.h"
#include "app/views/common/boxes/LessResDialog.h"
#include "app/views/common/boxes/RuleInfoView.h"
#include "app/views/common/items/AbilityRows.h"
#include "app/views/common/items/ItemBriefInfoView.h"
#include "app/views/common/items/ServerItemInfoView.h"
#include "app/views/common/items/Widget_ItemIcon.h"
#include "app/views/forging/compose/ComposePage.h"
#include "app/views/forging/equip/EquipPositionSlot.h"
#include "base/Math.h"
#include "base/Text.h"
#include "core/HTMLLabel.h"
#include "core/LocalDataManager.h"
#include "core/MainPlayerModel.h"
#include "core/Requests.h"
#include "engine/layout/Layout.h"
#include "engine/services/Audio.h"
#include "engine/text/Label.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/ListView.h"
#include "engine/widgets/Sprite.h"
#include "protocol/ModuleSwitchID.h"
#include "protocol/functions/Shell.h"
#include "protocol/messages/Item.h"

namespace {

using enum EquipPos;

constexpr ModuleID kModule = ModuleID::MODULE_ID_EQUIP_SUIT;
constexpr int kSuitBox = 13000;
constexpr int kFullSet = 8, kHalfSet = 4;
constexpr float kCostWidth = 78, kCostHeight = 120, kCostListWidth = 520, kCostListHeight = 125;
constexpr float kCostScale = 0.8f, kCountRise = 8, kSetTextSize = 16;

MainPlayerModel& player() {
    return MainPlayerModel::getInstance();
}

Ref<ItemInfo> lookup(int itemID) {
    return LocalDataManager::getInstance().lookupItemInfo(itemID);
}

// The suit range has three holes, the weapon, the dress and an unused place, that have neither a
// row nor a red dot on this page.
bool isComposable(EquipPos position) {
    return position >= EQUIPPOS_SUIT_MIN && position <= EQUIPPOS_SUIT_MAX &&
           position != EQUIPPOS_SUIT_WEAPON && position != EQUIPPOS_SUIT_DRESS &&
           position != EQUIPPOS_SUIT_UNUSED;
}

bool levelAllows(int targetID) {
    const Ref<ItemInfo> target = lookup(targetID);
    // A target without a local record does not hold the piece back. A player exactly at the needed
    // level passes.
    return !target || player().getLevel() >= target->getNeedLevel();
}

// Each material is held against the player's count in 64 bits, and the first shortage ends the
// check.
bool materialsSuffice(const Json& recipe) {
    for (const Json& stuff : recipe["stuffitems"]) {
        if (player_getResCount(stuff["itemid"].asInt()) < stuff["num"].asInt64()) return false;
    }
    return true;
}

/// A worn piece that can rise now.
bool canRise(EquipPos position) {
    const Ref<ItemInfo> piece = player().getWornItem(position);
    if (!piece) return false;
    const Json recipe = Compose_Suit::getSuitConfig(piece->getItemID());
    // The recipe is tested first, since its fields mean something only when it is there. A piece
    // without a recipe cannot rise.
    return recipe.present() && levelAllows(recipe["targitemid"].asInt()) && materialsSuffice(recipe);
}

// The order of the sets matters to showEmpty, which searches them from the last to the first but
// offers the first when the bag holds nothing.
std::vector<Ref<SuitInfo>> careerSets() {
    return MainPlayerModelEx::getInstance().equipment().getSeriseAllSuitConfigInfo(std::nullopt,
                                                                                   player().getCareer());
}

/// The set's piece for a position, or 0.
int pieceOf(const SuitInfo& set, EquipPos position) {
    const auto place = std::ranges::find(SuitEquipPosList, position);
    // The ids of a set run parallel to SuitEquipPosList: a position that stands third there takes
    // ids[2]. A position that is not listed, or a set with fewer ids, gives 0.
    const std::vector<int> ids = set.getSuitItemIDs();
    const auto index = place - SuitEquipPosList.begin();
    return place != SuitEquipPosList.end() && index < std::ssize(ids) ? ids[index] : 0;
}

}  // namespace

bool Compose_Suit::isShowRedPoint(EquipPos position) {
    // While the recipes have not arrived their table is empty and there is no dot.
    return Model_ModuleSwitch::isOpen(Module_Switch_ID::MODULE_SWITCH_EQUIP_SUIT) && isComposable(position) &&
           !MainPlayerModelEx::getInstance().growth().getEquipSuitConfig().empty() && canRise(position);
}

// Recipes are keyed by the piece that is used up, not by the one it becomes. The result may be
// absent, so callers test present() before they rely on it.
Json Compose_Suit::getSuitConfig(int itemID) {
    return MainPlayerModelEx::getInstance().growth().getEquipSuitConfig().findBy("srcitemid", itemID);
}

std::pair<std::string, std::string> Compose_Suit::suitTexts(const std::string& active,
                                                            const std::string& inactive, int count) {
    // Each description holds two parts divided by a bar, the first for the half set and the second
    // for the full one. A part that is missing becomes an empty text.
    const std::vector<std::string> lit = stringSplit(active, "|");
    const std::vector<std::string> dim = stringSplit(inactive, "|");
    const auto part = [](const std::vector<std::string>& parts, size_t index) {
        return index < parts.size() ? parts[index] : std::string();
    };
    // More than eight counted pieces read as a full set.
    const int counted = std::min(count, kFullSet);
    // With 3 pieces both parts come from the inactive text, with 5 the first is active, and with 8
    // both are. A count of 10 is cut to 8 first, so the test for equality still holds.
    return {part(counted >= kHalfSet ? lit : dim, 0), part(counted == kFullSet ? lit : dim, 1)};
}

void Compose_Suit::onEnter() {
    // The listeners stand before the request at the end of this method, whose answer arrives here.
    // This reload names no row to keep, while those below pass the current one.
    onReply(kModule, MODULE_FUN_ID::FUNC_BASE_CONFIG, guarded([this] { reLoadData(); }));
    // This answers the request that showBaseAbility sends for a record it lacks. The reload leads
    // back there, and the attributes can then be drawn.
    onNet(NetMsgID::SM_RESP_ITEMINFO, guarded([this] { reLoadData(selIndex_); }));
    for (const LocalMsgID id : {LocalMsgID::LM_ADD_EQUIP, LocalMsgID::LM_DEL_EQUIP})
        onLocal(id, guarded([this] { reLoadData(selIndex_); }));

    addLayout("csb/Compose/Compose_Suit.csb");
    find<Label>("lab_name").setString("");
    // These stay hidden until a position is drawn, so a page that still waits for its recipes
    // shows no button or notice.
    for (const char* hidden : {"lab_level", "btn_action", "lab_noEquip", "img_top"})
        find(hidden).setVisible(false);
    find<ListView>("list_sets").removeAllItems();
    find<ListView>("list_rows").removeAllItems();
    find("btn_help").onClick(Sound::Close, guarded([this] {
                                 RuleInfoView::showRuleInfoView(helpText("comPoseDesc.suit"), getParent());
                             }));
    find("btn_action").onClick(Sound::Click, guarded(&Compose_Suit::onButton));
    ComposePage::bob(find("img_arrow"));

    // Recipes already at hand are drawn at once; the server is asked only when the table is empty.
    if (!MainPlayerModelEx::getInstance().growth().getEquipSuitConfig().empty()) {
        reLoadData();
    } else {
        JsonMsg_postToGameServer(kModule, MODULE_FUN_ID::FUNC_BASE_CONFIG);
    }
}

void Compose_Suit::reLoadData(std::optional<int> kept) {
    rows_.clear();
    std::optional<int> chosen;
    for (int pos = toInt(EQUIPPOS_SUIT_MIN); pos <= toInt(EQUIPPOS_SUIT_MAX); ++pos) {
        const auto position = static_cast<EquipPos>(pos);
        if (!isComposable(position)) continue;
        if (firstFill_ && player().getWornItem(position)) {
            firstFill_ = false;
            chosen = static_cast<int>(rows_.size()) + 1;
        }
        rows_.push_back(position);
    }
    // Positions with equal sort ids keep the order of the enum.
    std::ranges::stable_sort(rows_, {}, [](EquipPos position) { return SuitEquipSortId(position); });

    auto& list = find<ListView>("list_rows");
    list.removeAllItems();
    for (int index = 1; index <= std::ssize(rows_); ++index) {
        Node& row = list.pushBackItem(loadLayout("csb/Compose/SuitItem.csb"));
        // refreshEquipItem reads the row's number back from this tag, so the tag is set before the
        // call below.
        row.setTag(index);
        row.onClick(Sound::Tab, guarded([this, index] { onSelectItem(index, false); }));
        // The row is drawn on the left of the && and therefore on each pass. With !chosen in
        // front, the rows after the first choice would stay undrawn.
        if (refreshEquipItem(row, rows_[index - 1]) && !chosen) chosen = index;
    }
    // A kept row wins over the chosen one. It still names the same position, as the rows are built
    // from the same positions and sorted by the same key. The selection is forced because the row
    // nodes are new and the worn piece may have changed, even if the number has not.
    if (kept && *kept >= 1) {
        onSelectItem(*kept, true);
    } else {
        onSelectItem(chosen.value_or(1), true);
    }
    updateSuitAttr();
}

// Draws the piece of one row and returns whether it bears the red dot, which reLoadData uses to
// pick a row. An empty position returns false.
bool Compose_Suit::refreshEquipItem(Node& row, EquipPos position) {
    Node& holder = row.find("icon");
    holder.removeAllChildren();
    auto& slot = holder.add<EquipPositionSlot>(position);
    slot.centerInParent();
    slot.showPiece(/*tooltip=*/true);
    const int index = row.getTag();
    // The slot has a tap handler of its own, which selects the row just as a tap beside it does.
    slot.onSlotTapped(guarded([this, index] { onSelectItem(index, false); }));
    auto& name = row.find<Label>("lab_name");
    const Ref<ItemInfo> piece = player().getWornItem(position);
    const bool dot = piece && canRise(position);
    slot.setRedDot(dot);
    if (!piece) {
        name.setString("未穿戴套装装备");
        name.setTextColor(TextColor::cl_color_5);
        return false;
    }
    name.setString(piece->getName());
    name.setTextColor(EquipColor(piece->getQuality()));
    return dot;
}

void Compose_Suit::onSelectItem(int index, bool force) {
    // A number outside the rows is ignored, even when forced. Unforced, a tap on the current row
    // does nothing.
    if (index < 1 || index > std::ssize(rows_) || (index == selIndex_ && !force)) return;
    selIndex_ = index;
    auto& list = find<ListView>("list_rows");
    // List items count from 0 and rows from 1.
    for (int i = 0; i < list.getItemCount(); ++i)
        list.getItem(i)->find("img_selected").setVisible(i + 1 == index);
    refreshEquipDetailInfo();
}

// Clears what the last position left and then hands over to one of two drawings. Each relies on
// this: showWorn, for one, never sets the action and depends on the Upgrade set here.
void Compose_Suit::refreshEquipDetailInfo() {
    find<Label>("lab_name").setString("");
    find("icon").removeAllChildren();
    find("img_arrow").setVisible(false);
    find("panel_attrs").removeAllChildren();
    setAction(Action::Upgrade);
    find("lab_noEquip").setVisible(false);
    if (selIndex_ < 1 || selIndex_ > std::ssize(rows_)) return;
    const EquipPos position = rows_[selIndex_ - 1];
    if (const Ref<ItemInfo> piece = player().getWornItem(position)) return showWorn(*piece, position);
    showEmpty(position);
}

void Compose_Suit::showWorn(const ItemInfo& piece, EquipPos position) {
    const Json recipe = getSuitConfig(piece.getItemID());
    const int targetID = recipe["targitemid"].asInt();
    const Ref<ItemInfo> target = recipe.present() ? lookup(targetID) : nullptr;
    // The panel previews the result: name, icon and attributes are those of the next piece.
    // Without a recipe, or without a local record of its target, the worn piece itself is shown.
    const ItemInfo& shown = target ? *target : piece;
    auto& name = find<Label>("lab_name");
    name.setString(shown.getName());
    name.setTextColor(EquipColor(shown.getQuality()));

    Node& holder = find("icon");
    if (target) {
        Node& cell = holder.add<ItemBriefInfoView>(ItemBriefInfo{.style = ItemCellStyle::Reward,
                                                                 .iconID = target->getPicID(),
                                                                 .qualityLv = target->getQuality(),
                                                                 .itemRace = target->getRace(),
                                                                 .equipRank = target->getEquipRank()});
        cell.centerInParent();
        // The handler holds the id and the position by value, so it does not depend on the
        // references passed to this method.
        cell.onClick(Sound::Click, unowned([targetID, position] {
                         ServerItemInfoView::showServerItemInfoView(targetID, true, {.pos = position});
                     }));
    } else if (const Ref<Widget_ItemIcon> icon = Widget_ItemIcon::quickCreateEquipIcon(piece.copy())) {
        holder.addChild(icon).centerInParent();
        // The handler keeps a reference of its own to the worn record, taken when the icon is
        // drawn.
        icon->onClick(Sound::Click, unowned([item = player().getWornItem(position)] {
                          ServerItemInfoView::showServerItemInfoView(item);
                      }));
    }

    // The button and the top mark exclude each other: a piece with a recipe can go on, and one
    // without has reached its end.
    find("btn_action").setVisible(recipe.present());
    find("img_top").setVisible(!recipe.present());
    if (recipe.present()) {
        updateCostItem(recipe);
        checkNeedLevel(targetID);
    } else {
        find("lab_level").setVisible(false);
        // An empty recipe has no materials, so this only clears the costs of the position shown
        // before.
        updateCostItem({});
    }
    showBaseAbility(shown.getItemID());
    addGlow(piece.getQuality());
}

void Compose_Suit::showEmpty(EquipPos position) {
    auto& button = find<Button>("btn_action");
    // checkNeedLevel may have disabled the button for a worn piece, and nothing else enables it
    // for an empty position.
    button.setEnabled(true);
    const std::vector<Ref<SuitInfo>> sets = careerSets();
    // The id is reset first, so that a piece found for another position is not put on here.
    wearItemID_ = 0;
    int shownID = 0;
    // The last set whose piece is in the bag wins. If three sets offer 101, 201 and 301 and the
    // bag holds 101 and 201, the page offers to wear 201. If it holds none of them, 101 is shown
    // as the piece to get.
    for (auto set = sets.rbegin(); set != sets.rend(); ++set) {
        const int id = pieceOf(**set, position);
        if (id != 0 && player().getBagItemTotalCnt(id) > 0) {
            wearItemID_ = shownID = id;
            break;
        }
    }
    setAction(wearItemID_ ? Action::Wear : Action::Fetch);
    if (!wearItemID_ && !sets.empty()) shownID = pieceOf(*sets.front(), position);

    // Without any piece to show, the notice takes the place of the button.
    button.setVisible(shownID != 0);
    find("lab_noEquip").setVisible(shownID == 0);
    const Ref<ItemInfo> shown = shownID ? lookup(shownID) : nullptr;
    if (shown) {
        auto& name = find<Label>("lab_name");
        name.setString(shown->getName());
        name.setTextColor(EquipColor(shown->getQuality()));
        Node& cell = find("icon").add<ItemBriefInfoView>(ItemBriefInfo{.style = ItemCellStyle::Reward,
                                                                       .iconID = shown->getPicID(),
                                                                       .qualityLv = shown->getQuality(),
                                                                       .itemRace = shown->getRace()});
        cell.centerInParent();
        cell.onClick(Sound::Click,
                     unowned([shownID] { ServerItemInfoView::showServerItemInfoView(shownID); }));
        showBaseAbility(shownID);
    } else {
        // With no record to draw, a picture of the position stands in. Its number counts from 0 at
        // EQUIPPOS_SUIT_MIN.
        find("icon")
            .add<Sprite>(fmt::format("ui_character_{}.png", toInt(position) - toInt(EQUIPPOS_SUIT_MIN)))
            .centerInParent();
    }
    find("lab_level").setVisible(false);
    find("img_top").setVisible(false);
    updateCostItem({});
    find("img_arrow").setVisible(true);
    addGlow(shown ? shown->getQuality() : 0);
}

// Sets the action and the button's text in one step. Changing either elsewhere would let the
// button do something other than it says.
void Compose_Suit::setAction(Action action) {
    action_ = action;
    find<Button>("btn_action")
        .setTitleText(action == Action::Upgrade ? "升级"
                      : action == Action::Wear  ? "立即穿戴"
                                                : "前往获取");
}

void Compose_Suit::addGlow(int quality) {
    const char* glow = quality == 5   ? "csb/Animation/taozhuangliuguang/taozhuangliuguang.csb"
                       : quality == 4 ? "csb/Animation/daojuliuguang/daojuliuguang.csb"
                                      : nullptr;
    // Only qualities 4 and 5 glow, so the 0 that showEmpty passes for an unknown piece adds
    // nothing. The effect hangs on the icon's holder and goes when refreshEquipDetailInfo clears
    // it.
    if (!glow) return;
    if (const Ref<Node> effect = createTimeline_repeatePlay(glow))
        find("icon").addChild(effect).centerInParent();
}

// Starts with the notice hidden and the button disabled, and enables the button only when the
// target is known and the level suffices. For a target of level 80, a player at 75 sees the notice
// and one at 80 gets the button. Short materials are not tested here; updateCostItem marks them in
// red.
void Compose_Suit::checkNeedLevel(int itemID) {
    auto& text = find<Label>("lab_level");
    auto& button = find<Button>("btn_action");
    text.setVisible(false);
    button.setEnabled(false);
    const Ref<ItemInfo> target = lookup(itemID);
    if (!target) return;
    if (player().getLevel() < target->getNeedLevel()) {
        text.setString(fmt::format("角色{}级可继续升级", target->getNeedLevel()));
        text.setVisible(true);
    } else {
        button.setEnabled(true);
    }
}

void Compose_Suit::updateCostItem(const Json& recipe) {
    Node& list = find("list_costs");
    list.removeAllChildren();
    const Json stuff = recipe["stuffitems"];
    // The list is already empty at this point, so a call without a recipe serves to clear it.
    if (stuff.absent()) return;
    // The list is as wide as its cells, up to a limit: three materials take 234, while seven would
    // need 546 and are held to 520.
    list.setContentSize(
        {std::min(kCostListWidth, kCostWidth * static_cast<float>(stuff.size())), kCostListHeight});
    for (const Json& material : stuff) {
        const int itemID = material["itemid"].asInt();
        if (!lookup(itemID)) continue;
        Node& cell = list.add<Node>();
        cell.setContentSize({kCostWidth, kCostHeight});
        Widget_ItemIcon& icon = Widget_ItemIcon::createItemIcon(cell, itemID, 1, false);
        icon.setScale(kCostScale);
        icon.centerInParent();
        icon.onClick(Sound::Click, unowned([itemID] { ServerItemInfoView::showServerItemInfoView(itemID); }));
        const int64_t owned = player_getResCount(itemID), needed = material["num"].asInt64();
        auto& count =
            cell.add<Label>(fmt::format("{}/{}", game_convertCount(owned), game_convertCount(needed)));
        count.setFontSize(16);
        // The colour follows the full counts, not the shortened texts, so two numbers that read
        // alike can still show red.
        count.setTextColor(owned >= needed ? TextColor::cl_green : TextColor::cl_red);
        count.setAnchorPoint(Anchor::Bottom);
        count.setPosition({kCostWidth / 2, kCountRise});
    }
    // The cells are arranged once all of them are in and the list has its final width.
    list.arrange();
}

void Compose_Suit::showBaseAbility(int itemID) {
    Node& panel = find("panel_attrs");
    panel.removeAllChildren();
    // The record is sought at strength level 0, and the request below asks for the same level, so
    // its answer fits this search.
    const Ref<ItemInfo> record = MainPlayerModelEx::getInstance().items().findCacheItemInfo(itemID, 0);
    if (!record) {
        // The panel stays empty until the answer comes; onEnter listens for it and draws the
        // position again.
        JsonMsg_postToGameServer(ModuleID::MODULE_ID_UI, MODULE_UI_FUNCTION_ID::FUN_REQUEST_ITEM,
                                 Json::object({{"itemid", itemID}, {"strengthlv", 0}}));
        return;
    }
    AbilityValues values;
    for (int id = 1; id <= toInt(AllTAbility::ABILITY_MAX_ID); ++id) {
        const auto ability = static_cast<AllTAbility>(id);
        // Abilities with the value 0 are left out and get no line.
        if (const int value = record->getBaseAbility(ability); value != 0) values[ability] = value;
    }
    // The first row stands lowest.
    showAbilityLines(panel, abilityLines(levelBonusRows(), values, {.reversed = true}));
}

void Compose_Suit::updateSuitAttr() {
    auto& list = find<ListView>("list_sets");
    list.removeAllItems();
    const std::vector<SuitActivation> counts =
        MainPlayerModelEx::getInstance().equipment().getSuitActivateinfo(TItemRace::ITEM_RACE_SUITEQUIP);
    const float width = list.getContentSize().width;
    // Each title stands at the foot of a cell of its own, which can take room over it.
    std::vector<Ref<Node>> cells;
    for (const Ref<SuitInfo>& set : careerSets()) {
        const Ref<Node> title = loadLayout("csb/Compose/SuitAttTitleCell.csb");
        title->find<Label>("lab_title").setString(set->getSuitName());
        title->setAnchorPoint({});
        title->setPosition({});
        const Ref<Node>& cell = cells.emplace_back(make<Node>());
        cell->setContentSize(title->getContentSize());
        cell->addChild(title);
        list.pushBackItem(cell);
        const auto counted = std::ranges::find(counts, set->getSuitID(), &SuitActivation::suitId);
        // A set that is missing from the counts has no active piece. It counts as 0, and both of
        // its texts are the inactive ones.
        const auto [first, second] = suitTexts(set->getSuitActPropDesc(), set->getSuitNonactPropDesc(),
                                               counted != counts.end() ? counted->cnt : 0);
        for (const std::string& text : {first, second})
            list.pushBackItem(HTMLLabel::create(text, {width, 0}, kSetTextSize));
    }
    // Sets that leave room under the last spread down the panel, the room between them, rather than leave a
    // blank band at its foot.
    const float spare = list.getContentSize().height - list.getItemsLength();
    // With no room left the list stays as it is. Fewer than two cells have no gap between them,
    // and a single one would make the division below divide by zero.
    if (spare <= 0 || cells.size() < 2) return;
    const float over = spare / static_cast<float>(cells.size() - 1);
    // The first cell keeps its height, so the list still begins at the top. With 60 to spare and
    // three sets, the second and third cells each grow by 30, which opens above their titles.
    for (size_t index = 1; index < cells.size(); ++index) {
        const Size size = cells[index]->getContentSize();
        cells[index]->setContentSize({size.width, size.height + over});
    }
    // The items were placed with their old heights, so the list is laid out again after the
    // change.
    list.refreshView();
}

void Compose_Suit::onButton() {
    if (selIndex_ < 1 || selIndex_ > std::ssize(rows_)) return;
    const EquipPos position = rows_[selIndex_ - 1];
    if (action_ == Action::Upgrade) {
        // The request names only the position, not the target or the materials. The worn piece is
        // checked again, as it may be gone since the panel was drawn.
        if (player().getWornItem(position))
            JsonMsg_postToGameServer(kModule, MODULE_FUN_ID::FUNC_CHGINFO,
                                     Json::object({{"EquipPos", toInt(position)}}));
    } else if (action_ == Action::Wear) {
        // The bag may have changed since showEmpty found the piece, so the item is looked up
        // afresh by its id. If it is gone, the button opens the same dialog as for a piece still
        // to be fetched.
        if (const Ref<ItemInfo> item = player().getBagItemInfoWithItemID(wearItemID_))
            return player().equipTakeOn(*item, position);
        showLessResDialog(kSuitBox);
    } else {
        showLessResDialog(kSuitBox);
    }
}
