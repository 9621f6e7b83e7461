/*
 * Runs a screen of several draw pools from two sets of server data: baseInfo_ with prices, phase
 * boxes and rates, and changeInfo_ with the counters. updateView needs both and runs when change
 * information arrives, while changes of bag or money redraw the costs they touch. A draw button
 * passes its kind through onLotteryBtnEvent to sendDraw, and isLotteryHero_ holds back further
 * presses until a reply or a short timer clears it. kPools names each pool's node, keys and draw
 * kinds, so the same methods serve them all by index.
 */
#include "app/views/draws/lottery/LotteryHeroViewNew.h"

#include <fmt/core.h>

#include <algorithm>

#include "app/ConstColors.h"
#include "app/Format.h"
#include "app/Game_UserDefault.h"
#include "app/conf/Conf.h"
#include "app/models/DrawCache.h"
#include "app/models/MainPlayerModelEx.h"
#include "app/views/common/CommonDrawRateDialog.h"
#include "app/views/common/CountdownLabel.h"
#include "app/views/common/Effects.h"
#include "app/views/common/Labels.h"
#include "app/views/common/Placing.h"
#include "app/views/common/boxes/RuleInfoView.h"
#include "app/views/common/items/CommonRewardShowView.h"
#include "app/views/common/money/Widget_GameMoneyPlusList.h"
#include "app/views/draws/lottery/HeroSkillTable.h"
#include "app/views/draws/lottery/LotteryPools.h"
#include "app/views/stage/UIRootView.h"
#include "app/views/stage/View_Guide.h"
#include "base/Math.h"
#include "core/AudioManager.h"
#include "core/HTMLLabel.h"
#include "core/LocalDataManager.h"
#include "core/MainPlayerModel.h"
#include "core/Requests.h"
#include "engine/text/Label.h"
#include "engine/theme/Theme.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/CheckBox.h"
#include "engine/widgets/ProgressBar.h"
#include "engine/widgets/Sprite.h"
#include "protocol/ItemID.h"
#include "protocol/PanelID.h"
#include "protocol/functions/Draws.h"
#include "protocol/functions/Shell.h"
#include "protocol/messages/Local.h"
#include "protocol/messages/Player.h"

namespace {

using enum NEW_LOTTERY_HERO_FUN_ID;
constexpr double kBusySeconds = 0.5;
constexpr float kSuffixGap = 2;
constexpr const char* kLinkColor = "0xFFFFCB5A";
constexpr Color kPaleGold{251, 233, 183};

// The numbers are those that the change information carries as "flag" and are compared with it
// directly, so they cannot be renumbered here alone.
enum BoxStatus { STATUS_NOT_DRAW = 0, STATUS_CAN_DRAW = 1, STATUS_HAVE_DRAW = 2 };

Node& poolNode(Node& screen, int pool) {
    return screen.find(kPools[pool].node);
}

/// A number of the change information; absent counts as 0.
int64_t field(const Json& change, int pool, std::string_view name) {
    // The key is the pool's prefix followed by the name, so a new counter needs the same name
    // under each pool that reads it.
    return change[fmt::format("{}{}", kPools[pool].prefix, name)].asInt64();
}

/// Absent or negative: no daily limit.
std::optional<int64_t> leftTimes(const Json& change, int pool) {
    // Read apart from field(), because there an absent value would become 0, which here means that
    // today's draws are used up rather than unlimited.
    const Json left = change[fmt::format("{}lefttimes", kPools[pool].prefix)];
    if (left.absent() || left.asInt64() < 0) return std::nullopt;
    return left.asInt64();
}

// Needs both a free draw left and its wait run out: 1 draw with 20 seconds to go is not ready, and
// neither is 0 draws with 0 seconds.
bool freeReady(const Json& change, int pool) {
    return field(change, pool, "freetimes") > 0 && field(change, pool, "freesec") <= 0;
}

// Call it after the number's text is set, since the width depends on it. A number at x 100 that is
// 40 wide puts the suffix at 142.
void placeSuffix(Label& number, Label& suffix) {
    suffix.setPositionX(number.getPosition().x + number.getContentSize().width + kSuffixGap);
}

}  // namespace

LotteryHeroViewNew::LotteryHeroViewNew(std::optional<int> frameID)
    : Window({.guides = {kGuide}}),
      nFrameID_(frameID),
      isAutoBuy_(Game_UserDefault::get(kAutoBuyKey, false).asBool()),
      configHeroSkill_(make<HeroSkillTable>()) {
    setMyHeroTab();
}

// Rebuilds the set of recruited heroes from the handbook, which also lists heroes not yet
// recruited. Without a hero manager the set ends up empty, as it is cleared first.
void LotteryHeroViewNew::setMyHeroTab() {
    myHeroTab_.clear();
    const Ref<HeroManager> heroes = MainPlayerModel::getInstance().getHeroManager();
    if (!heroes) return;
    for (const Ref<HeroCardInfo>& card : heroes->getAllHeroCardPictorialHandbookVec()) {
        if (card->getStatus() != HeroCardStatus::notRecruited) myHeroTab_.insert(card->getHeroID());
    }
}

void LotteryHeroViewNew::onOpen() {
    addLayout("csb/lottery/lotteryHeroNew.csb");
    find("panel_gameMoneyRes").add<Widget_GameMoneyPlusList>();
    Node& closeButton = find("btn_close");
    closeButton.onClick(Sound::Close, guarded(&View::close));
    View_Guide::registerGuideWidget_click(closeButton, kGuide, "btn_close");
    after(1.0, guarded([this] {
              for (const char* file : {"csb/Animation/zhaoxiannashi/zhaoxiannashi_0.csb",
                                       "csb/Animation/zhaoxiannashi/zhaoxiannashi_1.csb"}) {
                  if (const Ref<Node> light = createTimeline_repeatePlay(file))
                      find("node_pic").addChild(light, -1);
              }
          }));

    for (int pool = 0; pool < kPoolCount; ++pool) {
        Node& node = poolNode(*this, pool);
        const Json show = conf()["LuckDrawShow"][kPools[pool].showKey];
        // A pool without an object in the configuration keeps the texts and pictures of the
        // layout.
        if (show.isObject()) {
            if (const Ref<ItemInfo> gift =
                    LocalDataManager::getInstance().lookupItemInfo(show["gift_id"].asInt())) {
                auto& name = node.find<Label>("lab_gift");
                name.setString("赠" + gift->getName());
                name.setTextColor(EquipColor(gift->getQuality()));
            }
            // The clamp keeps the file name within pictures 1 to 6: a quality of 0 shows picture 1
            // and one of 9 shows picture 6.
            node.find<Sprite>("img_minQuality")
                .setPicture(
                    fmt::format("ui_hero_quality_{}.png", std::clamp(show["min_quality"].asInt(), 1, 6)));
            node.find<Sprite>("img_maxQuality")
                .setPicture(
                    fmt::format("ui_hero_quality_{}.png", std::clamp(show["max_quality"].asInt(), 1, 6)));
        }
        if (kPools[pool].rateLink) {
            // The plain label is hidden and serves as the pattern for the link, which takes over
            // its parent, place, anchor, font size and colour. The link's data is the pool's
            // rateLink, the text that the link handler further down compares.
            Label& tips = node.find<Label>("lab_tips");
            tips.setVisible(false);
            Node& link = tips.getParent()->addChild(HTMLLabel::createWithC4B(
                fmt::format("<link data='{}' color='{}' linkcolor='{}' size='16'>概率公示</link>",
                            kPools[pool].rateLink, kLinkColor, kLinkColor),
                {0, 0}, tips.getFontSize(), tips.getTextColor()));
            link.setName("link_rate");
            link.setAnchorPoint(tips.getAnchorPoint());
            link.setPosition(tips.getPosition());
        }
        // The lambda captures the pool's index by value, as the loop variable is gone by the time
        // of a click.
        node.find("btn_one").onClick(Sound::Close,
                                     guarded([this, pool] { onLotteryBtnEvent(kPools[pool].one); }));
        node.find("btn_ten").onClick(Sound::Close,
                                     guarded([this, pool] { onLotteryBtnEvent(kPools[pool].ten); }));
    }
    Label_setColorString(
        find<Label>("lab_itemNote"),
        {{"（购买招贤令需要", kPaleGold}, {"20", TextColor::cl_green_1}, {"元宝）", kPaleGold}});
    find<ProgressBar>("bar_phase").setPercent(0);
    // Taken before the node leaves the tree, where find could no longer reach it. updatePhaseBoxes
    // clones it for each box, and the template itself no longer shows.
    boxTemplate_ = &find("box_template");
    boxTemplate_->removeFromParent();
    // At this point neither baseInfo_ nor changeInfo_ is filled, so this sets the token count and
    // leaves the costs to updateView.
    refreshMyResInfo();
    find<CheckBox>("cb_autoBuy").setSelected(isAutoBuy_);
    find("btn_autoBuy").onClick(Sound::Click, guarded(&LotteryHeroViewNew::setAutoBuy));
    find("btn_help").onClick(Sound::Click, guarded([this] {
                                 // Does nothing until the base information is there.
                                 if (baseInfo_.absent()) return;
                                 RuleInfoView::showRuleInfoView(helpText("LuckDraw"), this);
                             }));
    Node& goldOne = poolNode(*this, kGoldPool).find("btn_one");
    View_Guide::registerGuideWidget_click(goldOne, kGuide, "btn_buy_yb");
    // A missing frame and frame 0 count alike; any other frame binds the guide to the draw of ten
    // instead of leaving it at the single one.
    if (nFrameID_.value_or(0) != 0) View_Guide::bindGuideButton(poolNode(*this, kGoldPool).find("btn_ten"));

    onNet<SM_IntValueChanged>(ServerMsgID::SM_INTVALUE_CHANGED, &LotteryHeroViewNew::intValueChanged);
    onReply(kModule, FUN_BASE_INFO, guarded([this] {
                // The data comes from the draw cache, not from the reply's own argument, and
                // nothing is redrawn here; the next change information does that.
                baseInfo_ = MainPlayerModelEx::getInstance().draws().getLotteryHeroBaseInfo();
            }));
    onReply(kModule, FUN_CHG_INFO, guarded([this](const Json& change) {
                changeInfo_ = change;
                // Prices and phases come from the base information, so without it the change is
                // stored but not shown.
                if (baseInfo_.present()) updateView();
            }));
    for (const bool ten : {false, true}) {
        onReply(kModule, ten ? FUN_TEN_DRAW : FUN_DRAW, guarded([this, ten](const Json& result) {
                    // The reward is shown first, while myHeroTab_ still holds the heroes owned
                    // before this draw. Refreshing the set earlier would make a newly drawn hero
                    // look already owned to code that consults it.
                    showLotteryReward(result, ten);
                    setMyHeroTab();
                    isLotteryHero_ = false;
                }));
    }
    onReply(ModuleID::MODULE_ID_UI, MODULE_UI_FUNCTION_ID::FUN_CONTINUE_LUCK_DRAW_HERO,
            guarded(&LotteryHeroViewNew::onContinue));
    // Tokens are items, so their count and the costs that depend on it follow the bag's messages
    // rather than intValueChanged.
    for (const LocalMsgID bag :
         {LocalMsgID::LM_BAGITEM_UPDATE, LocalMsgID::LM_ADD_BAGITEM, LocalMsgID::LM_DEL_BAGITEM}) {
        onLocal(bag, guarded(&LotteryHeroViewNew::refreshMyResInfo));
    }
    // Only the rate links of this screen's own texts, each compared whole.
    onOwnLink(guarded([this](const LM_ClickLinkNode& link) {
        for (int pool = 0; pool < kPoolCount; ++pool) {
            // A pool is passed over when it has no link, when the text differs or when its rates
            // have not arrived, so a click before the base information opens nothing.
            const Json rates = baseInfo_[kPools[pool].baseKey]["drawpropinfo"];
            if (!kPools[pool].rateLink || link.getextData() != kPools[pool].rateLink || rates.absent())
                continue;
            AudioManager::getInstance().playSoundEffect(Sound::Close);
            addChild(make<CommonDrawRateDialog>(rates));
        }
    }));
    onKiv(LocalMsgID::LM_KIV_ACTION_CLOSE_PANEL, guarded([this](const Json& request) {
              if (request["panelID"].toInt() != toInt(PanelID::LotteryHeroPanel)) return;
              // The reward view hangs on the root view and not on this screen, so closing the
              // screen would leave it standing.
              if (Node* reward = UIRootView::getCommonRewardView()) reward->removeFromParent();
              close();
          }));

    baseInfo_ = MainPlayerModelEx::getInstance().draws().getLotteryHeroBaseInfo();
    // Asked for ahead of the change information, whose reply draws the screen only if baseInfo_ is
    // present. With a filled cache this request is left out and the second alone is enough.
    if (baseInfo_.absent()) JsonMsg_postToGameServer(kModule, FUN_BASE_INFO);
    JsonMsg_postToGameServer(kModule, FUN_CHG_INFO);
}

void LotteryHeroViewNew::onClose() {
    Game_UserDefault::set(kAutoBuyKey, isAutoBuy_);
    // The guide holds these widgets by name outside the screen, so a name left registered would
    // outlive its button.
    for (const char* name : {"btn_close", "btn_buy_yb", "btn_closeResult", "btn_lotterySure"})
        View_Guide::unregisterGuideWidget(kGuide, name);
}

// Expects both baseInfo_ and changeInfo_. It can run again at any time, as each part it calls
// replaces what it showed before.
void LotteryHeroViewNew::updateView() {
    for (int pool = 0; pool < kPoolCount; ++pool) {
        updateCostText(pool, poolHolding(pool));
        updateCountdown(pool);
    }
    Node& gold = poolNode(*this, kGoldPool);
    const int64_t freeTimes = field(changeInfo_, kGoldPool, "freetimes");
    auto& free = gold.find<Label>("lab_freeTimes");
    free.setString(std::to_string(freeTimes));
    free.setTextColor(freeTimes > 0 ? GameColorDefine::Green_3 : TextColor::cl_red);

    Node& bound = poolNode(*this, kBoundPool);
    // Above 0, for example 3, the counted hint shows with its suffix moved behind the number; at
    // 0, or without the key, lab_mustNow takes its place.
    const int64_t mustLeft = changeInfo_["bindybmustleft"].asInt64();
    bound.find("node_must").setVisible(mustLeft > 0);
    bound.find("lab_mustNow").setVisible(mustLeft <= 0);
    if (mustLeft > 0) {
        auto& number = bound.find<Label>("lab_mustNum");
        number.setString(std::to_string(mustLeft));
        placeSuffix(number, bound.find<Label>("lab_mustSuffix"));
    }
    updateRedLines();
    for (int pool = 0; pool < kPoolCount; ++pool) updateButtons(pool);
    updatePhaseBoxes();
}

// Colours tell whether the holding covers the price: with 5 held, prices of 1 and 10 show white
// and red. A ready free draw replaces the single price whatever is held. The buttons do not depend
// on this, since a shortage leaves them enabled.
void LotteryHeroViewNew::updateCostText(int pool, int64_t have) {
    const Json config = baseInfo_[kPools[pool].baseKey];
    const int64_t oneNeed = config["OneNeedNum"].asInt64(), tenNeed = config["TenNeedNum"].asInt64();
    Node& node = poolNode(*this, pool);
    auto& one = node.find<Label>("lab_cost1");
    if (freeReady(changeInfo_, pool)) {
        one.setString("免费");
        one.setTextColor(GameColorDefine::Green_3);
    } else {
        one.setString(std::to_string(oneNeed));
        one.setTextColor(oneNeed <= have ? TextColor::cl_white : TextColor::cl_red);
    }
    auto& ten = node.find<Label>("lab_cost10");
    ten.setString(std::to_string(tenNeed));
    ten.setTextColor(tenNeed <= have ? TextColor::cl_white : TextColor::cl_red);
}

void LotteryHeroViewNew::updateCountdown(int pool) {
    Node& node = poolNode(*this, pool);
    auto& label = node.find<Label>("lab_time");
    // Stopped before anything is decided, so that a count from older data cannot go on and enable
    // the button later.
    CountdownLabel::stop(label);
    const int64_t seconds = field(changeInfo_, pool, "freesec");
    // With 2 free draws and 30 seconds the count runs; with 0 free draws it stays hidden even if
    // seconds remain, because nothing would be free at its end.
    const bool counting = field(changeInfo_, pool, "freetimes") > 0 && seconds > 0;
    label.setVisible(counting);
    if (!counting) return;
    // The cost keeps its number until the next change information; only the button follows the end.
    CountdownLabel::start(label, seconds, {.suffix = "后免费"}, guarded([this, pool] {
                              Node& shown = poolNode(*this, pool);
                              shown.find("lab_time").setVisible(false);
                              shown.find<Button>("btn_one").setEnabled(true);
                          }));
}

// The daily limit decides: 5 left allows the single draw but not the ten, 10 allows both, and no
// limit allows both as well. With 0 left a ready free draw still keeps the single button enabled.
void LotteryHeroViewNew::updateButtons(int pool) {
    Node& node = poolNode(*this, pool);
    const std::optional<int64_t> left = leftTimes(changeInfo_, pool);
    auto& label = node.find<Label>("lab_left");
    label.setVisible(left.has_value());
    if (left) {
        Label_setColorString(
            label, {{"今日剩余次数：", kPaleGold},
                    {std::to_string(*left), *left > 0 ? TextColor::cl_green_1 : TextColor::cl_red}});
    }
    node.find<Button>("btn_one").setEnabled(!left || *left > 0 || freeReady(changeInfo_, pool));
    node.find<Button>("btn_ten").setEnabled(!left || *left >= 10);
}

void LotteryHeroViewNew::updateRedLines() {
    Node& node = poolNode(*this, kItemPool);
    // Builds one hint from a counter. A count of 3 gives the owner's name, the number and the
    // promise within that many draws; a count of 0 promises it for this draw, and namedWhenDue
    // decides whether the name still stands in front. An absent counter empties the label.
    const auto line = [&](const char* label, const char* key, const char* whose, bool namedWhenDue) {
        auto& shown = node.find<Label>(label);
        const Json count = changeInfo_[key];
        if (count.absent()) return shown.setString("");
        const int64_t within = count.asInt64();
        std::vector<ColoredText> parts;
        if (within > 0 || namedWhenDue) parts.push_back({whose, kPaleGold});
        if (within > 0) {
            parts.push_back({std::to_string(within), TextColor::cl_green_1});
            parts.push_back({"次内必得", kPaleGold});
        } else {
            parts.push_back({"本次", TextColor::cl_green_1});
            parts.push_back({"必得", kPaleGold});
        }
        parts.push_back({"红色英雄", TextColor::cl_red});
        Label_setColorString(shown, parts);
    };
    line("lab_serverRed", "ybserverdrawredleftmaxtimes", "全服", true);
    line("lab_selfRed", "ybsingledrawredleftmaxtimes", "个人", false);
}

void LotteryHeroViewNew::updatePhaseBoxes() {
    Node& boxes = find("panel_boxes");
    // Boxes are rebuilt from the template on each update; clearing them before the checks also
    // removes old ones when there are no phases.
    boxes.removeAllChildren();
    const Json phases = baseInfo_["phasedata"];
    if (!phases.isArray() || phases.empty()) return;
    // The last phase serves as full scale, which relies on the list rising by maxnum. With
    // thresholds 50, 100 and 200 and a value of 120, the bar stands at 60 percent and the boxes at
    // a quarter, a half and the whole of the width.
    const int64_t most = phases[phases.size() - 1]["maxnum"].asInt64();
    const int64_t value = changeInfo_["curvalue"].asInt64();
    // A last threshold of 0 leaves the bar empty and every box at the left.
    const auto share = [most](int64_t of) {
        return most > 0 ? static_cast<double>(of) / static_cast<double>(most) : 0.0;
    };
    // Clamped because the value may pass the last threshold: 250 of 200 still fills the bar to
    // 100, while the label beside it shows the true numbers.
    find<ProgressBar>("bar_phase").setPercent(static_cast<float>(std::clamp(share(value) * 100, 0.0, 100.0)));
    find<Label>("lab_progress").setString(fmt::format("{}/{}", value, most));
    const float width = boxes.getContentSize().width;
    for (int index = 0; index < std::ssize(phases); ++index) {
        const Json phase = phases[index];
        const Ref<Node> box = boxTemplate_->clone();
        box->setName(fmt::format("box_{}", index + 1));
        boxes.addChild(box);
        box->setPositionX(static_cast<float>(share(phase["maxnum"].asInt64())) * width);
        box->find<Label>("lab_num").setString(phase["maxnum"].asText());
        // Stays in force when no flag carries the phase's idx. Flags are matched by idx and not by
        // position, so the two lists may differ in order.
        int status = STATUS_NOT_DRAW;
        for (const Json& flag : changeInfo_["flags"]) {
            if (flag["idx"] == phase["idx"]) {
                status = flag["flag"].asInt();
                break;
            }
        }
        auto& chest = box->find<Sprite>("img_box");
        // The glow stands in for the chest of a box that can be drawn. The hidden chest still
        // supplies its position and scale.
        chest.setVisible(status != STATUS_CAN_DRAW);
        if (status == STATUS_HAVE_DRAW) chest.setPicture("ui_single_case03_3.png");
        if (status == STATUS_CAN_DRAW) {
            if (const Ref<Node> glow = createTimeline_repeatePlay(
                    "csb/Animation/Effect_FuBenBaoXiang_UI/Effect_FuBenBaoXiangC_UI.csb")) {
                box->addChild(glow).setPosition(chest.getPosition());
                glow->setScale(chest.getScaleX(), chest.getScaleY());
            }
        }
        // A box already drawn gets no click handler, so its rewards cannot be opened again.
        if (status == STATUS_HAVE_DRAW) continue;
        box->onClick(
            Sound::Click, unowned([award = phase["award"], idx = phase["idx"].asInt(), status] {
                if (!award.isArray() || award.empty()) return;
                UIRootView::addCommonRewardView(make<CommonRewardShowView>(RewardShowAction{
                    .name = "领  取",
                    .enabled = status == STATUS_CAN_DRAW,
                    .isCanLose = true,
                    .callBackAction = unowned([idx, status] {
                        // Tested again beside the enabled flag, so a preview of a box that is not
                        // yet due posts nothing.
                        if (status == STATUS_CAN_DRAW)
                            JsonMsg_postToGameServer(kModule, FUN_DRAW_GIFT, Json::object({{"idx", idx}}));
                    }),
                    .propsList = Prize::listFrom(award)}));
            }));
    }
}

void LotteryHeroViewNew::refreshMyResInfo() {
    const int64_t tokens = poolHolding(kItemPool);
    auto& count = find<Label>("lab_tokenNum");
    count.setString(game_convertCount(tokens));
    count.setTextColor(tokens > 0 ? TextColor::cl_white : TextColor::cl_red);
    // updateCostText takes the price from one and the free draw from the other, and this method
    // also runs before either has arrived.
    if (baseInfo_[kPools[kItemPool].baseKey].present() && changeInfo_.present())
        updateCostText(kItemPool, tokens);
    Node* panel = resultPanel();
    // The rest concerns an open result panel, and just when the last draw was of the item kind,
    // since the tokens do not pay for the other pools.
    if (!panel || !isItemKind(curType_)) return;
    const Json config = baseInfo_[kPools[kItemPool].baseKey];
    const int64_t cost = config[isTenKind(curType_) ? "TenNeedNum" : "OneNeedNum"].asInt64();
    panel->find<Label>("lab_costOther")
        .setTextColor(cost <= tokens ? TextColor::cl_white : TextColor::cl_red);
}

void LotteryHeroViewNew::intValueChanged(const SM_IntValueChanged& message) {
    if (message.getObjID() != MainPlayerModel::getInstance().getObjID()) return;
    // Until both are there a cost would be written from empty data; updateView writes it once they
    // are.
    if (baseInfo_.absent() || changeInfo_.absent()) return;
    switch (message.getType()) {
        case IntValueType::INTVALUE_GOLD:
        // Either kind of money changes what the gold pool can draw on, so the holding is worked
        // out anew instead of taken from the message.
        case IntValueType::INTVALUE_BINDGOLD: return updateCostText(kGoldPool, poolHolding(kGoldPool));
        case IntValueType::INTVALUE_BINDGAMEGOLD: return updateCostText(kBoundPool, poolHolding(kBoundPool));
        default: return;
    }
}

void LotteryHeroViewNew::onLotteryBtnEvent(int btnType) {
    if (isLotteryHero_) return;
    // Kept beyond the request: refreshMyResInfo reads it later to tell whether the result panel
    // shows a token price, and whether that of one draw or of ten.
    curType_ = btnType;
    sendDraw(kPools[poolOfKind(btnType)].drawType, isTenKind(btnType));
}

// Sets the busy flag but does not test it, so a caller must do that first, as onLotteryBtnEvent
// does. The useyb value carries the auto-buy choice as it stands at this moment.
void LotteryHeroViewNew::sendDraw(int drawType, bool ten) {
    isLotteryHero_ = true;
    startTimer();
    JsonMsg_postToGameServer(kModule, ten ? FUN_TEN_DRAW : FUN_DRAW,
                             Json::object({{"drawtype", drawType}, {"useyb", isAutoBuy_ ? 1 : 0}}));
}

void LotteryHeroViewNew::startTimer() {
    // A reply clears the flag without stopping the timer. With draws at 0 and 0.3 seconds, an old
    // timer left running would release the second draw at 0.5, after just 0.2 seconds; cancelled,
    // the release comes at 0.8.
    busyReset_.cancel();
    // Frees the buttons even if no reply ever comes, so a lost answer cannot lock the screen.
    busyReset_ = after(kBusySeconds, guarded([this] { isLotteryHero_ = false; }));
}

// The member is what counts and the check box mirrors it, as the click lands on btn_autoBuy. The
// choice is stored at once, so it does not depend on the screen being closed in order.
void LotteryHeroViewNew::setAutoBuy() {
    isAutoBuy_ = !isAutoBuy_;
    Game_UserDefault::set(kAutoBuyKey, isAutoBuy_);
    find<CheckBox>("cb_autoBuy").setSelected(isAutoBuy_);
    refreshMyResInfo();
}
