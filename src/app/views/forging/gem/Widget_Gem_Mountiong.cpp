/*
 * Shows the gem slots as a list, with a detail panel for the selected one. onEnter registers the
 * widget with Model_Gem_Mountiong, which calls refreshItems when the configuration arrives and
 * refresh for each slot reply. Rows are numbered from 1, and indexInfo_ turns a row into the slot
 * position that requests use. The buttons only send requests, and the panel changes once the slot
 * reply comes back. The attribute lines need a request of their own, answered in onItemInfoMsg.
 */
#include "app/views/forging/gem/Widget_Gem_Mountiong.h"

#include <fmt/core.h>

#include "app/ConstColors.h"
#include "app/views/common/Effects.h"
#include "app/views/common/Placing.h"
#include "app/views/common/ViewFunctions.h"
#include "app/views/common/floating/Widget_CommonActivate.h"
#include "app/views/common/items/AbilityRows.h"
#include "app/views/common/items/ServerItemInfoView.h"
#include "app/views/forging/gem/GemChooser.h"
#include "app/views/forging/gem/GemStatList.h"
#include "app/views/forging/gem/Model_Gem_Mountiong.h"
#include "app/views/stage/View_Guide.h"
#include "core/LocalDataManager.h"
#include "engine/layout/Layout.h"
#include "engine/services/Audio.h"
#include "engine/services/FileUtils.h"
#include "engine/text/Label.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/ListView.h"
#include "engine/widgets/Sprite.h"

namespace {

using enum AllTAbility;
using enum AbilityFormat;

constexpr const char* kGuide = "guide_turnTable";
constexpr const char* kMountTarget = "btn_gem_mounting";
constexpr double kFirstSelectDelay = 0.05;
constexpr float kPopupInset = 4, kHeaderHeight = 52;

// A Range row names a second ability for its upper end, and attributeText has to fetch both.
constexpr AbilityRow kGemRows[] = {
    {"dc", ABILITY_DC, Range, ABILITY_MAXDC},        {"mc", ABILITY_MC, Range, ABILITY_MAXMC},
    {"sc", ABILITY_SC, Range, ABILITY_MAXSC},        {"ac", ABILITY_AC, Range, ABILITY_MAXAC},
    {"mac", ABILITY_MAC, Range, ABILITY_MAXMAC},     {"hp", ABILITY_MAXHP},
    {"hpIncrease", ABILITY_HP_INCREASE, Hundredths},
};

Model_Gem_Mountiong& model() {
    return Model_Gem_Mountiong::getInstance();
}

}  // namespace

std::string Widget_Gem_Mountiong::attributeText(const ItemInfo& gem) {
    AbilityValues values;
    for (const AbilityRow& row : kGemRows) {
        values[row.id] = gem.getAbility(row.id);
        if (row.format == Range) values[row.maxId] = gem.getAbility(row.maxId);
    }
    std::string text;
    for (const AbilityLine& line : abilityLines(kGemRows, values,
                                                {.separator = ":",
                                                .zero = ZeroRule::HideAnyZero,
                                                .twoDecimals = true,
                                                .wholeWithoutDecimals = true})) {
        // The break goes before each line but the first, so the text never ends in one, and a gem
        // without lines gives an empty string.
        if (!text.empty()) text += "\n";
        text += line.text();
    }
    return text;
}

void Widget_Gem_Mountiong::onEnter() {
    Audio::getInstance().playEffect("sound/CS6.mp3");
    model().addNotifyWidget(this);
    onNet<ItemInfo>(NetMsgID::SM_RESP_ITEMINFO, &Widget_Gem_Mountiong::onItemInfoMsg);

    addLayout("csb/gem/gem_action_mounting.csb");
    bindClick("img_frame", guarded([this] {
                  // Until a row is selected, selIndex_ is -1 and the index below would be out of
                  // range. A slot that holds a gem opens the chooser in replace mode.
                  if (selIndex_ < 1) return;
                  showGemChooser(indexInfo_[selIndex_ - 1], getSlotInfo(selIndex_).item != nullptr);
              }));
    bindClick("btn_quickAll", [] {
        // One request goes out for each slot that hasNew names.
        for (const int pos : Model_Gem_Mountiong::hasNew()) {
            showGemChooser(pos, false, /*quiet=*/true);
            Model_Gem_Mountiong::doAction_quickPutOn(pos);
        }
    });
    bindClick("btn_action", &Widget_Gem_Mountiong::onActionButton);
    View_Guide::registerGuideWidget_click(find("btn_action"), kGuide, kMountTarget);
    bindClick("btn_stats", &Widget_Gem_Mountiong::openStatList);
    bindClick("btn_activate", &Widget_Gem_Mountiong::openActivation);

    find("panel_detail").setVisible(false);
    // The configuration may not have arrived yet; refreshItems then returns at once, and the model
    // calls it again from storeConfig.
    refreshItems();
}

void Widget_Gem_Mountiong::onExit() {
    model().removeNotifyWidget(*this);
    View_Guide::unregisterGuideWidget(kGuide, kMountTarget);
}

void Widget_Gem_Mountiong::refreshItems() {
    if (!model().hasBaseInfo()) return;
    auto& list = find<ListView>("list_slots");
    list.removeAllItems();
    indexInfo_.clear();
    // The old selection goes with the old rows. Without this reset, onSelectItem(1) could take row
    // 1 for already selected and return, leaving the new row unmarked.
    selIndex_ = -1;
    for (const GemSlotConfig& config : model().slotConfig()) {
        Node& row = list.pushBackItem(loadLayout("csb/gem/gem_action_listItem.csb"));
        row.find<Label>("lab_name").setString(config.name);
        indexInfo_.push_back(config.pos);
        // Taken after the position is appended, so the first row gets 1 and `indexInfo_[number -
        // 1]` is its position.
        const int number = static_cast<int>(indexInfo_.size());
        row.onClick(Sound::Tab, guarded([this, number] { onSelectItem(number); }));
        refreshItemInfo(number);
    }
    if (indexInfo_.empty()) return;
    after(kFirstSelectDelay, guarded([this] {
              onSelectItem(1);
              onUpdate_hasNew();
          }));
}

// Rows count from 1 and list items from 0. Callers that may run without such a row test the result
// for null.
Node* Widget_Gem_Mountiong::rowNode(int row) const {
    return find<ListView>("list_slots").getItem(row - 1);
}

// A row out of range, such as the -1 of no selection, gives an empty Slot, so handlers can pass
// selIndex_ unchecked. `content` is null until the server has told of the slot, and it points into
// the model, so a Slot is for immediate use. `item` is null for an empty slot and serves
// throughout as the test for a mounted gem.
Widget_Gem_Mountiong::Slot Widget_Gem_Mountiong::getSlotInfo(int row) const {
    if (row < 1 || row > std::ssize(indexInfo_)) return {};
    Slot slot{.content = model().slotInfo(indexInfo_[row - 1])};
    if (slot.content && slot.content->itemid != 0)
        slot.item = LocalDataManager::getInstance().lookupItemInfo(slot.content->itemid);
    return slot;
}

void Widget_Gem_Mountiong::refreshItemInfo(int row) {
    Node* node = rowNode(row);
    if (!node) return;
    const Slot slot = getSlotInfo(row);
    auto& info = node->find<Label>("lab_info");
    info.setString(slot.item ? slot.item->getName() : "无宝石");
    info.setTextColor(slot.item ? EquipColor(slot.item->getQuality()) : Color::White);
    node->find<Sprite>("img_badge")
        .setPicture(slot.item ? "ui_gem_inlay_jiaobiao_2.png" : "ui_gem_inlay_jiaobiao_1.png");
}

void Widget_Gem_Mountiong::onSelectItem(int row) {
    // A second tap on the selected row does nothing, which is why refresh calls refreshDetailInfo
    // directly when the selected slot changes.
    if (row == selIndex_ || !rowNode(row)) return;
    selIndex_ = row;
    auto& list = find<ListView>("list_slots");
    for (int i = 1; i <= list.getItemCount(); ++i) rowNode(i)->find("img_selected").setVisible(i == row);
    ListView_scrollToItem(list, *rowNode(row));
    refreshDetailInfo(row);
}

void Widget_Gem_Mountiong::refreshDetailInfo(int row) {
    find("panel_detail").setVisible(true);
    const Slot slot = getSlotInfo(row);
    // The server has not told of this slot yet; as the row is already selected, refresh fills the
    // panel when the reply comes.
    if (!slot.content) return;
    const int pos = slot.content->pos;
    const auto config = std::ranges::find(model().slotConfig(), pos, &GemSlotConfig::pos);
    find<Label>("lab_slotName").setString(config != model().slotConfig().end() ? config->name : "");

    auto& action = find<Button>("btn_action");
    action.setTag(pos);
    action.setTitleText(slot.item ? "卸  下" : "快速镶嵌");

    auto& name = find<Label>("lab_gemName");
    auto& bind = find<Label>("lab_bind");
    name.setVisible(slot.item != nullptr);
    bind.setVisible(slot.item != nullptr);
    // Emptied at once, or the lines of the gem shown before would stand under the new name until
    // the reply arrives.
    find<Label>("lab_attrs").setString("");
    // The box holds the gem's lines or the note that an empty slot gives none, never the room of both.
    find("lab_attrs").setVisible(slot.item != nullptr);
    find("lab_noAttrs").setVisible(!slot.item);
    if (slot.item) {
        name.setString(slot.item->getName());
        name.setTextColor(EquipColor(slot.item->getQuality()));
        bind.setString(slot.content->bind ? "(已绑定)" : "(未绑定)");
        bind.setTextColor(slot.content->bind ? Color::Red : Color::Green);
        find("node_gemName").arrange();
        // Name, quality and picture come from the local item data; the attribute lines wait for
        // this reply.
        requestItemInfo(slot.item->getItemID());
    }

    auto& frame = find<Sprite>("img_frame");
    frame.setTag(pos);
    // Picture numbers are the quality plus one: quality 3 takes picture 4, and an empty slot takes
    // 1, the same as quality 0.
    frame.setPicture(
        fmt::format("ui_common_img_equipQuality_{}.png", slot.item ? slot.item->getQuality() + 1 : 1));
    // The picture id is padded to four digits, so 57 becomes itm0057.png.
    find<Sprite>("img_icon")
        .setPicture(slot.item ? fmt::format("itm{:04}.png", slot.item->getPicID()) : "ui_common_add_2.png");
    // The model lowers the flag right after the redraw for a slot reply, so selecting a row later
    // does not play the effect again.
    if (model().willPutOn()) playEffectOnce(frame, "csb/Animation/baoshixiangqian/baoshixiangqian.csb");
    find<Label>("lab_hint")
        .setString("只能镶嵌" + (slot.content->gemname.empty() ? "宝石" : slot.content->gemname));
}

void Widget_Gem_Mountiong::refresh(int pos) {
    // The model speaks in positions, the list in rows: with indexInfo_ of {3, 7}, position 7 is
    // found at offset 1 and gives row 2. A position that is not listed is ignored.
    const auto found = std::ranges::find(indexInfo_, pos);
    if (found == indexInfo_.end()) return;
    const int row = static_cast<int>(found - indexInfo_.begin()) + 1;
    refreshItemInfo(row);
    if (row == selIndex_) refreshDetailInfo(row);
    onUpdate_hasNew();
}

void Widget_Gem_Mountiong::onUpdate_hasNew() {
    const std::vector<int> flagged = Model_Gem_Mountiong::hasNew();
    for (int row = 1; row <= std::ssize(indexInfo_); ++row) {
        if (Node* node = rowNode(row)) game_setHasNewWidget(*node, std::ranges::count(flagged, row) > 0);
    }
    // Activation depends on the least level over all slots, so a change to a slot that is not
    // selected can switch this dot too.
    game_setHasNewWidget(find("btn_activate"), Model_Gem_Mountiong::hasNewActivate());
}

void Widget_Gem_Mountiong::onItemInfoMsg(const ItemInfo& reply) {
    const Slot slot = getSlotInfo(selIndex_);
    // The reply may be for a gem selected earlier; its lines would then stand beside the wrong
    // name, so only a reply for the gem now shown is used.
    if (!slot.item || reply.getItemID() != slot.item->getItemID()) return;
    find<Label>("lab_attrs").setString(attributeText(reply));
}

void Widget_Gem_Mountiong::onActionButton() const {
    const Slot slot = getSlotInfo(selIndex_);
    if (!slot.content) return;
    const int pos = slot.content->pos;
    // The same test sets the button's title in refreshDetailInfo, so the action matches what the
    // player reads.
    if (slot.item) return Model_Gem_Mountiong::doAction_putOff(pos);
    // The server picks the gem, so the request goes out even when the bag seems to hold none.
    showGemChooser(pos, false, /*quiet=*/true);
    Model_Gem_Mountiong::doAction_quickPutOn(pos);
}

void Widget_Gem_Mountiong::openStatList() const {
    const Slot slot = getSlotInfo(selIndex_);
    // The kind comes from the slot's configuration and not from the mounted gem, so the list opens
    // for an empty slot as well.
    if (slot.content) GemStatList::show(slot.content->gemtype);
}

void Widget_Gem_Mountiong::openActivation() {
    game_setHasNewWidget(find("btn_activate"), false);
    // Opening counts as having looked. The line above puts the dot out at once, and the level
    // stored here keeps it out at the next onUpdate_hasNew.
    Model_Gem_Mountiong::lookNewActivate();
    const Json tiers = FileUtils::getInstance().readJson("data/config/GemExtraAbility.json");
    const auto popup = make<Widget_CommonActivate>(
        ActivateInfo{.activateCount = Model_Gem_Mountiong::getMountiongMiniActivateLevel(),
                     .activateInfos = tiers,
                     .cmpkey = "GemLevel",
                     .strTitle = "已穿戴宝石对主角基础属性加成",
                     .showModel = ActivateShowModel::CurrentAndNext});
    Node& panel = find("panel_right");
    // Below the panel's header, whose slot name it would otherwise cover.
    popup->attachTo(panel, {kPopupInset, panel.getContentSize().height - kHeaderHeight});
}
