/*
 * Shows the prompts for gained items one after another. `open` records each gain and shows a
 * prompt only if none is up; the view reports back through `onPromptClosed`, which counts the gain
 * off and starts the search for the next item worth offering. A pause separates two prompts, and
 * the item is tested again after it.
 */
#include "app/views/character/roleEquip/GainEquipQueue.h"

#include <algorithm>

#include "app/models/EquipmentAdvisor.h"
#include "app/models/MainPlayerModelEx.h"
#include "app/views/stage/UIRootView.h"
#include "base/Runtime.h"
#include "core/MainPlayerModel.h"

namespace {

constexpr double kPauseSeconds = 0.5;

}  // namespace

GainEquipQueue& GainEquipQueue::getInstance() {
    return gameInstance<GainEquipQueue>();
}

void GainEquipQueue::open(int itemID, GainKind kind, std::string guideTag) {
    if (!MainPlayerModel::getInstance().getBagItemInfoWithItemID(itemID)) return;
    auto entry = std::ranges::find(queue_open_, itemID, &Entry::itemID);
    if (entry == queue_open_.end()) entry = queue_open_.insert(entry, {itemID, kind});
    // A repeated gain shares the entry: it raises the count, and the latest kind replaces the
    // earlier one.
    entry->itemType = kind;
    ++entry->count;

    // The entry stays queued while its prompt is up, since `onPromptClosed` looks for it there.
    if (std::exchange(isShowingGainEquip_, true)) return;
    UIRootView::addGainEquipView(make<GainEquipView>(itemID, kind, std::move(guideTag)));
}

void GainEquipQueue::onPromptClosed(int itemID) {
    const auto entry = std::ranges::find(queue_open_, itemID, &Entry::itemID);
    // After two gains of one item, the first close leaves a count of 1, so the item can be offered
    // again.
    if (entry != queue_open_.end() && --entry->count <= 0) queue_open_.erase(entry);
    checkIsShowGainEquip();
}

bool GainEquipQueue::isNeedShowGainEquip(int itemID) {
    const Ref<ItemInfo> item = MainPlayerModel::getInstance().getBagItemInfoWithItemID(itemID);
    return MainPlayerModelEx::getInstance().equipment().compItemCombatScore(item) == ItemVerdict::Better;
}

void GainEquipQueue::checkIsShowGainEquip() {
    // Drops entries from the front up to the first that is still better; those behind it are
    // tested when their turn comes.
    queue_open_.erase(queue_open_.begin(),
                      std::ranges::find_if(queue_open_, isNeedShowGainEquip, &Entry::itemID));
    isShowingGainEquip_ = !queue_open_.empty();
    if (isShowingGainEquip_) after(kPauseSeconds, guarded(&GainEquipQueue::showNext));
}

void GainEquipQueue::showNext() {
    // The piece of the last prompt has been put on meanwhile, and may be as good as this one.
    const Entry next = queue_open_.front();
    if (!isNeedShowGainEquip(next.itemID)) return checkIsShowGainEquip();
    UIRootView::addGainEquipView(make<GainEquipView>(next.itemID, next.itemType, ""));
}
