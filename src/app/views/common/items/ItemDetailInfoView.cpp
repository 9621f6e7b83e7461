/*
 * Shows an item's details in a panel sized to its content, with a column of action buttons and,
 * for equipment, the worn piece beside it. The static methods create the view and attach it; on
 * entering it fills the texts, then fits the list, then builds the buttons and at last places the
 * panels, each step using the sizes left by the one before. The worn piece is a second view of the
 * same class, nested in the first and placed by it. A countdown for limited items runs beside this
 * and starts afresh from the clock whenever the view enters again.
 */
#include "app/views/common/items/ItemDetailInfoView.h"

#include <fmt/core.h>

#include <algorithm>

#include "app/Const.h"
#include "app/models/MainPlayerModelEx.h"
#include "app/views/common/Placing.h"
#include "app/views/common/items/ItemActions.h"
#include "app/views/common/items/ItemAttributeBlocks.h"
#include "app/views/common/items/ItemBriefInfoView.h"
#include "app/views/common/items/ItemDetailInfoViewContainer.h"
#include "app/views/stage/HudLanes.h"
#include "app/views/stage/HudLanesClear.h"
#include "app/views/stage/View_Guide.h"
#include "base/Clock.h"
#include "base/Text.h"
#include "core/GameItemHelper.h"
#include "core/LocalDataManager.h"
#include "core/MainPlayerModel.h"
#include "engine/text/Label.h"
#include "engine/text/RichText.h"
#include "engine/theme/Theme.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/ListView.h"

namespace {

// Least height of the content without margins; the panel is thus never lower than 228 + 2 * 8 =
// 244.
constexpr float kMinContentHeight = 228;
constexpr float kFrameMargin = 8;
constexpr float kPanelGap = 4;
constexpr int kSecondsPerMinute = 60, kMinutesPerHour = 60;
constexpr std::string_view kEquipGuideWidget = "ItemDetailInfoView_btn_EquipItem";

// Lists what the item breaks down into, then its static description. An item unknown to the local
// data gives an empty text, which hides the whole description panel.
std::string describe(const ItemInfo& item) {
    LocalDataManager& data = LocalDataManager::getInstance();
    const Ref<ItemInfo> staticRecord = data.lookupItemInfo(item.getItemID());
    if (!staticRecord) return {};

    std::vector<std::string> lines;
    for (const ItemCount& yield : item.getDecomposeYields()) {
        const Ref<ItemInfo> product = data.lookupItemInfo(yield.getItemID());
        // Products without a local record are left out, and the heading comes only with the first
        // known one, so it never stands alone.
        if (!product) continue;
        if (lines.empty()) lines.emplace_back("分解可获得：");
        lines.push_back(fmt::format("{}<font color='3'>x{}</font>", product->getName(), yield.getCount()));
    }
    if (!staticRecord->getDes().empty()) lines.push_back(staticRecord->getDes());
    return join(lines, "\n");
}

}  // namespace

Ref<ItemDetailInfoView> ItemDetailInfoView::showItemDetailInfoView(ItemDetailRequest request,
                                                                   ItemDetailPlace place) {
    // Without an item there is no view, and callers must be ready for null.
    if (!request.itemInfo) return nullptr;
    const auto view = make<ItemDetailInfoView>(std::move(request), place.removeParent);
    if (place.parent) {
        addOverScreen(*place.parent, view, place.zOrder);
    } else {
        ItemDetailInfoViewContainer::addItemDetailInfoView(view);
    }
    return view;
}

Ref<ItemDetailInfoView> ItemDetailInfoView::showItemDetailInfoViewWithEquipCompare(
    ItemDetailRequest request, ItemDetailPlace place, std::optional<EquipPos> slot) {
    // Taken out before the request is moved away, because the race is still needed below.
    const Ref<ItemInfo> item = request.itemInfo;
    // The slot is looked up only when the caller names none and the piece suits the character's
    // job and sex; a slot given by the caller is used as it is.
    if (item && !slot && item->suits(request.job, request.sex)) {
        slot = MainPlayerModelEx::getInstance().equipment().getEquipTakeOnPos(item);
    }
    const Ref<ItemDetailInfoView> view = showItemDetailInfoView(std::move(request), place);
    // The view must be running, since comparing needs the panels that `onEnter` builds.
    if (view && view->isRunning() && slot && GameItemHelper::game_isPlayerEquip(item->getRace())) {
        if (const Ref<ItemInfo> worn = MainPlayerModel::getInstance().getWornItem(*slot))
            view->compareWith(worn);
    }
    return view;
}

ItemDetailInfoView::ItemDetailInfoView(ItemDetailRequest request, bool removeParent)
    : request_(std::move(request)), isNeedRemoveParent_(removeParent) {
    setName("item_detail");
}

// With `isNeedRemoveParent_` the parent goes and takes this view with it; without a parent the
// view removes only itself.
void ItemDetailInfoView::removeMySelf() {
    Node* parent = getParent();
    (isNeedRemoveParent_ && parent ? *parent : *this).removeFromParent();
}

void ItemDetailInfoView::onEnter() {
    // On a second entry the layout is already filled; only the countdown has to catch up with the
    // time that has passed.
    if (root_) return showLimitTimeCountDown();
    root_ = addLayout("csb/common/ItemDetailInfo.csb");
    contentPanel_ = root_->find("Panel_Content");
    if (request_.isMaskPanelHide) {
        root_->removeChildByName("Panel_1");
    } else {
        root_->find("Panel_1").onClick(guarded(&ItemDetailInfoView::removeMySelf));
    }
    root_->find<ListView>("Panel_Attribute").onItemSelected(guarded(&ItemDetailInfoView::removeMySelf));

    showBaseInfo();
    showNeeds();
    fillItemAttributeBlocks(root_->find("Panel_Attribute"), request_);
    showDescription();
    showLimitTimeCountDown();
    // Must follow the attribute blocks and the description, whose heights it adds up, and come
    // before the placing, which reads the panel's final size.
    fitToContent();
    showButtons();
    placePanels();
}

void ItemDetailInfoView::onExit() {
    if (root_->seek("btn_equip")) View_Guide::unregisterGuideWidget("common", kEquipGuideWidget);
}

void ItemDetailInfoView::showBaseInfo() {
    const ItemInfo& item = *request_.itemInfo;
    // File numbers start at 01 while qualities start at 0: quality 4 takes the picture ending in
    // 05. Without such a picture the layout's own stays.
    const std::string backdrop =
        fmt::format("ui_common_bottom_tips_grade_{:02}.png", int64_t{item.getQuality()} + 1);
    if (Theme::getInstance().hasPicture(backdrop)) root_->find<Sprite>("img_QualityBg").setPicture(backdrop);
    root_->find("Image_Equiped").setVisible(request_.isEquiped);

    auto& name = root_->find<Label>("Text_ItemName");
    name.setString(item.getName());
    name.setTextColor(EquipColor(item.getQuality()));
    auto& bindStatus = root_->find<Label>("Text_BindStatus");
    bindStatus.setString(item.isBound() ? "已绑定" : "未绑定");
    bindStatus.setTextColor(Theme::getInstance().color(item.isBound() ? "bad" : "good"));

    // Filled by `of` rather than `inBag`, so the cell shows no comparison, recommendation, compose
    // flag or job mark.
    ItemBriefInfo cell = ItemBriefInfo::of(request_.itemInfo, ItemCellStyle::Bag);
    cell.pileCount = request_.pileCount.value_or(item.getPileCount());
    // A count of 0 keeps the number off the icon; the pile count set above shows for a wild weapon
    // only.
    cell.count = 0;
    root_->find("Panel_Item").add<ItemBriefInfoView>(std::move(cell)).centerInParent();
}

void ItemDetailInfoView::showNeeds() {
    const ItemInfo& item = *request_.itemInfo;
    const bool forHero = item.checkCtrlFlag(CtrlFlag::ITEMFLAG_ONLY_HERO);
    // Fills a caption and its value, whose labels differ only by the suffix "Prefix". An empty
    // need reads as no limit.
    const auto showNeed = [&](std::string_view label, std::string_view what, const std::string& need,
                              bool met) {
        root_->find<Label>(fmt::format("{}Prefix", label))
            .setString(fmt::format("需要{}{}：", forHero ? "英雄" : "主角", what));
        auto& value = root_->find<Label>(label);
        value.setString(need.empty() ? "无限制" : need);
        const Color verdict = met ? GameColorDefine::Green_1 : Color::Red;
        // Green or red judges the character in the request, so needs of hero-only items stay white
        // whatever `met` says. For other items a need of 30 at level 28 is red, and at level 30
        // green.
        value.setTextColor(need.empty() || forHero ? Color::White : verdict);
    };
    const int level = item.getNeedLv();
    showNeed("Text_NeedLevel", "等级", level == 0 ? "" : std::to_string(level), request_.level >= level);
    showNeed("Text_NeedJob", "职业", roleJob(item.getNeedJob()), request_.job == item.getNeedJob());
    showNeed("Text_NeedSex", "性别", roleSex(item.getNeedSex()), request_.sex == item.getNeedSex());
}

void ItemDetailInfoView::showDescription() {
    const std::string text = describe(*request_.itemInfo);
    root_->find<RichText>("Panel_Des/Text_Des").setString(text);
    // Hiding the panel also takes its height out of the sum in `fitToContent`.
    root_->find("Panel_Des").setVisible(!text.empty());
}

// Finds the height at which the list ends between two lines of text, in the list's own units. The
// list must already have its provisional height and stand at its top, because the labels are
// measured where they are on screen.
float ItemDetailInfoView::endBetweenLines(const ListView& list) {
    const Rect box = list.getWorldBox();
    // World boxes include the scaling of all parents, so the result is divided by it; a list of no
    // height counts as unscaled.
    const float scale = list.getContentSize().height > 0 ? box.size.height / list.getContentSize().height : 1;
    float cut = box.bottom();
    // A line that the bottom edge would cut starts below it; moving the edge up may cut another.
    for (bool moved = true; moved;) {
        moved = false;
        const auto raise = [&](const auto& self, const Node& node) -> void {
            // A hidden node is skipped with all its children.
            if (!node.isVisible()) return;
            if (dynamic_cast<const Label*>(&node)) {
                const Rect line = node.getWorldBox();
                // A label that reaches above the box is ignored, since ending at its top would
                // leave a negative height.
                if (line.bottom() < cut && line.top() > cut && line.top() <= box.top()) {
                    cut = line.top();
                    moved = true;
                }
            }
            for (const Ref<Node>& child : node.getChildren()) self(self, *child);
        };
        raise(raise, list);
    }
    return (box.top() - cut) / scale;
}

void ItemDetailInfoView::fitToContent() {
    auto& attributes = root_->find<ListView>("Panel_Attribute");
    attributes.refreshView();
    const Node& description = root_->find("Panel_Des");
    const float fixed = root_->find("Panel_BaseInfo").getContentSize().height +
                        (description.isVisible() ? description.getContentSize().height : 0);
    // Two margins lie inside the panel and two remain between it and the screen's edges. In a view
    // 640 high, 608 are left for content; with 200 fixed, the list gets at most 408.
    const float tallest = getContentSize().height - 4 * kFrameMargin;
    // Fixed parts that already fill the screen leave the list a height of 0, never less.
    float listHeight = std::max(0.0f, std::min(attributes.getItemsLength(), tallest - fixed));
    const bool scrolls = listHeight < attributes.getItemsLength();
    // A list that need not scroll leaves its taps to the mask; one that scrolls shows its bar.
    attributes.setEnabled(scrolls);
    attributes.setScrollBarEnabled(scrolls);
    attributes.setContentSize({attributes.getContentSize().width, listHeight});
    attributes.scrollToTop();
    // Only a list that scrolls can cut a line. Its new height moves the view on the content, so it
    // is set back to the top again.
    if (scrolls) {
        listHeight = endBetweenLines(attributes);
        attributes.setContentSize({attributes.getContentSize().width, listHeight});
        attributes.scrollToTop();
    }

    const float height = std::max(fixed + listHeight, kMinContentHeight) + 2 * kFrameMargin;
    contentPanel_->setContentSize({contentPanel_->getContentSize().width, height});
}

void ItemDetailInfoView::showButtons() {
    Node& column = root_->find("Panel_Button");
    // The templates are children of the column itself; the references keep them alive while it is
    // emptied, so that they can be cloned.
    const Ref<Node> usual = column.find("Button_Template1"), leading = column.find("Button_Template2");
    column.removeAllChildren();
    const std::vector<ItemDetailButton>& buttons = request_.buttonsInfo;
    column.setVisible(!request_.isButtonHide && !buttons.empty());
    if (!column.isVisible()) return;

    // Goes from the last button to the first, but names follow the request: three plain buttons
    // are added as btn_action_3, btn_action_2 and btn_action_1.
    for (size_t i = buttons.size(); i-- > 0;) {
        const std::string& title = buttons[i].buttonTitle;
        // Wearing and replacing share one name and one guide entry; `onExit` looks for the button
        // by that name.
        const bool equips =
            title == ITEM_ACTION::EquipItem_Button || title == ITEM_ACTION::ReplaceItem_Button;
        const bool leads =
            equips || title == ITEM_ACTION::UseItem_Button || title == ITEM_ACTION::OpenItem_Button;
        auto& button = column.addChild((leads ? leading : usual)->cloneAs<Button>());
        button.setName(equips ? "btn_equip" : fmt::format("btn_action_{}", i + 1));
        button.setTitleText(title);
        button.onClick(Sound::Click, guarded([this, i] { press(request_.buttonsInfo[i]); }));
        if (equips && View_Guide::canOpenGamePanel(ItemDetailInfoViewContainer::equipGuides())) {
            View_Guide::registerCommonGuideWidget(button, kEquipGuideWidget);
        }
    }
    column.arrange();
}

// A callback of the button's own comes first and always closes the view. Otherwise the action is
// found by caption, and the view stays open if there is none or if it returns false.
void ItemDetailInfoView::press(const ItemDetailButton& button) {
    if (button.buttonCallback) {
        button.buttonCallback();
    } else if (const auto action = ItemActions::forCaption(button.buttonTitle);
               !action || !action(getItemInfo())) {
        return;
    }
    removeMySelf();
}

void ItemDetailInfoView::compareWith(const Ref<ItemInfo>& worn) {
    // A second call replaces the former comparison instead of adding another panel.
    if (wornView_) wornView_->removeFromParent();
    // The worn piece is judged by the same level, job and sex. It has no mask of its own, as the
    // outer view's mask already takes the taps.
    wornView_ = add<ItemDetailInfoView>(ItemDetailRequest{.itemInfo = worn,
                                                          .level = request_.level,
                                                          .job = request_.job,
                                                          .sex = request_.sex,
                                                          .isEquiped = true,
                                                          .isMaskPanelHide = true});
    // In its own `onEnter` the list was bound to close the worn panel alone; bound to the outer
    // view, a tap there closes both.
    wornView_->find<ListView>("Panel_Attribute").onItemSelected(guarded(&ItemDetailInfoView::removeMySelf));
    placePanels();
}

// Centres the panel, or the pair with the worn piece at its left, and lines up their tops. It runs
// once on entering and again when a comparison is added.
void ItemDetailInfoView::placePanels() {
    const Size own = contentPanel_->getContentSize();
    const Size worn = wornView_ ? wornView_->contentPanel_->getContentSize() : Size();
    const Vec2 middle = getContentSize().center();
    // With both panels 300 wide and the middle at 480, the own one starts at 480 and the worn one
    // at 480 - 4 - 300 = 176. Alone, the panel starts at 330.
    const float left = middle.x - (own.width - worn.width) / 2;
    const float top = std::floor(middle.y + std::max(own.height, worn.height) / 2);

    contentPanel_->setPosition({left, top - own.height});
    if (wornView_) wornView_->contentPanel_->setPosition({left - kPanelGap - worn.width, top - worn.height});
    Node& buttons = root_->find("Panel_Button");
    // Level with the panel's top, the buttons stand clear of the skill wheel, and clear of what else the HUD
    // shows beside the panel; a window that the panel opens over hides the HUD there.
    buttons.setPosition({left + own.width + 2 * kPanelGap, top - buttons.getContentSize().height});
    if (!buttons.isVisible()) return;
    const Rect now = buttons.getWorldBox();
    const Rect screen = getWorldBox();
    // The search covers the full height but nothing left of the buttons, so they cannot be moved
    // onto the panel.
    const Rect side{{now.left(), screen.bottom()}, {screen.right() - now.left(), screen.size.height}};
    // If no room is found, the buttons stay level with the panel's top. The shift is converted
    // from world to layout points, as the layout may be scaled.
    if (const std::optional<Rect> room =
            HudLanes::findRoom(now.size, now.center(), HudLanes::keptClearInSight(), side))
        buttons.setPosition(buttons.getPosition() + (root_->convertToNodeSpace(room->center()) -
                                                     root_->convertToNodeSpace(now.center())));
}

// Drops the odd seconds and lets hours run past a day: 3725 seconds give 01小时02分, 90000 give
// 25小时00分.
std::string ItemDetailInfoView::TimeChangeToHHMM(int64_t seconds) {
    const int64_t minutes = seconds / kSecondsPerMinute;
    return fmt::format("{:02}小时{:02}分", minutes / kMinutesPerHour, minutes % kMinutesPerHour);
}

void ItemDetailInfoView::showLimitTimeCountDown() {
    // Holds the seconds left, not the moment of expiry. An item without expiry comes out negative
    // and so shows no countdown.
    expireTime_ = std::max<int64_t>(request_.itemInfo->getExpireTime(), 0) - Clock::getInstance().seconds();
    if (expireTime_ > 0) {
        bagLimitTimeItem_ = every(kSecondsPerMinute, guarded([this] {
                                      // Counts down by its own steps instead of asking the clock.
                                      // From 90 seconds it shows 00小时01分, then 00小时00分 at 30, and
                                      // at -30 the line disappears.
                                      expireTime_ -= kSecondsPerMinute;
                                      showBagLimitTimeItem();
                                  }));
    }
    showBagLimitTimeItem();
}

void ItemDetailInfoView::showBagLimitTimeItem() {
    panel_time_setVisible(expireTime_ > 0);
    // Also ends the timer from within its own call once the time is up.
    if (expireTime_ <= 0) return bagLimitTimeItem_.cancel();
    root_->find<Label>("lab_time").setString("限时物品，剩余时间：" + TimeChangeToHHMM(expireTime_));
}

void ItemDetailInfoView::panel_time_setVisible(bool visible) {
    root_->find("panel_time").setVisible(visible);
}
