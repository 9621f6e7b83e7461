/*
 * Describes, for each activity module, how its detail page is queried, drawn and entered. The
 * table kKinds holds this as data, and activityKindOf picks the entry for a row by ModuleID and,
 * where two entries share a module, by Param. The centre window then sends the payloads that
 * payloadFor builds and hands the row to a page, whose particular parts the fill functions write
 * from the row and page.cache(). The window may keep a page for later rows of the same kind, so a
 * fill can meet controls that an earlier fill has changed.
 */
#include "app/views/activities/centre/ActivityKinds.h"

#include <fmt/core.h>

#include <cmath>

#include "app/ConstColors.h"
#include "app/Features.h"
#include "app/Format.h"
#include "app/models/ActivityCenterCache.h"
#include "app/models/MainPlayerModelEx.h"
#include "app/models/Resources.h"
#include "app/models/UiCache.h"
#include "app/views/activities/centre/ActivityPage.h"
#include "app/views/activities/centre/ActivityWarPages.h"
#include "app/views/common/CountdownLabel.h"
#include "app/views/common/boxes/RuleInfoView.h"
#include "app/views/common/items/Dialog_BatchUseItem.h"
#include "app/views/shops/dajin/GoldStoreView.h"
#include "app/views/shops/dajin/StayTime.h"
#include "app/views/shops/shop/ShopView_New.h"
#include "app/views/stage/UIRootView.h"
#include "base/Math.h"
#include "core/LocalDataManager.h"
#include "core/MainPlayerModel.h"
#include "core/Requests.h"
#include "engine/layout/Layout.h"
#include "engine/text/Label.h"
#include "engine/text/RichText.h"
#include "engine/widgets/Button.h"
#include "protocol/ActivityEnums.h"
#include "protocol/PanelID.h"
#include "protocol/functions/Activities.h"
#include "protocol/functions/Guild.h"
#include "protocol/functions/Shops.h"

using enum ModuleID;
using enum ActivityQuery;
using enum ActivityPayload;

namespace {

/// "名称x数量", the count in red while the player holds fewer.
void showNeededItem(ActivityPage& page, int64_t owned) {
    // The caller passes the count because kinds count differently: the fireworks look in the bag,
    // the single boss asks player_getResCount.
    const Json detail = page.cache();
    page.find("Row_NeedItem").setVisible(true);
    auto& label = page.find<RichText>("Text_NeedItem");
    const Ref<ItemInfo> item = LocalDataManager::getInstance().lookupItemInfo(detail["NeedItemID"].asInt());
    // An unknown item leaves the row visible with empty text, which also wipes the text of an
    // earlier fill.
    if (!item) return label.setString("");
    const int64_t needed = detail["NeedItemNum"].asInt64();
    // Item names go into rich text, so characters that would read as markup are escaped first.
    const std::string name = RichText::escape(item->getName());
    // Holding exactly the needed number is enough. With 3 needed, a player with 3 sees plain text
    // and one with 2 sees the 3 in red; the number shown is the need and not the holding.
    if (owned >= needed) return label.setString(fmt::format("{}x{}", name, needed));
    label.setString(
        fmt::format("{}x<font color='{}'>{}</font>", name, c4bToHexStr(TextColor::cl_red), needed));
}

void fillSingleCopy(ActivityPage& page, const Json&) {
    // The extra data is the last change reply, set by drawPage just before the fill. It speaks of
    // one copy, so its ID must match this page's before a QuickFlag of 1 offers the sweep. A reply
    // for copy 3 leaves the page of copy 5 on the ordinary challenge title.
    const Json quick = page.extra();
    const bool sweeps = quick.present() && quick["ID"] == page.cache()["ID"] && quick["QuickFlag"] == 1;
    page.enterButton().setTitleText(sweeps ? "扫  荡" : "挑  战");
}

void fillFireworks(ActivityPage& page, const Json& row) {
    const Json detail = page.cache();
    const int level = MainPlayerModel::getInstance().getLevel();
    Label& band = page.find<Label>("Row_Level/Text_NeedLevel");
    band.setString(fmt::format("{}-{}", detail["MinLv"].asInt(), detail["MaxLv"].asInt()));
    // Both ends belong to the band: for 40-60 a player of level 60 sees green and one of level 61
    // red. The level only colours the text here; it does not disable the button.
    const bool inBand = level >= detail["MinLv"].asInt() && level <= detail["MaxLv"].asInt();
    band.setTextColor(inBand ? TextColor::cl_green_1 : TextColor::cl_red);

    // Time left on the map has two effects: the button stays enabled even with 0 entries left, and
    // a tap enters at once without the dialog.
    const double mapTime = row["MapLeftTime"].asReal();
    Button& enter = page.enterButton();
    const Json left = row["LeftTimes"];
    // The entries left come from the row and the maximum from the cached detail. A missing value
    // and -1 both mean that there is no limit.
    if (left.present() && left != -1) {
        page.setCounter(fmt::format("{}/{}", left.asInt(), detail["maxtimes"].asInt()));
        enter.setEnabled(mapTime > 0 || left.asInt() > 0);
    } else {
        // A page kept from a row without entries left must not stay disabled here.
        page.setCounter("无限制");
        enter.setEnabled(true);
    }
    showNeededItem(page, MainPlayerModel::getInstance().getBagItemTotalCnt(detail["NeedItemID"].asInt()));
    ActivityPage* shownPage = &page;
    // The handler captures mapTime by value and so decides by the time this fill saw, while it
    // reads the row at the tap. Each fill has to pass a new handler to bring the time up to date.
    page.onEnterTap(page.guarded([shownPage, mapTime] {
        const Json& shown = shownPage->row();
        if (mapTime > 0) {
            return JsonMsg_postToGameServer(MODULE_ID_ACTIVITY_YANHUA,
                                            MODULE_ACTIVITY_YANHUA_FUNCTION::ENTER_ACTIVITY,
                                            Json::object({{"ID", shown["Param"]}}));
        }
        shownPage->openEntryDialog();
    }));
}

void fillNewFireworks(ActivityPage& page, const Json&) {
    // This kind has neither a limit nor a needed item, so both places get fixed texts instead of
    // values from the cache.
    page.setCounter("无限制");
    page.find("Row_NeedItem").setVisible(true);
    page.find<RichText>("Text_NeedItem").setString("无");
    Node& exchange = page.find("Button_Exchange");
    exchange.setVisible(true);
    exchange.onClick(
        Sound::Click, unowned([] {
            // The opener is looked up at the tap and not at the fill; if there is none, the tap
            // does nothing.
            if (const auto open = Features::getInstance().opener(PanelID::ActivityYanhuaExchangePanel))
                open({});
        }));
}

void fillDevildom(ActivityPage& page, const Json&) {
    const Json detail = page.cache();
    page.setCounter(fmt::format("{}/{}", detail["LeftTimes"].asInt(), detail["MaxTimes"].asInt()));
    // A count of 0 disables the entry. The kind keeps its own gate, so this line has to set the
    // button both ways on every fill.
    page.enterButton().setEnabled(detail["LeftTimes"].asInt() > 0);
}

void fillSingleBoss(ActivityPage& page, const Json&) {
    // The count covers whatever player_getResCount knows, and the centre redraws this page when
    // the bag or the player's gold changes.
    showNeededItem(page, player_getResCount(page.cache()["NeedItemID"].asInt()));
}

void fillEscort(ActivityPage& page, const Json& row) {
    const Json detail = page.cache();
    // Both escort entries of the table share this fill, so the row's Param tells them apart.
    if (row["Param"] == 1) page.enterButton().setTitleText("前  往");
    const Json most = detail["DayBiaoCheMaxTimes"];
    // Without a daily maximum there is nothing to count, so the counter shows dashes and the
    // button stays as it is.
    if (most.absent()) return page.setCounter("--");
    // A missing leftTimes is read as nothing used yet: with a maximum of 3 the counter shows 3/3
    // and the entry is open.
    const int64_t left = detail["leftTimes"].present() ? detail["leftTimes"].asInt64() : most.asInt64();
    page.setCounter(fmt::format("{}/{}", left, most.asInt64()));
    // Only the double-prize escort waits for its time; an unknown time lets it go.
    const bool outOfTime = row["Param"] == 2 && detail["bIsInDoublePrizeTime"] == false;
    page.enterButton().setEnabled(left > 0 && !outOfTime);
}

void fillGold(ActivityPage& page, const Json&) {
    // The stay time sits one level down in GoldInfoTab. If it is missing, StayTimeText gets an
    // empty optional and not a 0, so unknown and used up remain distinct.
    const Json stay = page.cache()["GoldInfoTab"]["LeftStayTime"];
    const StayTimeText text = StayTimeText::of(stay.present() ? stay.toInt64() : std::nullopt);
    page.find("Row_LeftTimes").setVisible(true);
    page.find<Label>("Caption_LeftTimes").setString("剩余时间：");
    Label& label = page.find<Label>("Text_LeftTimes");
    label.setString(text.text);
    label.setTextColor(text.color);
    Node& store = page.find("Button_Enter_Store");
    store.setVisible(true);
    store.onClick("sound/113.mp3", unowned([] { UIRootView::addGeneralView(make<GoldStoreView>()); }));
}

std::string minutesAndSeconds(int64_t seconds) {
    // Whole hours are dropped: 3725 seconds give 02：05. It suits only spans under an hour, such as
    // the time for an answer.
    return fmt::format("{:02}：{:02}", seconds % 3600 / 60, seconds % 60);
}

std::string hoursMinutesAndSeconds(int64_t seconds) {
    // Hours are not wrapped at a day: 3725 seconds give 01：02：05 and 90000 give 25：00：00.
    return fmt::format("{:02}：{:02}：{:02}", seconds / 3600, seconds % 3600 / 60, seconds % 60);
}

void buildQuestionFace(ActivityPage& page) {
    // fillQuiz calls this only while Node_Extra is empty, so the layout and its handlers are made
    // once per page. The handlers hold the page and no question data, which lets them serve every
    // later question.
    Node& face = page.find("Node_Extra").addLayout("csb/Activity/Activity_New_Style_AnswerQuestion.csb");
    ActivityPage* shown = &page;
    for (int answer = 1; answer <= 4; ++answer) {
        face.find(fmt::format("Button_Answer{}", answer)).onClick(Sound::Click, page.guarded([shown, answer] {
            shown->setChosen(answer);
            Node& marker = shown->find("Image_Selected");
            const Node& slot = shown->find(fmt::format("Button_Answer{}", answer));
            // The marker and the answer button may have different parents, so the button's centre
            // is taken to world space and from there into the space of the marker's parent.
            marker.setPosition(marker.getParent()->convertToNodeSpace(slot.convertToWorldSpace(
                {slot.getContentSize().width / 2, slot.getContentSize().height / 2})));
            marker.setVisible(true);
            // Sending becomes possible only after a choice; fillQuiz disables the button again for
            // each question it shows.
            shown->find<Button>("Button_Commit").setEnabled(true);
        }));
    }
    face.find("Button_Commit").onClick(Sound::Click, page.guarded([shown] {
        // The row is fetched from the cache again at the tap, so seq is the number cached at that
        // moment. The answer is sent counted from 1, as the buttons are named.
        const Json info =
            MainPlayerModelEx::getInstance().activityCenter().getSingleActivityInfoWithListItemID(
                shown->row()["ListItemID"].asInt())["ExtendInfo"];
        JsonMsg_postToGameServer(MODULE_ID_ACTIVITY_ANSWER_QUESTION,
                                 MODULE_ACTIVITY_ANSWER_QUESTION_FUNCTION::ANSWER_QUESTION,
                                 Json::object({{"seq", info["seq"]}, {"answer", shown->chosen()}}));
    }));
}

void fillQuiz(ActivityPage& page, const Json&) {
    const Json info = page.cache();
    Node& extra = page.find("Node_Extra");
    if (extra.getChildrenCount() == 0) buildQuestionFace(page);
    // Status 1 means a question is running. The quiz face and the ordinary page parts exclude each
    // other, so all four nodes are switched on every fill.
    const bool asking = info["status"] == 1;
    extra.setVisible(asking);
    page.find("Node_Lines").setVisible(!asking);
    page.find("Panel_Rule").setVisible(!asking);
    page.find("Node_Bottom").setVisible(!asking);
    auto& countdown = page.find<Label>("Text_Countdown");
    // Stopped before the state is looked at, so a countdown from the previous question runs on
    // neither under a new one nor after the quiz.
    CountdownLabel::stop(countdown);
    if (asking) {
        page.find<Label>("Text_Seq").setNumber(info["seq"].asInt64());
        page.find<Label>("Text_Question").setString(info["question"].asText());
        for (int answer = 1; answer <= 4; ++answer)
            page.find<Label>(fmt::format("Text_Answer{}", answer))
                .setString(info["choice"][answer - 1].asText());
        // Each fill with a running question starts without a choice: the stored answer, the marker
        // and the send button are reset together, so that none of them outlasts the others.
        page.setChosen(0);
        page.find("Image_Selected").setVisible(false);
        page.find<Button>("Button_Commit").setEnabled(false);
        page.find<Label>("Text_Progress")
            .setString(fmt::format("{}/{}", info["seq"].asInt(), info["maxnum"].asInt()));
        // Part of a second counts as a whole one: 9.2 seconds start the countdown at 10, so it
        // does not reach zero early.
        CountdownLabel::start(countdown, static_cast<int64_t>(std::ceil(info["answertime"].asReal())),
                              {.format = minutesAndSeconds}, {}, CountdownForm::EveryFrame);
        return;
    }
    // Status 100 means the quiz is done, and any value other than 1 and 100 means it can be
    // started. The counter shows this as a single go, 1/1 before and 0/1 after.
    const bool finished = info["status"] == 100;
    Button& start = page.enterButton();
    start.setTitleText(finished ? "已答完" : "开  始");
    start.setEnabled(!finished);
    page.setCounter(finished ? "0/1" : "1/1");
    page.setRule(
        "限定时间内答对题目越多，获取的<font color='0xff00FF00'>经验</font>和<font "
        "color='0xff00FF00'>金币</font>奖励越多!");
}

/// Two spawn times a line, two blanks apart.
std::string spawnTimes(const Json& times) {
    // Three times of 10:00, 14:30 and 20:05 give "10：00  14：30", a line break and "20：05".
    std::string text;
    int position = 0;
    for (const Json time : times) {
        ++position;
        const std::string one = fmt::format("{:02}：{:02}", time["hour"].asInt(), time["min"].asInt());
        text += position % 2 ? one : "  " + one;
        // A break follows each second time except the last of all, so an even number of times does
        // not end in an empty line.
        if (position % 2 == 0 && position < static_cast<int>(times.size())) text += "\n";
    }
    return text;
}

void fillBossTimer(ActivityPage& page, const Json&) {
    const Json info = page.cache();
    page.find("Row_Level").setVisible(true);
    Label& level = page.find<Label>("Row_Level/Text_NeedLevel");
    const int needed = info["NeedLv"].asInt();
    level.setString(needed > 0 ? std::to_string(needed) : "无限制");
    // A needed level of 0 shows as no limit and always counts as reached. As with the fireworks,
    // the level only colours the text.
    const bool reached = needed <= MainPlayerModel::getInstance().getLevel();
    level.setTextColor(reached ? TextColor::cl_green_1 : TextColor::cl_red);
    const std::string described = info["TimeDesc"].asText();
    // A written description takes precedence; the list of spawn times is built only when it is
    // empty.
    page.find<Label>("Text_OpenTime")
        .setString(described.empty() ? spawnTimes(info["CreateTime"]) : described);
    page.find("Row_Map").setVisible(true);
    page.find<Label>("Text_Map").setString(info["MapDesc"].asText());

    page.find("Row_Spawn").setVisible(true);
    auto& left = page.find<Label>("Text_LeftSeconds");
    CountdownLabel::stop(left);
    const double seconds = info["LeftSeconds"].asReal();
    // LeftSeconds carries three states: 0 means the boss is there and may be entered, a positive
    // value is the wait until it spawns, and a negative one means all were killed for today. Only
    // 0 enables the button.
    page.enterButton().setEnabled(seconds == 0);
    left.setTextColor(seconds > 0 ? TextColor::cl_red : TextColor::cl_green_1);
    if (seconds == 0) return left.setString("已刷新！");
    if (seconds < 0) return left.setString("本日已全部击杀");
    // Rounded up, so that the wait does not read zero while part of a second remains.
    CountdownLabel::start(left, static_cast<int64_t>(std::ceil(seconds)), {.format = hoursMinutesAndSeconds},
                          {}, CountdownForm::EveryFrame);
}

void fillCityWar(ActivityPage& page, const Json&) {
    const Json detail = page.cache();
    // The city war has its own panel with its own buttons, so the ordinary entry panel is hidden
    // and its enter button plays no part.
    page.find("Panel_Entry").setVisible(false);
    page.find("Panel_War").setVisible(true);
    // The mark on the treasure map button shows while there is time left for it.
    page.find("Button_Cangbaoge/Image_HasNew").setVisible(detail["TreasureMapLeftTime"].asReal() > 0);
    fillLeaders(page, detail["VLGGuildName"], detail["VLGGuildChief"], detail["VLGGuildManager1"],
                detail["VLGGuildManager2"]);
    // Makes a tap handler for one function of the module. The function is captured by value, so
    // the handler does not depend on this call's locals.
    const auto send = [](MODULE_ACTIVITY_VLG_FUNCTION function) {
        return unowned([function] { JsonMsg_postToGameServer(MODULE_ID_ACTIVITY_VLG, function); });
    };
    // The reply to this request is not drawn on the page; the centre window listens for it and
    // opens the list of guilds over itself.
    page.find("Button_GuildList").onClick(Sound::Click, send(MODULE_ACTIVITY_VLG_FUNCTION::SEND_REQWARLIST));
    page.find("Button_Cangbaoge")
        .onClick(Sound::Click, send(MODULE_ACTIVITY_VLG_FUNCTION::ENTER_TREASUREMAP));
    page.find("Button_Go").onClick(Sound::Click, send(MODULE_ACTIVITY_VLG_FUNCTION::ENTER_CITY));
    ActivityPage* shown = &page;
    page.find("Button_ActivityDesc").onClick(Sound::Click, page.guarded([shown] {
        // The rules are read at the tap, so they match the cache of that moment; empty rules open
        // no box.
        const std::string rules = shown->cache()["DescDetail"].asText();
        if (!rules.empty()) RuleInfoView::showRuleInfoView(rules, shown->centre(), 100);
    }));
}

void fillCrossSiege(ActivityPage& page, const Json&) {
    const Json detail = page.cache();
    // Only the leaders are particular to this kind. Unlike the city war it keeps the ordinary
    // entry panel.
    fillLeaders(page, detail["VLGGuildName"], detail["VLGGuildChief"], detail["VLGGuildManager1"],
                detail["VLGGuildManager2"]);
}

void fillSixLevel(ActivityPage& page, const Json&) {
    const Json detail = page.cache();
    // Buying is 4 and entering 3 on every server, whatever the module's table says.
    constexpr int kBuy = 4, kEnter = 3;
    const bool bought = detail["Status"] != 0;
    // There are three cases: already bought means enter, not bought with purchases left means buy,
    // and neither shows the enter title on a disabled button.
    const bool buys = !bought && detail["LeftBuyTimes"].asInt() > 0;
    Button& enter = page.enterButton();
    enter.setTitleText(buys ? "购  买" : "进  入");
    enter.setEnabled(bought || buys);
    // Title and function follow the same flag, so the button sends what it says. The handler is
    // passed again on each fill, because a purchase turns buying into entering.
    const int function = buys ? kBuy : kEnter;
    page.onEnterTap(unowned([function] { JsonMsg_postToGameServer(MODULE_ID_ACTIVITY_SIXLEVEL, function); }));

    Node& floors = page.find("Node_Extra");
    floors.setVisible(true);
    // The floors are built anew on every fill, so the old rows must go first or they would pile up
    // and be counted in the layout below.
    floors.removeAllChildren();
    ActivityPage* shown = &page;
    int index = 0;
    for (const Json floor : detail["BossInfo"]) {
        Node& row = floors.addChild(loadLayout("csb/Activity/Activity_New_SixLevel_BossInfo.csb"));
        row.find<Label>("Text_Floor").setString(fmt::format("第{}层：", floor["idx"].asInt()));
        // Prizes are matched to floors by position from 0 and not by the floor's idx. The index
        // advances before the loop can continue early, so floors already spawned do not shift the
        // prizes of those after them.
        const int prizes = index++;
        row.find("Button_Prize").onClick(Sound::Click, page.guarded([shown, prizes] {
            // Read from the cache at the tap; a floor without a prize list opens nothing.
            const Json list = shown->cache()["PrizeList"][prizes];
            if (list.present()) shown->addOverCentre(make<SixLevelPrizeView>(list));
        }));
        auto& time = row.find<Label>("Text_Time");
        const double left = floor["lefttime"].asReal();
        time.setTextColor(left > 0 ? TextColor::cl_red : TextColor::cl_green_1);
        // A time of 0 or less means the boss has spawned, so no countdown is started. Unlike the
        // boss timer, a negative time has no meaning of its own here.
        if (left <= 0) {
            time.setString("已刷新！");
            continue;
        }
        CountdownLabel::start(time, static_cast<int64_t>(std::ceil(left)), {.format = hoursMinutesAndSeconds},
                              {}, CountdownForm::EveryFrame);
    }
    // Floors stand from the top down, each a row high and a little apart.
    constexpr float kRowGap = 2;
    const auto rows = floors.getChildren();
    float height = 0;
    // The total height must be known before placing, since y grows upwards and the first floor
    // stands at the top.
    for (const Ref<Node>& row : rows) height += row->getContentSize().height + kRowGap;
    floors.setContentSize({floors.getContentSize().width, height});
    float top = height;
    for (const Ref<Node>& row : rows) {
        top -= row->getContentSize().height + kRowGap;
        // Half the gap lies below each row and half above. Two rows 40 high give a height of 84
        // and stand at y 43 and y 1, which leaves 2 between them and 1 at either end.
        row->setPosition(
            {(floors.getContentSize().width - row->getContentSize().width) / 2, top + kRowGap / 2});
    }
}

void fillThreeMan(ActivityPage& page, const Json&) {
    const Json detail = page.cache();
    page.enterButton().setTitleText("前  往");
    // The line for the opening time is reused for the time left to stay, so its caption has to
    // change with it.
    page.find<Label>("Caption_OpenTime").setString("剩余时间：");
    page.find<Label>("Text_OpenTime").setString(Time_sencondToDDHHMMSS(detail["LeftStaySeconds"].asInt64()));
    Node& buy = page.find("Button_BuyTime");
    buy.setVisible(true);
    // The item ID is copied into the handler, while the holdings are looked up at each tap.
    const int itemID = detail["AddTimeNeedItemID"].asInt();
    buy.onClick(Sound::Click, unowned([itemID] {
                    const auto owned = MainPlayerModel::getInstance().getBagItemInfoVecWithItemID(itemID);
                    // Without the item the tap leads to the shop. The stack list is checked as
                    // well, because front() on an empty list is undefined.
                    if (player_getResCount(itemID) < 1 || owned.empty())
                        return ShopView_New::showNewShopView(itemID);
                    // The dialog works on the first stack only: with stacks of 5 and 3 it offers
                    // at most 5.
                    const Ref<ItemInfo> item = owned.front();
                    Dialog_BatchUseItem::showBatchUseItemDialog(
                        Dialog_BatchUseItem::Item::of(*item), {.maxNum = item->getPileCount()},
                        {.yesTitle = "使  用",
                         .noTitle = "取  消",
                         .hideInfo = true,
                         .yesCallback = unowned([item](int count) {
                             // The callback holds its own Ref to the item, so the object lives
                             // until the dialog is answered.
                             MainPlayerModelEx::getInstance().ui().useItem_open(*item, count);
                         })});
                }));
}

// activityKindOf takes the first entry that fits, so entries sharing a module must tell their rows
// apart by param and otherParams. Fields left out keep the defaults of ActivityKind. The entries'
// addresses serve as identity: drawPage compares them and the centre's reply handlers keep them,
// so the table has to stay static.
constexpr ActivityKind kKinds[] = {
    {.name = "SingleCopy",
     .module = MODULE_ID_ACTIVITY_SINGLECOPY,
     .query = CacheFirst,
     .payload = ID,
     .idFilter = true,
     .guide = true,
     .openTime = "TimeTip",
     .left = "LeftTimes",
     .most = "MaxTimes",
     .enterPayload = ID,
     .enterGate = EnterGate::LeftTimes,
     .fill = fillSingleCopy},
    {.name = "Yanhua",
     .module = MODULE_ID_ACTIVITY_YANHUA,
     .query = CacheFirst,
     .payload = ID,
     .idFilter = true,
     .guide = true,
     .richTitle = false,
     .openTime = "TimeTip",
     .enterGate = EnterGate::Kept,
     .fill = fillFireworks},
    {.name = "YanhuaNew",
     .module = MODULE_ID_YANHUA_NEW,
     .query = CacheFirst,
     .payload = ID,
     .idFilter = true,
     .guide = true,
     .richTitle = false,
     .openTime = "TimeTip",
     .enterPayload = ID,
     .enterGate = EnterGate::Kept,
     .fill = fillNewFireworks},
    {.name = "AnswerQuestion",
     .module = MODULE_ID_ACTIVITY_ANSWER_QUESTION,
     .query = EveryTime,
     .change = 0,
     .guide = true,
     .uncached = Uncached::Whole,
     .richTitle = false,
     .openTime = nullptr,
     .enter = MODULE_ACTIVITY_ANSWER_QUESTION_FUNCTION::START_ANSWER,
     .enterGate = EnterGate::Kept,
     .fill = fillQuiz},
    {.name = "SingleBoss",
     .module = MODULE_ID_ACTIVITY_SINGLEBOSS,
     .guide = true,
     .openTime = nullptr,
     .left = "LeftTimes",
     .most = "MaxTimes",
     .enterGate = EnterGate::LeftTimes,
     .prizes = "PrizeList",
     .fill = fillSingleBoss},
    {.name = "DXKS",
     .module = MODULE_ID_UNDERGROUND_MINE,
     .guide = true,
     .openTime = nullptr,
     .left = "LeftTimes",
     .most = "TotalTimes",
     .enterGate = EnterGate::Kept,
     .prizes = "PrizeList"},
    {.name = "BossTimer",
     .module = MODULE_ID_ACTIVITY_BOSSTIMER,
     .payload = ID,
     .idFilter = true,
     .rebuilt = true,
     .richTitle = false,
     .gate = false,
     .enterPayload = ID,
     .enterGate = EnterGate::Kept,
     .prizes = "PrizeList",
     .fill = fillBossTimer},
    {.name = "DXDB", .module = MODULE_ID_ACTIVITY_DXDB, .prizes = "PrizeList"},
    {.name = "DBQB", .module = MODULE_ID_ACTIVITY_DUOBAOQIBING, .prizes = "PrizeList"},
    {.name = "GoldPig", .module = MODULE_ID_ACTIVITY_GOLDPIG, .prizes = "PrizeList"},
    {.name = "NineTowers", .module = MODULE_ID_ACTIVITY_NINE_TOWERS, .prizes = "PrizeList"},
    {.name = "JumpAreaFight", .module = MODULE_ID_JUMPAREA_FIGHTING, .prizes = "PrizeList"},
    {.name = "JumpAreaAtkDef", .module = MODULE_ID_JUMPAREA_ATTACK_DEFENCE, .prizes = "PrizeList"},
    {.name = "JumpAreaDigMine", .module = MODULE_ID_JUMPAREA_DIG_MINE, .prizes = "PrizeList"},
    {.name = "AllPeopleFight", .module = MODULE_ID_ALL_PEOPLE_FIGHT, .prizes = "PrizeList"},
    {.name = "Molong", .module = MODULE_ID_ACTIVITY_MOLONG_BOSS, .prizes = "PrizeList"},
    {.name = "GWGC", .module = MODULE_ID_MONSTER_ATTACK_CITY, .prizes = "PrizeList"},
    {.name = "VLG",
     .module = MODULE_ID_ACTIVITY_VLG,
     .richTitle = false,
     .gate = false,
     .enterGate = EnterGate::Kept,
     .leaders = true,
     .fill = fillCityWar},
    {.name = "JumpAreaVLG",
     .module = MODULE_ID_JUMPAREA_VLG,
     .gate = false,
     .leaders = true,
     .fill = fillCrossSiege},
    {.name = "SixLevel",
     .module = MODULE_ID_ACTIVITY_SIXLEVEL,
     .uncached = Uncached::TitleAndGate,
     .enterGate = EnterGate::Kept,
     .fill = fillSixLevel},
    {.name = "Sanren",
     .module = MODULE_ID_ACTIVITY_SANREN,
     .guide = true,
     .enter = GOLD_FUNCID::FUNC_ID_ENTER,
     .enterPayload = EmptyObject,
     .enterGate = EnterGate::Kept,
     .fill = fillThreeMan},
    {.name = "VLGDuobao", .module = MODULE_ID_ACTIVITY_VLG_DUOBAO, .left = "LeftTimes", .most = "MaxTimes"},
    {.name = "DartCart",
     .module = MODULE_ID_ACTIVITY_DART_CART,
     .param = 1,
     .guide = true,
     .openTime = nullptr,
     .enter = PLAYER_BIAOCHE_FUNCID::FUNC_SEND_CHOOSE_BIAOCHE,
     .enterPayload = OnFoot,
     .enterGate = EnterGate::Kept,
     .desc = "RuleBriefInfo",
     .prizes = "PrizeList",
     .fill = fillEscort},
    {.name = "DartCart2",
     .module = MODULE_ID_ACTIVITY_DART_CART,
     .param = 1,
     .otherParams = true,
     .guide = true,
     .enter = PLAYER_BIAOCHE_FUNCID::FUNC_SEND_CHOOSE_BIAOCHE,
     .enterPayload = OnFoot,
     .enterGate = EnterGate::Kept,
     .desc = "RuleBriefInfo",
     .prizes = "PrizeList",
     .fill = fillEscort},
    {.name = "Devildom",
     .module = MODULE_ID_TOWER_DEFENCE,
     .guide = true,
     .richTitle = false,
     .openTime = nullptr,
     .enterGate = EnterGate::Kept,
     .desc = "RuleInfo",
     .fill = fillDevildom},
    {.name = "FreeGold",
     .module = MODULE_ID_YB_FIGHTING,
     .param = toInt(GOLD_TYPE::ENTER_MAP_TYPE_FREE),
     .payload = EnterType,
     .cache = "ExtendInfo_Free",
     .enter = GOLD_FUNCID::FUNC_ID_GOTO_NPC,
     .enterPayload = EnterType,
     .prizes = "PrizeListEX1"},
    {.name = "Gold",
     .module = MODULE_ID_YB_FIGHTING,
     .param = toInt(GOLD_TYPE::ENTER_MAP_TYPE_FREE),
     .otherParams = true,
     .payload = EnterType,
     .enter = GOLD_FUNCID::FUNC_ID_ENTER,
     .enterPayload = EnterType,
     .prizes = "PrizeList",
     .fill = fillGold},
};

}  // namespace

// Used for queries with the kind's payload; the row supplies the values that differ between rows
// of one kind. None gives an empty Json value, while EmptyObject gives an object without keys.
Json ActivityKind::payloadFor(ActivityPayload which, const Json& row) const {
    switch (which) {
        case None: return {};
        case ID: return Json::object({{"ID", row["Param"]}});
        case EnterType:
            // Entering names the kind's own way in, whatever the row's number.
            if (this->enter == FuncID(GOLD_FUNCID::FUNC_ID_GOTO_NPC))
                return Json::object({{"entertype", GOLD_TYPE::ENTER_MAP_TYPE_FREE}});
            // Both gold entries name an enter function that is handled here, so their queries
            // carry the same entertype as their entry. The row's Param is sent only for a kind
            // with another enter function.
            if (this->enter == FuncID(GOLD_FUNCID::FUNC_ID_ENTER))
                return Json::object({{"entertype", GOLD_TYPE::ENTER_MAP_TYPE_YB}});
            return Json::object({{"entertype", row["Param"]}});
        case OnFoot: return Json::object({{"isfly", 0}});
        case EmptyObject: return Json::object({});
    }
    // Reached only by a value outside the enumeration, and treated like None.
    return {};
}

const ActivityKind* activityKindOf(const Json& row) {
    const Json module = row["ModuleID"];
    const int param = row["Param"].asInt();
    for (const ActivityKind& kind : kKinds) {
        if (module != kind.module) continue;
        // An entry without a param takes every row of its module. Otherwise otherParams turns the
        // test round: for the escorts, Param 1 fits DartCart and is skipped by DartCart2, while
        // Param 2 is skipped by DartCart and fits DartCart2.
        if (kind.param && (param == kind.param) == kind.otherParams) continue;
        return &kind;
    }
    // A row of an unknown module has no kind; the centre then neither asks nor draws for it.
    return nullptr;
}

// The span refers to the static table and copies nothing, so pointers to its entries stay valid
// after the call. The centre walks it to listen to every module.
std::span<const ActivityKind> activityKinds() {
    return kKinds;
}
