/*
 * Shows the items that the filters take and has them decomposed after a confirmation. A change of
 * tick or tier goes to filters_, then selectedDecomposeItem rebuilds selection_ and reloads the
 * grid, which reads its cells back through cellAt. Taking an item out blanks its place in
 * selection_ and touches nothing on the server. The solve button leads through the message box to
 * sendSelection, which checks the items against their source once more, sends their IDs and closes
 * the window.
 */
#include "app/views/character/roleBag/ResolveItemView.h"

#include <fmt/core.h>

#include <algorithm>

#include "app/views/common/DropDownListView.h"
#include "app/views/common/Placing.h"
#include "app/views/common/boxes/MessageBoxView.h"
#include "app/views/common/items/ItemDetailInfoView.h"
#include "app/views/stage/OpenScreen.h"
#include "app/views/stage/View_Guide.h"
#include "base/Runtime.h"
#include "core/MainPlayerModel.h"
#include "core/NetManager.h"
#include "core/Requests.h"
#include "engine/services/Audio.h"
#include "engine/widgets/CheckBox.h"
#include "protocol/messages/Item.h"

namespace {

constexpr const char* kGuide = "guide_resolveItem_1";
constexpr int kCellsPerPage = 30;
constexpr float kCellPitch = 81;
constexpr int kTierListStyle = 2;
constexpr float kTierListHeight = 118;
/// The grid rows that the storage's two filters leave without a use: the window is as tall as what they need,
/// and their tier lists open over whatever lies under them.
constexpr int kRowsTheStorageSpares = 2;

}  // namespace

Ref<ResolveItemView> ResolveItemView::create(ResolveSource source) {
    // Callers must expect null here and leave the window that is already open alone.
    if (OpenScreen<ResolveItemView>::find()) return nullptr;
    const auto window = make<ResolveItemView>(source);
    // Registers the window, so that the check above finds it on the next call.
    OpenScreen<ResolveItemView>::opened(*window);
    return window;
}

ResolveItemView::ResolveItemView(ResolveSource source)
    : Window({.guides = {kGuide}}), source_(source), filters_(source) {}

void ResolveItemView::onOpen() {
    addLayout("csb/roleBag/reslovePage.csb");
    find("Button_Close").onClick(Sound::Close, guarded(&View::close));
    bindClick("Button_Solve", &ResolveItemView::onSolveButton);
    if (View_Guide::isGuide()) {
        View_Guide::registerGuideWidget_click(find("Button_Close"), kGuide, "ResolveItemView_btn_close");
        View_Guide::registerGuideWidget_click(find("Button_Solve"), kGuide, "RoleBagViewBg_btn_solve");
    }

    // Two spare rows of 81 points take 162 from the frame.
    if (source_ == ResolveSource::DrawStorage)
        fitFrameBySpare(find("imag_frame"), kRowsTheStorageSpares * kCellPitch, 0, *this);
    grid_ = ItemGrid::in(find("ScrollView_Items"), {.pitch = kCellPitch});
    grid_->onFillCell(guarded(&ResolveItemView::cellAt));
    grid_->onItemTapped(guarded([this](int /*pos*/, const Ref<ItemInfo>& item) { displayItemInfo(item); }));
    // Must come after the grid and its callbacks are set up, because it ends by making the first
    // selection and reloading the grid.
    displayChanceView(find("Panel_Select"));

    // Only the bag's changes are followed while the window is open. For the storage, sendSelection
    // drops whatever has gone in the meantime.
    if (source_ == ResolveSource::Bag) {
        onLocal<LM_ItemChanged>(LocalMsgID::LM_BAGITEM_UPDATE, guarded([this](const LM_ItemChanged& change) {
                                    grid_->updateCell(positionOf(change.getItemInfo()));
                                }));
        onLocal<LM_ItemChanged>(LocalMsgID::LM_DEL_BAGITEM, guarded([this](const LM_ItemChanged& change) {
                                    removeItemInfo(change.getItemInfo());
                                }));
    }
    // Posted last, when the buttons are registered with the guide and the list is filled.
    View_Guide::postGuideEvent(kGuide, "didFinishOpenWindow_ResolveItemView");
}

const ItemList& ResolveItemView::sourceItems() const {
    const MainPlayerModel& player = MainPlayerModel::getInstance();
    return source_ == ResolveSource::Bag ? player.getBagItemList()
                                         : player.getGoupItemList(STORAGE_TYPE::EQUIPDRAW);
}

void ResolveItemView::displayChanceView(Node& holder) {
    Node& filters = holder.addLayout("csb/roleBag/chanceView.csb");
    filters.setContentSize(holder.getContentSize());
    // The layout holds a panel for each source, and only the one made visible here has its filters
    // wired.
    Node& panel = filters.find(source_ == ResolveSource::Bag ? "Panel_1" : "Panel_6");
    panel.setVisible(true);
    for (int filter = 1; filter <= filters_.count(); ++filter) showFilter(panel, filter);
    selectedDecomposeItem();
}

void ResolveItemView::showFilter(const Node& panel, int filter) {
    const Ref<CheckBox> tick = panel.find<CheckBox>(fmt::format("ck_box_{}", filter));
    tick->setSelected(filters_.isTicked(filter));
    panel.find(fmt::format("panel_{}", filter)).onClick(Sound::Click, guarded([this, filter, tick] {
                                                            // The model is switched first and the box then
                                                            // copies it, so the picture cannot drift from the
                                                            // saved tick.
                                                            filters_.setTicked(filter,
                                                                               !filters_.isTicked(filter));
                                                            tick->setSelected(filters_.isTicked(filter));
                                                            selectedDecomposeItem();
                                                        }));

    std::vector<std::string> labels = filters_.tierLabels(filter);
    // A filter without tiers, such as a plain on-off choice, ends here with its tick alone.
    if (labels.empty()) return;
    const auto tiers = make<DropDownListView>(kTierListStyle);
    tiers->setListItemInfo(std::move(labels));
    tiers->setMaxHeight(kTierListHeight);
    tiers->setSelectedIndex(filters_.tierIndex(filter));
    panel.find(fmt::format("text_{}/Node_DropDowListView", filter)).addChild(tiers).centerInParent();
    // The index is a place in the list of labels, which has the same order as the configured tier
    // values, so it can be stored as it is.
    tiers->addItemSelectedCallback(guarded([this, filter](int index) {
        Audio::getInstance().playEffect(Sound::Click);
        filters_.setTierIndex(filter, index);
        selectedDecomposeItem();
    }));
}

void ResolveItemView::selectedDecomposeItem() {
    // Built afresh from the source, so items the player had taken out by hand return if the
    // filters still take them.
    selection_ = filters_.select(sourceItems().getAllItemInfoVec());
    // Rounds up to whole pages of 30: 31 items give 2 pages and 60 cells, and an empty selection
    // still gives one page of blanks.
    const int pages = std::max(1, (static_cast<int>(selection_.size()) + kCellsPerPage - 1) / kCellsPerPage);
    // Pads the last page with nulls. Everything that walks selection_ must therefore expect null
    // entries, at the end as well as in the middle.
    selection_.resize(pages * kCellsPerPage);
    grid_->select(-1);
    grid_->reloadData(pages * kCellsPerPage);
}

GridCell ResolveItemView::cellAt(int pos) const {
    const Ref<ItemInfo>& item = selection_[pos];
    if (!item) return {};
    ItemBriefInfo info = ItemBriefInfo::inBag(item);
    info.job = item->getNeedJob();
    // The mark for composing has no use in a list of things to be destroyed.
    info.isCanCompose = false;
    return {.item = item, .info = info, .marksUnusable = item->getRace() != TItemRace::ITEM_RACE_HEROEQUIP};
}

void ResolveItemView::displayItemInfo(const Ref<ItemInfo>& item) {
    // The only button offered takes the item off the list; the item itself stays where it is.
    ItemDetailInfoView::showItemDetailInfoViewWithEquipCompare(ItemDetailRequest::forMainPlayer(
        item, {{"移  除", guarded([this, item] { removeItemInfo(item); })}}));
}

int ResolveItemView::positionOf(const Ref<ItemInfo>& item) const {
    const auto found = std::ranges::find(selection_, item);
    // A null must be refused explicitly, since the search would otherwise match the first blank
    // cell.
    return item && found != selection_.end() ? static_cast<int>(found - selection_.begin()) : -1;
}

void ResolveItemView::removeItemInfo(const Ref<ItemInfo>& item) {
    const int pos = positionOf(item);
    // An item may be gone already, for instance when its details were still open while the filters
    // changed, so a missing one is ignored.
    if (pos < 0) return;
    selection_[pos] = nullptr;
    grid_->updateCell(pos);
}

void ResolveItemView::onSolveButton() {
    // The vector is padded to at least one page, so asking whether it is empty would tell nothing;
    // what matters is whether any entry holds an item.
    if (std::ranges::none_of(selection_, [](const Ref<ItemInfo>& item) { return bool(item); })) {
        showTip("没有可以分解的装备！");
        View_Guide::postGuideEvent(kGuide, "ResolveItemView_noResolveItems");
    } else {
        View_Guide::postGuideEvent(kGuide, "ResolveItemView_hasResolveItems");
        decomposeItem();
    }
    // Posted in both cases, after the event that tells the guide which of them applied.
    View_Guide::postGuideEvent(kGuide, "ResolveItemView_willResolve");
}

void ResolveItemView::decomposeItem() {
    MessageBoxInfo box{
        .text = "确定分解当前全部物品吗？\n<font color='0xFFff0000'>(分解后将无法恢复！)</font>",
        .isRichText = true,
        .buttonsInfo = cancelAndConfirm(guarded(&ResolveItemView::sendSelection))};
    // The shared container turns every box away while a guide runs.
    const bool guided = View_Guide::isGuide();
    // The guide points at the last button, so this depends on cancelAndConfirm listing the
    // confirming one last.
    if (guided) box.buttonsInfo.back().guideInfo = {kGuide, "Messagebox_decomposeItem_1_OK"};
    MessageBoxView::showMessageBoxView(std::move(box), guided ? this : nullptr, {}, /*useContainer=*/!guided);
}

void ResolveItemView::sendSelection() {
    std::vector<int64_t> recogIDs;
    for (const Ref<ItemInfo>& item : selection_) {
        // The selection can be older than the source, as the box may have stood open for a while.
        // Looking each ID up again leaves out items that no longer exist there.
        if (item && sourceItems().getItemInfoWithRecogID(item->getRecogID()))
            recogIDs.push_back(item->getRecogID());
    }
    // With nothing left to send, the window stays open.
    if (recogIDs.empty()) return;

    if (source_ == ResolveSource::Bag) {
        const auto request = CM_ReqDecomposeItem::create();
        request->setRecogIDVec(std::move(recogIDs));
        NetManager::getInstance().sendMsgToGameServer(ClientMsgID::CM_REQ_DECOMPOSEITEM, request);
    } else {
        MainPlayerModel::getInstance().doAction_GroupItem_operator(
            STORAGE_TYPE::EQUIPDRAW, STORAGE_OP::OP_Decompose, std::move(recogIDs));
    }
    // Closes without waiting for the server's answer.
    close();
}
