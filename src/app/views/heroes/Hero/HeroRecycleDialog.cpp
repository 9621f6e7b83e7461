/*
 * Shows the items a reset would give back and posts the reset when it is confirmed. The static
 * entry finds the screen's dialog by its tag or creates it, then hands over the hero and the item
 * list. Building and filling are separate: the frame and its buttons are set up once on entering,
 * while the list is rebuilt at every call. The stored hero id links the two, since the confirm
 * button reads it at the press.
 */
#include "app/views/heroes/Hero/HeroRecycleDialog.h"

#include <algorithm>

#include "app/conf/Conf.h"
#include "app/models/HeroCache.h"
#include "app/models/MainPlayerModelEx.h"
#include "app/views/common/Placing.h"
#include "app/views/common/boxes/RuleInfoView.h"
#include "app/views/common/frames/CommonViewBackground.h"
#include "app/views/common/items/ItemBriefInfoView.h"
#include "app/views/common/items/ServerItemInfoView.h"
#include "core/AudioManager.h"
#include "core/LocalDataManager.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/ColorLayer.h"
#include "engine/widgets/ScrollView.h"

namespace {

constexpr int kColumns = 4;
// The distance from one cell's centre to the next. Four columns take 432 across.
constexpr float kPitchX = 108, kPitchY = 112;
constexpr const char* kActionSound = "sound/104.mp3";

}  // namespace

void HeroRecycleDialog::showRecycleView(Node& screen, int heroID, const std::vector<int>& returns) {
    // The cast gives null both when no child has the tag and when that child is of another type,
    // and either case creates a dialog.
    auto* open = dynamic_cast<HeroRecycleDialog*>(screen.getChildByTag(kTag));
    if (!open) {
        const auto made = make<HeroRecycleDialog>();
        made->setTag(kTag);
        addOverScreen(screen, made, kZ);
        open = made.get();
    }
    // Comes after the dialog is added to the screen, because filling it needs the list from the
    // layout that onEnter loads.
    open->show(heroID, returns);
}

void HeroRecycleDialog::onEnter() {
    ColorLayer& shade = add<ColorLayer>(Color{0, 0, 0, 166});
    shade.setContentSize(getContentSize());
    // Touches that miss the dialog end at the shade, so the screen underneath does not react while
    // the question is open.
    shade.setSwallowTouches(true);
    CommonViewBackground& frame = addChild(createWidget_CommonViewBackgroundBySubFramePath(
        {.style = FrameStyle::Dialog, .pathTitle = "ui_hero_title_BeReborn.png"},
        "csb/Hero/HeroRecycleDialog.csb", "dialog"));
    const auto closing = guarded([this] {
        AudioManager::getInstance().playSoundEffect(kActionSound);
        close();
    });
    frame.closeButton().onClick(closing);
    find("btn_cancle").onClick(closing);
    find("btn_yes").onClick(guarded([this] {
        AudioManager::getInstance().playSoundEffect(kActionSound);
        // The id is read at the press and not captured, so after a refresh the reset applies to
        // the hero shown last.
        MainPlayerModelEx::getInstance().heroes().postMsg_recycleHero(heroID_, false);
        close();
    }));
    find("dialog/btn_helper").onClick(Sound::Close, guarded([this] {
                                          RuleInfoView::showRuleInfoView(helpText("hero"), this);
                                      }));
}

void HeroRecycleDialog::show(int heroID, const std::vector<int>& returns) {
    heroID_ = heroID;
    auto& list = find<ScrollView>("itemlist");
    list.removeAllChildren();
    std::vector<Ref<ItemInfo>> items;
    std::vector<std::pair<int, bool>> counts;
    // The bound leaves out an incomplete triple at the end: of 7 values, two triples are read and
    // the seventh is ignored. An empty list does not enter the loop.
    for (size_t at = 0; at + 2 < returns.size(); at += 3) {
        const Ref<ItemInfo> item = LocalDataManager::getInstance().lookupItemInfo(returns[at]);
        // An unknown item is dropped together with its count, which keeps both vectors at the same
        // length and index.
        if (!item) continue;
        items.push_back(item);
        counts.emplace_back(returns[at + 1], returns[at + 2] != 0);
    }
    const Size view = list.getContentSize();
    const int total = static_cast<int>(items.size());
    // Division rounded up: 4 items give 1 row, 5 give 2, and none gives 0.
    const int rows = (total + kColumns - 1) / kColumns;
    // The inner height is never less than the view's. Rows are placed from its top, so a shorter
    // container would not fill the view.
    const float height = std::max(view.height, static_cast<float>(rows) * kPitchY);
    list.setInnerContainerSize({view.width, height});
    // Four to a row from the top; a single row stands in the middle.
    const int inRow = std::min(total, kColumns);
    // Centres the columns in use: 2 items in a view 500 wide start at (500 - 216) / 2 = 142.
    const float left = (view.width - static_cast<float>(inRow) * kPitchX) / 2;
    // For a single row, half a pitch is added to the middle, which the row offset below takes off
    // again. The cell's centre then lies at half the height plus the shift of 10.
    const float top = total <= kColumns ? (height + kPitchY) / 2 : height;
    for (int index = 0; index < total; ++index) {
        ItemBriefInfo info = ItemBriefInfo::of(items[index], ItemCellStyle::Named);
        info.count = counts[index].first;
        info.isBind = counts[index].second;
        Node& cell = list.addChild(make<ItemBriefInfoView>(std::move(info)));
        cell.setAnchorPoint(Anchor::Center);
        const int column = index % kColumns, row = index / kColumns;
        cell.setPosition({left + (static_cast<float>(column) + 0.5f) * kPitchX,
                          top - (static_cast<float>(row) + 0.5f) * kPitchY + 10});
        cell.onClick(unowned(
            [itemID = items[index]->getItemID()] { ServerItemInfoView::showServerItemInfoView(itemID); }));
    }
    // Scrolling is on only when the rows need more than the view's height.
    list.setScrollEnabled(height > view.height);
}
