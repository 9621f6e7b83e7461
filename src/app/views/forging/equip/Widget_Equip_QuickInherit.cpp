/*
 * Builds a dialog with one row for each kind of level that can pass between two pieces, and sends
 * the player's choices to the server. Pushed offers wait in a queue that belongs to the character;
 * a short timer opens the first, and closing its dialog starts the timer for the next. A
 * worn-to-new dialog skips the queue, is added hidden, and appears when the server's answer holds
 * at least one row. Both ways then share the same path: the offer becomes rows, a button posts the
 * row's kind, and the reply marks that row and redraws the dialog.
 */
#include "app/views/forging/equip/Widget_Equip_QuickInherit.h"

#include <fmt/core.h>

#include "app/ConstColors.h"
#include "app/conf/Conf.h"
#include "app/views/common/frames/CommonViewBackground.h"
#include "app/views/common/items/Widget_ItemIcon.h"
#include "app/views/stage/UIRootView.h"
#include "base/Math.h"
#include "base/Runtime.h"
#include "core/AudioManager.h"
#include "core/GameController.h"
#include "core/MainPlayerModel.h"
#include "core/Requests.h"
#include "engine/actions/Action.h"
#include "engine/layout/Layout.h"
#include "engine/text/Label.h"
#include "engine/text/RichText.h"
#include "protocol/functions/Forging.h"

namespace {

using Kind = EQUIP_QUICK_INHERIT_TYPE;
using Func = EQUIP_QUICK_INHERIT_FUNCID;

constexpr ModuleID kModule = ModuleID::MODULE_ID_EQUIP_QUICK_INHERIT;
constexpr double kShowDelay = 0.01;
// The panel is 236 high plus 60 for each visible row, so two rows make it 356.
constexpr float kRowHeight = 60, kFixedHeight = 236;

// Ties a kind to its key in the offer, its captions and the getter that reads its level from an
// item. The getter is a member pointer, so fillRow needs no branch for each kind.
struct RowKind {
    Kind kind;
    const char* object;
    const char* title;
    const char* levelTag;
    const int& (ItemInfo::*level)() const;
};
// The order here is the order of the rows in the dialog, because convertInfo walks this table and
// not the offer.
constexpr RowKind kRowKinds[] = {
    {Kind::EQUIPSTRENGTH, "strengthinfo", "强化传承", "强化等级：", &ItemInfo::getStrengthLv},
    {Kind::EQUIPSTAR, "starinfo", "星级传承", "装备星级：", &ItemInfo::getStarNum},
    {Kind::WEAPONSOUL, "soulinfo", "注灵传承", "注灵等级：", &ItemInfo::getSoulLevel},
};

// An unknown kind falls back to the first entry. Rows are made from the table itself, so their
// kinds are found.
const RowKind& kindOf(Kind kind) {
    for (const RowKind& each : kRowKinds) {
        if (each.kind == kind) return each;
    }
    return kRowKinds[0];
}

// The flag may come as a boolean or a number: a missing flag, false and 0 all mean that the kind
// is not offered.
bool isOffered(const Json& object) {
    return object.isObject() && object.has("isshow") && object["isshow"] != false && object["isshow"] != 0;
}

/// The pushed offers waiting for their turn, which end with the character.
struct Offers : Model {
    std::vector<Json> showInfos;
    // The one timer that is waiting to open a dialog; openQueued cancels it before it sets
    // another.
    Handle pending;
};

Offers& offers() {
    return gameInstance<Offers>();
}

}  // namespace

// Takes an offer into the queue if at least one kind in it is offered, and starts the timer that
// shows it.
void Widget_Equip_QuickInherit::showQuickInherit(const Json& offer) {
    if (!offer.isObject()) return;
    // The answer to a worn-to-new dialog's question arrives here too; only pushed offers name a bag piece.
    if (!offer.has("srcrecogid")) return;
    bool offered = false;
    for (const RowKind& kind : kRowKinds) offered |= isOffered(offer[kind.object]);
    if (!offered) return;
    std::vector<Json>& queue = offers().showInfos;
    // Offers still waiting lose their point once their source piece has left the bag, so they are
    // dropped here. This is done only while there is a main player whose bag can be asked.
    if (GameController::getInstance().getMainPlayer()) {
        std::erase_if(queue, [](const Json& queued) {
            return !queued.isObject() ||
                   !MainPlayerModel::getInstance().getBagItemInfoWithRecogID(queued["srcrecogid"].asInt64());
        });
    }
    queue.push_back(offer.clone());
    openQueued();
}

// Restarting the timer on each call means that several offers arriving together open one dialog;
// the others stay queued for its close.
void Widget_Equip_QuickInherit::openQueued() {
    Offers& queued = offers();
    queued.pending.cancel();
    queued.pending = queued.after(kShowDelay, [] {
        std::vector<Json>& queue = offers().showInfos;
        // If a dialog already stands, the offers stay in the queue untouched. When a pushed dialog
        // closes, it calls openQueued again.
        if (UIRootView::getQuickInheritEquipDialog() || queue.empty()) return;
        // The head is copied before the erase, which would leave a reference to it dangling.
        const Json head = queue.front();
        queue.erase(queue.begin());
        UIRootView::addQuickInheritEquipDilog(make<Widget_Equip_QuickInherit>(head));
    });
}

void Widget_Equip_QuickInherit::open(EquipPos slot, int64_t recogID) {
    if (Node* present = UIRootView::getQuickInheritEquipDialog()) present->removeFromParent();
    UIRootView::addQuickInheritEquipDilog(make<Widget_Equip_QuickInherit>(slot, recogID));
}

// The members after offer_ read offer_ and not the parameter, which has been moved from by then.
// This relies on offer_ being declared before srcRecogID_ and targPos_ in the class. Without a
// target position in the offer, targPos_ becomes -1.
Widget_Equip_QuickInherit::Widget_Equip_QuickInherit(Json offer)
    : source_(Source::Pushed),
      offer_(std::move(offer)),
      srcRecogID_(offer_["srcrecogid"].asInt64()),
      targPos_(static_cast<EquipPos>(offer_["targequippos"].asInt(-1))) {}

Widget_Equip_QuickInherit::Widget_Equip_QuickInherit(EquipPos slot, int64_t recogID)
    : source_(Source::WornToNew), srcPos_(slot), targRecogID_(recogID) {}

// The two ways mirror each other: a pushed offer goes from the bag to a worn position, the other
// from a worn position to the bag. The piece is looked up anew on every call, so callers see its
// present levels and must expect null once it has gone.
Ref<ItemInfo> Widget_Equip_QuickInherit::source() const {
    const MainPlayerModel& player = MainPlayerModel::getInstance();
    return source_ == Source::Pushed ? player.getBagItemInfoWithRecogID(srcRecogID_)
                                     : player.getWornItem(srcPos_);
}

Ref<ItemInfo> Widget_Equip_QuickInherit::target() const {
    const MainPlayerModel& player = MainPlayerModel::getInstance();
    return source_ == Source::Pushed ? player.getWornItem(targPos_)
                                     : player.getBagItemInfoWithRecogID(targRecogID_);
}

void Widget_Equip_QuickInherit::onOpen() {
    onReply(kModule, Func::FUNC_DO_QUICK_INHERIT, &Widget_Equip_QuickInherit::onInherited);
    frame_ = createWidget_CommonViewBackgroundBySubFramePath(
        {.style = FrameStyle::Dialog, .isHideCross = true, .pathTitle = "ui_QuickTransfer_title.png"},
        "csb/equip_dlg_quickInherit.csb", "layout");
    addChild(frame_);
    Node& rowsNode = find("list_rows");
    // One hidden cell is made for each possible kind. convertInfo hands the cells out in order,
    // and refreshDialog shows those in use.
    for (int index = 0; index < toInt(Kind::MAXTYPES); ++index) {
        Node& cell = rowsNode.addChild(loadLayout("csb/equip_dlg_quickInherit_row.csb"));
        cell.setVisible(false);
    }
    find("img_stamp").setVisible(false);
    const std::string rules = helpText("equip.quickInherit");
    find<RichText>("rich_rule").setString(rules.empty() ? "缺少传承规则说明" : rules);

    if (source_ == Source::Pushed) {
        convertInfo(offer_);
        if (rows_.empty()) return close();
        refreshDialog(true);
        return;
    }
    // The dialog stays hidden until the answer comes. If nothing is offered, onQueried closes it
    // unseen and onClose still puts the new piece on.
    setVisible(false);
    onReply(kModule, Func::FUNC_QUERY_QUICK_INHERIT, &Widget_Equip_QuickInherit::onQueried);
    JsonMsg_postToGameServer(kModule, Func::FUNC_QUERY_QUICK_INHERIT,
                             Json::object({{"srcequippos", toInt(srcPos_)}, {"targrecogid", targRecogID_}}));
}

void Widget_Equip_QuickInherit::onClose() {
    // The new piece is put on whether or not anything was inherited, provided it is still in the
    // bag.
    if (source_ == Source::WornToNew && answered_) {
        if (const Ref<ItemInfo> piece =
                MainPlayerModel::getInstance().getBagItemInfoWithRecogID(targRecogID_))
            MainPlayerModel::getInstance().equipTakeOn(*piece, srcPos_);
    }
    // Leaving the game closes the dialog too, and then nothing more may be shown.
    if (source_ == Source::Pushed && GameController::getInstance().isInGame()) openQueued();
}

// Only the first valid answer counts, so a later one cannot rebuild the rows and lose their
// inherited marks. The ids asked for stay in place where the reply leaves them out.
void Widget_Equip_QuickInherit::onQueried(const Json& reply) {
    if (!reply.isObject() || answered_) return;
    srcPos_ = static_cast<EquipPos>(reply["srcequippos"].asInt(toInt(srcPos_)));
    targRecogID_ = reply["targrecogid"].asInt64(targRecogID_);
    // This must be set before the close below, since onClose wears the piece only when it is true.
    answered_ = true;
    convertInfo(reply);
    if (rows_.empty()) return close();
    setVisible(true);
    refreshDialog(true);
}

void Widget_Equip_QuickInherit::convertInfo(const Json& offer) {
    rows_.clear();
    const std::vector<Ref<Node>> cells = find("list_rows").getChildren();
    for (const RowKind& kind : kRowKinds) {
        const Json object = offer[kind.object];
        if (!isOffered(object) || rows_.size() >= cells.size()) continue;
        // The row count before the push picks the cell. If only stars and soul are offered, they
        // take cells 0 and 1 and leave no gap.
        rows_.push_back({kind.kind, object["needyb"].asInt64(), false, cells[rows_.size()]});
    }
}

void Widget_Equip_QuickInherit::fillRow(const Row& row, bool first) {
    const RowKind& kind = kindOf(row.kind);
    Node& cell = *row.cell;
    cell.setTag(toInt(row.kind));
    cell.find<Label>("lab_title").setString(kind.title);
    const Ref<ItemInfo> from = source();
    const Ref<ItemInfo> to = target();
    cell.find<Label>("lab_srcTag").setString(from ? kind.levelTag : "");
    // Calls the getter that the table names for this kind, such as getStarNum for the star row.
    cell.find<Label>("lab_srcLv").setString(from ? std::to_string(((*from).*kind.level)()) : "");
    cell.find<Label>("lab_targTag").setString(to ? kind.levelTag : "");
    cell.find<Label>("lab_targLv").setString(to ? std::to_string(((*to).*kind.level)()) : "");

    Node& button = cell.find("btn_inherit");
    button.setTag(toInt(row.kind));
    // A cost of 0 shows the free caption in place of the price.
    cell.find("node_cost").setVisible(row.cost != 0);
    cell.find("lab_free").setVisible(row.cost == 0);
    auto& cost = cell.find<Label>("lab_cost");
    cost.setString(fmt::format("X {}", row.cost));
    // The price turns red when the player holds less than it: with 49 against a cost of 50 it is
    // red, with 50 it is white. The button stays usable either way.
    cost.setTextColor(row.cost <= MainPlayerModel::getInstance().getYBNum() ? TextColor::cl_white
                                                                            : TextColor::cl_red);
    // The kind is captured by value, because the row is a reference into rows_ and the handler
    // outlives this call.
    button.onClick(Sound::Click, guarded([this, kind = row.kind] { postMsg_doAction_quickInherit(kind); }));
    // Later refreshes leave the button alone, or they would enable again the one that onInherited
    // has disabled.
    if (first) button.setEnabled(true);
}

// A pushed dialog hides the rows already inherited, while a worn-to-new one keeps them in view
// with a disabled button.
void Widget_Equip_QuickInherit::refreshDialog(bool first) {
    int shown = 0;
    for (const Row& row : rows_) {
        const bool visible = source_ == Source::WornToNew || !row.inherited;
        row.cell->setVisible(visible);
        if (!visible) continue;
        fillRow(row, first);
        ++shown;
    }
    find("list_rows").arrange();

    const auto showPiece = [this](const Ref<ItemInfo>& piece, std::string_view icon, std::string_view name) {
        Node& holder = find(icon);
        // This runs again after each inheritance, so the former icon is removed first or the icons
        // would pile up.
        holder.removeAllChildren();
        if (!piece) return;
        holder
            .addChild(Widget_ItemIcon::quickCreateEquipIcon(
                piece, IconOverrides{.quality = kFromItem, .icon = kFromItem, .stars = kFromItem}))
            .setPosition(holder.getContentSize().center());
        auto& label = find<Label>(name);
        label.setString(piece->getName());
        label.setTextColor(EquipColor(piece->getQuality()));
    };
    showPiece(source(), "icon_src", "lab_srcName");
    showPiece(target(), "icon_targ", "lab_targName");

    Node& panel = find("layout");
    // The frame takes its size from the panel, so the panel is sized first and centred last. Three
    // rows give 236 + 180 = 416.
    panel.setContentSize(
        {panel.getContentSize().width, kFixedHeight + kRowHeight * static_cast<float>(shown)});
    frame_->setFrameSize(panel.getContentSize());
    panel.centerInParent();
}

void Widget_Equip_QuickInherit::postMsg_doAction_quickInherit(Kind kind) {
    AudioManager::getInstance().playSoundEffect("sound/104.mp3");
    if (source_ == Source::Pushed) {
        // The bag piece may have gone while the dialog stood open. Closing then lets the next
        // queued offer appear.
        if (!MainPlayerModel::getInstance().getBagItemInfoWithRecogID(srcRecogID_)) return close();
        JsonMsg_postToGameServer(kModule, Func::FUNC_DO_QUICK_INHERIT,
                                 Json::object({{"srcrecogid", srcRecogID_},
                                               {"targequippos", toInt(targPos_)},
                                               {"inherittype", toInt(kind)}}));
        return;
    }
    JsonMsg_postToGameServer(
        kModule, Func::FUNC_DO_QUICK_INHERIT,
        Json::object(
            {{"srcequippos", toInt(srcPos_)}, {"targrecogid", targRecogID_}, {"inherittype", toInt(kind)}}));
}

// Marks the row of the kind that the server confirms with retcode 1; other codes, and kinds
// without a row, change nothing.
void Widget_Equip_QuickInherit::onInherited(const Json& reply) {
    if (reply["retcode"] != 1) return;
    const auto found = std::ranges::find(rows_, reply["inherittype"].asInt(),
                                         [](const Row& row) { return toInt(row.kind); });
    if (found == rows_.end()) return;
    found->inherited = true;
    if (source_ == Source::Pushed) {
        // When the last row is done the dialog closes at once, without the stamp.
        if (std::ranges::all_of(rows_, &Row::inherited)) return close();
    } else {
        found->cell->find("btn_inherit").setEnabled(false);
    }
    playStamp();
    refreshDialog(false);
}

void Widget_Equip_QuickInherit::playStamp() {
    Node& stamp = find("img_stamp");
    // A former run may still be playing, or may have left the stamp faded out, so its actions,
    // opacity and scale are reset before the 2.7 second sequence starts again.
    stamp.stopAllActions();
    stamp.setOpacity(255);
    stamp.setScale(1);
    stamp.setVisible(true);
    stamp.runAction(
        act::sequence({act::scaleTo(0.1, 1.5f), act::scaleTo(0.1, 1.0f), act::delay(2), act::fadeOut(0.5)}));
}
