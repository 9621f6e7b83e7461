/*
 * Shows the strengthening levels as tiles and the costs and gains of the next position as a detail
 * panel. The first reply fills config_ with the levels and names nextpos_; a second query for that
 * position fills info_, which the panel and the single strengthening need. A single success plays
 * one effect and then queries the next position. A strengthening of all stores the final levels at
 * once, then walks the tiles through a queue of effects, each starting the next. While that walk
 * runs it decides which tile is selected, and other updates leave the selection alone.
 */
#include "app/views/forging/equip/Widget_Equip_Strength.h"

#include <fmt/core.h>

#include "app/ConstColors.h"
#include "app/ConstTexts.h"
#include "app/models/GrowthCache.h"
#include "app/models/MainPlayerModelEx.h"
#include "app/models/Model_ModuleSwitch.h"
#include "app/models/Resources.h"
#include "app/views/common/Effects.h"
#include "app/views/common/Layer_SwallowTouch.h"
#include "app/views/common/floating/Widget_CommonActivate.h"
#include "app/views/common/items/CostLabel.h"
#include "app/views/common/items/ServerItemInfoView.h"
#include "app/views/common/items/Widget_ItemIcon.h"
#include "app/views/common/money/Widget_ResPlusList.h"
#include "app/views/forging/equip/BagItemNews.h"
#include "app/views/forging/equip/EquipPositionSlot.h"
#include "app/views/stage/View_Guide.h"
#include "base/Math.h"
#include "core/MainPlayerModel.h"
#include "core/Requests.h"
#include "engine/layout/Layout.h"
#include "engine/services/FileUtils.h"
#include "engine/text/Label.h"
#include "engine/theme/Theme.h"
#include "engine/widgets/Sprite.h"
#include "protocol/ModuleSwitchID.h"
#include "protocol/functions/Forging.h"
#include "protocol/messages/Item.h"
#include "protocol/messages/Player.h"

namespace {

using enum EquipPos;
using enum AllTAbility;
using Func = EQUIPPOS_FUNCID;

constexpr ModuleID kModule = ModuleID::MODULE_EQUIP_STRENGTH;
constexpr int kGold = Widget_Equip_Strength::_resID[0], kStone = Widget_Equip_Strength::_resID[1];
constexpr const char* kEffect = "csb/Animation/zhuangbeiQianghua/Effect_ZhuangbeiQianghua_UI.csb";
constexpr const char* kGuide = "guide_strongthen";
constexpr double kBlockSeconds = 2;
// The number of positions in one full round; the walk uses it to tell whether it passes some tiles
// twice.
constexpr size_t kRound = ForgedEquipPositions.size();

// An attribute is a range with a low and a high end, sent as two separate abilities and drawn as
// one row.
struct AttributePair {
    const char* key;
    AllTAbility low, high;
};
constexpr AttributePair kPairs[] = {{"dc", ABILITY_DC, ABILITY_MAXDC},
                                    {"mc", ABILITY_MC, ABILITY_MAXMC},
                                    {"sc", ABILITY_SC, ABILITY_MAXSC},
                                    {"ac", ABILITY_AC, ABILITY_MAXAC},
                                    {"mac", ABILITY_MAC, ABILITY_MAXMAC}};

// An ability missing from the list counts as 0, which lets drawDetail leave out attributes that
// the piece does not have.
int64_t valueIn(const Json& list, AllTAbility id) {
    for (const Json& entry : list) {
        if (entry["id"] == toInt(id)) return entry["value"].asInt64();
    }
    return 0;
}

bool hasTile(EquipPos position) {
    return std::ranges::count(ForgedEquipPositions, position) > 0;
}

}  // namespace

// True when level, gold and stones all reach what the next strengthening needs. It reads the
// cached strength info, as a static method has no info_ of its own, and is false until that info
// is there.
bool Widget_Equip_Strength::hasNewPoint() {
    if (!Model_ModuleSwitch::isOpen(Module_Switch_ID::EQUIPSTRENGTH)) return false;
    const Json info = MainPlayerModelEx::getInstance().growth().getCurStrengthInfo();
    if (!info.isObject()) return false;
    const MainPlayerModel& player = MainPlayerModel::getInstance();
    // Each test accepts an exact match, and both kinds of gold count together: a need of 1000 is
    // met by 600 gold and 400 bound gold.
    return info["nextNeedLv"].asInt64() <= player.getLevel() &&
           info["nextNeedGoldNum"].asInt64() <= player.getGoldNum() + player.getBindGoldNum() &&
           info["nextNeedItemNum"].asInt64() <= player.getBagItemTotalCnt(kStone);
}

// Each worn piece adds its level to the current value and the player's level to the target. At
// player level 50, pieces at +30 and +45 give 75 of 100. Empty positions count on neither side.
Progress Widget_Equip_Strength::getStrengthLoadingData() {
    const MainPlayerModel& player = MainPlayerModel::getInstance();
    Progress progress;
    for (const EquipPos position : EquipPos_Normal) {
        if (position == EQUIPPOS_WING || position == EQUIPPOS_GUANGHUAN) continue;
        const Ref<ItemInfo> piece = player.getWornItem(position);
        if (!piece) continue;
        progress.current += piece->getStrengthLv();
        progress.target += player.getLevel();
    }
    return progress;
}

// Lists the tiles to light up, from the position strengthened first up to the one before `next`.
// For a former position 8 and a next position 3, it runs from 8 to the end and then from the start
// to 2. If the successes fill a round, one more pass is put in; further rounds add nothing, so the
// queue stays short.
std::vector<EquipPos> Widget_Equip_Strength::animationQueue(EquipPos former, EquipPos next, int successes) {
    std::vector<EquipPos> queue;
    const auto walk = [&](EquipPos from, EquipPos to) {
        for (const EquipPos position : EquipPosRange{from, to}) {
            // playQueue compares the queue's length with kRound, so a position that does not
            // belong to the round would shift its count.
            if (position != EQUIPPOS_GUANGHUAN) queue.push_back(position);
        }
    };
    EquipPos start = former;
    if (next < former) {
        walk(start, EQUIPPOS_NORMAL_MAX);
        start = EQUIPPOS_MIN;
    }
    // This also covers next == former after exactly one round: the walk goes from former to the
    // end, then from the start to just before it.
    if (successes >= static_cast<int>(kRound)) {
        walk(start, EQUIPPOS_NORMAL_MAX);
        start = EQUIPPOS_MIN;
    }
    walk(start, next + -1);
    return queue;
}

// Registers the handlers, builds the tiles and then sends the first request, whose reply sets off
// the query for the costs.
void Widget_Equip_Strength::onEnter() {
    onReply(kModule, Func::FUNC_ALLEQUIP_STRENGTH, &Widget_Equip_Strength::onAllStrength);
    onReply(kModule, Func::FUNC_QUERY_STRENGTH, &Widget_Equip_Strength::onQuery);
    onReply(kModule, Func::FUNC_START_STRENGTH, &Widget_Equip_Strength::onStrengthened);
    onReply(kModule, Func::FUNC_START_ONE_STRENGTH, &Widget_Equip_Strength::onStrengthenedAll);
    for (const ServerMsgID id : kBagItemNews) onNet<Message>(id, &Widget_Equip_Strength::onBagItem);
    onNet<SM_IntValueChanged>(NetMsgID::SM_INTVALUE_CHANGED, &Widget_Equip_Strength::onIntValue);
    for (const LocalMsgID id : {LocalMsgID::LM_ADD_EQUIP, LocalMsgID::LM_DEL_EQUIP})
        onLocal(id, &Widget_Equip_Strength::onEquipChanged);

    addLayout("csb/equip/EquipStrength.csb");
    Node& tiles = find("tiles");
    for (const EquipPos position : ForgedEquipPositions) {
        Ref<EquipPositionSlot> slot = make<EquipPositionSlot>(position);
        // The tiles in the layout are numbered from 1 in the order of ForgedEquipPositions, and
        // slots_ grows by one each time round, so the first slot goes to tile_1.
        tiles.find(fmt::format("tile_{}", slots_.size() + 1)).addChild(slot);
        slots_.push_back(slot);
    }
    resources_ = find("myRes").add<Widget_ResPlusList>(std::vector{kStone});
    goldCost_ = CostLabel::in(find("cost_gold"), {.showsOwned = false, .sign = "X "});
    stoneCost_ = CostLabel::in(find("cost_stone"), {.showsOwned = false, .sign = "X "});
    block_ = add<Layer_SwallowTouch>();

    Node& oneKey = bindClick("btn_oneKey", &Widget_Equip_Strength::strengthenAll);
    View_Guide::registerGuideWidget_click(oneKey, kGuide, "btn_strongthen");
    bindClick("btn_strengthen", &Widget_Equip_Strength::strengthenOnce);
    bindClick("btn_suit", &Widget_Equip_Strength::showSuitBonus);
    JsonMsg_postToGameServer(kModule, Func::FUNC_ALLEQUIP_STRENGTH);
}

// Undoes the registration made in onEnter, since the guide's registry is not owned by this tab and
// would go on naming its button.
void Widget_Equip_Strength::onExit() {
    View_Guide::unregisterGuideWidget(kGuide, "btn_strongthen");
    View::onExit();
}

void Widget_Equip_Strength::onAllStrength(const Json& data) {
    if (!data.isObject()) return;
    // Later replies write new levels into config_, so it is a clone and the reply's own data stays
    // untouched.
    config_ = data.clone();
    nextpos_ = static_cast<EquipPos>(data["nextpos"].asInt());
    if (!isWalking()) updateCurSelect(nextpos_);
    drawTiles();
    // The reply does not carry the next position's costs, and both buttons wait for them.
    JsonMsg_postToGameServer(kModule, Func::FUNC_QUERY_STRENGTH, Json::object({{"pos", toInt(nextpos_)}}));
}

void Widget_Equip_Strength::onQuery(const Json& data) {
    if (!data.isObject()) return;
    info_ = data;
    // During a walk the selection follows the effects; playQueue moves it to nextpos_ at the end.
    if (!isWalking()) updateCurSelect(nextpos_);
    drawDetail();
}

int Widget_Equip_Strength::levelOf(EquipPos position) const {
    return config_["equiplist"].findBy("pos", toInt(position))["curlv"].asInt();
}

// Gives null for a position without a tile. The server names the positions, so callers must check.
EquipPositionSlot* Widget_Equip_Strength::slotOf(EquipPos position) const {
    for (const Ref<EquipPositionSlot>& slot : slots_) {
        if (slot->position() == position) return slot.get();
    }
    return nullptr;
}

void Widget_Equip_Strength::drawTiles() {
    for (const Json& entry : config_["equiplist"]) {
        const auto position = static_cast<EquipPos>(entry["pos"].asInt());
        drawTile(position, entry["curlv"].asInt());
    }
}

// The level is passed in and not read from config_, because the walk shows some tiles one level
// below their final one.
void Widget_Equip_Strength::drawTile(EquipPos position, int shownLevel) {
    EquipPositionSlot* slot = slotOf(position);
    if (!slot) return;
    slot->setLevel(shownLevel);
    slot->showPiece(/*tooltip=*/true);
}

// A position without a tile leaves the former selection standing. The red dot goes to the selected
// tile alone, as the costs behind hasNewPoint concern just the next position.
void Widget_Equip_Strength::updateCurSelect(EquipPos position) {
    if (!hasTile(position)) return;
    for (const Ref<EquipPositionSlot>& slot : slots_) {
        const bool selected = slot->position() == position;
        slot->setSelected(selected);
        slot->setRedDot(selected && hasNewPoint());
    }
}

// Draws nextpos_ from the last query's answer, and does nothing before the first one has come. It
// is also run when gold or stones change, so everything it adds is cleared first.
void Widget_Equip_Strength::drawDetail() {
    if (!info_.isObject()) return;
    resources_->updateCount();

    const Ref<ItemInfo> piece = MainPlayerModel::getInstance().getWornItem(nextpos_);
    Node& holder = find("icon_piece");
    holder.removeAllChildren();
    // A position that the server names wrongly has no placeholder.
    const std::string placeholder = fmt::format("ui_character_{}.png", toInt(nextpos_));
    const bool hasPlaceholder = Theme::getInstance().hasPicture(placeholder);
    if (hasPlaceholder) find<Sprite>("img_placeholder").setPicture(placeholder);
    find("img_placeholder").setVisible(!piece && hasPlaceholder);
    auto& name = find<Label>("lab_name");
    auto& bind = find<Label>("lab_bind");
    name.setString(piece ? piece->getName() : "");
    bind.setString(!piece ? "" : piece->isBound() ? "已绑定" : "未绑定");
    if (piece) {
        name.setTextColor(EquipColor(piece->getQuality()));
        bind.setTextColor(piece->isBound() ? TextColor::cl_red : TextColor::cl_green);
        Widget_ItemIcon& icon = holder.addChild(game_getEquipIcon(piece, true));
        icon.setPosition(holder.getContentSize().center());
        // The handler keeps the position and looks the piece up when tapped, so it shows what is
        // worn at that moment.
        icon.onClick(Sound::Click, unowned([position = nextpos_] {
                         ServerItemInfoView::showServerItemInfoView(
                             MainPlayerModel::getInstance().getWornItem(position));
                     }));
    }

    const int level = info_["curLv"].asInt();
    find<Label>("lab_level").setNumber(level);
    find<Label>("lab_curLevel").setString(fmt::format("+{}", level));
    find<Label>("lab_nextLevel").setString(fmt::format("+{}", level + 1));

    Node& rows = find("list_attr");
    rows.removeAllChildren();
    for (const AttributePair& pair : kPairs) {
        // The order is current low, current high, next low, next high. A row is dropped only if
        // all four are 0, so an attribute that first appears at the next level is still shown.
        const int64_t values[] = {
            valueIn(info_["curAbility"], pair.low), valueIn(info_["curAbility"], pair.high),
            valueIn(info_["nextAbility"], pair.low), valueIn(info_["nextAbility"], pair.high)};
        if (std::ranges::all_of(values, [](int64_t value) { return value == 0; })) continue;
        Node& row = rows.addChild(loadLayout("csb/equip_bar_strengthenAttr.csb"));
        row.find<Label>("lab_name").setString(fmt::format("{}:", All_AbilityName(pair.key)));
        row.find<Label>("lab_cur").setString(fmt::format("{} ～ {}", values[0], values[1]));
        auto& next = row.find<Label>("lab_next");
        next.setString(fmt::format("{} ～ {}", values[2], values[3]));
        // A change at either end counts: from 10 ～ 20 to 10 ～ 22 the next value is coloured, while
        // an unchanged range stays white.
        const bool grows = values[2] != values[0] || values[3] != values[1];
        next.setTextColor(grows ? TextColor::cl_color_4 : TextColor::cl_white);
    }
    rows.arrange();

    // Gold is passed under its negated ID and stones under their own. When no stones are needed,
    // the stone ID becomes 0.
    goldCost_->setCost(-kGold, info_["nextNeedGoldNum"].asInt64());
    const int64_t stones = info_["nextNeedItemNum"].asInt64();
    stoneCost_->setCost(stones > 0 ? kStone : 0, stones);
}

// Redraws from the info at hand without asking the server, since a change in what the player owns
// does not alter the costs.
void Widget_Equip_Strength::refresh() {
    resources_->updateCount();
    if (!isWalking()) updateCurSelect(nextpos_);
    drawDetail();
}

void Widget_Equip_Strength::onBagItem(const Message& news) {
    if (itemIDOf(news) == kStone) refresh();
}

void Widget_Equip_Strength::onIntValue(const SM_IntValueChanged& change) {
    using enum IntValueType;
    // The message can concern other objects too, so it is matched against the player's own object
    // ID.
    if (change.getObjID() != MainPlayerModel::getInstance().getObjID()) return;
    if (change.getType() == INTVALUE_GOLD || change.getType() == INTVALUE_BINDGOLD) refresh();
}

// Only the level is checked before sending. A refusal posts the same guide event as a finished
// effect, so the guide hears of an end in both cases.
void Widget_Equip_Strength::strengthenOnce() {
    if (!info_.isObject()) return;
    if (info_["nextNeedLv"].asInt64() > MainPlayerModel::getInstance().getLevel()) {
        showTip("请提升角色等级后再来强化哦！");
        View_Guide::postGuideEvent(kGuide, "endStrongthenAni");
        return;
    }
    // Touches are held off before the request goes out, so that a second tap does not send
    // another; the reply lifts this early.
    block_->setCanTouchTime(kBlockSeconds);
    JsonMsg_postToGameServer(kModule, Func::FUNC_START_STRENGTH, Json::object({{"pos", toInt(nextpos_)}}));
}

void Widget_Equip_Strength::onStrengthened(const Json& data) {
    if (data["retcode"] != 0) return block_->hideMe();
    // The old position is kept because the effect plays on the tile just strengthened, while
    // nextpos_ already points to the following one.
    const EquipPos former = nextpos_;
    nextpos_ = static_cast<EquipPos>(data["nextpos"].asInt());
    if (config_.isObject()) {
        // The stored levels and suit level are updated here, so later drawing and showSuitBonus
        // are right without asking for the whole list again.
        config_.set("suitlv", data["suitlv"]);
        Json entry = config_["equiplist"].findBy("pos", data["pos"]);
        if (entry.present()) entry.set("curlv", data["curlv"]);
    }
    drawTile(static_cast<EquipPos>(data["pos"].asInt()), data["curlv"].asInt());
    block_->hideMe();
    EquipPositionSlot* slot = slotOf(former);
    if (!slot) return;
    // The selection moves on and the next costs are asked for only when the effect has ended.
    playEffectOnce(*slot, kEffect, guarded([this] {
        updateCurSelect(nextpos_);
        JsonMsg_postToGameServer(kModule, Func::FUNC_QUERY_STRENGTH,
                                 Json::object({{"pos", toInt(nextpos_)}}));
        View_Guide::postGuideEvent(kGuide, "endStrongthenAni");
    }));
}

// Names no position and does not check the level, unlike strengthenOnce; the reply lists which
// positions were strengthened and to what level.
void Widget_Equip_Strength::strengthenAll() {
    if (!info_.isObject()) return;
    JsonMsg_postToGameServer(kModule, Func::FUNC_START_ONE_STRENGTH, Json::object());
}

void Widget_Equip_Strength::onStrengthenedAll(const Json& data) {
    block_->hideMe();
    const Json successes = data["successlist"];
    if (!successes.isArray() || successes.empty()) return;

    const EquipPos former = nextpos_;
    nextpos_ = static_cast<EquipPos>(data["nextpos"].asInt());
    if (config_.isObject()) {
        config_.set("suitlv", data["cursuitlv"]);
        // A position may occur more than once in the list, and the last entry decides its stored
        // level. This has to be done before the walk starts, as playQueue takes its levels from
        // here.
        for (const Json& success : successes) {
            Json entry = config_["equiplist"].findBy("pos", success["pos"]);
            if (entry.present()) entry.set("curlv", success["level"]);
        }
    }
    // A chain still playing from an earlier reply ends here, so that two never walk the tiles at once.
    ++generation_;
    // The effect is held weakly, so there is nothing to remove if it has already ended.
    if (const Ref<Node> effect = playing_.lock()) effect->removeFromParent();
    queue_ = animationQueue(former, nextpos_, successes.size());
    queueIndex_ = 0;
    // Sent without waiting for the walk, so the costs are usually at hand when playQueue draws the
    // panel at its end.
    JsonMsg_postToGameServer(kModule, Func::FUNC_QUERY_STRENGTH, Json::object({{"pos", toInt(nextpos_)}}));
    playQueue(generation_);
}

// Draws one tile, starts its effect and is called again when that ends, until the queue is used
// up. The generation ties each callback to its own walk: one left over from an earlier walk
// returns at once and cannot advance the new queue.
void Widget_Equip_Strength::playQueue(int generation) {
    if (generation != generation_) return;
    // At the end the tiles are drawn again at their stored levels and the selection leaves the
    // last walked tile for nextpos_.
    if (queueIndex_ >= queue_.size()) {
        queue_.clear();
        queueIndex_ = 0;
        drawTiles();
        updateCurSelect(nextpos_);
        drawDetail();
        return;
    }
    const EquipPos position = queue_[queueIndex_];
    // Tiles ahead of the last full round are visited again later, so they first show one level
    // less. If a round had 10 positions and 13 were queued, indices 0 to 2 would be first visits.
    // The size test must come first, because the unsigned subtraction would wrap around for a
    // shorter queue.
    const bool firstVisit = queue_.size() > kRound && queueIndex_ < queue_.size() - kRound;
    drawTile(position, levelOf(position) - (firstVisit ? 1 : 0));
    updateCurSelect(position);
    ++queueIndex_;
    EquipPositionSlot* slot = slotOf(position);
    // Without a tile there is no effect to wait for, so the walk goes straight on to the next
    // position.
    if (!slot) return playQueue(generation);
    playing_ = &playEffectOnce(*slot, kEffect, guarded([this, generation] { playQueue(generation); }));
}

void Widget_Equip_Strength::showSuitBonus() {
    // The tiers are read from the file at the first request and kept for later ones.
    if (suitTiers_.absent())
        suitTiers_ = FileUtils::getInstance().readJson("data/config/StrenghenExtraAbility.json");
    ActivateInfo info{.activateCount = config_["suitlv"].asInt64(),
                      .activateInfos = suitTiers_,
                      .cmpkey = "SuitLevel",
                      .strTitle = "强化套装效果：",
                      .showModel = ActivateShowModel::EqualAndNext,
                      .job = toInt(MainPlayerModel::getInstance().getCareer())};
    Node& area = find("panel_right");
    make<Widget_CommonActivate>(std::move(info))->attachTo(area, {0, area.getContentSize().height});
}
