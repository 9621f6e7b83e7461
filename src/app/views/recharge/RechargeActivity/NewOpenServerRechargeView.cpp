/*
 * Offers discount packs by kind, with `kind_` as the state that the methods share. `showTabs`
 * draws the kinds on offer and moves `kind_` if it is no longer listed; `setViewFocus` then draws
 * that kind's details from the model or queries them, and the reply leads to `showGift`. Replies
 * carry no data into the methods, which read the model afresh each time. `buy` puts the server's
 * question first and sends the purchase from the confirmation.
 */
#include "app/views/recharge/RechargeActivity/NewOpenServerRechargeView.h"

#include <fmt/core.h>

#include <algorithm>

#include "app/Format.h"
#include "app/models/MainPlayerModelEx.h"
#include "app/models/OfferCache.h"
#include "app/views/common/CountdownLabel.h"
#include "app/views/common/Effects.h"
#include "app/views/common/Pictures.h"
#include "app/views/common/boxes/MessageBoxView.h"
#include "app/views/common/items/PrizeStrip.h"
#include "app/views/common/items/SkillInfoPopup.h"
#include "core/LocalDataManager.h"
#include "core/Requests.h"
#include "engine/layout/Layout.h"
#include "engine/text/Label.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/ListView.h"
#include "engine/widgets/Sprite.h"
#include "protocol/functions/Recharge.h"

namespace {

constexpr ModuleID kModule = ModuleID::MODULE_ID_NEW_ACTIVITY_OPEN_SERVER_GIFT;
using enum NEW_ACTIVITY_OPEN_SERVER_GIFT_FUNCID;

// The kinds run from 1 to 7 in the order of `kWords`, so a new kind needs its word at the same
// place there.
enum giftType { HeroGift = 1, JingmaiGift, HejiGift, EquipGift, MinggeGift, ShengBingGift, ZhiZhunGift };
enum InfoType { kItem = 1, kSkill = 2 };

/// A kind's pictures are named after this word; the combined-attack pack shows the hero pack's large one.
constexpr const char* kWords[] = {"yinxiong", "jingmai", "heji", "dabao", "mingge", "shenbing", "zhizun"};
constexpr float kCellWidth = 110, kCellHeight = 85, kStripMost = 630, kArrows = 80, kMargin = 12;
constexpr const char* kIconEffects = "csb/Animation/zhekoulibao_icon/";

// Kind 1 takes the first word and kind 7 the last. Another kind gives null, on which the callers
// leave the pictures unchanged.
const char* wordOf(int kind) {
    return kind >= HeroGift && kind <= ZhiZhunGift ? kWords[kind - 1] : nullptr;
}

OfferCache& offers() {
    return MainPlayerModelEx::getInstance().offers();
}

// The details are keyed by the kind as text: kind 3 is found under "3".
Json detailsOf(int kind) {
    return offers().getAllNewOpenServerGiftInfo()[std::to_string(kind)];
}

}  // namespace

void NewOpenServerRechargeView::onEnter() {
    View::onEnter();
    if (getChildrenCount() > 0) return;
    addLayout("csb/RechargeActivity/NewOpenServerRecharge.csb");
    // The tab layout is loaded once, and `showTabs` clones it for each kind.
    cellTemplate_ = loadLayout("csb/RechargeActivity/NewOpenServerRechargeCell.csb");
    tabs_ = find("panel_tabs").add<PrizeStrip>(PrizeStripOptions{.spacing = StripSpacing::WholeCells});
    // The contents' cells abut, and the strip's width is a whole number of them up to its widest.
    gifts_ = find("panel_gifts").add<PrizeStrip>(PrizeStripOptions{.gap = 0, .spacing = StripSpacing::AsSet});
    find("btn_buy").onClick(Sound::Click, guarded(&NewOpenServerRechargeView::buy));
    onReply(kModule, FUN_QUERY_GIFT, guarded([this] { showGift(); }));
    // The order matters: `showTabs` may move `kind_` to another pack, and the focus step then
    // draws or queries the pack that is now chosen.
    onReply(kModule, FUN_UPDATE_CURR_GIFTID, guarded([this] {
                showTabs();
                setViewFocus();
            }));
    showTabs();
}

// Details already in the model are drawn without a request; otherwise the query's reply draws
// them.
void NewOpenServerRechargeView::setViewFocus() {
    if (detailsOf(kind_).present()) return showGift();
    JsonMsg_postToGameServer(kModule, FUN_QUERY_GIFT, Json::object({{"id", kind_}}));
}

void NewOpenServerRechargeView::showTabs() {
    const Json list = offers().getAllNewOpenServerGiftData();
    if (list["leftseconds"].present()) {
        auto& time = find<Label>("lab_time");
        // After its first wait a count by minutes shows whole minutes; from then on a new list leaves it.
        const int64_t shown = CountdownLabel::secondsLeft(time);
        // With 3725 seconds left, 3725 % 60 is 5, so the count is started again from the new list;
        // with 3720 it runs on; with 0 it is started.
        if (shown <= 0 || shown % 60 != 0) {
            CountdownLabel::start(time, list["leftseconds"].asInt64(), {Time_sencondToDDHHMM, "剩余", "结束"},
                                  {}, CountdownForm::ByMinute);
        }
    }
    std::vector<Ref<Node>> cells;
    bool listed = false;
    for (const Json& entry : list["Info"]) {
        const int kind = entry["id"].asInt();
        listed = listed || kind == kind_;
        const Ref<Node> cell = cellTemplate_->clone();
        cell->setName(fmt::format("gift_{}", kind));
        cell->setTag(kind);
        auto& icon = cell->find<Sprite>("img_icon");
        if (const char* word = wordOf(kind)) icon.setPicture(fmt::format("ui_Activity_gift_{}.png", word));
        cell->onClick(Sound::Click, guarded([this, kind] { chooseKind(kind); }));
        cells.push_back(cell);
    }
    // If `kind_` is 4 and the list holds 1 and 3, the choice moves to 1. An empty list leaves
    // `kind_` as it was.
    if (!listed && !cells.empty()) kind_ = cells.front()->getTag();
    // The marks are set in a second pass because the choice may have moved only after all the
    // cells were made.
    for (const Ref<Node>& cell : cells) cell->find("img_selected").setVisible(cell->getTag() == kind_);
    tabs_.lock()->setCells(cells);
    for (const char* part : {"panel_tabs", "panel_pack", "panel_bottom"})
        find(part).setVisible(!cells.empty());
}

void NewOpenServerRechargeView::chooseKind(int kind) {
    // A click on the chosen tab ends here, without a redraw or a query.
    if (kind == kind_) return;
    kind_ = kind;
    // The cells stay and only their marks change; the tag that `showTabs` gave each cell tells its
    // kind.
    for (const Ref<Node>& cell : tabs_.lock()->list().getItems()) {
        cell->find("img_selected").setVisible(cell->getTag() == kind_);
    }
    setViewFocus();
}

void NewOpenServerRechargeView::showGift() {
    const Json gift = detailsOf(kind_);
    // A reply redraws the kind chosen now, which need not be the one that was asked for. If its
    // details are not there yet, the page keeps what it shows.
    if (gift.absent()) return;
    if (const char* word = wordOf(kind_)) {
        find<Sprite>("img_big").setPicture(
            fmt::format("ui_Activity_gift_{}_02.png", kind_ == HejiGift ? wordOf(HeroGift) : word));
        find<Sprite>("img_name").setPicture(fmt::format("ui_Activity_word_{}02.png", word));
        find<Sprite>("img_title").setPicture(fmt::format("ui_Activity_word_{}01.png", word));
    }
    find<Label>("lab_oldPrice").setString(game_convertCount(gift["oldneedyb"].asInt64()));
    find<Label>("lab_price").setString(game_convertCount(gift["needyb"].asInt64()));

    Node& skill = find("panel_skill");
    Node& weapon = find("panel_weapon");
    skill.setVisible(kind_ == HejiGift);
    weapon.setVisible(kind_ == ShengBingGift);
    int k = 0;
    for (const Json& entry : gift["specshowinfo"]) {
        ++k;
        if (kind_ == HejiGift) {
            // Every entry of this kind goes to the same panel, so the first one that can be drawn
            // is the one that stays.
            showPreview(skill, entry, "zhekoulibao_5_icon_yellow");
        } else if (kind_ == ShengBingGift) {
            // Slots are numbered from 1, as `k` is. An entry without a slot is passed over, and
            // from the third slot on there is no effect.
            if (Node* slot = weapon.tryFind(fmt::format("Panel_Item{}", k))) {
                showPreview(*slot, entry,
                            k == 1   ? "zhekoulibao_5_icon_red"
                            : k == 2 ? "zhekoulibao_5_icon_green"
                                     : nullptr);
            }
        }
    }
    const int64_t vip = gift["needviplv"].asInt64();
    find("row_vip").setVisible(vip > 0);
    find<Label>("lab_vipLv").setString(std::to_string(vip));

    std::vector<Ref<Node>> cells;
    for (const Json& record : gift["buygifts"]) {
        const Prize prize = Prize::from(record);
        // An unknown item gets no cell, so it adds nothing to the strip's width below.
        if (!LocalDataManager::getInstance().lookupItemInfo(prize.id)) continue;
        const auto cell = make<Node>();
        cell->setContentSize({kCellWidth, kCellHeight});
        PrizeCell::showIn(*cell, prize, {.side = 60, .named = true});
        cells.push_back(cell);
    }
    // Two cells give 220, and the arrows' 80 make the strip 300 wide. Six cells would need 660,
    // which is held at 630, so the strip is 710 wide.
    const float width = std::min(kStripMost, kCellWidth * static_cast<float>(cells.size()));
    Node& strip = find("panel_gifts");
    strip.setContentSize({width + kArrows, kCellHeight});
    // A strip wider than the pack between its margins is drawn smaller, so that it fits.
    const float room = find("panel_pack").getContentSize().width - 2 * kMargin;
    // In a pack 600 wide the room is 576: a strip of 710 is scaled to about 0.81, while one of 300
    // keeps its full size, as the scale never goes above 1.
    strip.setScale(std::min(1.0F, room / (width + kArrows)));
    gifts_.lock()->setCells(cells);
}

// Builds the preview apart and adds it to the panel at the end. An unknown item, skill or
// `infotype` returns before that, so the panel has no "preview" child and a later call can still
// fill it.
void NewOpenServerRechargeView::showPreview(Node& panel, const Json& entry, const char* effect) {
    // A panel keeps the first preview that it was given.
    if (panel.getChildByName("preview")) return;
    const int id = entry["infoid"].asInt();
    const auto area = make<Node>();
    area->setName("preview");
    area->setContentSize(panel.getContentSize());
    if (entry["infotype"] == kItem && LocalDataManager::getInstance().lookupItemInfo(id)) {
        PrizeCell::showIn(*area, Prize{.id = id}, {.side = 72});
    } else if (entry["infotype"] == kSkill) {
        const auto skill = SkillInfoPopup::Skill::of(id);
        if (!skill) return;
        // An icon ID of 0 leaves out the picture, but the area still opens the skill's popup.
        if (const int icon = LocalDataManager::getInstance().lookupSkillInfo(id)->getMagicIconID()) {
            const Ref<Image> picture = createSkillIconNode(icon);
            picture->setContentSize({72, 72});
            picture->setPosition(area->getContentSize().center());
            area->addChild(picture);
        }
        // The handler keeps its own copy of the skill, because the local one is gone by the time
        // of the click.
        area->onClick(Sound::Click, guarded([this, skill = *skill] { SkillInfoPopup::show(skill, this); }));
    } else {
        return;
    }
    panel.addChild(area);
    if (!effect) return;
    // The effect becomes a child of the panel, not of the preview; if it can't be created, the
    // preview stands without it.
    if (const Ref<Node> shine = createTimeline_repeatePlay(std::string(kIconEffects) + effect)) {
        shine->setPosition(panel.getContentSize().center());
        panel.addChild(shine);
    }
}

// The question's text comes from the pack's details, so without them there is neither a question
// nor a purchase.
void NewOpenServerRechargeView::buy() {
    const Json gift = detailsOf(kind_);
    if (gift.absent()) return;
    // The confirmation buys the kind that the question was about, whatever is chosen by then.
    const int kind = kind_;
    MessageBoxView::showMessageBoxView(
        {.text = gift["tishi"].asText(),
         .isRichText = true,
         .buttonsInfo = cancelAndConfirm(unowned([kind] {
             // The handler uses its copy of `kind` and nothing of the page; a kind of 0 or less
             // sends nothing.
             if (kind > 0) {
                 JsonMsg_postToGameServer(kModule, FUN_BUY_GIFT, Json::object({{"id", kind}}));
             }
         }))});
}
