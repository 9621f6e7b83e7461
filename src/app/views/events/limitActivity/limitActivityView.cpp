/*
 * Runs the event window: the server's list becomes tabs, a chosen tab gets its page from
 * `makePage`, and `initShowRightView` sends what that tab asks for. Replies for the info, limit
 * buy and vote pages come to the window, which finds the page to fill through `pageOfKind_`. Page
 * making and choosing both read the module and `Param` from `tabs_`, so the list must be stored
 * before a tab is chosen. `justMade_` carries the news of a fresh page from the one to the other,
 * which needs the page to be made before the choice is reported.
 */
#include "app/views/events/limitActivity/limitActivityView.h"

#include <fmt/core.h>

#include "app/Features.h"
#include "app/views/bosses/leaderBoard/FlowerRankPage.h"
#include "app/views/bosses/leaderBoard/ImperialRankPage.h"
#include "app/views/common/frames/ServerTabFrame.h"
#include "app/views/events/limitActivity/CountRewardView.h"
#include "app/views/events/limitActivity/LimitBuyPage.h"
#include "app/views/events/limitActivity/LimitInfoPage.h"
#include "app/views/events/limitActivity/TotalRechargeView.h"
#include "app/views/events/limitActivity/WorldCubVotePage.h"
#include "app/views/events/limitActivity/catchMonsterView.h"
#include "app/views/events/limitActivity/dayRechargeView.h"
#include "app/views/events/limitActivity/kuaFuAuctionView.h"
#include "app/views/events/limitActivity/kuaFuGroupBuyView.h"
#include "app/views/events/limitActivity/kuaFuRechargeView.h"
#include "core/AudioManager.h"
#include "core/MainPlayerModel.h"
#include "core/Requests.h"
#include "engine/widgets/ListView.h"
#include "protocol/ActivityEnums.h"
#include "protocol/LocalMsgID.h"
#include "protocol/NetMsgID.h"
#include "protocol/functions/Events.h"
#include "protocol/functions/Recharge.h"

using enum ModuleID;

namespace {

/// A tab whose view another part of the client registers, made with these arguments.
struct HostedView {
    ModuleID module;
    // The name given to `Features::createView`. The flower and money rankings have branches of
    // their own in `makePage`, which use the table just to check the `Param`.
    const char* view;
    /// The `Param` it takes; 0 for any.
    int param = 0;
};

/// The flower and money rankings are built where their own screens are, told their ranking by the tab's
/// `Param` (`makePage`); 11 is the recharge ranking, 12 and 13 the consumption ranking.
constexpr HostedView kHosted[] = {
    {MODULE_ID_ACTIVITY_FLOWER, "FlowerRankPage", 1},
    {MODULE_ID_ACTIVITY_FLOWER, "FlowerRankPage", 2},
    {MODULE_ID_ORDER_RECHARGE_CONSUME, "ImperialRankPage", 11},
    {MODULE_ID_ORDER_RECHARGE_CONSUME, "ImperialRankPage", 12},
    {MODULE_ID_ORDER_RECHARGE_CONSUME, "ImperialRankPage", 13},
    {MODULE_ID_ACTIVITY_LOTTERY_DRAW_EX, "zhanlingTurnTableView"},
    {MODULE_ID_ACTIVITY_MONOPOLY, "monopolyView"},
    {MODULE_ID_ACTIVITY_YUANBAO_DRAW, "goldDrawView"},
    {MODULE_ID_ALLAREA_MAKE_SNOWMAN, "snowmanRankView"},
};

/// The one kind of page that the limit buy and the vote have, for the map of pages by kind.
constexpr char kLimitBuyKind = 0;
// Only the addresses of this and `kLimitBuyKind` are used, as keys of `pageOfKind_`. Both hold 0,
// but two objects have two addresses, so they stay apart from each other and from the
// `LimitInfoKind` pointers in the same map.
constexpr char kVoteKind = 0;
constexpr int kRechargeRanking = 11;

// Gives the first row of the module whose `param` is 0 or equal to the one asked. The flower
// module with 2 finds its second row and with 3 finds null, while the monopoly module matches
// whatever the `Param` is.
const HostedView* hostedViewOf(ModuleID module, int param) {
    for (const HostedView& hosted : kHosted) {
        if (hosted.module == module && (hosted.param == 0 || hosted.param == param)) return &hosted;
    }
    return nullptr;
}

ModuleID moduleOf(const Json& tab) {
    return static_cast<ModuleID>(tab["ModuleID"].asInt());
}

}  // namespace

limitActivityView::limitActivityView(std::optional<int> listID) : requested_(listID) {
    setName("limitActivityView");
}

// The frame keeps the pages, so this is also null before `onOpen` and once the frame is gone.
Node* limitActivityView::pageOf(int listID) const {
    const Ref<ServerTabFrame> frame = frame_.lock();
    return frame ? frame->getPage(listID) : nullptr;
}

void limitActivityView::onOpen() {
    AudioManager::getInstance().playSoundEffect("sound/CS6.mp3");
    // The pages keep a gap under the title bar, as a window's panes do.
    const auto frame =
        make<ServerTabFrame>(ServerTabOptions{.newList = ServerTabOptions::NewList::OnlyRequested,
                                              .pageless = ServerTabOptions::Pageless::ShowsNone,
                                              .pagesGap = 8});
    frame->setTitle("ui_limitActivity_title.png");
    frame->tabList().setScrollBarEnabled(false);
    frame->setPageMaker(guarded(&limitActivityView::makePage));
    frame->onChosen(guarded(&limitActivityView::initShowRightView));
    // Without a requested tab, the choice is left to the frame.
    if (requested_) frame->setRequestedTab(*requested_);
    frame_ = addChild(frame);

    constexpr ModuleID kPanel = MODULE_ID_COMBINE_UI_PANEL;
    onReply(kPanel, COMBINE_UI_FUNCID::FUNC_ID_SEND_COMBINE_UI_PANEL1, &limitActivityView::showLeftView);
    onReply(kPanel, COMBINE_UI_FUNCID::FUNC_ID_SEND_ALL_HOT_INFO, &limitActivityView::showRedPoint);
    // Kinds may share a module and a request. One handler for each pair is enough, since
    // `onInfoReply` goes through all kinds itself; a second one would fill the same pages twice.
    std::set<std::pair<ModuleID, int>> heard;
    for (const LimitInfoKind& kind : limitInfoKinds()) {
        // A request of 0 marks a kind that asks nothing, so there is no reply to listen for.
        if (kind.request.value() == 0 || !heard.insert({kind.module, kind.request.value()}).second) continue;
        // The handler receives just the payload, so it carries the module and function that
        // `onInfoReply` needs to match the kinds.
        onReply(kind.module, kind.request,
                guarded([this, module = kind.module, function = kind.request](const Json& info) {
                    onInfoReply(module, function, info);
                }));
    }
    // The flower event and the player's counts, for the flower pages made after they came.
    onReply(MODULE_ID_ACTIVITY_FLOWER, ACTIVITY_FLOWER_FUNCID::FUN_BASE_INFO,
            guarded([this](const Json& event) {
                // A reply of another shape leaves the event kept before.
                if (event.isObject()) flowerEvent_ = event;
            }));
    onReply(MODULE_ID_ACTIVITY_FLOWER, ACTIVITY_FLOWER_FUNCID::FUN_SELF_DATA,
            guarded([this](const Json& counts) { flowerCounts_ = counts; }));
    onReply(MODULE_ID_ACTIVITY_LIMITBUY, &limitActivityView::onLimitBuyReply);
    onReply(MODULE_ID_ACTIVITY_WORLDCUP_VOTEORDER, &limitActivityView::onVoteReply);
    onNet<SM_IntValueChanged>(NetMsgID::SM_INTVALUE_CHANGED, &limitActivityView::intValueChanged);
    onLocal(LocalMsgID::LM_CLOSE_LIMITIY, guarded(&limitActivityView::closeView));
    // Sent last, when the handlers are in place; its reply brings the tabs, and with them
    // everything else begins.
    JsonMsg_postToGameServer(kPanel, COMBINE_UI_FUNCID::FUNC_ID_SEND_COMBINE_UI_PANEL1);
}

void limitActivityView::onClose() {
    // The entries are weak, so this releases no page. It makes `shownPage` return null from now
    // on, and a late reply then fills nothing.
    pageOfKind_.clear();
}

void limitActivityView::showLeftView(const Json& tabs) {
    const Ref<ServerTabFrame> frame = frame_.lock();
    if (!frame || !tabs.isTable()) return;
    // Each reply replaces the whole list; nothing is merged with the tabs before.
    tabs_.clear();
    std::vector<ServerTab> listed;
    for (const Json& tab : tabs) {
        if (!tab["CanShow"].asBool()) continue;
        // A tab without a whole-number id is the first.
        const int id = tab["ListID"].toInt().value_or(1);
        // The first tab with an id wins. If two entries carry 4, the second is left out of the map
        // and of the bar alike, so both agree. Two tabs without an id both count as 1, and one of
        // them stays.
        if (!tabs_.emplace(id, tab).second) continue;
        listed.push_back({id, tab["ListItemName"].asText()});
    }
    // Handed over after `tabs_` is complete, because choosing a tab leads to `makePage`, which
    // looks the tab up there.
    frame->setTabs(std::move(listed));
}

void limitActivityView::showRedPoint(const Json& dots) {
    const Ref<ServerTabFrame> frame = frame_.lock();
    if (!frame) return;
    for (const Json& dot : dots) {
        // A dot without a whole-number id is skipped, not taken for the first tab as in
        // `showLeftView`. A flag other than 1 clears the dot.
        if (const std::optional<int> id = dot["ListID"].toInt()) frame->setRedPoint(*id, dot["HotFlag"] == 1);
    }
}

// Picks the page by module, and for some modules by `Param` as well. The order counts: the info
// kinds come first, then the modules with a class of their own, and the table of hosted views
// last. A tab that matches nothing gets null.
Ref<Node> limitActivityView::makePage(int listID) {
    const Json tab = tabs_[listID];
    const ModuleID module = moduleOf(tab);
    const int param = tab["Param"].asInt();
    Ref<Node> page;
    if (const LimitInfoKind* info = limitInfoKindOf(module, param)) {
        page = make<LimitInfoPage>(*info, tab);
    } else if (module == MODULE_ID_ACTIVITY_LIMITBUY) {
        page = make<LimitBuyPage>();
    } else if (module == MODULE_ID_ACTIVITY_WORLDCUP_VOTEORDER) {
        page = make<WorldCubVotePage>();
    } else if (module == MODULE_ID_ALLAREA_DISCOUNT_SHOPPING) {
        page = make<kuaFuGroupBuyView>();
    } else if (module == MODULE_ID_AREA_ORDER) {
        page = make<kuaFuRechargeView>(KUAFU_RANK_TYPE::ORDER_AREA_RECHARGE);
    } else if (module == MODULE_ID_AREA_ORDER_CONSUME) {
        page = make<kuaFuRechargeView>(KUAFU_RANK_TYPE::ORDER_AREA_CONSUME);
    } else if (module == MODULE_ID_ACTIVITY_CATCH_MONSTER) {
        page = make<catchMonsterView>();
    } else if (module == MODULE_ID_ALLAREA_AUCTION) {
        page = make<kuaFuAuctionView>();
    } else if (module == MODULE_ID_ACTIVITY_CONTINUE_RECHARGE_EX) {
        page = make<TotalRechargeView>();
    } else if (module == MODULE_ID_OPERN_SERVER_RECHARGE_DAYS) {
        page = make<dayRechargeView>();
    } else if (module == MODULE_ID_ACTIVITY_TOTAL_YBDRAW_GEM) {
        page = make<CountRewardView>(CountRewardView::turnTableAwards());
    } else if (module == MODULE_ID_ACTIVITY_TOTAL_JOIN_FENGMO) {
        page = make<CountRewardView>(CountRewardView::fengmoAwards());
    } else if (module == MODULE_ID_ACTIVITY_FLOWER && hostedViewOf(module, param)) {
        // Reached with `Param` 1 or 2, the two flower rows of the table. The page is handed
        // whatever event and counts have come so far.
        page = Features::getInstance().createView(
            "FlowerRankPage",
            Json::object({{"rankid", param}, {"event", flowerEvent_}, {"counts", flowerCounts_}}));
    } else if (module == MODULE_ID_ORDER_RECHARGE_CONSUME && hostedViewOf(module, param)) {
        // `Param` 11 gives kind 1, while 12 and 13 both give kind 2.
        page = Features::getInstance().createView(
            "ImperialRankPage",
            Json::object({{"kind", param == kRechargeRanking ? 1 : 2}, {"showTips", true}}));
    } else if (const HostedView* hosted = hostedViewOf(module, param)) {
        // The rows left for this branch are those without a `param`; the view is told the tab's
        // own `Param` and id instead.
        page = Features::getInstance().createView(hosted->view,
                                                  Json::object({{"Param", param}, {"ListID", listID}}));
    }
    // Taken out again by `initShowRightView`. A tab without a page is never entered here, so none
    // of its choices counts as the first.
    if (page) justMade_.insert(listID);
    return page;
}

void limitActivityView::initShowRightView(int listID) {
    // The list may have been replaced since the tab was shown, and an id that is no longer in it
    // has nothing to ask.
    if (!tabs_.contains(listID)) return;
    // `erase` returns how many ids it removed, so this is true once for each page made and false
    // at later choices.
    const bool first = justMade_.erase(listID) > 0;
    const Json tab = tabs_[listID];
    const ModuleID module = moduleOf(tab);
    const int param = tab["Param"].asInt();
    Node* page = pageOf(listID);
    if (const LimitInfoKind* info = limitInfoKindOf(module, param)) {
        // Set before the request goes out, so the reply finds its page. Two tabs of one kind share
        // this entry, and the one chosen last receives the replies.
        pageOfKind_[info] = page;
        // A kind without `everyChoice` sends at the first choice and returns here at the second; a
        // kind with it sends at both.
        if (info->request.value() == 0 || (!info->everyChoice && !first)) return;
        const Json payload = info->paramInRequest ? Json::object({{"Param", param}}) : Json();
        return JsonMsg_postToGameServer(module, info->request, payload);
    }
    // The treasure's other variants have no page, and still ask.
    if (module == MODULE_ID_ACTIVITY_EQUIP_LUCK_EXT) {
        return JsonMsg_postToGameServer(module, 1, Json::object({{"Param", param}}));
    }
    if (module == MODULE_ID_ACTIVITY_LIMITBUY) {
        pageOfKind_[&kLimitBuyKind] = page;
        // Both requests go out at each choice, the base configuration first; `onLimitBuyReply`
        // hands their replies to different methods of the page.
        JsonMsg_postToGameServer(module, LIMITBUY_FUNCID::FUNC_ID_SEND_LIMITBUY_BASECONFIG);
        return JsonMsg_postToGameServer(module, LIMITBUY_FUNCID::FUNC_ID_SEND_LIMITBUY_CHGINFO);
    }
    if (module == MODULE_ID_ACTIVITY_WORLDCUP_VOTEORDER) {
        pageOfKind_[&kVoteKind] = page;
        JsonMsg_postToGameServer(module, WORLDCUP_VOTE_FUNCID::FUNC_ID_SEND_BASECONFIG);
        return JsonMsg_postToGameServer(module, WORLDCUP_VOTE_FUNCID::FUNC_ID_SEND_CHANGEINFO);
    }
    // The rankings ask at each choice; each hears only the replies of its own ranking.
    if (auto* flowers = dynamic_cast<FlowerRankPage*>(page)) return flowers->setViewFocus();
    // Casting a null page gives null, so a tab without a page passes both casts.
    if (auto* money = dynamic_cast<ImperialRankPage*>(page)) return money->setViewFocus();
    // Only a return to the tab asks from here; the choice that made the page sends nothing.
    if (module == MODULE_ID_ACTIVITY_TOTAL_YBDRAW_GEM && page && !first) {
        JsonMsg_postToGameServer(module, RECHARGE_ACTIVITY_FUNCID::RECHARGE_CHANGE);
    }
}

void limitActivityView::onInfoReply(ModuleID module, FuncID function, const Json& info) {
    if (!info.isTable()) return;
    for (const LimitInfoKind& kind : limitInfoKinds()) {
        // One reply may suit several kinds, so the loop goes on after a match.
        if (!takesReply(kind, module, function, info)) continue;
        // Entries stay when another tab is chosen, so a page that is not in front is filled as
        // well.
        if (auto* page = shownPage<LimitInfoPage>(&kind)) page->show(info);
    }
}

void limitActivityView::onLimitBuyReply(FuncID function, const Json& data) {
    auto* limitBuy = shownPage<LimitBuyPage>(&kLimitBuyKind);
    if (!limitBuy) return;
    switch (function.as<LIMITBUY_FUNCID>()) {
        case LIMITBUY_FUNCID::FUNC_ID_SEND_LIMITBUY_BASECONFIG: return limitBuy->initBuyGoods(data);
        case LIMITBUY_FUNCID::FUNC_ID_SEND_LIMITBUY_CHGINFO: return limitBuy->updateBuyGoods(data);
        default: return;
    }
}

void limitActivityView::onVoteReply(FuncID function, const Json& data) {
    auto* vote = shownPage<WorldCubVotePage>(&kVoteKind);
    if (!vote || !data.isTable()) return;
    switch (function.as<WORLDCUP_VOTE_FUNCID>()) {
        case WORLDCUP_VOTE_FUNCID::FUNC_ID_SEND_BASECONFIG: return vote->showWorldCubVote(data);
        case WORLDCUP_VOTE_FUNCID::FUNC_ID_SEND_CHANGEINFO: return vote->updateWorldCubVote(data);
        // This class does not ask for the vote count; it passes it on whenever the server sends
        // it.
        case WORLDCUP_VOTE_FUNCID::FUNC_ID_UPDATE_VOTENUM: return vote->updateMyVoteNum(data);
        default: return;
    }
}

void limitActivityView::intValueChanged(const SM_IntValueChanged& change) {
    // The message names the object whose value changed, and those of other objects are dropped.
    if (change.getObjID() != MainPlayerModel::getInstance().getObjID()) return;
    if (change.getType() != IntValueType::INTVALUE_GAMEGOLD &&
        change.getType() != IntValueType::INTVALUE_BINDGAMEGOLD)
        return;
    // Prices are redrawn after a change of either gold, if the limit buy has been chosen and its
    // page still stands.
    if (auto* limitBuy = shownPage<LimitBuyPage>(&kLimitBuyKind)) limitBuy->updatePrices();
}
