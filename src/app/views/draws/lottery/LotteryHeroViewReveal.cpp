// What a draw of the hero recruit gave: the result panel with its icons and the walk through its heroes.
#include <fmt/core.h>

#include <utility>

#include "app/Const.h"
#include "app/ConstColors.h"
#include "app/Format.h"
#include "app/models/MainPlayerModelEx.h"
#include "app/views/common/Effects.h"
#include "app/views/common/Pictures.h"
#include "app/views/common/Placing.h"
#include "app/views/common/doll/RoleFigure.h"
#include "app/views/common/items/Widget_ItemIcon.h"
#include "app/views/draws/lottery/HeroOnboardCheck.h"
#include "app/views/draws/lottery/HeroRevealCard.h"
#include "app/views/draws/lottery/LotteryHeroViewNew.h"
#include "app/views/draws/lottery/LotteryPools.h"
#include "app/views/stage/View_Guide.h"
#include "core/AudioManager.h"
#include "core/LocalDataManager.h"
#include "core/MainPlayerModel.h"
#include "core/Requests.h"
#include "engine/animation/Timeline.h"
#include "engine/layout/Layout.h"
#include "engine/text/Label.h"
#include "engine/widgets/Sprite.h"
#include "protocol/functions/Shell.h"

namespace {

constexpr const char* kResultName = "lottery_hero_result";
// Both kinds of card share one tag but hang from different parents: the reveal card from the
// window, above the result panel (20 over 10), the short card from the icon node. A card therefore
// has to be removed through its own parent.
constexpr int kCardTag = 100, kGlowTag = 1001, kResultZ = 10, kCardZ = 20;
constexpr float kCountRight = 5, kCountBottom = 3, kSuffixGap = 2;
constexpr const char* kArrival = "sound/CS15.mp3";

}  // namespace

Node* LotteryHeroViewNew::resultPanel() const {
    return getChildByName(kResultName);
}

// Follows `ten_`, which has to be set before the first call for a new result. Null means that no
// result panel is up.
Node* LotteryHeroViewNew::iconNode() const {
    Node* panel = resultPanel();
    return panel ? &panel->find(ten_ ? "node_ten" : "node_one") : nullptr;
}

void LotteryHeroViewNew::closeResult() {
    if (Node* panel = resultPanel()) panel->removeFromParent();
    // The walk belongs to its panel: a late go-ahead finds nothing to move on.
    drawItemTb_ = Json();
    waiting_ = false;
    // This concerns only the reveal card, a child of the window; a short card has already gone
    // with the panel's icon node.
    removeChildByTag(kCardTag);
}

void LotteryHeroViewNew::showLotteryReward(const Json& result, bool ten) {
    // Without the pools' costs, or without results, there is nothing to show.
    if (baseInfo_.absent() || changeInfo_.absent() || !result["drawitems"].isArray()) return;
    continuedrawtip_ = result["continuedrawtip"].asInt();
    // The old panel has to go before the new one takes the same name, or the lookup by name could
    // find the wrong one. This also empties the walk, which is filled again further down.
    closeResult();
    const Ref<Node> panel = loadLayout("csb/lottery/lotteryResult.csb");
    panel->setName(kResultName);
    addChild(panel, kResultZ);
    if (const Ref<Node> light = createTimeline_repeatePlay("csb/Animation/bias_light/bias_light.csb"))
        panel->find("node_effect").addChild(light);
    panel->timeline().play("animation0");
    ten_ = ten;
    panel->find("node_one").setVisible(!ten);
    panel->find("node_ten").setVisible(ten);

    Node& back = panel->find("btn_back");
    back.onClick(Sound::Click, guarded(&LotteryHeroViewNew::closeResult));
    View_Guide::registerGuideWidget_click(back, kGuide, "btn_closeResult");
    const int drawType = result["drawtype"].asInt();
    panel->find("btn_again").onClick(Sound::Click, guarded([this, drawType, ten] {
                                         if (!isLotteryHero_) sendDraw(drawType, ten);
                                     }));
    showAgainCost(result, ten);

    const Json entries = result["drawitems"];
    Node& icons = *iconNode();
    // A single draw puts its icon straight into the icon node. In a ten draw entry 0 goes to
    // `node_1` and entry 9 to `node_10`; an entry without a place gets no icon, yet the walk still
    // visits it.
    for (int index = 0; index < std::ssize(entries); ++index) {
        if (!ten) {
            createItemIcon(entries[index], icons, ten);
        } else if (Node* place = icons.tryFind(fmt::format("node_{}", index + 1))) {
            createItemIcon(entries[index], *place, ten);
        }
    }
    drawItemTb_ = entries;
    rewardIdx_ = 0;
    waiting_ = false;
    // A copy taken before the walk starts: heroes that join `myHeroTab_` later do not change the
    // verdict, so a new hero drawn twice in one result counts as new both times.
    ownedBefore_ = myHeroTab_;
    createFullHeroCard();
}

void LotteryHeroViewNew::showAgainCost(const Json& result, bool ten) {
    Node& panel = *resultPanel();
    const int pool = poolOfDrawType(result["drawtype"].asInt());
    if (pool < 0) return;
    const int64_t cost = baseInfo_[kPools[pool].baseKey][ten ? "TenNeedNum" : "OneNeedNum"].asInt64();
    const int64_t have = poolHolding(pool);
    const Color color = cost <= have ? TextColor::cl_white : TextColor::cl_red;
    panel.find("node_costGold").setVisible(pool == kGoldPool);
    panel.find("node_costOther").setVisible(pool != kGoldPool);
    if (pool == kGoldPool) {
        auto& label = panel.find<Label>("lab_costGold");
        label.setString(std::to_string(cost));
        label.setTextColor(color);
        return;
    }
    panel.find<Sprite>("img_costOther").setPicture(pool == kBoundPool ? "ui_itm0921.png" : "ui_itm0006.png");
    auto& label = panel.find<Label>("lab_costOther");
    label.setString(std::to_string(cost));
    label.setTextColor(color);
    // The countdown belongs to the bound-ingot pool: with 7 left the number 7 appears, with 0 or
    // less the mark takes its place. For tokens both are hidden.
    const int64_t mustLeft = changeInfo_["bindybmustleft"].asInt64();
    panel.find("node_must").setVisible(pool == kBoundPool && mustLeft > 0);
    panel.find("img_mustMark").setVisible(pool == kBoundPool && mustLeft <= 0);
    if (pool == kBoundPool && mustLeft > 0) {
        auto& number = panel.find<Label>("lab_mustNum");
        number.setString(std::to_string(mustLeft));
        panel.find("lab_mustSuffix")
            .setPositionX(number.getPosition().x + number.getContentSize().width + kSuffixGap);
    }
}

void LotteryHeroViewNew::createItemIcon(const Json& entry, Node& parent, bool ten) {
    const Ref<Node> cell = loadLayout("csb/common/singleItemInfo.csb");
    parent.addChild(cell);
    const Ref<ItemInfo> item = LocalDataManager::getInstance().lookupItemInfo(entry["id"].asInt());
    if (!item) return;
    // Quality counts from one here. A positive `QualityLv` wins; otherwise an item whose own
    // quality is 3 gets frame picture 4, and its name goes back to `EquipColor(3)`.
    const int quality = entry["QualityLv"].asInt() > 0 ? entry["QualityLv"].asInt() : item->getQuality() + 1;
    Node& slot = cell->find("Node_1");
    const Size side = slot.getContentSize();
    auto& frame = slot.add<Sprite>();
    showPictureIfKnown(frame, fmt::format("ui_common_img_equipQuality_{}.png", quality));
    frame.setContentSize(side);
    frame.setPosition({side.width / 2, side.height / 2});
    auto& icon = slot.add<Sprite>();
    showPictureIfKnown(icon, Widget_ItemIcon::getEquipIconTexturePath(item->getPicID()));
    icon.setPosition({side.width / 2, side.height / 2});
    if (const int64_t num = entry["num"].asInt64(1); num != 1) {
        auto& count = slot.add<Label>(game_convertCount(num), WordFonts::defaultMiddleSize);
        count.setAnchorPoint(Anchor::BottomRight);
        count.setPosition({side.width - kCountRight, kCountBottom});
    }
    slot.removeChildByTag(kGlowTag);
    if (const int effect = entry["effect"].asInt(); effect >= 3) {
        if (const Ref<Node> glow = createTimeline_repeatePlay(ITEM_EFFECT(effect))) {
            glow->setTag(kGlowTag);
            slot.addChild(glow).setPosition({side.width / 2, side.height / 2});
        }
    }
    auto& name = cell->find<Label>("Text_1");
    name.setString(item->getName());
    name.setTextColor(EquipColor(quality - 1));
    if (!ten) playEffectOnce(slot, "csb/Animation/choujiang_fangsheguang/choujiang_baodian.csb");
}

// Runs from `rewardIdx_` to the next hero that needs something and leaves the index there until
// `checkNextReward` moves it. With a white hero, an owned one of quality 3 and a new one of
// quality 3, the first two are passed and the walk stops at index 2. Accepting a hero leads back
// here, so the walk is a chain of calls and not one loop.
void LotteryHeroViewNew::createFullHeroCard() {
    Node* icons = iconNode();
    const Ref<HeroManager> heroes = MainPlayerModel::getInstance().getHeroManager();
    if (!icons || !heroes || !drawItemTb_.isArray()) return;
    while (std::cmp_less(rewardIdx_, drawItemTb_.size())) {
        const int heroID = drawItemTb_[rewardIdx_]["heroid"].asInt();
        const Ref<HeroCardInfo> card = heroID != 0 ? heroes->getHeroCardInfoWithHeroID(heroID) : nullptr;
        const int quality = card ? card->getQuality() : 0;
        // Items, white heroes and lesser heroes already owned pass without a card or an offer.
        if (!card || quality == 1 || (quality < 4 && !checkIsNewHero(heroID))) {
            ++rewardIdx_;
            continue;
        }
        icons->removeChildByTag(kCardTag);
        // Heroes of quality 4 and up are presented even if already owned. The jump flag drops only
        // the card; `onBtnOkEvent` still decides about the offer.
        if (quality >= 4) {
            if (MainPlayerModelEx::getInstance().isJumpShowHeroAction) return onBtnOkEvent(*this, heroID);
            return showGetSpecialHero(heroID);
        }
        // A lesser new hero gets a card only during a guide, where the card's button is registered
        // as a guide target; otherwise it goes straight on to the offer.
        if (!View_Guide::isGuide()) return onBtnOkEvent(*icons, heroID);
        return showShortCard(heroID, quality);
    }
    // Reached only when no entry is left, so the guide takes hold of the button for another draw
    // after the last hero is dealt with.
    if (Node* panel = resultPanel(); panel && continuedrawtip_ == 1) {
        View_Guide::bindGuideButton(panel->find("btn_again"));
    }
}

void LotteryHeroViewNew::checkNextReward() {
    ++rewardIdx_;
    createFullHeroCard();
}

// `node` is the parent that holds the card: the window for a reveal card, the icon node for a
// short one. Heroes passed without a card come here too. During a guide no offer is made, so the
// walk does not stop to wait for the server.
void LotteryHeroViewNew::onBtnOkEvent(Node& node, int heroID) {
    node.removeChildByTag(kCardTag);
    if (View_Guide::isGuide() || !isNeedExchange(heroID)) return checkNextReward();
    waiting_ = true;
    JsonMsg_postToGameServer(ModuleID::MODULE_ID_UI, MODULE_UI_FUNCTION_ID::FUN_CHECK_REST_HERO_TO_READY,
                             Json::object({{"heroid", heroID}}));
}

void LotteryHeroViewNew::onContinue() {
    // Only a walk that waits for the server's go-ahead moves on.
    if (!waiting_ || !resultPanel()) return;
    // Cleared before moving on, because the next hero may be offered at once and set the flag
    // again; clearing it afterwards would lose that wait.
    waiting_ = false;
    checkNextReward();
}

void LotteryHeroViewNew::showGetSpecialHero(int heroID) {
    removeChildByTag(kCardTag);
    const Ref<HeroRevealCard> card = HeroRevealCard::create(
        heroID, {.skip = HeroRevealLook::SkipButton::SkipFlag, .arrivalSound = kArrival}, configHeroSkill_,
        guarded([this, heroID] { onBtnOkEvent(*this, heroID); }));
    if (!card) return;
    card->setName("lottery_card");
    addChild(card, kCardZ, kCardTag);
}

// Relies on `createFullHeroCard` having found the hero manager, the icon node and the hero's card
// info; none of them is checked again here.
void LotteryHeroViewNew::showShortCard(int heroID, int quality) {
    const Ref<HeroManager> heroes = MainPlayerModel::getInstance().getHeroManager();
    const Ref<HeroCardInfo> hero = heroes->getHeroCardInfoWithHeroID(heroID);
    Node& icons = *iconNode();
    const Ref<Node> card = loadLayout("csb/lottery/singleHero.csb");
    icons.addChild(card, kCardZ, kCardTag);
    card->timeline().play("animation0");
    auto& name = card->find<Label>("Text_Name");
    name.setString(hero->getHeroName());
    name.setTextColor(EquipColor(quality - 1));
    AudioManager::getInstance().playSoundEffect(kArrival);
    Node& figure = card->find("Node_Hero");
    if (const Ref<Node> light =
            createTimeline_repeatePlay("csb/Animation/choujiang_fangsheguang/choujiang_fangsheguang.csb")) {
        figure.addChild(light, -1);
    }
    figure.add<RoleFigure>().showLook(FigureLook::ofHero(hero->getSex() == Sex::MALE, hero->getDressIcon(),
                                                         hero->getWeaponIcon(), hero->getWingIcon(), false),
                                      kHeroLayers);
    Node& ok = card->find("btn_ok");
    // The icon node is looked up at the click, so the button does nothing if the panel is gone by
    // then.
    ok.onClick(Sound::Close, guarded([this, heroID] {
                   if (Node* shown = iconNode()) onBtnOkEvent(*shown, heroID);
               }));
    View_Guide::registerGuideWidget_click(ok, kGuide, "btn_lotterySure");
}
