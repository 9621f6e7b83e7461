/*
 * Runs the guild warehouse page with its two tabs, the goods on offer and the record of goods
 * given out. `onEnter` builds both tables and then asks the server; the replies meet in
 * `onAnswer`, which updates `goods_` or `records_` and reloads the table concerned. Taps on a row
 * send requests and change nothing in `goods_` until the answer arrives. A timer runs `lefttime`
 * down locally, and that value decides which buttons a row offers. `savedOffset_` carries the
 * scroll position from a tap to the reload that its answer causes.
 */
#include "app/views/guild/roleRelated/GuildStorageView.h"

#include <fmt/core.h>

#include <algorithm>

#include "app/Const.h"
#include "app/ConstColors.h"
#include "app/ConstTexts.h"
#include "app/Format.h"
#include "app/views/common/Placing.h"
#include "app/views/common/boxes/MessageBoxView.h"
#include "app/views/common/boxes/MessageHelper.h"
#include "app/views/common/items/ItemBriefInfoView.h"
#include "app/views/common/items/ServerItemInfoView.h"
#include "app/views/guild/roleRelated/GoodsApplicantsView.h"
#include "app/views/guild/roleRelated/GuildOps.h"
#include "app/views/guild/roleRelated/GuildView.h"
#include "base/Clock.h"
#include "core/LocalDataManager.h"
#include "core/MainPlayerModel.h"
#include "core/Requests.h"
#include "engine/layout/Layout.h"
#include "engine/text/Markup.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/TableView.h"
#include "protocol/functions/Guild.h"

using enum GUILD_STORE_FUNCID;

namespace {

constexpr ModuleID kStore = ModuleID::MODULE_ID_GUILD_STORE;
constexpr float kRowGap = 10;
constexpr int kGoodsTab = 1, kRecordsTab = 2;

void ask(FuncID function, const Json& payload = {}) {
    JsonMsg_postToGameServer(kStore, function, payload);
}

Json wholeList() {
    return Json::object({{"version", 0}});
}

/// The piece's frame and picture in `holder`, which shows its details when tapped.
void showItem(Node& holder, int itemID) {
    // Cells are drawn again and again with the same holder, so the old picture has to go first or
    // the pictures would pile up.
    holder.removeAllChildren();
    const Ref<ItemInfo> item = LocalDataManager::getInstance().lookupItemInfo(itemID);
    if (!item) return;
    holder.add<ItemBriefInfoView>(ItemBriefInfo::of(item)).centerInParent();
    holder.onClick(unowned([itemID] { ServerItemInfoView::showServerItemInfoView(itemID, true); }));
}

// The table is as large as its holder and becomes its child. The gap is part of the cell height: a
// row of 80 takes 80 + 10 = 90.
TableView& listIn(Node& holder, const Ref<Node>& row) {
    auto& list = holder.add<TableView>(holder.getContentSize());
    list.setCellTemplate(row);
    list.setCellSize({holder.getContentSize().width, row->getContentSize().height + kRowGap});
    return list;
}

}  // namespace

// Most applicants first, then the longest time left. Rows of (applicants, time) (3, 10), (3, 50)
// and (5, 0) come out as (5, 0), (3, 50), (3, 10); full ties keep their order.
void GuildStorageView::sortGoods(std::vector<Json>& goods) {
    std::ranges::stable_sort(goods, [](const Json& a, const Json& b) {
        const int64_t applicantsA = a["reqnum"].asInt64(), applicantsB = b["reqnum"].asInt64();
        if (applicantsA != applicantsB) return applicantsA > applicantsB;
        return a["lefttime"].asInt64() > b["lefttime"].asInt64();
    });
}

// Newest first; records made at the same time stay in the order of the answer.
void GuildStorageView::sortRecords(std::vector<Json>& records) {
    std::ranges::stable_sort(records, [](const Json& a, const Json& b) {
        return a["createtime"].asInt64() > b["createtime"].asInt64();
    });
}

// The item's name is escaped because it goes between tags; the count is a number and needs no
// escaping.
std::string GuildStorageView::deleteText(const std::string& itemName, int quality, int count) {
    return fmt::format(
        "<font size='20' color='0xFFFFE8AB'>是否{}  </font><font size='20' color='{}'>{}</font>"
        "<font size='20' color='0xFFFFE8AB'> *</font><font size='18' color='0xFFFFE8AB'>{}</font>",
        ITEM_ACTION::DestroyItem, c4bToHexStr(EquipColor(quality)), Markup::escape(itemName), count);
}

void GuildStorageView::onEnter() {
    // Read once on entering, before a row is drawn. `drawGoods` and `applyCountdown` both use this
    // value, so the buttons of a row agree with each other.
    leader_ = isGuildManager(MainPlayerModel::getInstance().getPowerLv());
    onReply(kStore, guarded(&GuildStorageView::onAnswer));
    Node& page = addLayout("csb/FriendRelated/GuildStorageView.csb");
    bindClick("btn_return", [] {
        if (GuildView* window = GuildView::getInstance()) window->closeGuildStorageView();
    });
    for (const int tab : {kGoodsTab, kRecordsTab}) {
        page.find("btn_tab_" + std::to_string(tab)).onClick("sound/112.mp3", guarded([this, tab] {
                                                                showTab(tab);
                                                            }));
    }
    page.find("img_empty").setVisible(false);
    page.find("lab_noRecords").setVisible(false);
    page.find("panel_records").setVisible(false);
    bindClick("btn_sort", guarded([this] {
                  sortGoods(goods_);
                  goodsList_->reloadData(getGoodsCount());
              }));
    // Both tables have to exist before the requests and the timer below, because `onAnswer` and
    // `tick` use the pointers without a check.
    goodsList_ = &listIn(page.find("list_goods"), loadLayout("csb/FriendRelated/goodsApplyCell.csb"));
    goodsList_->onFillCell(guarded(&GuildStorageView::drawGoods));
    recordList_ = &listIn(page.find("list_records"), loadLayout("csb/FriendRelated/historyApplyCell.csb"));
    recordList_->onFillCell(guarded(&GuildStorageView::drawRecord));
    ask(FUNC_CONFIG);
    ask(FUNC_CHANGE_INFO);
    ask(FUNC_CURR_GOODS_LIST, wholeList());
    showTab(kGoodsTab);
    every(1, guarded([this](double) { tick(); }));
}

void GuildStorageView::onAnswer(FuncID function, const Json& answer) {
    if (!answer.isObject()) return;
    switch (function.as<GUILD_STORE_FUNCID>()) {
        case FUNC_CONFIG:
            find<Label>("lab_hint").setString(answer["hint"].asText());
            // This answer and the one to `FUNC_CHANGE_INFO` write the same label, so whichever
            // arrives later stays on screen.
            find<Label>("lab_leftTimes").setNumber(answer["limittimes"].asInt64());
            return;
        case FUNC_CHANGE_INFO: return find<Label>("lab_leftTimes").setNumber(answer["lefttimes"].asInt64());
        case FUNC_CURR_GOODS_LIST: return showGoods(answer["goods"]);
        case FUNC_HISTORY_GOODS_LIST:
            // An answer without the goods field keeps the records already shown; one with an empty
            // list clears them and shows the hint.
            if (!answer.has("goods")) return;
            records_.clear();
            for (const Json record : answer["goods"]) records_.push_back(record);
            sortRecords(records_);
            find("lab_noRecords").setVisible(records_.empty());
            return recordList_->reloadData(static_cast<int>(records_.size()));
        case FUNC_REQ_GOODS:
        case FUNC_CANCELREQ_GOODS: return updateRow(answer);
        case FUNC_GOODS_REQ_LIST: return openApplicants(answer);
        case FUNC_AGREE_GOODS_REQ: {
            if (GuildView* window = GuildView::getInstance()) {
                for (const Ref<Node>& child : window->getChildren()) {
                    if (dynamic_cast<GoodsApplicantsView*>(child.get())) child->removeFromParent();
                }
            }
            // This must be asked before `removeRow`, which erases the entry. The list is fetched
            // again when the piece was still in it; otherwise nothing on the page has changed.
            const bool listed = rowOf(answer["idx"].asInt()) != nullptr;
            removeRow(answer["idx"].asInt());
            if (listed) ask(FUNC_CURR_GOODS_LIST, wholeList());
            return;
        }
        case FUNC_DEL_GOODS: return removeRow(answer["idx"].asInt());
        default: return;
    }
}

void GuildStorageView::showTab(int tab) {
    for (const int each : {kGoodsTab, kRecordsTab}) {
        auto& button = find<Button>("btn_tab_" + std::to_string(each));
        button.setSelected(each == tab);
        // The chosen tab takes no touches, so tapping it again cannot send the record request a
        // second time.
        button.setTouchEnabled(each != tab);
    }
    find("panel_goods").setVisible(tab == kGoodsTab);
    find("panel_records").setVisible(tab == kRecordsTab);
    // The records are fetched each time their tab opens, whereas the goods are asked for in
    // `onEnter` and after a hand-out.
    if (tab == kRecordsTab) ask(FUNC_HISTORY_GOODS_LIST, wholeList());
}

void GuildStorageView::showGoods(const Json& goods) {
    goods_.clear();
    // Cloned because the rows are edited later, by the countdown and by the answers to an
    // application, and the reply itself should not change with them.
    for (const Json row : goods) goods_.push_back(row.clone());
    find("img_empty").setVisible(goods_.empty());
    sortGoods(goods_);
    goodsList_->reloadData(getGoodsCount());
}

void GuildStorageView::drawGoods(Node& row, int index) {
    const Json goods = goods_[static_cast<size_t>(index)];
    const int itemID = goods["itemid"].asInt();
    const Ref<ItemInfo> item = LocalDataManager::getInstance().lookupItemInfo(itemID);
    // An unknown item leaves an empty row. The loop also brings back the children of a cell that
    // was emptied before, and it must run first, since the lines below hide some of them again.
    for (const Ref<Node>& child : row.getChildren()) child->setVisible(item != nullptr);
    if (!item) return;
    showItem(row.find("node_item"), itemID);
    const int64_t count = goods["num"].asInt64();
    // A single piece shows no number; a count of 5 shows "5".
    row.find<Label>("lab_count").setString(count > 1 ? std::to_string(count) : "");
    auto& name = row.find<Label>("lab_name");
    name.setString(goods["itemname"].asText());
    name.setTextColor(EquipColor(item->getQuality()));
    row.find<Label>("lab_from").setString(goods["fromname"].asText());
    row.find<Label>("lab_reqnum").setNumber(goods["reqnum"].asInt64());
    const bool applied = goods["status"] == 1;
    const int idx = goods["idx"].asInt();
    // The place is noted at the tap, before the request goes out, because `updateRow` reloads the
    // table and then scrolls back to it.
    const auto keepPlace = [this] { savedOffset_ = goodsList_->getScrollOffset().y; };
    row.find("btn_apply").setVisible(!applied);
    row.find("btn_cancel").setVisible(applied);
    row.find("btn_apply").onClick(Sound::Click, guarded([keepPlace, idx] {
                                      keepPlace();
                                      ask(FUNC_REQ_GOODS, Json::object({{"idx", idx}}));
                                  }));
    row.find("btn_cancel").onClick(Sound::Click, guarded([keepPlace, idx] {
                                       keepPlace();
                                       ask(FUNC_CANCELREQ_GOODS, Json::object({{"idx", idx}}));
                                   }));
    row.find("btn_give").onClick(Sound::Click, guarded([this, goods] { askApplicants(goods, true); }));
    row.find("btn_list").onClick(Sound::Click, guarded([this, goods] { askApplicants(goods, false); }));
    row.find("btn_delete").setVisible(leader_);
    row.find("btn_delete").onClick(Sound::Click, guarded([this, goods] { deleteGoods(goods); }));
    applyCountdown(row, goods);
}

// While time is left, everybody gets the countdown and the list button. At 0 or below the
// countdown goes, and a leader gets the give button in place of the list button. The text is
// formatted for positive values only, since `tick` keeps counting below 0.
void GuildStorageView::applyCountdown(Node& row, const Json& goods) const {
    const int64_t left = goods["lefttime"].asInt64();
    const bool running = left > 0;
    auto& countdown = row.find<Label>("lab_countdown");
    countdown.setVisible(running);
    if (running) countdown.setString(Time_sencondToHHMMSS(left));
    row.find("btn_give").setVisible(leader_ && !running);
    row.find("btn_list").setVisible(!leader_ || running);
}

// Only the rows in sight are drawn again, but every row's time runs down.
void GuildStorageView::tick() {
    for (int i = 0; i < getGoodsCount(); ++i) {
        Json goods = goods_[static_cast<size_t>(i)];
        // The row is drawn before its time is lowered: at 1 it still shows one second and stores
        // 0, and the next tick hides the countdown. `cellAtIndex` gives null for a row out of
        // sight.
        if (Node* row = goodsList_->cellAtIndex(i)) applyCountdown(*row, goods);
        // Written through a local `Json`, which relies on the copy sharing its value with the
        // entry in `goods_`.
        goods.set("lefttime", goods["lefttime"].asInt64() - 1);
    }
}

// The pointer leads into `goods_` and must not be kept past a change to that vector. Null means
// that the piece is no longer listed.
Json* GuildStorageView::rowOf(int idx) {
    const auto found = std::ranges::find_if(goods_, [idx](const Json& row) { return row["idx"] == idx; });
    return found == goods_.end() ? nullptr : &*found;
}

void GuildStorageView::updateRow(const Json& answer) {
    if (Json* row = rowOf(answer["idx"].asInt())) {
        row->set("status", answer["status"]);
        row->set("reqnum", answer["reqnum"]);
        // The table is reloaded without sorting, so the row just tapped keeps its place although
        // its number of applicants has changed. The sort button puts it in order.
        goodsList_->reloadData(getGoodsCount());
    }
    if (savedOffset_) goodsList_->scrollTo({0, *savedOffset_});
}

// The rows above the removed one stay where they stood.
void GuildStorageView::removeRow(int idx) {
    std::erase_if(goods_, [idx](const Json& row) { return row["idx"] == idx; });
    goodsList_->reloadData(getGoodsCount());
    if (savedOffset_) {
        // One cell height comes off the offset, and never below 0. With cells of 90 an offset of
        // 200 becomes 110, while 50 would give -40 and becomes 0. The scroll follows the reload so
        // that it works on the shortened list.
        savedOffset_ = std::max(0.0f, *savedOffset_ - goodsList_->getCellSize().height);
        goodsList_->scrollTo({0, *savedOffset_});
    }
}

void GuildStorageView::askApplicants(const Json& goods, bool handingOut) {
    const int idx = goods["idx"].asInt();
    // Both buttons send the same request, so the choice is remembered by `idx` until the answer
    // comes. A later tap on the same piece overwrites it.
    askedHandingOut_[idx] = handingOut;
    ask(FUNC_GOODS_REQ_LIST, Json::object({{"idx", idx}}));
}

// The popup names the piece of the answer, and lets it be handed out only when it was asked for that.
void GuildStorageView::openApplicants(const Json& answer) {
    GuildView* window = GuildView::getInstance();
    if (!window) return;
    const int idx = answer["idx"].asInt();
    const Json* goods = rowOf(idx);
    const auto asked = askedHandingOut_.find(idx);
    // The piece may have left the list while the answer was on its way; its item number is then 0.
    // A piece without a remembered tap counts as read-only.
    GoodsApplicantsView::Goods chosen{.idx = idx,
                                      .itemID = goods ? (*goods)["itemid"].asInt() : 0,
                                      .handingOut = asked != askedHandingOut_.end() && asked->second};
    for (const Ref<Node>& child : window->getChildren()) {
        // An applicant popup still open is removed before the new one is added, so that two do not
        // lie on top of each other.
        if (dynamic_cast<GoodsApplicantsView*>(child.get())) child->removeFromParent();
    }
    window->addChild(make<GoodsApplicantsView>(chosen, answer["reqlist"]));
}

void GuildStorageView::deleteGoods(const Json& goods) {
    // `removeRow` starts from this offset when the answer to the deletion arrives.
    savedOffset_ = goodsList_->getScrollOffset().y;
    const Json request = Json::object({{"idx", goods["idx"]}});
    const Callback<> send = unowned([request] { ask(FUNC_DEL_GOODS, request); });
    const Ref<ItemInfo> item = LocalDataManager::getInstance().lookupItemInfo(goods["itemid"].asInt());
    const std::string text =
        deleteText(goods["itemname"].asText(), item ? item->getQuality() : 0, goods["num"].asInt());
    // With no box to wait for, the request goes out at once; otherwise the second button sends it.
    if (!MessageHelper::showDayPrompt(UserDefaultKey::GuildStorageDeleteItem, text, cancelAndAgree(send)))
        send();
}

void GuildStorageView::drawRecord(Node& row, int index) {
    const Json record = records_[static_cast<size_t>(index)];
    showItem(row.find("node_item"), record["itemid"].asInt());
    const int64_t count = record["num"].asInt64();
    row.find<Label>("lab_count").setString(count > 1 ? std::to_string(count) : "");
    auto& name = row.find<Label>("lab_name");
    name.setString(record["itemname"].asText());
    if (const Ref<ItemInfo> item = LocalDataManager::getInstance().lookupItemInfo(record["itemid"].asInt()))
        name.setTextColor(EquipColor(item->getQuality()));
    row.find<Label>("lab_from").setString(record["fromname"].asText());
    const LocalTime made = Clock::getInstance().localTime(record["createtime"].asInt64());
    // The day follows the local time that `Clock` gives, and its parts are not padded: month 3
    // prints as "3", not "03".
    row.find<Label>("lab_date").setString(fmt::format("{}-{}-{}", made.year, made.month, made.day));
    row.find<Label>("lab_draw").setString(record["drawrole"].asText());
    row.find<Label>("lab_operator").setString(record["operator"].asText());
}
