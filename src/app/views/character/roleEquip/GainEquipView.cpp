/*
 * Shows a gained item with one button, and puts it on or uses it when the view leaves. The button,
 * a tap on the shade, the timer and the return to the main scene all merely close the view;
 * `onExit` does the work, then tells the queue to go on.
 */
#include "app/views/character/roleEquip/GainEquipView.h"

#include "app/ConstColors.h"
#include "app/models/EquipmentAdvisor.h"
#include "app/models/MainPlayerModelEx.h"
#include "app/views/character/roleEquip/GainEquipQueue.h"
#include "app/views/common/items/ItemBriefInfoView.h"
#include "app/views/stage/View_Guide.h"
#include "app/views/stage/Window.h"
#include "core/MainPlayerModel.h"
#include "engine/text/Label.h"
#include "engine/widgets/Button.h"
#include "protocol/UiEnums.h"

namespace {

constexpr double kShownSeconds = 5;

}  // namespace

void GainEquipView::onEnter() {
    const Ref<ItemInfo> item = MainPlayerModel::getInstance().getBagItemInfoWithItemID(itemID_);
    // Closing here still leads to `onExit`, so a guide that forbids the prompt does not keep the
    // item from being worn.
    if (!item || !View_Guide::canOpenGamePanel({guideTag_})) return close();

    addLayout("csb/guide/guide_gainEquip.csb");
    find<Label>("title").setString(item->getName());
    find<Label>("title").setTextColor(EquipColor(item->getQuality()));
    find("icon").add<ItemBriefInfoView>(ItemBriefInfo::of(item, ItemCellStyle::Bag)).centerInParent();
    // The kind only picks the caption; the item's position decides what happens to it.
    find<Button>("btn").setTitleText(kind_ == GainKind::Use ? "立即使用" : "立即穿戴");

    // It asks, so it dims the screen behind it as a popup does; a tap beside it takes the piece on too, as
    // its time running out does.
    addChild(createShade(), -1).onClick(guarded(&View::close));
    bindClick("btn", &View::close);
    after(kShownSeconds, guarded(&View::close));
    onNotify(NotifyTag::GOTO_MAINSCENE, guarded(&View::close));
}

void GainEquipView::onExit() {
    equipTakeOnRightAway();
    // Without this call the queue would go on believing that a prompt is up, and would show no
    // more.
    GainEquipQueue::getInstance().onPromptClosed(itemID_);
}

void GainEquipView::equipTakeOnRightAway() const {
    MainPlayerModel& player = MainPlayerModel::getInstance();
    // Looked up afresh, as the item may have left the bag while the prompt was shown.
    const Ref<ItemInfo> item = player.getBagItemInfoWithItemID(itemID_);
    if (!item) return;
    const EquipPos position = MainPlayerModelEx::getInstance().equipment().getEquipTakeOnPos(item);
    // An item with no place on the body is used instead of worn.
    position == EquipPos::EQUIPPOS_NONE ? player.useItem(*item) : player.equipTakeOn(*item, position);
}
