/*
 * Shows the targets of a chosen day, their claim states and the day's final prize. A day's
 * configuration builds the rows and sets shownDay_, after which a state for that same day may fill
 * in progress, order and buttons. Both come from the player model when cached, and the state is
 * also asked for afresh after the rows are built. The flags reply builds the day list, whose taps
 * change selectedDay_. That is the day wanted, while shownDay_ is the day on screen, and the two
 * differ while a configuration is awaited.
 */
#include "app/views/welfare/reward/OpenServerRewardView.h"

#include <fmt/core.h>

#include <algorithm>

#include "app/ConstColors.h"
#include "app/Format.h"
#include "app/models/MainPlayerModelEx.h"
#include "app/models/WelfareCache.h"
#include "app/views/common/Labels.h"
#include "app/views/common/Placing.h"
#include "app/views/common/items/ClaimRow.h"
#include "app/views/common/items/PrizeCell.h"
#include "app/views/common/money/Widget_GameMoneyPlusList.h"
#include "core/AudioManager.h"
#include "core/LocalDataManager.h"
#include "core/Requests.h"
#include "engine/text/Label.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/ListView.h"
#include "engine/widgets/Sprite.h"
#include "protocol/functions/Welfare.h"

namespace {

using enum OPEN_SERVER_FUNCTION_ID;
using enum REWARD_FUNCTION_ID;
constexpr ModuleID kModule = ModuleID::MODULE_ID_ACTIVITY_OPENSERVER;
/// Claim states of the targets and the day prize.
constexpr int kNotMet = 0, kClaimable = 1;
// Awards after the first six are not looked at, even if some of those six are skipped as unknown.
constexpr int kPrizeSlots = 6;
constexpr float kPrizeSide = 54;
/// The day's showcase is the panel's largest picture.
constexpr float kShowSide = 112;

WelfareCache& cache() {
    return MainPlayerModelEx::getInstance().welfare();
}

// Items without a local definition are left out of the rows and the showcase.
bool known(int itemID) {
    return LocalDataManager::getInstance().lookupItemInfo(itemID) != nullptr;
}

/// The day's state that the player model keeps as a text.
Json cachedChange(int day) {
    // Anything but a text gives an absent Json, which callers test for or which fails their
    // comparison of days.
    const Json text = cache().getOpenServerRewardChangeInfo(day);
    return text.isText() ? Json::parse(text.asText()) : Json();
}

// The states are ordered numbers: 0 offers the way to the target, 1 the claim, and 2 or more reads
// as claimed. A negative flag shows no button.
ClaimLook lookOf(int flag) {
    if (flag == kNotMet) return ClaimLook::Go;
    if (flag == kClaimable) return ClaimLook::Claim;
    return flag > kClaimable ? ClaimLook::Claimed : ClaimLook::None;
}

}  // namespace

void OpenServerRewardView::onOpen() {
    AudioManager::getInstance().playSoundEffect("sound/CS6.mp3");
    addLayout("csb/sevenDays/SevenDaysOpenServerView.csb");
    find("panel_gameMoneyRes").add<Widget_GameMoneyPlusList>();
    // The showcase captions stay hidden until showShowcase knows which pair applies.
    for (const char* caption : {"img_captionBg", "img_caption_1", "img_caption_2"})
        find(caption).setVisible(false);
    targets_ = &find<ListView>("list_targets");
    days_ = &find<ListView>("list_days");
    find("btn_close").onClick(Sound::Close, guarded([this] { close(); }));
    // The day is read at the tap, so this one handler serves whichever day is selected by then.
    find("btn_final").onClick(Sound::Click, guarded([this] {
                                  JsonMsg_postToGameServer(kModule, FUN_DRAW_DAY_FINAL_PRIZE,
                                                           Json::object({{"openday", selectedDay_}}));
                              }));
    // Disabled until a state says that the final prize can be drawn.
    find("btn_final").setEnabled(false);
    onReply(kModule, guarded(&OpenServerRewardView::onRecvJsonMsg));

    // The cached state of day 1 also names the server's current day, so the window opens there.
    // Without that state selectedDay_ keeps its initial 1.
    if (const Json first = cachedChange(1); !first.absent()) selectedDay_ = first["curopenday"].asInt(1);
    showOrAsk(selectedDay_);
    JsonMsg_postToGameServer(kModule, FUN_ALL_GIFT_FLAG);
}

// With a cached configuration the day appears at once. Otherwise the previous rows stay until the
// reply reaches onRecvJsonMsg.
void OpenServerRewardView::showOrAsk(int day) {
    if (const Json config = cache().getOpenServerRewardConfigInfo(day); !config.absent()) {
        showDayConfig(config);
    } else {
        JsonMsg_postToGameServer(kModule, Require_BaseConfig);
    }
}

void OpenServerRewardView::showDayConfig(const Json& config) {
    const int day = config["openday"].asInt();
    const Json detail = config["detail"];
    const size_t count = detail.isArray() ? detail.size() : 0;
    // Set before the state is applied below, since applyChange turns away a state for any day but
    // shownDay_.
    shownDay_ = day;
    shown_.clear();
    // The rows of the day before are reused, and those beyond this day's targets go.
    rows_.resize(count);
    targets_->removeAllItems();
    for (size_t k = 0; k < count; ++k) {
        const Json target = detail[k];
        Ref<ClaimRow>& row = rows_[k];
        if (!row) row = make<ClaimRow>("sevenDays/SingleSevenDaysView");
        const int64_t id = target["id"].asInt64();
        row->setName(fmt::format("target_{}", id));
        row->find<Label>("lab_desc").setString(target["desp"].asText());
        row->find("lab_progress").setVisible(false);
        std::vector<Prize> prizes;
        const Json award = target["award"];
        for (int a = 0; a < std::min(award.size(), kPrizeSlots); ++a) {
            if (const Prize prize = Prize::from(award[a]); known(prize.id)) prizes.push_back(prize);
        }
        row->setPrizes(prizes, {.side = kPrizeSide});
        // The handlers are set again on reused rows because day and id are captured by value. A
        // row left from day 2 would otherwise still act for day 2.
        row->onGo(unowned([day, id] {
            JsonMsg_postToGameServer(kModule, FUN_GOTO, Json::object({{"openday", day}, {"id", id}}));
        }));
        row->onClaim(unowned([day, id] {
            JsonMsg_postToGameServer(kModule, Get_Reward, Json::object({{"openday", day}, {"id", id}}));
        }));
        // No button shows until a state arrives, so a reused row does not keep the look of its
        // former target.
        row->setLook(ClaimLook::None);
        targets_->pushBackItem(row);
        // The order of shown_ is the configuration's order, which applyChange relies on to pair
        // states by position.
        shown_.push_back({.id = id, .goal = target["maxvalue"].asInt64(), .row = row});
    }
    targets_->refreshView();
    targets_->scrollToTop();
    PrizeCell::fill(find("list_final"), Prize::listFrom(config["finalprizelist"]), {.side = 56});

    // The cached state fills the rows at once, and the request after it brings the current one.
    if (const Json change = cachedChange(selectedDay_); change["openday"].asInt() == day) applyChange(change);
    JsonMsg_postToGameServer(kModule, Return_ChangeData, Json::object({{"openday", day}}));
}

void OpenServerRewardView::applyChange(const Json& change) {
    // A state for another day would be paired with the wrong targets. shownDay_ is 0 until the
    // first configuration is shown.
    if (shownDay_ == 0 || change["openday"].asInt() != shownDay_) return;
    struct Entry {
        int key;
        int64_t id;
        Ref<ClaimRow> row;
    };
    std::vector<Entry> order;
    int claimed = 0;
    const Json detail = change["detail"];
    // States pair with the targets by position; one that is missing counts as not met.
    for (size_t k = 0; k < shown_.size(); ++k) {
        const Target& target = shown_[k];
        const Json state = detail[k];
        const int flag = state["btnflag"].asInt(kNotMet);
        target.row->setProgress(
            state["curvalue"].asInt64(), target.goal,
            {.reached = GameColorDefine::Green_1, .unreached = GameColorDefine::Red, .brackets = false});
        target.row->setLook(lookOf(flag));
        if (flag > kClaimable) ++claimed;
        // Claimable before not met, claimed after both.
        const int key = flag == kNotMet ? kClaimable : flag == kClaimable ? kNotMet : flag;
        order.push_back({key, target.id, target.row});
    }
    std::ranges::stable_sort(
        order, [](const Entry& a, const Entry& b) { return a.key != b.key ? a.key < b.key : a.id < b.id; });
    // The same rows are put back in the new order. rows_ and order hold references to them, so
    // emptying the list does not destroy them.
    targets_->removeAllItems();
    for (const Entry& entry : order) targets_->pushBackItem(entry.row);
    targets_->refreshView();

    const int final = change["finalprizedrawflag"].asInt(kNotMet);
    auto& button = find<Button>("btn_final");
    // At 0 the button is visible but disabled and dim, at 1 it can be pressed, and from 2 on the
    // claimed mark takes its place.
    button.setVisible(final <= kClaimable);
    button.setEnabled(final == kClaimable);
    button.setBright(final == kClaimable);
    find("img_finalGot").setVisible(final > kClaimable);
    // The count covers claimed targets, not merely met ones: two claimed and one claimable out of
    // five read 2/5. The colour follows the final prize's flag, not this count.
    Label_setColorString(find<Label>("lab_finalProgress"),
                         {{"当前进度： ", GameColorDefine::Color_5},
                          {fmt::format("{}/{}", claimed, shown_.size()),
                           final == kClaimable ? GameColorDefine::Green_1 : GameColorDefine::Red}});

    // The day list may not be built yet, as its flags arrive in a separate reply; then there is no
    // dot to set.
    if (Node* entry = days_->seek(fmt::format("day_{}", shownDay_)))
        entry->find("img_hasNew_1").setVisible(change["havegift"].asInt() != 0);
    // The showcase belongs to the server's current day, even while the targets of another day are
    // shown.
    showShowcase(change["curopenday"].asInt());
}

// Takes the showcase from the player model, or else the one remembered from a configuration reply
// for that day, which is shown without glow or effect. With neither, the old picture and captions
// are still cleared.
void OpenServerRewardView::showShowcase(int day) {
    Json show = cache().getRightServerRewardConfigInfo(day);
    bool glows = true;
    if (show.absent()) {
        const auto fallback = showcaseFallback_.find(day);
        if (fallback != showcaseFallback_.end()) show = fallback->second;
        glows = false;
    }
    Node& slot = find("node_show");
    slot.removeAllChildren();
    auto& background = find<Sprite>("img_captionBg");
    auto& first = find<Sprite>("img_caption_1");
    auto& second = find<Sprite>("img_caption_2");
    for (Sprite* caption : {&background, &first, &second}) caption->setVisible(false);
    if (show.absent()) return;

    const auto caption = [&](const char* back, Sprite& image, const char* text) {
        background.setPicture(back);
        background.setVisible(true);
        image.setPicture(text);
        image.setVisible(true);
    };
    // Types 1 and 2 use the second caption image and type 3 the first. Another type shows the item
    // without a caption.
    switch (show["showtype"].asInt()) {
        case 1: caption("ui_sevendays_word_05.png", second, "ui_sevendays_word_08.png"); break;
        case 2: caption("ui_sevendays_word_06.png", second, "ui_sevendays_word_04.png"); break;
        case 3: caption("ui_sevendays_word_02.png", first, "ui_sevendays_word_04.png"); break;
        default: break;
    }
    const int id = show["showid"].asInt();
    if (!known(id)) return;
    Prize prize{.id = id};
    if (glows) prize.effect = show["effect"].asInt();
    PrizeCell::showIn(slot, prize, {.side = kShowSide, .glows = glows});
}

void OpenServerRewardView::buildDayList(const Json& flags) {
    days_->removeAllItems();
    const int count = flags.isArray() ? static_cast<int>(flags.size()) : 0;
    // A current day that the list lacks gives way to the first.
    if (count > 0 && (selectedDay_ < 1 || selectedDay_ > count)) {
        selectedDay_ = 1;
        showOrAsk(selectedDay_);
    }
    for (int n = 1; n <= count; ++n) {
        const Ref<Node> entry = make<Node>();
        entry->setContentSize(entry->addLayout("sevenDays/SingleTitleView").getContentSize());
        entry->setName(fmt::format("day_{}", n));
        entry->find<Label>("lab_day").setString("第" + Integer_convertCN(n) + "天");
        entry->onClick(guarded([this, n] { selectDay(n); }));
        days_->pushBackItem(entry);
        // Must follow the push, because markDay finds the entry by its name within the list.
        markDay(n, n == selectedDay_);
        // Days count from 1 and flags from 0, so day 3 reads flags[2].
        entry->find("img_hasNew_1").setVisible(flags[n - 1]["flag"].asInt() == 1);
    }
    days_->refreshView();
}

void OpenServerRewardView::markDay(int day, bool selected) {
    Node* entry = days_->seek(fmt::format("day_{}", day));
    if (!entry) return;
    entry->find("img_highlight").setVisible(selected);
    entry->find<Label>("lab_day").setTextColor(selected ? GameColorDefine::White : GameColorDefine::Color_1);
}

// Tapping the selected day does nothing. For another day the highlight moves at once, even if its
// configuration still has to be fetched.
void OpenServerRewardView::selectDay(int day) {
    if (day == selectedDay_) return;
    AudioManager::getInstance().playSoundEffect(Sound::Tab);
    markDay(selectedDay_, false);
    markDay(day, true);
    selectedDay_ = day;
    showOrAsk(day);
}

void OpenServerRewardView::onRecvJsonMsg(FuncID function, const Json& reply) {
    if (function == Require_BaseConfig) {
        const int day = reply["openday"].asInt();
        // Remembered for whichever day the reply names, before the check below, since showShowcase
        // may ask for a day that is not selected.
        showcaseFallback_[day] = Json::object({{"showid", reply["showid"]}, {"showtype", reply["showtype"]}});
        if (day == selectedDay_) showDayConfig(reply);
    } else if (function == Return_ChangeData) {
        const int day = reply["openday"].asInt();
        std::string text = reply.dump();
        // A state identical to the last one received for its day is not applied again, which
        // spares a reorder of the list. The text is recorded for unselected days too.
        const auto last = lastChange_.find(day);
        if ((last == lastChange_.end() || last->second != text) && day == selectedDay_) applyChange(reply);
        lastChange_[day] = std::move(text);
    } else if (function == FUN_ALL_GIFT_FLAG) {
        buildDayList(reply);
    } else if (function == FUN_DRAW_DAY_FINAL_PRIZE) {
        // A reply to the final prize draw ends the window.
        close();
    }
}
