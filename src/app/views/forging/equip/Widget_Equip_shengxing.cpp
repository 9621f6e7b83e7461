/*
 * Lists the worn pieces and raises the chosen one a star at a time, paid for in items of the same
 * ID. A table from the cache or the server gives each star number its rate and price; takeTable()
 * stores it, and rebuild() then makes the list, picks a row and has drawDetails() fill the pane.
 * After an upgrade's animations the list is rebuilt with autoSelect_ set, which may move the
 * choice to another piece. Row numbers, selected_ among them, count from 1, and row n stands for
 * worn_[n - 1].
 */
#include "app/views/forging/equip/Widget_Equip_shengxing.h"

#include <fmt/core.h>

#include "app/ConstColors.h"
#include "app/conf/Conf.h"
#include "app/models/GrowthCache.h"
#include "app/models/MainPlayerModelEx.h"
#include "app/models/Model_ModuleSwitch.h"
#include "app/models/Resources.h"
#include "app/views/common/Effects.h"
#include "app/views/common/Layer_SwallowTouch.h"
#include "app/views/common/Placing.h"
#include "app/views/common/boxes/RuleInfoView.h"
#include "app/views/common/items/ServerItemInfoView.h"
#include "app/views/common/items/Widget_ItemIcon.h"
#include "app/views/common/money/Widget_ResPlusList.h"
#include "app/views/forging/equip/BagItemNews.h"
#include "app/views/forging/equip/StarInheritView.h"
#include "app/views/forging/equip/View_Equip.h"
#include "app/views/forging/equip/WornPieceRow.h"
#include "app/views/stage/HotPoints.h"
#include "app/views/stage/UIRootView.h"
#include "base/Math.h"
#include "core/AudioManager.h"
#include "core/GameItemHelper.h"
#include "core/MainPlayerModel.h"
#include "core/Requests.h"
#include "engine/text/Label.h"
#include "engine/widgets/ListView.h"
#include "protocol/ItemID.h"
#include "protocol/ModuleSwitchID.h"
#include "protocol/functions/Forging.h"
#include "protocol/messages/Item.h"
#include "protocol/messages/Player.h"

namespace {

using Func = EQUIP_SHENGXING_FUNCID;

constexpr ModuleID kModule = ModuleID::MODULE_ID_EQUIP_SHENGXING;
constexpr int kHighestTotal = 150;
constexpr int kLastRowsInView = 4;
constexpr double kScrollDelay = 0.4, kScrollSeconds = 0.1, kBlockSeconds = 2;

Json rowOf(const Json& table, int starnum) {
    return table.isArray() ? table.findBy("starnum", starnum) : Json();
}

// The price stands in the row of the star to be reached: a piece with 3 stars reads row 4. A piece
// at the top finds no row and can't rise, and neither can any piece before the table has come.
bool canRise(const ItemInfo& piece, const Json& table) {
    const Json row = rowOf(table, piece.getStarNum() + 1);
    return row.present() && player_getResCount(piece.getItemID()) >= row["neednum"].asInt64();
}

// Callers use getWornItem() on these positions without a null check, which relies on empty
// positions being left out here.
std::vector<EquipPos> wornPositions() {
    std::vector<EquipPos> worn;
    for (const EquipPos position : ForgedEquipPositions) {
        if (MainPlayerModel::getInstance().getWornItem(position)) worn.push_back(position);
    }
    return worn;
}

}  // namespace

bool Widget_Equip_shengxing::hasNewPoint() {
    if (!Model_ModuleSwitch::isOpen(Module_Switch_ID::Equip_ShengXing)) return false;
    const Json table = MainPlayerModelEx::getInstance().growth().getEquipShengxingConfig();
    if (!table.isArray()) return false;
    return std::ranges::any_of(wornPositions(), [&](EquipPos position) {
        return canRise(*MainPlayerModel::getInstance().getWornItem(position), table);
    });
}

Progress Widget_Equip_shengxing::getHelperInfo() {
    Progress progress{.target = kHighestTotal};
    for (const EquipPos position : wornPositions())
        progress.current += MainPlayerModel::getInstance().getWornItem(position)->getStarNum();
    return progress;
}

void Widget_Equip_shengxing::onEnter() {
    onReply(kModule, Func::FUNC_QUERY, &Widget_Equip_shengxing::takeTable);
    onReply(kModule, Func::FUNC_UPGRADE, &Widget_Equip_shengxing::onUpgraded);
    onReply(ModuleID::MODULE_ID_EQUIP_QUICK_INHERIT, EQUIP_QUICK_INHERIT_FUNCID::FUNC_DO_QUICK_INHERIT,
            &Widget_Equip_shengxing::onInherited);
    onNet<SM_IntValueChanged>(NetMsgID::SM_INTVALUE_CHANGED, &Widget_Equip_shengxing::onIntValue);
    for (const ServerMsgID id : {NetMsgID::SM_BAGITEM_ADD, NetMsgID::SM_BAGITEM_DEL})
        onNet<Message>(id, &Widget_Equip_shengxing::onBagItem);
    for (const LocalMsgID id : {LocalMsgID::LM_ADD_EQUIP, LocalMsgID::LM_DEL_EQUIP}) {
        onLocal<LM_EquipChanged>(
            id, guarded([this](const LM_EquipChanged& change) { onEquipChanged(change.getPos()); }));
    }

    addLayout("csb/equip/EquipShengxing.csb");
    gold_ = find("myRes").add<Widget_ResPlusList>(
        std::vector<int>{CommonItemID::CI_ID_Gold, CommonItemID::CI_ID_BindGold});
    for (const char* hidden : {"lab_noEquip", "lab_noEquipDetail", "panel_detail"})
        find(hidden).setVisible(false);
    list_ = &find<ListView>("list_equips");
    list_->onItemSelected(guarded([this](int index) {
        AudioManager::getInstance().playSoundEffect(Sound::Tab);
        if (!selected_ || *selected_ != index + 1) select(index + 1);
    }));
    bindClick("btn_help",
              [] { RuleInfoView::showRuleInfoView(helpText("equip.shengxing"), View_Equip::getInstance()); });
    bindClick("btn_upgrade", &Widget_Equip_shengxing::upgrade);

    // With a cached table the list is built right here, before block_ exists, which is why reset()
    // tests block_. Otherwise the pane stays hidden until the reply reaches takeTable().
    if (const Json table = MainPlayerModelEx::getInstance().growth().getEquipShengxingConfig();
        table.isArray()) {
        takeTable(table);
    } else {
        JsonMsg_postToGameServer(kModule, Func::FUNC_QUERY);
    }
    block_ = add<Layer_SwallowTouch>();
}

// cap_ becomes the highest starnum in the table, or 0 for an empty one, which makes a piece count
// as finished. A reply that isn't an array leaves the former table in place.
void Widget_Equip_shengxing::takeTable(const Json& table) {
    if (!table.isArray()) return;
    table_ = table;
    cap_ = 0;
    for (const Json& row : table) cap_ = std::max(cap_, row["starnum"].asInt());
    reset();
}

void Widget_Equip_shengxing::reset() {
    if (block_) block_->hideMe();
    rebuild(selected_);
}

// Null when nothing is chosen, when the row is past the end of worn_, or when the position no
// longer holds a piece.
Ref<ItemInfo> Widget_Equip_shengxing::selectedPiece() const {
    if (!selected_ || *selected_ < 1 || *selected_ > std::ssize(worn_)) return nullptr;
    return MainPlayerModel::getInstance().getWornItem(worn_[*selected_ - 1]);
}

// Remakes the list from what is worn now. The preferred row is kept if there is one; otherwise
// setDefault_ asks for the first piece that can rise, and failing that row 1 is taken.
void Widget_Equip_shengxing::rebuild(std::optional<int> preferred) {
    worn_ = wornPositions();
    const bool none = worn_.empty();
    for (const char* note : {"lab_noEquip", "lab_noEquipDetail"}) find(note).setVisible(none);
    list_->setVisible(!none);
    find("panel_detail").setVisible(!none);
    if (none) {
        list_->removeAllItems();
        rows_.clear();
        selected_.reset();
        // The flags are spent here too, so they can't move the choice when pieces are put on
        // later.
        setDefault_ = autoSelect_ = false;
        return;
    }

    list_->removeAllItems();
    rows_.clear();
    std::optional<int> firstRising;
    bool jump = false;
    for (const EquipPos position : worn_) {
        const Ref<WornPieceRow> row = make<WornPieceRow>(position);
        const int number = static_cast<int>(rows_.size()) + 1;
        const bool rises = canRise(*MainPlayerModel::getInstance().getWornItem(position), table_);
        list_->pushBackItem(row);
        row->setRedDot(rises);
        rows_.push_back(row);
        if (rises && !firstRising) firstRising = number;
        if (!preferred && setDefault_ && rises) preferred = number;
        // The move is decided after the loop, since the first rising row may come before or after
        // the kept one. With row 2 kept and unable to rise, and rows 3 and 5 able, row 3 is
        // chosen; with none able, row 2 stays.
        if (autoSelect_ && preferred == number && !rises) jump = true;
    }
    if (jump && firstRising) {
        preferred = firstRising;
        setDefault_ = true;
    } else {
        jump = false;
    }
    // A piece taken off may leave the choice past the end of the shortened list.
    select(std::min(preferred.value_or(1), static_cast<int>(rows_.size())));

    // A scroll still waiting was worked out for the old list, so it must not run on this one.
    scroll_.cancel();
    if (setDefault_ || jump) {
        const int row = *selected_;
        const int count = static_cast<int>(rows_.size());
        // Rows near either end scroll to that end, others by their share of the list. Of 10 rows,
        // row 3 goes to the top, row 8 to the bottom as it is above 10 - 4, and row 5 to 50
        // percent.
        scroll_ = after(kScrollDelay, guarded([this, row, count] {
                            if (row <= kLastRowsInView) return list_->scrollToTop(kScrollSeconds);
                            if (row > count - kLastRowsInView) return list_->scrollToBottom(kScrollSeconds);
                            list_->scrollToPercent(100.0f * row / count, kScrollSeconds);
                        }));
    }
    // Both flags hold for one rebuild. Left set, they could make a later one, such as for a bag
    // item, scroll the list or change the player's choice.
    setDefault_ = autoSelect_ = false;
}

void Widget_Equip_shengxing::select(int row) {
    selected_ = row;
    for (size_t index = 0; index < rows_.size(); ++index)
        rows_[index]->setSelected(static_cast<int>(index) + 1 == row);
    drawDetails();
}

void Widget_Equip_shengxing::drawDetails() {
    gold_->updateCount();
    const Ref<ItemInfo> piece = selectedPiece();
    if (!piece) return;
    const int stars = piece->getStarNum();
    // At the cap both sides show the same star: with a cap of 10, a piece at 9 shows 10 as next,
    // and one at 10 shows 10 again.
    const int next = stars + 1 <= cap_ ? stars + 1 : stars;
    const int rate = rowOf(table_, stars)["rate"].asInt();
    const int nextRate = rowOf(table_, next)["rate"].asInt();
    find<Label>("lab_curStar").setString(fmt::format("{}星", stars));
    find<Label>("lab_curRate").setString(fmt::format("{}%", rate));
    find<Label>("lab_nextStar").setString(fmt::format("{}星", next));
    find<Label>("lab_nextRate").setString(fmt::format("{}%", nextRate));
    for (const char* name : {"lab_curName", "lab_nextName"}) {
        auto& label = find<Label>(name);
        label.setString(piece->getName());
        label.setTextColor(EquipColor(piece->getQuality()));
    }

    const EquipPos position = worn_[*selected_ - 1];
    const IconOverrides own{.quality = kFromItem,
                            .icon = kFromItem,
                            .stars = kFromItem,
                            .itemRace = piece->getRace(),
                            .rareAttrInfos = kFromItem};
    Node& current = find("icon_cur");
    current.removeAllChildren();
    current.addChild(wornPieceIcon(position)).setPosition(current.getContentSize().center());

    Node& cost = find("icon_cost");
    cost.removeAllChildren();
    const TItemRace race = GameItemHelper::game_isShowEquipStage(piece->getRace())
                               ? piece->getRace()
                               : TItemRace::ITEM_RACE_NONE;
    Node& costIcon = cost.addChild(Widget_ItemIcon::quickCreateEquipIcon(
        piece, IconOverrides{.quality = kFromItem, .icon = kFromItem, .itemRace = race}));
    costIcon.setPosition(cost.getContentSize().center());
    costIcon.onClick(Sound::Click, unowned([itemID = piece->getItemID()] {
                         ServerItemInfoView::showServerItemInfoView(itemID);
                     }));
    // The cost is counted by the piece's own item ID against the price of the next star. Holding 3
    // of 5 shows red, 5 of 5 does not.
    const int64_t held = player_getResCount(piece->getItemID());
    const int64_t need = rowOf(table_, next)["neednum"].asInt64();
    auto& costText = find<Label>("lab_cost");
    costText.setString(fmt::format("{}/{}", held, need));
    costText.setTextColor(need <= held ? TextColor::cl_item_num : TextColor::cl_red);

    Node& coming = find("icon_next");
    coming.removeAllChildren();
    IconOverrides starred = own;
    starred.stars = next;
    Node& nextIcon = coming.addChild(Widget_ItemIcon::quickCreateEquipIcon(piece, starred));
    nextIcon.setPosition(coming.getContentSize().center());
    nextIcon.onClick(Sound::Click, unowned([position, next, stars] {
                         // The position is looked up again at the tap, as the piece may be gone by
                         // then. The star number is changed on the worn piece itself, so it must
                         // be put back once the details are open.
                         const Ref<ItemInfo> worn = MainPlayerModel::getInstance().getWornItem(position);
                         if (!worn) return;
                         // The details read the piece at once, so they show it as it will be.
                         worn->setStarNum(next);
                         ServerItemInfoView::showServerItemInfoView(worn);
                         worn->setStarNum(stars);
                     }));

    const bool atCap = cap_ <= stars;
    find("btn_upgrade").setVisible(!atCap);
    find("img_max").setVisible(atCap);
}

void Widget_Equip_shengxing::upgrade() {
    const Ref<ItemInfo> piece = selectedPiece();
    if (!piece) return;
    JsonMsg_postToGameServer(kModule, Func::FUNC_UPGRADE,
                             Json::object({{"equipPos", toInt(worn_[*selected_ - 1])}}));
}

// Code 1 is a rise, -2 a failed try, 0 a piece already at the top, and -1 goes without an
// animation. On success the list is rebuilt at once with the same row chosen, so the new star
// shows while the animation plays; autoSelect_ waits until it ends.
void Widget_Equip_shengxing::onUpgraded(const Json& data) {
    const int code = data["retcode"].asInt();
    if (code == 1) rebuild(selected_);
    if (code == 0) showTip("已经升星到最高级！");
    if (code == -1) {
        autoSelect_ = true;
        reset();
    } else {
        playResult(code);
    }
    if (code == 1) HotPoints::getInstance().forceUpdateAllHotPoint();
}

// Runs a chain: burst, then the success or failure animation, then settle. Where an animation is
// lacking, settle is called directly, otherwise the list wouldn't be refreshed and the touch block
// would last its full time.
void Widget_Equip_shengxing::playResult(int code) {
    block_->setCanTouchTime(kBlockSeconds);
    const Callback<> settle = guarded([this] {
        autoSelect_ = true;
        reset();
    });
    const auto burst = createTimeline_autoRmoveSelf(
        "csb/Animation/yingxiongshenji/yingxiongshenji_baodian.csb", guarded([this, code, settle] {
            const char* file = code == 1    ? "csb/Animation/shengxing/shengxingchenggong.csb"
                               : code == -2 ? "csb/Animation/shengxing/shengxingshibai.csb"
                                            : nullptr;
            if (!file) return settle();
            AudioManager::getInstance().playSoundEffect(code == 1 ? "sound/CS7.mp3" : "sound/CS8.mp3");
            const Ref<Node> result = createTimeline_autoRmoveSelf(file, settle);
            if (!result) return settle();
            OpResultAni_AdjustPosition(*result, this);
            addChild(result, 10);
        }));
    if (!burst) return settle();
    Node& pane = find("panel_detail");
    pane.addChild(burst, 10).setPosition(pane.getContentSize().center());
}

// Drops the present choice, so row 1 is chosen unless setDefault_ asks for a rising piece.
void Widget_Equip_shengxing::onInherited(const Json& data) {
    if (data["retcode"] == 1) rebuild(std::nullopt);
}

// Items with a worn piece's ID are what its upgrade costs, so they change the red dots and the
// held count; other items are ignored. One match is enough, as the rebuild covers the whole list.
void Widget_Equip_shengxing::onBagItem(const Message& news) {
    const int itemID = itemIDOf(news);
    for (const EquipPos position : wornPositions()) {
        if (MainPlayerModel::getInstance().getWornItem(position)->getItemID() == itemID)
            return rebuild(selected_);
    }
}

// Gold isn't part of the star price, so the rows stay as they are; drawDetails() is called for the
// balance it refreshes first.
void Widget_Equip_shengxing::onIntValue(const SM_IntValueChanged& change) {
    using enum IntValueType;
    if (change.getObjID() != MainPlayerModel::getInstance().getObjID()) return;
    if (change.getType() == INTVALUE_GOLD || change.getType() == INTVALUE_BINDGOLD) drawDetails();
}

// A star inherit popup opened for this position is closed as well, since the piece worn there has
// changed under it.
void Widget_Equip_shengxing::onEquipChanged(EquipPos position) {
    rebuild(selected_);
    if (auto* popup = dynamic_cast<StarInheritView*>(UIRootView::getStarInheritView());
        popup && popup->equipPos() == position) {
        popup->close();
    }
}
