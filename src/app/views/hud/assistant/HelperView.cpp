/*
 * Shows the assistant window, with a list of categories on one side and the items of the chosen
 * category on the other. On opening it copies the items from conf_helper() into itemLists_, sorted
 * for the player's level, and showCategory then rebuilds the rows from that copy at each change of
 * category. lastSelectIndex_ holds the highlighted category and indexes both the category cells
 * and itemLists_, so the two must stay in the same order.
 */
#include "app/views/hud/assistant/HelperView.h"

#include <fmt/core.h>

#include <algorithm>

#include "app/models/GameServerInfo.h"
#include "app/views/common/Pictures.h"
#include "app/views/common/Placing.h"
#include "app/views/common/ViewFunctions.h"
#include "app/views/common/items/ItemPictures.h"
#include "base/Math.h"
#include "core/AudioManager.h"
#include "core/LocalDataManager.h"
#include "core/MainPlayerModel.h"
#include "engine/layout/Layout.h"
#include "engine/text/Label.h"
#include "engine/widgets/ListView.h"
#include "engine/widgets/ProgressBar.h"

namespace {

constexpr int kMostStars = 5;

/// What the level has reached comes first, the most stars in front. Items that show progress keep their
/// order.
std::vector<HelperItem> orderedFor(int level, std::span<const HelperItem> items) {
    std::vector<HelperItem> ordered(items.begin(), items.end());
    const auto rank = [level](const HelperItem& item) {
        // Only the level counts here, not the opening day. At level 60, items of 5 stars from
        // level 81, 2 stars from level 1 and 4 stars from level 60 rank 0, 2 and 4, so the last
        // one leads and the first one closes the list.
        return item.gate.needlv <= level ? item.rating.starcount : 0;
    };
    // The sort must be stable: progress items all rank 0 and would otherwise lose the order of the
    // table.
    std::ranges::stable_sort(ordered, std::greater(), rank);
    return ordered;
}

/// Empty when the item is open.
std::string gateText(HelperGate gate) {
    const int missingDays = gate.openday - GameServerInfo::getInstance().openDays;
    // A missing day is reported before a missing level. With openday 7 on day 5 the text announces
    // 2 days, even if the level is too low as well. An openday of 0 sets no day condition.
    if (gate.openday > 0 && missingDays > 0) return fmt::format("{}天后开启", missingDays);
    if (MainPlayerModel::getInstance().getLevel() < gate.needlv) return fmt::format("{}级开启", gate.needlv);
    return {};
}

void showStars(const Node& row, int count) {
    row.find<Label>("text_title").setString("推荐度:");
    row.find("starPanel").setVisible(true);
    for (int star = 1; star <= kMostStars; ++star)
        row.find(fmt::format("star_{}", star)).setVisible(star <= count);
}

void showProgress(const Node& row, Progress progress) {
    row.find<Label>("text_title").setString("提升度:");
    row.find("loadingPanel").setVisible(true);
    const int64_t current = std::max<int64_t>(progress.current, 0);
    // Raising the target to the current value keeps the share from passing the whole: 10 of 8
    // becomes 10 of 10.
    const int64_t target = std::max(progress.target, current);
    row.find<ProgressBar>("LoadingBar_1").setPercent(percentOf(current, target));
    // A full bar leaves nothing to improve, so the button goes dead. A pair of 0 and 0 does not
    // count as full.
    if (target != 0 && current == target) row.find("btn_qw").setEnabled(false);
}

void showIcon(const Node& row, HelperIcon icon) {
    setPictureIfKnown(row.find<Sprite>("Image_1"), icon.ico);
    Sprite& frame = row.find<Sprite>("icon_bg");
    frame.setVisible(icon.id != 0);
    // An ID without item data leaves the frame with the picture from the layout.
    if (const Ref<ItemInfo> item = LocalDataManager::getInstance().lookupItemInfo(icon.id)) {
        frame.setPicture(qualityFramePicture(item->getQuality()));
    }
}

void fillRow(const Node& row, const HelperItem& item) {
    row.find<Label>("text_name").setString(item.name);
    row.find<Label>("text_des").setString(item.desp);
    showIcon(row, item.icon);

    const std::string gate = gateText(item.gate);
    row.find<Label>("text_needLv").setString(gate);
    row.find("bgNeedLv").setVisible(!gate.empty());
    Node& go = row.find("btn_qw");
    go.setVisible(gate.empty());
    // The click holds its own copy of the action, so it depends on neither the row's item nor this
    // window.
    go.onClick(Sound::Click, unowned([action = item.action] { action.run(); }));

    if (item.rating.starcount > 0) {
        showStars(row, item.rating.starcount);
    } else {
        showProgress(row, Features::getInstance().progress(item.rating.loadingData));
    }
}

}  // namespace

HelperView::HelperView(std::optional<int> category) : Window({.underGuide = UnderGuide::Stay}) {
    // An empty optional compares as less than 1, so it fails the test and index 0 stays. Category
    // 3 becomes index 2.
    if (category >= 1 && category <= std::ssize(conf_helper())) lastSelectIndex_ = *category - 1;
}

void HelperView::onOpen() {
    AudioManager::getInstance().playSoundEffect("sound/CS6.mp3");
    addLayout("csb/helper/helperView.csb");
    find("Button_Close").onClick(Sound::Close, guarded([this] { game_removeView(*this); }));

    ListView& categories = find<ListView>("ListView_1");
    for (const HelperCategory& category : conf_helper()) {
        const Node& cell = categories.pushBackItem(loadLayout("csb/helper/helperTypeCell.csb"));
        cell.find<Label>("Text_ActivityGroupName").setString(category.name);
        itemLists_.push_back(orderedFor(MainPlayerModel::getInstance().getLevel(), category.itemlist));
    }
    categories.onItemSelected(guarded(&HelperView::onCategoryTapped));
    // Runs last, because it needs the category cells and itemLists_ to be filled.
    showCategory(lastSelectIndex_);
}

void HelperView::onCategoryTapped(int index) {
    // Tapping the open category again keeps its rows and scroll position.
    if (index == lastSelectIndex_) return;
    AudioManager::getInstance().playSoundEffect(Sound::Tab);
    showCategory(index);
}

void HelperView::showCategory(int index) {
    const ListView& categories = find<ListView>("ListView_1");
    // Hiding comes before showing because both indices are the same on opening; the other way
    // round, the first category would lose its highlight.
    categories.getItem(lastSelectIndex_)->find("img_2").setVisible(false);
    categories.getItem(index)->find("img_2").setVisible(true);
    lastSelectIndex_ = index;

    ListView& list = find<ListView>("ListView_2");
    list.removeAllItems();
    for (const HelperItem& item : itemLists_[index]) {
        // Gates and progress are read afresh for each row, while the order stays as it was on
        // opening.
        fillRow(list.pushBackItem(loadLayout("csb/helper/singleHelperCell.csb")), item);
    }
    list.scrollToTop();
}
