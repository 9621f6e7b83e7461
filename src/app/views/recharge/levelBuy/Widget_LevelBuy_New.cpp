/*
 * Shows the packs of the offer as pages, built from a cloned page template and one panel for each
 * kind of pack. onOpen takes the panels out of the layout first, since takeList keeps only packs
 * that have one; then the pages are made, the current one is set and refreshArrow brings the rest
 * in line. A new offer goes through the same steps from takeList on. selIndex_ counts from 1 while
 * the page view counts from 0, and a page's tag carries its pack id, by which a purchase finds the
 * record in shown_.
 */
#include "app/views/recharge/levelBuy/Widget_LevelBuy_New.h"

#include <fmt/core.h>

#include <algorithm>

#include "app/SharedRecords.h"
#include "app/models/RechargeCache.h"
#include "app/views/common/Effects.h"
#include "app/views/common/Pictures.h"
#include "app/views/common/Placing.h"
#include "app/views/common/items/PrizeCell.h"
#include "app/views/common/items/SkillInfoPopup.h"
#include "app/views/recharge/levelBuy/LevelPackOffer.h"
#include "base/Math.h"
#include "core/LocalDataManager.h"
#include "core/data/SkillInfo.h"
#include "engine/layout/Layout.h"
#include "engine/theme/Theme.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/PageView.h"
#include "protocol/LocalMsgID.h"

namespace {

// The values are pack ids as the offer sends them, and they also form node names: 7 is looked up
// as Panel_7 in the layout.
enum class LevelBuyGiftType {
    JinSeLiFuGift = 2,
    JinChiGift = 4,
    HeJiGift = 5,
    HeroGrowUpGift = 6,
    ShengXingGift = 7,
    JueShiGift = 8,
    NeiGongGift = 9,
    JingMaiGift = 10,
    MingGeGift = 11,
};

struct Kind {
    LevelBuyGiftType id;
    const char* animation;
    /// The effects of the special slots, from the first.
    std::vector<const char*> slotEffects;
};

const std::vector<Kind>& kinds() {
    static const std::vector<Kind> table = {
        {LevelBuyGiftType::JinSeLiFuGift, "csb/Animation/zhekoulibao_jszb/zhekoulibao_2_1", {}},
        {LevelBuyGiftType::JinChiGift, "csb/Animation/zhekoulibao/zhekoulibao_4", {}},
        {LevelBuyGiftType::HeJiGift,
         "csb/Animation/zhekoulibao/zhekoulibao_5",
         {"csb/Animation/zhekoulibao_icon/zhekoulibao_5_icon_yellow",
          "csb/Animation/zhekoulibao_icon/zhekoulibao_5_icon_yellow",
          "csb/Animation/zhekoulibao_icon/zhekoulibao_5_icon_yellow"}},
        {LevelBuyGiftType::HeroGrowUpGift, "csb/Animation/zhekoulibao_yxnl/zhekoulibao_6_1", {}},
        {LevelBuyGiftType::ShengXingGift, "csb/Animation/zhekoulibao_zlbs/zhekoulibao_7_1", {}},
        {LevelBuyGiftType::JueShiGift,
         "csb/Animation/zhekoulibao/zhekoulibao_8",
         {"csb/Animation/zhekoulibao_icon/zhekoulibao_5_icon_red",
          "csb/Animation/zhekoulibao_icon/zhekoulibao_5_icon_green"}},
        {LevelBuyGiftType::NeiGongGift, "csb/Animation/zhekoulibao_fyts/zhekoulibao_9_1", {}},
        {LevelBuyGiftType::JingMaiGift, "csb/Animation/zhekoulibao_jmjn/zhekoulibao_10_1", {}},
        {LevelBuyGiftType::MingGeGift, "csb/Animation/zhekoulibao_mgzs/zhekoulibao_11_1", {}},
    };
    return table;
}

// Null for an id outside the table; otherwise a pointer into the static table, which stays valid.
const Kind* kindOf(int id) {
    const auto found = std::ranges::find(kinds(), id, [](const Kind& kind) { return toInt(kind.id); });
    return found == kinds().end() ? nullptr : &*found;
}

constexpr const char* kFrameAnimation = "csb/Animation/zhekoulibao_wk/zhekoulibao_wk";
// Values of an entry's infotype, which decide whether its infoid is looked up as an item or as a
// skill.
constexpr int kSpecialItem = 1, kSpecialSkill = 2;
constexpr float kCellSide = 80;

}  // namespace

void Widget_LevelBuy_New::onOpen() {
    onKiv(LocalMsgID::LM_KIV_ACTION_LEVEL_BUY, &Widget_LevelBuy_New::onAction_changeLevelBuyinfo);

    const Ref<Node> dialog = loadLayout(kLayout);
    gift_panelTemplate_ = Ref<Node>(dialog->find("Panel_bg"));
    for (const Kind& kind : kinds()) {
        // A kind whose panel the layout lacks is passed over, and its packs then get no page. The
        // map takes its Ref before the panel leaves its parent, because from then on that Ref
        // keeps the panel alive.
        if (Node* panel = gift_panelTemplate_->tryFind(fmt::format("Panel_{}", toInt(kind.id)))) {
            gift_panelTab_[toInt(kind.id)] = Ref<Node>(panel);
            panel->removeFromParent();
        }
    }
    gift_panelTemplate_->removeFromParent();

    Node& background = addLayout(kBackground);
    pages().onPageTurned(guarded([this](int index) {
        selIndex_ = index + 1;
        refreshArrow();
    }));
    background.find("btn_left").onClick(Sound::Click, guarded(&Widget_LevelBuy_New::onLeftButtnEvent));
    background.find("btn_right").onClick(Sound::Click, guarded(&Widget_LevelBuy_New::onRightButtnEvent));

    takeList(allBuyInfo_.empty() ? RechargeCache::levelBuyOffers() : allBuyInfo_);
    // With shown ids 4, 7 and 9 and a CurrShowID of 7, selIndex_ becomes 2 and page index 1 is
    // set. An id without a page falls back to the first.
    const Json first = g_gameConfCache()["levelBuy"]["CurrShowID"];
    const auto shown = std::ranges::find_if(shown_, [&](const Json& pack) { return pack["id"] == first; });
    selIndex_ = shown == shown_.end() ? 1 : static_cast<int>(shown - shown_.begin()) + 1;
    initListView();
    pages().setCurrentPageIndex(selIndex_ - 1);
    refreshArrow();
}

PageView& Widget_LevelBuy_New::pages() const {
    return find<PageView>("pageView_gifts");
}

// Needs gift_panelTab_ to be filled. An offer of 2, 3 and 4 gives pages to 2 and 4 at most,
// because 3 is not a listed kind.
void Widget_LevelBuy_New::takeList(const Json& packs) {
    allBuyInfo_ = packs;
    shown_.clear();
    for (const Json& pack : packs) {
        if (gift_panelTab_.contains(pack["id"].asInt())) shown_.push_back(pack);
    }
}

void Widget_LevelBuy_New::onAction_changeLevelBuyinfo(const Json& message) {
    // Read before takeList replaces shown_, since the position alone does not tell which pack was
    // in sight.
    const Json before = selIndex_ <= static_cast<int>(shown_.size()) ? shown_[selIndex_ - 1]["id"] : Json();
    takeList(RechargeCache::levelBuyOffers());
    if (shown_.empty()) return close();
    // The pack in sight stays in sight; when it is gone, the one that takes its place, or the first.
    const auto kept = std::ranges::find_if(shown_, [&](const Json& pack) { return pack["id"] == before; });
    // Suppose 7 is in sight at position 2 of 4, 7, 9. An offer of 9, 4, 7 moves selIndex_ to 3; an
    // offer of 4, 9 leaves it at 2, which is now pack 9; an offer of 4 alone brings it back to 1.
    if (kept != shown_.end()) selIndex_ = static_cast<int>(kept - shown_.begin()) + 1;
    if (selIndex_ > static_cast<int>(shown_.size())) selIndex_ = 1;
    initListView();
    pages().setCurrentPageIndex(selIndex_ - 1);
    refreshArrow();
    if (message["currid"].isNumber() && message["currid"].asInt() == 0) close();
}

// Pages of vanished packs go first, from the back so that a removal does not shift the indexes
// still to be visited. Then each position is put right in turn, and a page already in its place is
// kept. Pages 4, 7, 9 against an offer of 7, 4, 9 drop the old 7, get a new one at the front, and
// have 4 and 9 in place after that.
void Widget_LevelBuy_New::initListView() {
    PageView& view = pages();
    for (int i = view.getItemCount() - 1; i >= 0; --i) {
        const int id = view.getItem(i)->getTag();
        if (std::ranges::none_of(shown_, [id](const Json& pack) { return pack["id"].asInt() == id; }))
            view.removeItem(i);
    }
    for (int i = 0; i < static_cast<int>(shown_.size()); ++i) {
        const int id = shown_[i]["id"].asInt();
        const Node* page = view.getItem(i);
        if (page && page->getTag() == id) continue;
        // A page further on is out of order: it is made again here.
        for (int j = view.getItemCount() - 1; j > i; --j) {
            if (view.getItem(j)->getTag() == id) view.removeItem(j);
        }
        view.insertItem(makePage(shown_[i]), i);
    }
}

Ref<Node> Widget_LevelBuy_New::makePage(const Json& pack) {
    const int id = pack["id"].asInt();
    const Ref<Node> page = gift_panelTemplate_->clone();
    page->setName(fmt::format("page_{}", id));
    page->setTag(id);
    page->setContentSize(getContentSize());
    const Ref<Node>& panel = gift_panelTab_.at(id);
    // There is a single panel for each kind, so it must leave a former page before it can join
    // this one. The lookup above relies on takeList having let through only ids that have a panel.
    panel->removeFromParent();
    Node& slot = page->find("node_kind");
    slot.addChild(panel);
    panel->setAnchorPoint({0.5F, 0.5F});
    panel->setPosition(slot.getContentSize().center());
    panel->setVisible(true);
    page->find("btn_close").onClick(Sound::Close, guarded([this] { close(); }));
    page->find("btn_buy").onClick(Sound::Click, guarded(&Widget_LevelBuy_New::onClick_buy));
    refreshGiftUi(*page, pack);
    return page;
}

void Widget_LevelBuy_New::refreshGiftUi(Node& page, const Json& pack) {
    LevelPackOffer::showPrices(page, pack);
    const int id = pack["id"].asInt();
    auto& title = page.find<Image>("img_title");
    const std::string picture = fmt::format("image/textures/gift/ui_gift_word_package_{}.png", id);
    title.setVisible(Theme::getInstance().hasPicture(picture));
    if (title.isVisible()) title.setPicture(picture);

    const Kind* kind = kindOf(id);
    Node& panel = *gift_panelTab_.at(id);
    // number counts from 1 for the node names, index from 0 for the effects. Pack 8 has two
    // effects, so its first slot gets the red one, its second the green one, and a third would get
    // none. Entries beyond the panel's slots are dropped.
    int number = 0;
    for (const Json& entry : pack["specshowinfo"]) {
        Node* slot = panel.tryFind(fmt::format("Panel_SpeacialItem{}", ++number));
        if (!slot) break;
        const size_t index = static_cast<size_t>(number - 1);
        showSpeacialItem(*slot, entry,
                         kind && index < kind->slotEffects.size() ? kind->slotEffects[index] : nullptr);
    }
}

void Widget_LevelBuy_New::showSpeacialItem(Node& slot, const Json& entry, const char* effect) {
    // The panel is used again when its page is made anew, so the slot may still hold an earlier
    // cell and effect.
    slot.removeAllChildren();
    const int id = entry["infoid"].asInt();
    if (entry["infotype"] == kSpecialItem && LocalDataManager::getInstance().lookupItemInfo(id)) {
        PrizeCell::showIn(slot, Prize{.id = id}).setName("special_item");
    } else if (entry["infotype"] == kSpecialSkill && LocalDataManager::getInstance().lookupSkillInfo(id)) {
        const int icon = LocalDataManager::getInstance().lookupSkillInfo(id)->getMagicIconID();
        Node& cell = slot.add<Node>();
        cell.setName("special_skill");
        cell.setContentSize({kCellSide, kCellSide});
        cell.setAnchorPoint({0.5F, 0.5F});
        cell.setPosition(slot.getContentSize().center());
        cell.setTag(id);
        if (icon != 0) {
            const Ref<Image> picture = createSkillIconNode(icon);
            picture->setContentSize({kCellSide, kCellSide});
            picture->setPosition(cell.getContentSize().center());
            cell.addChild(picture);
        }
        cell.onClick(Sound::Click, guarded([this, id] { onClick_roleSkill(id); }));
    }
    // Decided before the effect is added, so an entry whose id is unknown leaves the slot hidden
    // instead of showing an effect around nothing.
    slot.setVisible(slot.getChildrenCount() > 0);
    if (!effect) return;
    if (const Ref<Node> shine = createTimeline_repeatePlay(effect)) {
        shine->setName("item_icon_ani");
        shine->setPosition(slot.getContentSize().center());
        slot.addChild(shine);
    }
}

// Has to follow each change of selIndex_. Besides the arrows it marks the pack in sight as looked
// at and adds its animations, so a page that is never reached does not create any.
void Widget_LevelBuy_New::refreshArrow() {
    const int count = static_cast<int>(shown_.size());
    for (auto [name, shown] :
         {std::pair{"btn_left", selIndex_ > 1}, std::pair{"btn_right", selIndex_ < count}}) {
        auto& arrow = find<Button>(name);
        arrow.setVisible(shown);
        arrow.setEnabled(shown);
    }
    // Without pages selIndex_ is still 1 while count is 0, and there is no pack to read.
    if (selIndex_ < 1 || selIndex_ > count) return;
    const Json& pack = shown_[selIndex_ - 1];
    LevelPackOffer::look(pack);

    const int id = pack["id"].asInt();
    Node& slot = gift_panelTab_.at(id)->find("nodeGiftAni");
    // The name tells that the animation was added before. The panel outlives its page and brings
    // the animation along, while node_bgAni below belongs to the page and needs a new one each
    // time the page is made.
    if (!slot.getChildByName("levelBuy_ani")) {
        // kindOf cannot give null here: the keys of gift_panelTab_ come from the same table.
        if (const Ref<Node> animation = createTimeline_repeatePlay(kindOf(id)->animation)) {
            animation->setName("levelBuy_ani");
            animation->setPosition(slot.getContentSize().center());
            slot.addChild(animation);
        }
    }
    Node* page = pages().getItem(selIndex_ - 1);
    Node* frame = page ? page->tryFind("node_bgAni") : nullptr;
    if (frame && !frame->getChildByName("levelBuy_ani_bg")) {
        if (const Ref<Node> animation = createTimeline_repeatePlay(kFrameAnimation)) {
            animation->setName("levelBuy_ani_bg");
            animation->setPosition(frame->getContentSize().center());
            frame->addChild(animation);
        }
    }
}

void Widget_LevelBuy_New::onLeftButtnEvent() {
    // From position 3 selIndex_ drops to 2, and the view scrolls to index 1.
    if (selIndex_ > 1) pages().scrollToPage(--selIndex_ - 1);
    refreshArrow();
}

void Widget_LevelBuy_New::onRightButtnEvent() {
    if (selIndex_ < static_cast<int>(shown_.size())) pages().scrollToPage(++selIndex_ - 1);
    refreshArrow();
}

// Goes by the page view's current page instead of selIndex_, then takes the record with that id
// from shown_, so the question concerns the pack as the latest offer lists it.
void Widget_LevelBuy_New::onClick_buy() {
    const Node* page = pages().getItem(pages().getCurrentPageIndex());
    if (!page) return;
    const int id = page->getTag();
    const auto pack = std::ranges::find_if(shown_, [id](const Json& p) { return p["id"].asInt() == id; });
    if (pack != shown_.end()) LevelPackOffer::confirmBuy(*pack);
}

void Widget_LevelBuy_New::onClick_roleSkill(int magicID) {
    if (auto skill = SkillInfoPopup::Skill::of(magicID)) SkillInfoPopup::show(*skill, this);
}
