/*
 * Refines the random attributes of one worn piece at a time, with the server deciding the results
 * and the view drawing its replies. Choosing a tile posts a query, and the reply rebuilds the
 * attribute rows, the costs and any candidate still pending. A refine then asks for a candidate
 * for the chosen row, which is saved or dropped before the rows take taps again. These steps share
 * the chosen position, attribute id and row index, the refine type and the candidate, so a new
 * selection resets them before its query goes out. Separate flags hold back repeated actions while
 * a refine is in flight, a save has been sent or a save is being animated.
 */
#include "app/views/forging/equip/Widget_Equip_Xilian.h"

#include <fmt/core.h>

#include "app/ConstColors.h"
#include "app/ConstTexts.h"
#include "app/Format.h"
#include "app/conf/Conf.h"
#include "app/models/Resources.h"
#include "app/views/common/Effects.h"
#include "app/views/common/Labels.h"
#include "app/views/common/boxes/LessResDialog.h"
#include "app/views/common/boxes/MessageBoxView.h"
#include "app/views/common/boxes/RuleInfoView.h"
#include "app/views/common/items/ServerItemInfoView.h"
#include "app/views/common/items/Widget_ItemIcon.h"
#include "app/views/forging/equip/EquipPositionSlot.h"
#include "app/views/forging/equip/View_Equip.h"
#include "app/views/forging/equip/WornPieceRow.h"
#include "base/Math.h"
#include "core/MainPlayerModel.h"
#include "core/Requests.h"
#include "engine/actions/Action.h"
#include "engine/layout/Layout.h"
#include "engine/text/Label.h"
#include "engine/widgets/CheckBox.h"
#include "engine/widgets/Sprite.h"
#include "protocol/ItemID.h"
#include "protocol/functions/Forging.h"
#include "protocol/messages/Item.h"
#include "protocol/messages/Player.h"

namespace {

using enum AllTAbility;
using Func = EQUIP_ABILITY_FUNCID;

constexpr ModuleID kModule = ModuleID::MODULE_ID_EQUIP_RANDOM_ABILITY;
// Opacities out of 255: a new or just saved row starts dimmed and fades up to opaque once its
// effect has played.
constexpr int kDimmed = 50, kOpaque = 255;
constexpr double kFadeSeconds = 0.25;
constexpr float kArrowGap = 10;

/// The order of the current rows; a range is named by its upper id.
struct RowKind {
    AllTAbility id;
    // Left at its zero value, this marks an attribute with a single value;
    // getPlayerCurSpecpalAbility tests for that to choose between a range row and a plain one.
    AllTAbility lower{};
};
constexpr RowKind kRowOrder[] = {
    {ABILITY_MAXHP},
    {ABILITY_MAXDC, ABILITY_DC},
    {ABILITY_MAXMC, ABILITY_MC},
    {ABILITY_MAXSC, ABILITY_SC},
    {ABILITY_MAXAC, ABILITY_AC},
    {ABILITY_MAXMAC, ABILITY_MAC},
    {ABILITY_HITPOINT},
    {ABILITY_SPEEDPOINT},
    {ABILITY_CRITRATE},
    {ABILITY_ANTICRITRATE},
    {ABILITY_REDUCEDAMAGE},
    {ABILITY_INCREASEDAMAGE},
    {ABILITY_MAX_TOMONDC, ABILITY_TOMONDC},
    {ABILITY_MAX_TOMONAC, ABILITY_TOMONAC},
    {ABILITY_HOLYDC},
    {ABILITY_ANTI_CRITDAMAGE},
    {ABILITY_CRITDAMAGE},
};

// Looks the entry up by its WashLevel and not by its place in the list, whereas the slot rows
// index the same list by slot number.
Json entryOf(const Json& list, int level) {
    return list.findBy("WashLevel", level);
}

}  // namespace

// Runs on entering and again on leaving, so row nodes, a pending candidate and the in-flight flags
// do not carry over from one visit to the next.
void Widget_Equip_Xilian::init() {
    lastSeledEquipPos_.reset();
    createType_ = 0;
    lastSeledAbilityID_ = 0;
    lastSeledAbilityIndex_ = 0;
    isMax_ = false;
    resultAbilityTb_.reset();
    canWashRandomABNum_ = 1;
    curWashLv_ = 0;
    washInfoList_ = {};
    topoNeedGoldNum_ = 0;
    needGoldNum_.reset();
    needYBNum_.reset();
    curRandomABList_.clear();
    rows_ = {};
    SpecialTb_.clear();
    refinedPos_.reset();
    saveSent_ = false;
    refining_ = saving_ = false;
}

void Widget_Equip_Xilian::onEnter() {
    init();
    addLayout("csb/xilian/equip_action_xilian.csb");
    // Both panels stay hidden until a query reply tells whether the piece can be refined;
    // showEquipDetailInfo then shows exactly one of them.
    find("panel_content").setVisible(false);
    find("panel_noRefine").setVisible(false);
    for (const auto& [box, label, type] :
         {std::tuple{"check_normal", "lab_normal", 0}, {"check_special", "lab_special", 1}}) {
        // Choosing the type already in force does nothing. Choosing the special type while it is
        // unavailable runs the setter with false, which puts the normal type back.
        const Callback<> choose = guarded([this, type] {
            if (type == 1 && !specialAvailable_) return isRandomXilian(createType_, false);
            if (type != createType_) isRandomXilian(type, specialAvailable_);
        });
        // A tap toggles the box by itself, even when choose() then changes nothing, so both boxes
        // are set again from createType_. Without this, tapping the selected box would leave
        // neither ticked.
        find<CheckBox>(box).onChanged(guarded([this, choose](bool) {
            choose();
            find<CheckBox>("check_normal").setSelected(createType_ == 0);
            find<CheckBox>("check_special").setSelected(createType_ == 1);
        }));
        find(label).onClick(choose);
    }
    bindClick("btn_refine", &Widget_Equip_Xilian::refine);
    bindClick("btn_save", guarded([this] {
                  if (lastSeledEquipPos_) save(*lastSeledEquipPos_);
              }));
    bindClick("btn_giveUp", &Widget_Equip_Xilian::giveUp);
    bindClick("btn_break", &Widget_Equip_Xilian::breakThrough);
    bindClick("btn_help",
              [] { RuleInfoView::showRuleInfoView(helpText("equip.xilian"), View_Equip::getInstance()); });

    piece_ = make<WornPieceRow>(EquipPos::EQUIPPOS_HELMET, WornPieceRow::Look::Heading);
    find("node_piece").addChild(piece_);
    Node& column = find("equips");
    for (const EquipPos position : ForgedEquipPositions) {
        Ref<EquipPositionSlot> slot = make<EquipPositionSlot>(position);
        // Holders are numbered from 1, so the first tile goes into slot_1, and the order of
        // ForgedEquipPositions decides which holder each position gets.
        column.find(fmt::format("slot_{}", slots_.size() + 1)).addChild(slot);
        slot->onSlotTapped(guarded([this, position] {
            // The first tap on a tile selects it; a tap on the tile already selected opens the
            // details of the piece worn there, if there is one.
            if (position != lastSeledEquipPos_) {
                for (const Ref<EquipPositionSlot>& each : slots_)
                    each->setSelected(each->position() == position);
                return onSelectItem(position);
            }
            if (const Ref<ItemInfo> piece = pieceAt(position))
                ServerItemInfoView::showServerItemInfoView(piece);
        }));
        slots_.push_back(slot);
    }
    // Needs the tiles built above, and makes the first selection, which posts the first query.
    updateEquipList();

    onReply(kModule, &Widget_Equip_Xilian::onRecv_JsonMsg);
    onNet<SM_IntValueChanged>(NetMsgID::SM_INTVALUE_CHANGED, &Widget_Equip_Xilian::intValueChanged);
    for (const LocalMsgID id : {LocalMsgID::LM_ADD_EQUIP, LocalMsgID::LM_DEL_EQUIP})
        onLocal(id, &Widget_Equip_Xilian::updateEquipList);
    // An inheritance can change what the worn pieces hold, so success reloads the tiles and the
    // selected piece. This reply spells its key retcode, while the refining replies use retCode.
    onReply(ModuleID::MODULE_ID_EQUIP_QUICK_INHERIT, EQUIP_QUICK_INHERIT_FUNCID::FUNC_DO_QUICK_INHERIT,
            guarded([this](const Json& data) {
                if (data["retcode"] == 1) updateEquipList();
            }));
}

void Widget_Equip_Xilian::onExit() {
    init();
    View::onExit();
}

Ref<ItemInfo> Widget_Equip_Xilian::pieceAt(EquipPos position) const {
    return MainPlayerModel::getInstance().getWornItem(position);
}

// Redraws the tiles and selects again, keeping the current position or starting with the helmet.
// The red dots cleared here come back with the hot-info reply that onSelectItem asks for, so a
// change of equipment also queries the piece anew.
void Widget_Equip_Xilian::updateEquipList() {
    for (const Ref<EquipPositionSlot>& slot : slots_) {
        slot->showPiece(/*tooltip=*/false);
        slot->setRedDot(false);
    }
    const EquipPos selected = lastSeledEquipPos_.value_or(EquipPos::EQUIPPOS_HELMET);
    for (const Ref<EquipPositionSlot>& slot : slots_) slot->setSelected(slot->position() == selected);
    onSelectItem(selected);
}

// Resets the choice before asking the server about the position. With the candidate dropped,
// onSaved ignores a save reply until another candidate has been drawn. Id and index 0 mean that no
// row is chosen yet; the query reply picks one.
void Widget_Equip_Xilian::onSelectItem(EquipPos position) {
    isMax_ = false;
    lastSeledEquipPos_ = position;
    piece_->show(position);
    isRandomXilian(0, true);
    createType_ = 0;
    resultAbilityTb_.reset();
    lastSeledAbilityID_ = 0;
    lastSeledAbilityIndex_ = 0;
    JsonMsg_postToGameServer(kModule, Func::FUNC_EQUIP_RANDOMAB_QUERY,
                             Json::object({{"equipPos", toInt(position)}}));
    JsonMsg_postToGameServer(kModule, Func::FUNC_EQUIP_RANDOMAB_HOTINFO, "");
}

// Sends each reply to its handler. A reply that carries no equipPos counts as being about the
// selected position.
void Widget_Equip_Xilian::onRecv_JsonMsg(FuncID function, const Json& data) {
    // A reply about a position that is no longer selected would be drawn over the one that is.
    const bool elsewhere =
        data.has("equipPos") && lastSeledEquipPos_ && data["equipPos"] != toInt(*lastSeledEquipPos_);
    switch (function.as<Func>()) {
        case Func::FUNC_EQUIP_RANDOMAB_QUERY:
            if (!elsewhere) showEquipDetailInfo(data);
            break;
        case Func::FUNC_EQUIP_RANDOMAB_CREATE:
            // Cleared before the position is checked, so a result for a tile the player has left
            // still frees the refine and give-up buttons.
            refining_ = false;
            if (!elsewhere) showXilianResult(data);
            break;
        case Func::FUNC_EQUIP_RANDOMAB_SAVE: onSaved(data); break;
        case Func::FUNC_EQUIP_RANDOMAB_DROP: onDropped(data); break;
        case Func::FUNC_EQUIP_RANDOMAB_EXTEND: onBrokenThrough(data); break;
        case Func::FUNC_EQUIP_RANDOMAB_HOTINFO: onHotInfo(data); break;
    }
}

// An attribute the piece lacks counts as 0, and the lookup adds no entry to the map.
int64_t Widget_Equip_Xilian::getRandomAbility(int id) const {
    const auto found = curRandomABList_.find(id);
    return found == curRandomABList_.end() ? 0 : found->second;
}

// Rebuilds the whole detail area from a query reply. A record that is no object, or has no level
// list, returns early and leaves the panels as they were. The rows must be built before selectRows
// can mark one.
void Widget_Equip_Xilian::showEquipDetailInfo(const Json& record) {
    if (!record.isObject()) return;
    curWashLv_ = record["curWashLevel"].asInt();
    washInfoList_ = record["washInfoList"];
    if (!washInfoList_.isArray() || washInfoList_.empty()) return;

    const Json current = entryOf(washInfoList_, curWashLv_);
    // The price of a breakthrough is listed with the level it leads to, so at level 2 the cost
    // comes from the entry for level 3.
    topoNeedGoldNum_ = entryOf(washInfoList_, curWashLv_ + 1)["NeedGoldNum"].asInt64();
    curRandomABList_.clear();
    for (const Json& entry : record["curRandomABList"])
        curRandomABList_[entry["id"].asInt()] = entry["value"].asInt64();
    // The last entry is taken as the highest level; its slot count limits how many rows are drawn,
    // and 0 means the piece cannot be refined at all.
    const int topSlots = washInfoList_[washInfoList_.size() - 1]["CurMaxRandomABNum"].asInt();
    // A level that the list lacks opens no slot, and gives nothing to refine.
    canWashRandomABNum_ = current["CurMaxRandomABNum"].asInt();
    needYBNum_ = record["superNeedYB"].toInt64();
    needGoldNum_ = record["commonNeedGold"].toInt64();
    rows_.readColours(record["abilityValueColors"]);
    rows_.drawObtainable(find("grid_obtainable"), current["RandomABList"]);

    // An id of 0 means that no candidate is waiting. The target id then becomes -1, which tells
    // selectRows to pick the first row; otherwise the target is the one the server recorded for
    // the candidate.
    const Json pending = record["createRandomAB"];
    if (pending["id"].asInt() == 0) {
        clearCandidate();
        isShowXiLianBtn(false);
        lastSeledAbilityID_ = -1;
    } else {
        find("lab_empty").setVisible(false);
        lastSeledAbilityID_ = record["targAbilityID"].asInt();
        isShowXiLianBtn(true);
        const Candidate candidate{pending["id"].asInt(), pending["minvalue"].asInt64(),
                                  pending["value"].asInt64()};
        resultAbilityTb_ = candidate;
        const int64_t held = getRandomAbility(candidate.id);
        // An attribute the piece lacks is held at 0, so a pending candidate of 12 for it points
        // up. Unlike a fresh result, a pending one is not saved by itself.
        drawCandidate(candidate, candidate.value > held ? 1 : candidate.value < held ? -1 : 0);
        // Ties the pending candidate to this position and lifts the mark of an earlier save, so
        // that it can be saved like a newly rolled one.
        refinedPos_ = lastSeledEquipPos_;
        saveSent_ = false;
        if (lastSeledAbilityID_ == 0) isRandomXilian(0, false);
    }

    const bool refinable = topSlots != 0;
    find("panel_content").setVisible(refinable);
    find("panel_noRefine").setVisible(!refinable);
    if (refinable) {
        getPlayerCurSpecpalAbility(topSlots);
        selectRows();
        lastSelectMoney_ = true;
        showNeedMoneyInfo();
    }
    // Must follow getPlayerCurSpecpalAbility, which ends by making the rows tappable. While a
    // candidate waits, the row it was rolled for must stay the chosen one.
    if (pending["value"].asInt64() != 0) setRowsTappable(false);
}

// With upper given, value is the lower end of a range: a lower of 3 and an upper of 8 are written
// as value 8 with minimum 3. The row is filed under the upper id, which is also the id a refine
// sends as its target.
void Widget_Equip_Xilian::appendSpecialAttributeTextInfo(AllTAbility id, int64_t value,
                                                         std::optional<int64_t> upper) {
    const Ref<Node> row = loadLayout("csb/xilian/shuxingtiao_2.csb");
    rows_.write(*row, id, upper.value_or(value), value, upper.has_value());
    row->find("lab_slot").setVisible(false);
    SpecialTb_.push_back({toInt(id), row});
}

// Fills the list with the attributes held, in the order of kRowOrder, then with open and locked
// slots up to the number drawn, and decides whether the refine or the breakthrough panel shows.
void Widget_Equip_Xilian::getPlayerCurSpecpalAbility(int topSlots) {
    Node& list = find("list_current");
    list.removeAllChildren();
    SpecialTb_.clear();
    for (const RowKind& kind : kRowOrder) {
        const int64_t value = getRandomAbility(toInt(kind.id));
        if (kind.lower != AllTAbility{}) {
            const int64_t lower = getRandomAbility(toInt(kind.lower));
            // One end of a range is enough for a row, so a lower of 5 with an upper of 0 is still
            // shown.
            if (lower != 0 || value != 0) appendSpecialAttributeTextInfo(kind.id, lower, value);
        } else if (value != 0) {
            appendSpecialAttributeTextInfo(kind.id, value, std::nullopt);
        }
    }

    const int drawn = std::min(washInfoList_.size(), topSlots);
    if (std::ssize(SpecialTb_) > drawn) SpecialTb_.resize(drawn);
    bool offered = false;
    const int rank =
        lastSeledEquipPos_ && pieceAt(*lastSeledEquipPos_) ? pieceAt(*lastSeledEquipPos_)->getEquipRank() : 0;
    // A level counts as within reach when it is above the current one and the rank of the worn
    // piece suffices. At level 2 and rank 5, an entry for level 3 that needs rank 4 qualifies. An
    // empty position has rank 0.
    const auto reachable = [&](const Json& entry) {
        return entry["WashLevel"].asInt() > curWashLv_ && rank >= entry["NeedEquipRankLevel"].asInt();
    };
    for (int slot = 1; slot <= drawn; ++slot) {
        const Json entry = washInfoList_[slot - 1];
        // Slots already taken by an attribute are skipped. As one row is added for each later
        // slot, the row count keeps step with the slot number.
        if (slot <= std::ssize(SpecialTb_)) continue;
        const Ref<Node> row = loadLayout("csb/xilian/shuxingtiao_2.csb");
        row->find("lab_name").setVisible(false);
        row->find("lab_value").setVisible(false);
        auto& text = row->find<Label>("lab_slot");
        // A locked slot names the rank it needs, and an open one says it can be refined. With 2
        // slots open and 4 drawn, slots 3 and 4 are the locked ones if their levels lie above the
        // current one. A slot that fits neither case keeps the text of the layout.
        if (slot > canWashRandomABNum_ && entry["WashLevel"].asInt() > curWashLv_) {
            Label_setColorString(
                text, {{fmt::format("{}阶", entry["NeedEquipRankLevel"].asInt()), GameColorDefine::Red},
                       {"装备解锁", GameColorDefine::White}});
            offered |= reachable(entry);
        } else if (slot <= canWashRandomABNum_) {
            text.setString("可洗练");
            text.setTextColor(GameColorDefine::Color_5);
        }
        // Target id 0 marks a slot without an attribute; chooseRow and selectRows use it to rule
        // out the special type.
        SpecialTb_.push_back({0, row});
    }
    // Levels beyond the drawn slots have no row of their own, yet they can still offer a
    // breakthrough.
    for (int slot = drawn + 1; slot <= washInfoList_.size(); ++slot)
        offered |= reachable(washInfoList_[slot - 1]);

    for (size_t index = 0; index < SpecialTb_.size(); ++index) {
        Node& row = *SpecialTb_[index].node;
        row.find("img_highlight").setVisible(false);
        row.find("img_tick").setVisible(false);
        // Row numbers count from 1, so that 0 can stand for no row in lastSeledAbilityIndex_.
        const int number = static_cast<int>(index) + 1;
        row.find("panel_touch").onClick(Sound::Click, guarded([this, number] { chooseRow(number); }));
        list.addChild(SpecialTb_[index].node);
    }
    list.arrange();
    setRowsTappable(true);

    // The two panels exclude each other: while a level is within reach, the breakthrough takes the
    // place of refining.
    find("panel_refine").setVisible(!offered);
    find("panel_break").setVisible(offered);
    if (offered) {
        const MainPlayerModel& player = MainPlayerModel::getInstance();
        auto& cost = find<Label>("lab_breakCost");
        cost.setString("X " + game_convertCount(topoNeedGoldNum_));
        // Gold and bound gold are added together here: 300 and 200 cover a cost of 500, which then
        // stays white.
        cost.setTextColor(player.getGoldNum() + player.getBindGoldNum() < topoNeedGoldNum_
                              ? TextColor::cl_red
                              : TextColor::cl_white);
    }
}

// Only the open slots take taps, whatever is asked. With 3 open slots, indexes 0 to 2 react and
// locked rows further down stay inert.
void Widget_Equip_Xilian::setRowsTappable(bool tappable) {
    for (size_t index = 0; index < SpecialTb_.size(); ++index) {
        SpecialTb_[index]
            .node->find("panel_touch")
            .setTouchEnabled(tappable && static_cast<int>(index) < canWashRandomABNum_);
    }
}

// Marks the row of the target id after a rebuild, or the first row when the id is -1. Id 0 finds
// the first empty slot. If no row has the id, none is marked and the id is kept.
void Widget_Equip_Xilian::selectRows() {
    if (SpecialTb_.empty()) return;
    if (lastSeledAbilityID_ != -1) {
        for (size_t index = 0; index < SpecialTb_.size(); ++index) {
            if (SpecialTb_[index].targID == lastSeledAbilityID_)
                return isSelectedAbility(static_cast<int>(index) + 1);
        }
        return;
    }
    lastSeledAbilityID_ = SpecialTb_.front().targID;
    isSelectedAbility(1);
    // The first row can be an empty slot, for which the special type is not offered.
    if (lastSeledAbilityID_ == 0) isRandomXilian(0, false);
}

// Takes a number counted from 1 and only moves the marks; the callers set lastSeledAbilityID_
// themselves, and the two must agree because a refine sends the id while onSaved writes to the row
// at the index.
void Widget_Equip_Xilian::isSelectedAbility(int index) {
    lastSeledAbilityIndex_ = index;
    for (size_t at = 0; at < SpecialTb_.size(); ++at) {
        const bool chosen = static_cast<int>(at) + 1 == index;
        SpecialTb_[at].node->find("img_highlight").setVisible(chosen);
        SpecialTb_[at].node->find("img_tick").setVisible(chosen);
    }
}

// Taps are refused while a saved row is still being animated. An empty slot forces the normal
// type, while a row with an attribute makes the special type available and keeps the type in
// force.
void Widget_Equip_Xilian::chooseRow(int index) {
    if (saving_ || index < 1 || index > std::ssize(SpecialTb_)) return;
    lastSeledAbilityID_ = SpecialTb_[index - 1].targID;
    isSelectedAbility(index);
    if (lastSeledAbilityID_ == 0) {
        isRandomXilian(0, false);
    } else {
        isRandomXilian(createType_, true);
    }
}

// Refine and give-up swap places, while save stays visible and is only disabled when there is
// nothing to save.
void Widget_Equip_Xilian::isShowXiLianBtn(bool candidateShown) {
    find("btn_refine").setVisible(!candidateShown);
    find("btn_giveUp").setVisible(candidateShown);
    find("btn_save").setEnabled(candidateShown);
}

// Keeps type, check boxes and currency in step, so changes of type should go through here. Without
// the special type, the type asked for is overruled: (1, false) ends as type 0 with the gold cost.
void Widget_Equip_Xilian::isRandomXilian(int createType, bool specialAvailable) {
    specialAvailable_ = specialAvailable;
    createType_ = specialAvailable ? createType : 0;
    find<CheckBox>("check_normal").setSelected(createType_ == 0);
    find<CheckBox>("check_special").setSelected(createType_ == 1);
    find("check_special").setEnabled(specialAvailable);
    find("lab_special").setTouchEnabled(specialAvailable);
    lastSelectMoney_ = createType_ == 0;
    showNeedMoneyInfo();
}

void Widget_Equip_Xilian::showNeedMoneyInfo() {
    find<Sprite>("img_money").setPicture(lastSelectMoney_ ? "ui_itm0901.png" : "ui_itm0920.png");
    const std::optional<int64_t> need = lastSelectMoney_ ? needGoldNum_ : needYBNum_;
    auto& cost = find<Label>("lab_money");
    // The costs are unset until the first query reply, so the label stays blank instead of showing
    // a price of 0.
    if (!need) return cost.setString("");
    const int64_t owned =
        player_getResCount(lastSelectMoney_ ? -CommonItemID::CI_ID_BindGold : -CommonItemID::CI_ID_YB);
    cost.setString("X " + game_convertCount(*need));
    // The colour is only a hint: refine() sends its request regardless, and the server answers
    // with a shortage code. Owning exactly the price counts as enough.
    cost.setTextColor(owned < *need ? TextColor::cl_red : TextColor::cl_white);
}

void Widget_Equip_Xilian::clearCandidate() {
    find("node_candidate").removeAllChildren();
    find("lab_empty").setVisible(true);
    resultAbilityTb_.reset();
    // Cleared together with the candidate, so that giving up a later one does not ask about a
    // maximum it has not reached.
    isMax_ = false;
}

// Draws the candidate in the same layout as the current rows, but deaf to taps. Emptying the area
// first makes this row its first child, which showXilianResult relies on.
void Widget_Equip_Xilian::drawCandidate(const Candidate& candidate, int direction) {
    Node& area = find("node_candidate");
    area.removeAllChildren();
    const auto id = static_cast<AllTAbility>(candidate.id);
    const Ref<Node> row = loadLayout("csb/xilian/shuxingtiao_2.csb");
    row->find("img_tick").setVisible(false);
    row->find("img_highlight").setVisible(true);
    row->find("lab_slot").setVisible(false);
    row->find("panel_touch").setTouchEnabled(false);
    // The writer reports whether the value is at its maximum, and giveUp asks for confirmation on
    // that. A minimum of 0 means a single value, not a range.
    isMax_ = rows_.write(*row, id, candidate.value, candidate.minvalue, candidate.minvalue != 0);
    area.addChild(row);
    showRandAttrDir(*row, direction);
}

// The arrow shows for the special type only, pointing up for 1 and flipped for -1. It is placed
// from the width of the value label, so the text must be written first: with a right edge at 120
// and an arrow 20 wide, x is 120 + 10 + 10 = 140.
void Widget_Equip_Xilian::showRandAttrDir(Node& row, int direction) {
    auto& arrow = row.find<Sprite>("img_dir");
    arrow.setVisible(createType_ == 1 && direction != 0);
    arrow.setFlipped(false, direction < 0);
    const Node& value = row.find("lab_value");
    arrow.setPosition({value.getBoundingBox().right() + kArrowGap + arrow.getContentSize().width / 2,
                       value.getPosition().y});
}

// One request at a time: the flag holds until the create reply arrives. An id of -1, no choice
// yet, is sent as 0, the same as an empty slot.
void Widget_Equip_Xilian::refine() {
    if (refining_ || !lastSeledEquipPos_) return;
    refining_ = true;
    JsonMsg_postToGameServer(kModule, Func::FUNC_EQUIP_RANDOMAB_CREATE,
                             Json::object({{"equipPos", toInt(*lastSeledEquipPos_)},
                                           {"createType", createType_},
                                           {"srcAbilityID", std::max(lastSeledAbilityID_, 0)}}));
}

void Widget_Equip_Xilian::showXilianResult(const Json& reply) {
    // A reply without a code reads as -99 and ends silently in the default case. On any failure
    // the rows and buttons stay as they are.
    switch (reply["retCode"].asInt(-99)) {
        case 1: break;
        case 0: return showTip("选择的目标属性无效");
        case -1: return showTip("没有生成有效的属性");
        case -2: return showLessResDialog(LessResErrorCode::Less_Money);
        case -3: return showLessResDialog(LessResErrorCode::Less_YuanBao);
        default: return;
    }
    const Json created = reply["createAbility"];
    const Candidate candidate{created["id"].asInt(), created["minvalue"].asInt64(),
                              created["value"].asInt64()};
    find("lab_empty").setVisible(false);
    isShowXiLianBtn(true);
    resultAbilityTb_ = candidate;
    const int64_t held = getRandomAbility(candidate.id);
    // Another attribute than the chosen one counts as worse, however high, because saving it would
    // take over the chosen row. If the chosen attribute holds 50, rolling 60 of it gives 1, 40
    // gives -1, and 60 of a different one gives -1.
    const int direction = candidate.id != lastSeledAbilityID_ ? -1
                          : candidate.value > held            ? 1
                          : candidate.value < held            ? -1
                                                              : 0;
    drawCandidate(candidate, direction);
    refinedPos_ = lastSeledEquipPos_;
    saveSent_ = false;

    Node& area = find("node_candidate");
    const Ref<Node> row = area.getChildren().front();
    row->setOpacity(kDimmed);
    // A higher value of the chosen attribute is saved without a tap once the row has faded in.
    // refinedPos_ is used because the player may have selected another tile during the effect.
    const Callback<> revealed = guarded([this, direction] {
        if (direction == 1 && refinedPos_) save(*refinedPos_);
    });
    const Weak<Node> revealedRow = row.get();
    // The row can be replaced while the effect plays; the weak reference then finds nothing, and
    // neither the fade nor the automatic save runs.
    const Callback<> fadeIn = unowned([revealedRow, revealed] {
        if (const Ref<Node> shown = revealedRow.lock())
            shown->runAction(act::sequence({act::fadeTo(kFadeSeconds, kOpaque), act::call(revealed)}));
    });
    if (const Ref<Node> reveal = createTimeline_autoRmoveSelf("csb/Animation/xilian/xilian_01.csb", fadeIn)) {
        area.addChild(reveal, 5).setPosition(area.getContentSize().center());
    }
    setRowsTappable(false);
    showNeedMoneyInfo();
}

// Reached from the button and from the automatic save, so a tap during the reveal would otherwise
// be followed by a second request. Drawing a new candidate lifts the mark.
void Widget_Equip_Xilian::save(EquipPos position) {
    // One save for one candidate, for the position it was rolled for.
    if (saveSent_ && refinedPos_ == position) return;
    saveSent_ = true;
    JsonMsg_postToGameServer(kModule, Func::FUNC_EQUIP_RANDOMAB_SAVE,
                             Json::object({{"equipPos", toInt(position)}}));
}

// Applies the candidate to the view without a new query: the chosen row, the held values and the
// target id all take it over, so the next refine aims at the saved attribute.
void Widget_Equip_Xilian::onSaved(const Json& reply) {
    if (reply["retCode"] != 1 || !resultAbilityTb_) return;
    const Candidate candidate = *resultAbilityTb_;
    // The index is 0 when no row was marked; the animation is then skipped, but the candidate is
    // still taken over.
    if (lastSeledAbilityIndex_ >= 1 && lastSeledAbilityIndex_ <= std::ssize(SpecialTb_)) {
        CurrentRow& current = SpecialTb_[lastSeledAbilityIndex_ - 1];
        Node& row = *current.node;
        row.find("lab_slot").setVisible(false);
        rows_.write(row, static_cast<AllTAbility>(candidate.id), candidate.value, candidate.minvalue,
                    candidate.minvalue != 0);
        current.targID = candidate.id;
        row.setOpacity(kDimmed);
        saving_ = true;
        if (Node* earlier = row.getChildByName("saveEffect")) earlier->removeFromParent();
        // The effect stands in the row, so it holds the row weakly.
        const Weak<Node> node = current.node.get();
        const Callback<> done = guarded([this] { saving_ = false; });
        const Callback<> ended = unowned([node, done] {
            if (const Ref<Node> shown = node.lock())
                shown->runAction(act::sequence({act::fadeTo(kFadeSeconds, kOpaque), act::call(done)}));
        });
        if (const Ref<Node> effect =
                createTimeline_autoRmoveSelf("csb/Animation/xilian/xilian_02.csb", ended)) {
            effect->setName("saveEffect");
            row.addChild(effect, 5).setPosition(row.getContentSize().center());
        } else {
            // Without an effect nothing would call ended, so it is called directly; otherwise the
            // row would stay dimmed and saving_ would go on blocking taps.
            ended();
        }
    }
    lastSeledAbilityID_ = candidate.id;
    curRandomABList_[candidate.id] = candidate.value;
    isShowXiLianBtn(false);
    clearCandidate();
    setRowsTappable(true);
    isRandomXilian(createType_, specialAvailable_);
}

// Refused while a refine is in flight, since its result would replace the candidate. A candidate
// at its maximum is dropped only after the player confirms.
void Widget_Equip_Xilian::giveUp() {
    if (refining_ || !lastSeledEquipPos_) return;
    const Json payload = Json::object({{"equipPos", toInt(*lastSeledEquipPos_)}});
    if (!isMax_) return JsonMsg_postToGameServer(kModule, Func::FUNC_EQUIP_RANDOMAB_DROP, payload);
    tipsOFGiveUp(payload);
}

void Widget_Equip_Xilian::tipsOFGiveUp(const Json& payload) {
    MessageBoxView::showMessageBoxView(
        {.text = "当前所洗炼出的属性已达到最高值，是否确定放弃？",
         .buttonsInfo = {{"取  消", {}}, {"确  定", unowned([payload] {
                                              JsonMsg_postToGameServer(
                                                  kModule, Func::FUNC_EQUIP_RANDOMAB_DROP, payload);
                                          })}}});
}

// The candidate disappears only once the server confirms. The chosen row is kept, so the next
// refine aims at the same attribute.
void Widget_Equip_Xilian::onDropped(const Json& reply) {
    if (reply["retCode"] != 1) return;
    clearCandidate();
    setRowsTappable(true);
    isShowXiLianBtn(false);
}

void Widget_Equip_Xilian::breakThrough() {
    if (!lastSeledEquipPos_) return;
    JsonMsg_postToGameServer(kModule, Func::FUNC_EQUIP_RANDOMAB_EXTEND,
                             Json::object({{"equipPos", toInt(*lastSeledEquipPos_)}}));
}

// On success this asks for the red dots again, since the levels within reach have changed; the
// level and the rows follow when a query reply is drawn. An effect still playing is removed first,
// so that two do not overlap.
void Widget_Equip_Xilian::onBrokenThrough(const Json& reply) {
    if (Node* earlier = getChildByName("breakEffect")) earlier->removeFromParent();
    if (reply["retCode"] != 1) return;
    JsonMsg_postToGameServer(kModule, Func::FUNC_EQUIP_RANDOMAB_HOTINFO, "");
    if (const Ref<Node> effect =
            createTimeline_autoRmoveSelf("csb/Animation/tupochenggong/tupochenggong.csb")) {
        effect->setName("breakEffect");
        OpResultAni_AdjustPosition(*effect, this);
        addChild(effect, 10);
    }
}

// Touches only the positions listed; a tile missing from the list keeps the dot it had.
void Widget_Equip_Xilian::onHotInfo(const Json& list) {
    for (const Json& entry : list) {
        const auto position = static_cast<EquipPos>(entry["pos"].asInt(-1));
        for (const Ref<EquipPositionSlot>& slot : slots_) {
            if (slot->position() == position) slot->setRedDot(entry["hotflag"] == 1);
        }
    }
}

// Redraws the refine cost only when the player's own amount of the currency now on display
// changes: ingots for the special type, gold for the normal one.
void Widget_Equip_Xilian::intValueChanged(const SM_IntValueChanged& change) {
    using enum IntValueType;
    if (change.getObjID() != MainPlayerModel::getInstance().getObjID()) return;
    const IntValueType type = change.getType();
    const bool ingots = type == INTVALUE_GAMEGOLD || type == INTVALUE_BINDGAMEGOLD;
    const bool gold = type == INTVALUE_GOLD || type == INTVALUE_BINDGOLD;
    if ((ingots && !lastSelectMoney_) || (gold && lastSelectMoney_)) showNeedMoneyInfo();
}
