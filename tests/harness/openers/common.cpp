/*
 * Opens shared interface widgets on fixed sample data, one scene for each TOUR_CALL block, with
 * options read from `with`. A call builds a window or dialog and hands it over to be shown; a
 * window's onOpen parses its layout, finds the nodes by name and hangs handlers on them, so names
 * in the markup and in the find calls must stay in step. Handlers change fields of the window and
 * then redraw from them, which stands in for a server's answers. Handlers that reach back into
 * their window are wrapped in guarded, while those that hold only values go through unowned or are
 * passed as they are. The player's model and the item table are read for real pieces but not
 * written.
 */
#include <fmt/core.h>

#include <map>
#include <set>

#include "app/ConstColors.h"
#include "app/ConstTexts.h"
#include "app/models/Resources.h"
#include "app/views/common/CountdownLabel.h"
#include "app/views/common/HoldRepeat.h"
#include "app/views/common/Placing.h"
#include "app/views/common/boxes/CountDialog.h"
#include "app/views/common/boxes/LessResDialog.h"
#include "app/views/common/doll/AvatarString.h"
#include "app/views/common/doll/RoleFigure.h"
#include "app/views/common/frames/CommonViewBackground.h"
#include "app/views/common/frames/ServerTabFrame.h"
#include "app/views/common/frames/TabPage.h"
#include "app/views/common/frames/Widget_CommonTabViewBackground.h"
#include "app/views/common/items/ClaimRow.h"
#include "app/views/common/items/ItemChooser.h"
#include "app/views/common/items/ItemDetailInfoView.h"
#include "app/views/common/items/ItemGrid.h"
#include "app/views/common/items/PrizeStrip.h"
#include "app/views/common/items/ServerItemInfoView.h"
#include "app/views/common/items/SkillInfoPopup.h"
#include "app/views/common/items/Widget_ItemIcon.h"
#include "app/views/common/lists/MedalRow.h"
#include "app/views/common/lists/SortHeader.h"
#include "app/views/common/lists/StripedList.h"
#include "app/views/common/lists/UnderlinedName.h"
#include "app/views/common/pushed/ResultDialog.h"
#include "app/views/common/wheel/WheelRing.h"
#include "app/views/stage/UIRootView.h"
#include "app/views/stage/Window.h"
#include "core/ActionLink.h"
#include "core/HTMLLabel.h"
#include "core/LocalDataManager.h"
#include "core/MainPlayerModel.h"
#include "core/Requests.h"
#include "engine/layout/Layout.h"
#include "engine/text/Label.h"
#include "engine/widgets/ListView.h"
#include "engine/widgets/Sprite.h"
#include "protocol/messages/Local.h"
#include "tests/harness/tour/Steps.h"

namespace {

/// A window around whatever frame it is given.
class Host : public Window {
public:
    // The frame is held here until onOpen puts it into the tree. Callers keep their own reference
    // to the same frame, so they can go on setting tabs and red points after this window has been
    // handed over.
    explicit Host(Ref<Node> frame) : frame_(std::move(frame)) {}

private:
    void onOpen() override { addChild(frame_); }
    Ref<Node> frame_;
};

// Tabbed frames

/// A page of notes under a heading, which counts the times that it was shown.
class NotesPage : public View, public TabPage {
public:
    NotesPage(std::string heading, std::vector<std::string> lines)
        : heading_(std::move(heading)), lines_(std::move(lines)) {}

    // The count rises only when focus arrives, not when it leaves. The label is built in onEnter,
    // so the page has to be entered before it gets its first focus.
    void setViewFocus(bool focused) override {
        if (focused) find<Label>("lab_shown").setString(fmt::format("本次打开第{}次查看", ++shown_));
    }

private:
    void onEnter() override {
        View::onEnter();
        // A page can enter the tree again when its tab is chosen again. The children from the
        // first entry are kept then, since building them anew would double the panel and leave two
        // labels with the name lab_shown.
        if (getChildrenCount() > 0) return;
        // The heading and the notes go into the markup as they stand, with no escaping, so they
        // must not contain a double quote, an ampersand or an angle bracket.
        std::string xml = fmt::format(
            R"(<panel name="panel_notes" style="inset" size="100% 100%" column="10" padding="24" align="top">)"
            R"(<text text="{}" style="heading"/>)",
            heading_);
        // Each note on a row of its own, as a page's list shows its entries.
        for (const std::string& line : lines_)
            xml += fmt::format(
                R"(<panel style="inset" size="100%-48 44"><text text="{}" left="20"/></panel>)", line);
        xml += R"(<text name="lab_shown" style="muted"/></panel>)";
        addChild(parseLayout(xml));
    }

    std::string heading_;
    std::vector<std::string> lines_;
    int shown_ = 0;
};

// One tab with its page. The id is what frames use to name the tab. The title is a bare pointer,
// so it must point to text that outlives the copies of this struct, as the literals below do.
struct Notes {
    int id;
    const char* title;
    std::vector<std::string> lines;
};

// The list is static because the page maker in serverTabs reads it whenever a page is wanted,
// which can be long after that call has returned. Its order is the order of the tabs; the ids are
// deliberately not sorted.
const std::vector<Notes>& welfareNotes() {
    static const std::vector<Notes> notes{
        {2,
         "每日签到",
         {"每日登录即可签到一次，累计签到可领取额外奖励。", "本月已签到12天，再签到3天可领取坐骑碎片。",
          "累计签到7天：强化石×20", "累计签到15天：坐骑碎片×10", "累计签到25天：神秘宝箱×1",
          "VIP3以上签到奖励翻倍。"}},
        {10,
         "每日活跃",
         {"完成日常任务获得活跃度，活跃度达到20、50、100可开启宝箱。", "今日活跃度：45/100",
          "击杀野外首领：+10活跃", "完成押镖一次：+10活跃", "参与行会活动：+15活跃", "活跃度每日零点重置。"}},
        {3,
         "在线奖励",
         {"今日在线满10分钟、30分钟、60分钟可领取奖励。", "今日已在线：00:42:16",
          "在线10分钟：绑定元宝×20（已领取）", "在线30分钟：强化石×10（已领取）", "在线60分钟：升星石×5",
          "在线时长每日零点重置。"}},
        {6,
         "礼包兑换",
         {"在此输入礼包码，兑换专属奖励。", "礼包码可在官方论坛活动中获得。", "每个礼包码只能兑换一次。",
          "同类礼包每个角色限领一份。", "礼包码区分大小写，请仔细核对。"}},
        {4,
         "离线经验",
         {"离线期间角色会继续修炼，上线后可领取离线经验。", "可领取离线经验：186万", "离线时长：8小时",
          "普通领取：1倍经验", "元宝领取：2倍经验", "最多累计24小时离线经验。"}},
    };
    return notes;
}

}  // namespace

/// A reward hall whose tabs come as a server would list them. `with` holds the tab to open first.
TOUR_CALL(serverTabs) {
    const auto frame = make<ServerTabFrame>(ServerTabOptions{.scrollsToChoice = true});
    frame->setTitle("frame/title-welfare");
    // Looks a page up by tab id, so the frame can ask for pages in whatever order they are wanted.
    // A new NotesPage is made on each request, and its count of views starts again from zero with
    // it.
    frame->setPageMaker(unowned([](int id) -> Ref<Node> {
        for (const Notes& notes : welfareNotes()) {
            if (notes.id == id) return make<NotesPage>(notes.title, notes.lines);
        }
        // Reached for an id that is listed as a tab but has no notes, such as 12 below.
        return nullptr;
    }));
    // Without a number in `with` the request is -1, which matches none of the ids in the list.
    frame->setRequestedTab(with.asInt(-1));
    UIRootView::addGeneralView(make<Host>(frame));
    std::vector<ServerTab> tabs;
    for (const Notes& notes : welfareNotes()) tabs.push_back({notes.id, notes.title});
    tabs.push_back({12, "实名认证"});  // listed, without a page of its own
    frame->setTabs(tabs);
    // Red points name a tab by its id and not by its place: 10 is the second tab and 3 the third.
    frame->setRedPoint(10, true);
    frame->setRedPoint(3, true);
}

/// A guild window that offers the tabs that `with` lists, in that order.
TOUR_CALL(offeredTabs) {
    const auto frame = make<Widget_CommonTabViewBackground>(true, false, Size{864, 509});
    frame->setTitle("frame/title-guild");
    std::vector<TabInfo> tabs;
    // Here the ids run from 0 in the order of the tabs, and they are the numbers that `with` has
    // to list.
    const std::vector<Notes> pages{
        {0,
         "行会列表",
         {"听雪楼  会长：青衫旧梦  成员48/50", "赤焰盟  会长：北岭孤鸿  成员45/50",
          "云外阁  会长：墨染青山  成员39/50", "归雁堂  会长：南山采薇  成员36/50",
          "铁衣营  会长：孤城落日  成员31/50", "落霞谷  会长：晚风拂柳  成员27/50",
          "松风观  会长：一蓑烟雨  成员22/50"}},
        {1,
         "成 员",
         {"青衫旧梦  会长  在线", "柳如烟  副会长  2小时前", "一剑霜寒  精英  在线", "白衣秀士  精英  在线",
          "醉卧沙场  成员  1天前", "烟波钓叟  成员  在线", "岳小山  成员  3小时前"}},
        {2,
         "申 请",
         {"踏雪寻梅 申请加入行会", "半盏流年 申请加入行会", "风吹麦浪 申请加入行会", "唐小糖 申请加入行会",
          "一叶知秋 申请加入行会"}},
        {3, "仓 库", {"行会仓库中共有36件装备，贡献值可兑换。"}},
        {4,
         "活 动",
         {"行会首领：每日20:00开启", "行会押镖：每日14:00至16:00", "行会农场：全天开放",
          "行会战：每周六20:30开启", "行会答题：每日12:00至12:30", "行会篝火：每日21:00至21:30"}},
    };
    for (const Notes& page : pages) {
        // The handler captures a whole copy of the page. A reference would dangle, because `pages`
        // is a local that is gone once this call returns, while the handler may run when a tab is
        // opened later.
        tabs.push_back({.id = page.id, .title = page.title, .createHandler = unowned([page]() -> Ref<Node> {
                                                                return make<NotesPage>(page.title,
                                                                                       page.lines);
                                                            })});
    }
    frame->reloadTabInfo(tabs);
    // The order of `with` is kept, so [3, 0] offers the tab with id 3 before the one with id 0.
    // The frame is told of all five tabs first and then which of them to offer.
    std::vector<int> offered;
    for (const Json& id : with) offered.push_back(id.asInt());
    frame->showTabs(offered);
    UIRootView::addGeneralView(make<Host>(frame));
}

// Reward rows

namespace {

/// A recharge ladder: its steps come back unclaimed first, then claimed, and a claim turns its row once the
/// "server" has answered.
class LadderWindow : public Window {
    void onOpen() override {
        addChild(parseLayout(R"(
            <panel style="shade"><include file="common/DialogFrame" size="660 560" lab_title.text="累计充值">
              <button name="btn_close" style="close" right="6" top="5"/>
              <text name="lab_total" left="36" top="60" style="caption"/>
              <list name="list_rows" size="620 450" left="20" bottom="20" gap="6"/>
            </include></panel>)"));
        find("btn_close").onClick(Sound::Close, guarded(&LadderWindow::close));
        find<Label>("lab_total").setString(fmt::format("活动期间已累计充值{}元", kRecharged));
        // The steps are matched to the flags by idx, not by position. With 120 recharged, the
        // steps at 6, 30 and 98 are reached, and those at 198, 328 and 648 are not.
        steps_ = Json::parse(R"([
            {"idx": 1, "checkValue": 6, "award": [{"id": 142, "num": 60}, {"id": 406, "num": 5}]},
            {"idx": 2, "checkValue": 30, "award": [{"id": 142, "num": 300}, {"id": 501, "num": 2}]},
            {"idx": 3, "checkValue": 98, "award": [{"id": 195, "num": 1}, {"id": 406, "num": 20}, {"id": 141, "num": 500000}]},
            {"idx": 4, "checkValue": 198, "award": [{"id": 8902, "num": 1}, {"id": 142, "num": 1000}]},
            {"idx": 5, "checkValue": 328, "award": [{"id": 26501, "num": 1}, {"id": 501, "num": 5}]},
            {"idx": 6, "checkValue": 648, "award": [{"id": 26401, "num": 1}]}])");
        // By the choice in showRows, these give step 1 the claimed look, steps 2 and 3 the claim
        // button and steps 4 and 5 the go button. Step 6 has no flag here, so its state is
        // whatever ClaimRow::ladder gives for a missing entry.
        flags_ = Json::parse(R"([{"idx": 1, "btnflag": 3}, {"idx": 2, "btnflag": 2}, {"idx": 3, "btnflag": 2},
                                 {"idx": 4, "btnflag": 1}, {"idx": 5, "btnflag": 1}])");
        showRows();
    }

    // Rebuilds the whole list from steps_ and flags_, so it serves for the first showing and after
    // each claim. Clearing the list first keeps the old rows from staying above the new ones.
    void showRows() {
        auto& list = find<ListView>("list_rows");
        list.removeAllItems();
        for (const ClaimRow::Rung& rung : ClaimRow::ladder(steps_, flags_)) {
            const int idx = rung.step["idx"].asInt();
            ClaimRow& row = list.pushBackItem(make<ClaimRow>());
            row.setName(fmt::format("row_{}", idx));
            row.find<Label>("lab_desc")
                .setString(fmt::format("累计充值{}元", rung.step["checkValue"].asInt()));
            // The colours follow the amounts alone: 120 of 98 is green, 120 of 198 is red. The
            // button does not depend on this comparison but on the flag below, so the sample data
            // has to keep the two in agreement.
            row.setProgress(kRecharged, rung.step["checkValue"].asInt64(),
                            {.reached = Color::Green, .unreached = Color::Red});
            row.setPrizes(Prize::listFrom(rung.step["award"]));
            // 1 is a step still to be reached, 2 is one ready to claim, and any other value, 3
            // among them, counts as claimed.
            row.setLook(rung.flag == 1   ? ClaimLook::Go
                        : rung.flag == 2 ? ClaimLook::Claim
                                         : ClaimLook::Claimed);
            row.onGo(unowned([] { showTip("前往充值"); }));
            // The wait of 0.3 seconds plays the part of the server's delay. Both lambdas hold idx
            // by value, because the rung belongs to the loop and the row itself is removed when
            // the list is rebuilt.
            row.onClaim(guarded([this, idx] { after(0.3, guarded([this, idx] { claimed(idx); })); }));
        }
    }

    /// As the server's next change would say.
    void claimed(int idx) {
        for (Json flag : flags_) {
            if (flag["idx"] == idx) flag.set("btnflag", 3);
        }
        // The list is drawn from flags_, so the flags have to be changed before showRows runs.
        showTip("领取成功");
        showRows();
    }

    static constexpr int kRecharged = 120;
    Json steps_;
    Json flags_;
};

}  // namespace

TOUR_CALL(claimLadder) {
    UIRootView::addGeneralView(make<LadderWindow>());
}

// Prize strips

namespace {

/// A boss's drops, more than the strip can show, over a pack whose few prizes fit.
class DropsWindow : public Window {
    void onOpen() override {
        addChild(parseLayout(R"(
            <panel style="shade"><include file="common/DialogFrame" size="600 330" lab_title.text="赤炎魔君">
              <button name="btn_close" style="close" right="6" top="5"/>
              <node column="10" top="56" left="24" right="24" align="left">
                <text text="可能掉落" style="heading"/>
                <node name="drops" size="552 88"/>
                <text text="首杀奖励" style="heading"/>
                <node name="pack" size="552 88"/>
              </node>
            </include></panel>)"));
        find("btn_close").onClick(Sound::Close, guarded(&DropsWindow::close));
        // Twelve drops for a strip 552 wide, against the three of the pack below. Entries with an
        // id alone leave the number to Prize's default, and 501 stands twice with different
        // numbers, so an id may repeat within one strip.
        const Prize drops[] = {{26501},    {26401},       {8902},   {195, 2}, {501, 3}, {406, 20},
                               {142, 200}, {141, 500000}, {503, 2}, {501, 1}, {720, 2}, {750}};
        find("drops").add<PrizeStrip>().setPrizes(drops);
        const Prize pack[] = {{142, 500}, {406, 10}, {195}};
        find("pack").add<PrizeStrip>(PrizeStripOptions{.margin = 0}).setPrizes(pack);
    }
};

}  // namespace

TOUR_CALL(prizeStrips) {
    UIRootView::addGeneralView(make<DropsWindow>());
}

// Countdowns

namespace {

/// The clocks of a day's offers, each counting in its own way.
class ClocksWindow : public Window {
    void onOpen() override {
        addChild(parseLayout(R"(
            <panel style="shade"><include file="common/DialogFrame" size="520 250" lab_title.text="限时活动">
              <button name="btn_close" style="close" right="6" top="5"/>
              <node column="16" top="64" left="36" align="left">
                <node row="8"><text text="今日您已在线：" style="caption"/><text name="lab_online" style="value"/></node>
                <node row="8"><text text="开服狂欢" style="caption"/><text name="lab_feast" style="value"/></node>
                <node row="8"><text text="限时礼包" style="caption"/><text name="lab_pack" style="value"/></node>
                <node row="8"><text text="每日特惠" style="caption"/><text name="lab_daily" style="value"/></node>
              </node>
            </include></panel>)"));
        find("btn_close").onClick(Sound::Close, guarded(&ClocksWindow::close));
        // 4498 seconds is 1:14:58, just two below the 4500 passed with it, so the end of the count
        // comes into view almost at once.
        CountdownLabel::countUp(find<Label>("lab_online"), 4498, 4500);
        // 183725 seconds, which is 2 days, 3 hours, 2 minutes and 5 seconds. The odd 5 seconds put
        // the first change of minute soon after opening, so nobody has to wait a full minute to
        // see the clock move.
        CountdownLabel::start(find<Label>("lab_feast"), 2 * 86400 + 3 * 3600 + 125,
                              {Time_sencondToDDHHMM, "剩余", "结束"}, {}, CountdownForm::ByMinute);
        // A minute and a half, with a formatter of its own and a text for the front only; no
        // closing text is given here, unlike the clocks before and after it.
        CountdownLabel::start(find<Label>("lab_pack"), 90, {Time_sencondToDDHHMMSS, "剩余时间："}, {},
                              CountdownForm::EveryFrame);
        // One second over three hours, so a single step brings the clock to exactly 3:00:00. With
        // StepAtOnce that edge can be seen right after opening.
        CountdownLabel::start(find<Label>("lab_daily"), 3 * 3600 + 1, {Time_sencondToDDHHMM, "剩余", "结束"},
                              {}, CountdownForm::StepAtOnce);
    }
};

}  // namespace

TOUR_CALL(countdowns) {
    UIRootView::addGeneralView(make<ClocksWindow>());
}

// Held buttons

namespace {

/// A pet fed by a tap, or again and again while the button is held; and a soul piece raised a level a step.
class FeedingWindow : public Window {
    void onOpen() override {
        addChild(parseLayout(R"(
            <panel style="shade"><include file="common/DialogFrame" size="520 290" lab_title.text="灵宠喂养">
              <button name="btn_close" style="close" right="6" top="5"/>
              <node column="14" top="64" left="36" align="left">
                <node row="8"><text text="踏云麒麟" style="heading"/><text name="lab_level" style="value"/></node>
                <node row="8"><text text="灵果剩余：" style="caption"/><text name="lab_food" style="value"/></node>
                <text name="lab_fed" style="muted" text="轻点喂养一个，按住连续喂养"/>
              </node>
              <node row="24" bottom="28">
                <button name="btn_feed" style="primary" text="喂 养"/>
                <button name="btn_raise" style="plain" text="升 级"/>
              </node>
            </include></panel>)"));
        find("btn_close").onClick(Sound::Close, guarded(&FeedingWindow::close));
        // Both buttons share one handler shape, taking an amount and a step number and returning a
        // bool, and each handler uses only one of the two arguments. Feeding goes by the amount,
        // raising by the step.
        HoldRepeat::attach(find("btn_feed"), HoldTiming::ramping(), guarded(&FeedingWindow::feed));
        HoldRepeat::attach(find("btn_raise"), HoldTiming::steady(), guarded(&FeedingWindow::raise));
        showState();
    }

    // Returns false only when there was no fruit left at the start of the step. A step that eats
    // the last of it still returns true, and the tip comes with the next one.
    bool feed(int64_t amount, int /*steps*/) {
        if (food_ < 1) {
            showTip("灵果不足");
            return false;
        }
        // The amount is cut to what is left, so food_ cannot fall below zero: with 20 left and 50
        // asked for, 20 are eaten and fed_ grows by 20. Both values are int64_t because std::min
        // needs a single type.
        const int64_t eaten = std::min(amount, food_);
        food_ -= eaten;
        fed_ += eaten;
        find<Label>("lab_fed").setString(fmt::format("已喂养{}个", fed_));
        showState();
        return true;
    }

    bool raise(int64_t /*amount*/, int steps) {
        // Level 10 is the top, seven raises from the starting 3. At the top a call with step 0
        // shows the tip and returns false, while a later step returns true and changes nothing, so
        // a hold that runs into the limit does not fill the screen with tips.
        if (level_ >= 10) {
            if (steps == 0) showTip("已达到最高等级");
            return steps > 0;
        }
        ++level_;
        showState();
        return true;
    }

    // Has to be called after each change of level_ or food_, as the labels are not bound to the
    // fields. It leaves lab_fed alone, so the hint written in the layout stays until the first
    // feeding replaces it.
    void showState() {
        find<Label>("lab_level").setString(fmt::format("{}级", level_));
        find<Label>("lab_food").setString(std::to_string(food_));
    }

    int64_t food_ = 300;
    int64_t fed_ = 0;
    int level_ = 3;
};

}  // namespace

TOUR_CALL(heldButtons) {
    UIRootView::addGeneralView(make<FeedingWindow>());
}

// Wheels

namespace {

/// A lucky wheel of twelve prizes whose highlight speeds up and slows down; or a treasure dial of eight round
/// an arrow, at a steady pace, whose won slots are marked.
class WheelWindow : public Window {
public:
    // Only the value 8 gives the dial; any other number gives the wheel of twelve, since each
    // choice below tests for 8 alone.
    explicit WheelWindow(int slots) : slots_(slots) {}

private:
    void onOpen() override {
        addChild(parseLayout(fmt::format(R"(
            <panel style="shade"><include file="common/DialogFrame" size="720 470" lab_title.text="{}">
              <button name="btn_close" style="close" right="6" top="5"/>
              <node name="wheel" size="360 360" left="30" bottom="30"/>
              <node name="panel_side" column="16" right="40" bottom="30" size="240 360" align="center">
                <text text="{}" style="caption" width="240"/>
                <text name="lab_result" style="value" text="祝君好运"/>
                <button name="btn_spin" style="primary" text="转 动"/>
              </node>
            </include></panel>)",
                                         slots_ == 8 ? "秘宝转盘" : "幸运转盘",
                                         slots_ == 8 ? "每次转动必得一件秘宝，已获得的秘宝不会重复出现。"
                                                     : "每次转动消耗幸运币1枚，幸运币不足时消耗元宝。")));
        find("btn_close").onClick(Sound::Close, guarded(&WheelWindow::close));
        ring_ = find("wheel").add<WheelRing>(slots_ == 8 ? "common/WheelRing8" : "common/WheelRing");
        const std::vector<Prize> twelve{{26501}, {142, 88},  {406, 10}, {195},     {501, 2}, {141, 200000},
                                        {8902},  {142, 588}, {503, 2},  {406, 30}, {750},    {26401}};
        const std::vector<Prize> eight{{26501},  {26401},    {8902},    {195, 2},
                                       {501, 5}, {142, 888}, {406, 50}, {750}};
        // The same list goes to the ring and stays in prizes_, because landed names the prize by
        // the slot's place in it. Filling the two from different lists would announce something
        // other than the slot under the highlight.
        prizes_ = slots_ == 8 ? eight : twelve;
        ring_->setPrizes(prizes_);
        // Slots count from 1, so this marks the third prize, 8902. The skip in spin must name the
        // same slot.
        if (slots_ == 8) ring_->setDrawn(3, true);
        find("btn_spin").onClick(Sound::Click, guarded(&WheelWindow::spin));
    }

    void spin() {
        // landed reads target_ when the ring stops, so the target must not move during a spin. A
        // tap while the ring turns is therefore dropped before target_ is touched.
        if (ring_->isSpinning()) return;
        // The dial's third prize is already won.
        do {
            // The dial steps through its slots in a ring: from 0 the first target is 1, from 2 it
            // becomes 3 and the loop goes on to 4, and from 8 it wraps to 1. The stops are thus 1,
            // 2, 4, 5, 6, 7, 8 and then 1 again. The wheel of twelve stops at 6 each time.
            target_ = slots_ == 8 ? target_ % 8 + 1 : 6;
        } while (slots_ == 8 && target_ == 3);
        // The dial sets its start, rounds, first step and pace itself. The wheel gives only a
        // target and takes the rest from SpinPlan's defaults, so a change to those defaults shows
        // up on the wheel.
        const SpinPlan plan = slots_ == 8 ? SpinPlan{.slots = 8,
                                                     .target = target_,
                                                     .start = SpinPlan::Start::First,
                                                     .rounds = 4,
                                                     .firstStepAtOnce = false,
                                                     .pace = SpinPlan::Pace::Fixed}
                                          : SpinPlan{.target = target_};
        find<Label>("lab_result").setString("转动中……");
        ring_->spin(plan, guarded(&WheelWindow::landed));
    }

    void landed() {
        // Slots count from 1 and the vector from 0, so the wheel's target 6 reads prizes_[5],
        // which is 200000 of item 141.
        const Prize& prize = prizes_[static_cast<size_t>(target_ - 1)];
        // The lookup may come back empty for an id that the table lacks; a general word for a
        // treasure then takes the place of the name.
        const Ref<ItemInfo> item = LocalDataManager::getInstance().lookupItemInfo(prize.id);
        find<Label>("lab_result")
            .setString(fmt::format("恭喜获得{}×{}", item ? item->getName() : std::string("秘宝"), prize.num));
        // Marked only now, after the ring has stopped, since a mark at the start of the spin would
        // give the result away.
        if (slots_ == 8) ring_->setDrawn(target_, true);
    }

    int slots_;
    int target_ = 0;
    std::vector<Prize> prizes_;
    Ref<WheelRing> ring_;
};

}  // namespace

TOUR_CALL(wheel) {
    UIRootView::addGeneralView(make<WheelWindow>(with.asInt(12)));
}

namespace {

// RoleFigure: the player's doll, a castle's holders from their records, a vacant post and a hero.
class FigureGallery : public Window {
    void onOpen() override {
        addChild(parseLayout(R"(
            <panel style="shade"><include file="common/DialogFrame" size="900 520" lab_title.text="人物形象">
              <node row="12" left="20" right="20" top="64" bottom="20">
                <repeat as="key caption" values="self,本人 | chief,城主 | manager,副城主 | hero,英雄">
                  <panel name="{key}" style="inset" size="204 420">
                    <sprite picture="figure/backdrop" at="50% 216" scale="0.72"/>
                    <node name="figure" at="50% 218" scale="0.72"/>
                    <text name="name" top="12" font-size="20"/>
                    <text text="{caption}" style="caption" bottom="16"/>
                  </panel>
                </repeat>
              </node>
            </include></panel>)"));
        figureIn("self").showLook(FigureLook::ofMainPlayer());
        find<Label>("self/name").setString(MainPlayerModel::getInstance().getName());
        showHolder("chief", "墨尘|1|1|3301|3402|374|8903|8902");
        showHolder("manager", "");
        const FigureLook hero{.sex = Sex::FEMALE, .hair = 2, .weapon = 3311, .wing = 375};
        figureIn("hero").showLook(hero, kHeroLayers);
        find<Label>("hero/name").setString("青鸾");
    }

    // Adds a new figure each time it is called, so it may be called only once for a stand; a
    // second call would lay another doll over the first. The path works because the layout names
    // each panel by its key and puts a node called figure inside.
    RoleFigure& figureIn(const std::string& stand) { return find(stand + "/figure").add<RoleFigure>(); }

    void showHolder(const std::string& stand, std::string_view record) {
        // A record that cannot be parsed leaves this empty, and the stand then shows the vacant
        // text and picture in place of a name and a doll.
        const std::optional<AvatarString> holder = AvatarString::parse(record);
        find<Label>(stand + "/name").setString(holder ? holder->name : "虚位以待");
        if (holder) return figureIn(stand).showLook(holder->look, kAvatarLayers);
        // The scale goes to the new sprite, which addChild hands back, and not to the node around
        // it. That node is already at 0.72, so the picture appears at 3 × 0.72 = 2.16 times its
        // size.
        find(stand + "/figure").addChild(make<Sprite>("figure/vacant-post")).setScale(3);
    }
};

// ItemGrid and PendingTap: a bag in pages of 16 with the pieces of other careers at its end, and a store in
// pages of 36. One tap waits for both: a single tap shows the piece, a double one moves it across.
class GridGallery : public Window {
    // The cell counts are whole pages: 48 is three pages of 16 for the bag, and 72 is two pages of
    // 36 for the store. The grid numbers tell the shared handlers which side a tap came from.
    static constexpr int kBagGrid = 1, kStoreGrid = 2, kBagCells = 48, kStoreCells = 72;

    void onOpen() override {
        addChild(parseLayout(R"(
            <panel style="shade"><include file="common/DialogFrame" size="900 540" lab_title.text="寄存">
              <node row="16" align="top" left="20" right="20" top="60" bottom="20">
                <node column="8">
                  <text text="背包" style="caption"/>
                  <panel style="inset" size="348 348"><node name="bag" size="332 332"/></panel>
                </node>
                <node column="8">
                  <text text="仓库" style="caption"/>
                  <panel style="inset" size="448 448"><node name="store" size="432 432"/></panel>
                </node>
              </node>
            </include></panel>)"));
        // Must exist before the grids are made, because makeGrid passes it to both. Sharing one
        // object is what lets a tap in either grid be told from a double tap.
        taps_ = make<PendingTap>(*this);
        bag_ = makeGrid("bag", {.columns = 4, .pageSize = 16}, kBagGrid);
        // Six columns at a pitch of 72 fill the 432 of the store's node exactly. The bag keeps the
        // default pitch.
        store_ = makeGrid("store", {.columns = 6, .pitch = 72, .pageSize = 36}, kStoreGrid);
        // Pieces for another career stand at the end, in their order, as a hero's bag shows them.
        const MainPlayerModel& player = MainPlayerModel::getInstance();
        std::vector<int> fits, others;
        for (int pos = 0; pos < kBagCells; ++pos) {
            // An empty position has no piece that could fail to suit the player, so it goes with
            // those that fit. Each of the 48 positions lands in exactly one of the two lists.
            const Ref<ItemInfo> item = player.getBagItemInfoWithPos(pos);
            (item && !item->suits(player.getCareer(), player.getSex()) ? others : fits).push_back(pos);
        }
        // The pieces of other careers are appended from the last to the first: if positions 5 and
        // 9 do not suit, the list ends in 9, 5. Afterwards it holds all 48 positions once each.
        fits.insert(fits.end(), others.rbegin(), others.rend());
        // The ten bag positions after the 48 shown serve as the store's first contents. Position
        // 50 becomes store cell 2, and an empty position leaves a gap there.
        for (int pos = kBagCells; pos < kBagCells + 10; ++pos) {
            if (const Ref<ItemInfo> item = player.getBagItemInfoWithPos(pos))
                inStore_[pos - kBagCells] = item;
        }
        bag_->setCellPositions(fits);
        bag_->reloadData(kBagCells);
        store_->reloadData(kStoreCells);
    }

    // Sets up either grid with the same handlers. They capture `grid` by value, so each one knows
    // its side long after this call has ended. A fill asks itemAt anew, so updateCells is enough
    // to show a move.
    Ref<ItemGrid> makeGrid(const char* holder, ItemGridLook look, int grid) {
        ItemGrid& made = ItemGrid::in(find(holder), look);
        made.setName(std::string(holder) + "Grid");
        made.shareTaps(taps_, grid);
        made.onFillCell(guarded([this, grid](int pos) { return GridCell{.item = itemAt(grid, pos)}; }));
        made.onItemTapped([](int, const Ref<ItemInfo>& item) {
            ItemDetailInfoView::showItemDetailInfoViewWithEquipCompare(
                ItemDetailRequest::forMainPlayer(item));
        });
        made.onItemDoubleTapped(
            guarded([this, grid](int pos, const Ref<ItemInfo>&) { moveAcross(grid, pos); }));
        return made;
    }

    // A piece laid into a side by hand comes first. Failing that, a bag position falls through to
    // the player's real bag unless moved_ lists it, and a store cell is simply empty. Moves are
    // kept in these fields alone, so the player's own bag is not altered.
    Ref<ItemInfo> itemAt(int grid, int pos) const {
        const auto& side = grid == kBagGrid ? inBag_ : inStore_;
        const auto found = side.find(pos);
        if (found != side.end()) return found->second;
        return grid == kBagGrid && !moved_.contains(pos)
                   ? MainPlayerModel::getInstance().getBagItemInfoWithPos(pos)
                   : nullptr;
    }

    void moveAcross(int grid, int pos) {
        // The reference is taken before the maps change, as erasing the entry could otherwise drop
        // the piece that is about to be put down. A double tap on an empty cell ends here.
        const Ref<ItemInfo> item = itemAt(grid, pos);
        if (!item) return;
        if (grid == kBagGrid) {
            // The real bag still holds the piece at this position, so without the entry in moved_
            // it would go on showing in the bag as well as in the store.
            moved_.insert(pos);
            inBag_.erase(pos);
            inStore_[firstFree(inStore_, kStoreCells)] = item;
        } else {
            inStore_.erase(pos);
            moved_.erase(pos);
            inBag_[pos % kBagCells] = item;
        }
        bag_->updateCells();
        store_->updateCells();
    }

    // Finds the lowest cell without an entry: with 0, 1 and 3 taken the answer is 2. When no cell
    // is free it gives the last one.
    static int firstFree(const std::map<int, Ref<ItemInfo>>& side, int cells) {
        for (int pos = 0; pos < cells; ++pos) {
            if (!side.contains(pos)) return pos;
        }
        return cells - 1;
    }

    Ref<PendingTap> taps_;
    Ref<ItemGrid> bag_, store_;
    std::map<int, Ref<ItemInfo>> inBag_, inStore_;
    std::set<int> moved_;
};

// ItemChooser: the stacks that a guild's tree takes, each with its experience and a button to give it.
ItemChoice donation(int itemID, int count, bool bound, int experience) {
    // The item is used below without a check, so the id has to be one that the table knows. The
    // overrides keep the item's own quality and picture and replace only the count, which is the
    // size of this stack.
    const Ref<ItemInfo> item = LocalDataManager::getInstance().lookupItemInfo(itemID);
    IconOverrides icon{.quality = kFromItem, .icon = kFromItem, .count = count};
    return {.icon = Widget_ItemIcon::quickCreateEquipIcon(item, icon),
            .name = item->getName(),
            .quality = item->getQuality(),
            .info = {{"每个提供经验：", GameColorDefine::Color_2},
                     {std::to_string(experience), GameColorDefine::Color_4}},
            .bound = bound,
            .action = "捐  赠",
            .acted = unowned([name = item->getName()] { showTip("已选择捐赠" + name); })};
}

// ItemChooserRow: pieces to pass stars from, chosen by a tap, as a popup of its own lists them.
class ChoiceRows : public Window {
    void onOpen() override {
        addChild(parseLayout(R"(
            <panel style="shade"><include file="common/DialogFrame" size="620 440" lab_title.text="星级传承">
              <text text="选择传出星级的装备" style="caption" top="62"/>
              <list name="rows" left="20" right="20" top="92" bottom="20" gap="8"/>
            </include></panel>)"));
        auto& list = find<ListView>("rows");
        for (const int itemID : {26501, 27501, 13101}) {
            // The piece is copied before its stars and strength are set; without the copy these
            // changes would be made to the object that the lookup gives to everyone.
            const Ref<ItemInfo> piece = LocalDataManager::getInstance().lookupItemInfo(itemID)->copy();
            piece->setStarNum(7);
            // Taken from the number of rows so far, so the three pieces get 6, 9 and 12 and can be
            // told apart in the list.
            piece->setStrengthLv(static_cast<int>(6 + 3 * rows_.size()));
            auto& row = list.pushBackItem(make<ItemChooserRow>(
                ItemChoice{.icon = Widget_ItemIcon::quickCreateEquipIcon(piece),
                           .name = piece->getName(),
                           .quality = piece->getQuality(),
                           .info = {{"强化等级：", GameColorDefine::Color_2},
                                    {std::to_string(piece->getStrengthLv()), GameColorDefine::Color_4}},
                           .bound = itemID == 27501}));
            row.setName("row_" + std::to_string(rows_.size() + 1));
            // `at` is read before the row is pushed, so it equals the index that the row is about
            // to get. Moving this line below the push_back would make each tap choose the row
            // after it.
            row.onChosen(guarded([this, at = rows_.size()] { choose(at); }));
            rows_.push_back(row);
        }
        choose(0);
    }

    void choose(size_t at) {
        // Sets every row and not just the tapped one, which is how the earlier choice is cleared
        // and exactly one row stays selected.
        for (size_t i = 0; i < rows_.size(); ++i) rows_[i]->setSelected(i == at);
    }

    std::vector<Ref<ItemChooserRow>> rows_;
};

}  // namespace

TOUR_CALL(itemChooser) {
    // Item 406 comes twice, once bound and once free, because the two kinds are separate stacks
    // and each needs a row and a button of its own.
    ItemChooser::open(
        nullptr, "请选择要捐赠的物品：",
        {donation(406, 120, true, 20), donation(406, 36, false, 20), donation(407, 12, false, 50)});
}

TOUR_CALL(choiceRows) {
    UIRootView::addDialog(make<ChoiceRows>());
}

/// SkillInfoPopup, with {"skill": MAGIC_ID}: the skill of the table, in the middle layer.
TOUR_CALL(skillInfo) {
    // An id without a skill in the table gives an empty result, and nothing is opened.
    if (const auto skill = SkillInfoPopup::Skill::of(with["skill"].asInt())) SkillInfoPopup::show(*skill);
}

/// CountDialog: star stones for ingots, as a quick shop sells them.
TOUR_CALL(countDialog) {
    // The amount owned is read once, as the dialog opens. Neither handler changes the player's
    // resources: a purchase ends in a tip, and one beyond the player's means opens the dialog for
    // missing ingots.
    CountDialog::open(nullptr,
                      {.itemID = 407,
                       .unitPrice = 30,
                       .owned = player_getResCount(CommonItemID::CI_ID_YB),
                       .confirmed = [](int count) { showTip(fmt::format("购买升星石×{}", count)); },
                       .unaffordable = [](int) { showLessResDialog(LessResErrorCode::Less_YuanBao); }});
}

TOUR_CALL(figureGallery) {
    UIRootView::addDialog(make<FigureGallery>());
}

TOUR_CALL(gridGallery) {
    UIRootView::addDialog(make<GridGallery>());
}

namespace {

// Lists: a ranking with medals beside a guild's members, sorted by a header.

struct Ranked {
    std::string name;
    std::string guild;
    int score;
};

// title, level, job and offlineMinutes are all plain int, so sortMembers can sort by any of them
// through one key function. Zero offline minutes means that the member is online.
struct Member {
    std::string name;
    int title;  // 1 the chief, 2 a deputy, 3 a member
    int level;
    int job;
    int offlineMinutes;
};

/// At 1,000 rankings and more the list scrolls as lightly as at ten.
class ListsHost : public Window {
public:
    explicit ListsHost(int rankings) {
        const char* names[] = {"青衫旧梦", "北岭孤鸿", "一剑霜寒", "半盏流年", "月下听箫",
                               "墨染青山", "踏雪寻梅", "长风破浪", "柳如烟",   "苏小暖"};
        const char* guilds[] = {"听雪楼", "赤焰盟", "云外阁", "无"};
        // After the ten names run out they repeat with a number behind them: i = 23 takes the
        // fourth name with a 2 added, and the score 58620 - 517 × 23 = 46729. Scores fall with i,
        // so the list is already in rank order and drawRanked can use index + 1 as the rank.
        for (int i = 0; i < rankings; ++i) {
            ranked_.push_back({i < 10 ? names[i] : fmt::format("{}{}", names[i % 10], i / 10), guilds[i % 4],
                               58620 - 517 * i});
        }
        members_ = {{"云中客", 1, 62, 1, 0},     {"柳如烟", 2, 58, 2, 0},      {"苏小暖", 3, 41, 3, 35},
                    {"铁牛", 3, 47, 1, 1500},    {"白露横江", 3, 53, 2, 4},    {"一蓑烟雨", 3, 44, 3, 0},
                    {"南山采薇", 3, 50, 1, 180}, {"晚风拂柳", 3, 39, 2, 2880}, {"岳小山", 3, 36, 1, 0}};
    }

private:
    void onOpen() override {
        auto& frame = add<CommonViewBackground>(
            FrameConfig{.frameSize = Size{760, 380}, .pathTitle = "frame/title-ranking"});
        frame.content().addChild(parseLayout(R"(<node>
          <panel style="inset" size="300 380" left="0" top="0">
            <panel style="header" size="100% 32" top="0"><text text="名次" style="caption" at="34 50%"/>
              <text text="玩家" style="caption" at="130 50%"/><text text="战力" style="caption" at="250 50%"/></panel>
            <node name="list_ranking" size="100% 308" top="36"/>
          </panel>
          <panel style="inset" size="444 380" right="0" top="0">
            <panel style="header" size="100% 32" top="0">
              <text text="成员" style="caption" at="60 50%"/>
              <repeat as="key label x" values="pos,职位,168 | level,等级,238 | job,职业,308 | online,状态,384">
                <node name="btn_sort_{key}" size="64 32" at="{x} 50%" anchor="center">
                  <text text="{label}" style="caption" at="24 50%"/>
                  <sprite name="img_up" picture="list/sort-up" at="52 50%" visible="false"/>
                  <sprite name="img_down" picture="list/sort-down" at="52 50%" visible="false"/>
                </node>
              </repeat>
            </panel>
            <node name="list_members" size="100% 308" top="36"/>
            <text name="lab_member_count" style="muted" right="12" bottom="6"/>
          </panel>
        </node>)"));

        Node& page = frame.content();
        Node& rankingHolder = page.find("list_ranking");
        Ref<Node> rankRow = loadLayout("sns_item_bg");
        // The row takes the width of its holder and keeps its own height. This is done before the
        // list receives it as the pattern for its rows.
        rankRow->setContentSize({rankingHolder.getContentSize().width, rankRow->getContentSize().height});
        ranking_ = StripedList::in(rankingHolder, rankRow, {.firstStriped = 2});
        // The handler is set before reload, so the rows can be filled as soon as the list asks for
        // them.
        ranking_->onFillRow(guarded(&ListsHost::drawRanked));
        ranking_->reload(static_cast<int>(ranked_.size()));

        Node& memberHolder = page.find("list_members");
        Ref<Node> memberRow = loadLayout("FriendRelated/related_item_bg");
        memberRow->setContentSize({memberHolder.getContentSize().width, memberRow->getContentSize().height});
        memberList_ = StripedList::in(memberHolder, memberRow);
        memberList_->onFillRow(guarded(&ListsHost::drawMember));

        // The order of these keys fixes the column numbers that sortMembers switches on: 0 title,
        // 1 level, 2 job, 3 time offline. A header added or moved here needs the same change
        // there.
        std::vector<Ref<Node>> headers;
        for (const char* key : {"pos", "level", "job", "online"})
            headers.push_back(&page.find(fmt::format("btn_sort_{}", key)));
        header_ = SortHeader::over(page, headers, SortHeader::Rule::DownFirst);
        // Titles rank the other way round from levels, as 1 is the chief and 3 a plain member, so
        // this one column has its direction reversed.
        header_->reverse(0);
        header_->onSort(guarded(&ListsHost::sortMembers));
        // The header has to know its column and direction before the first sort, because the
        // comparison asks it which value goes first. sortMembers is then called directly, which
        // also loads the member list for the first time.
        header_->show(3, SortHeader::Arrow::Up);
        sortMembers(3, true);
        page.find<Label>("lab_member_count").setString(fmt::format("{}/100", members_.size()));
    }

    static std::string offlineText(int minutes) {
        constexpr int kHour = 60, kDay = 24;
        if (minutes == 0) return "在线";
        if (minutes < kHour) return fmt::format("离线{}分钟", minutes);
        // Hours are rounded up: 61 minutes give 2 hours, and 180 give exactly 3.
        const int hours = (minutes + kHour - 1) / kHour;
        // Days are rounded down from those hours: 1500 minutes are 25 hours and so 1 day, 2880 are
        // 48 hours and so 2 days. Because of the rounding up, 1381 minutes already count as 24
        // hours and show as 1 day.
        return hours < kDay ? fmt::format("离线{}小时", hours) : fmt::format("离线{}天", hours / kDay);
    }

    // Rows are reused for other entries while the list scrolls, so the content is built on a row's
    // first use and found again by its name later. The xml matters only that first time. Whoever
    // draws a row must therefore set everything that differs between entries, or the previous
    // entry shows through.
    static Node& contentOf(Node& row, std::string_view xml) {
        if (Node* content = row.getChildByName("content")) return *content;
        Node& content = row.addChild(parseLayout(xml));
        content.setName("content");
        return content;
    }

    void drawRanked(Node& row, int index) {
        Node& content = contentOf(row, R"(<node size="300 44">
            <sprite name="img_medal" at="34 50%"/><text name="lab_rank" style="value" at="34 50%"/>
            <text name="lab_name" at="130 50%"/><text name="lab_score" style="value" at="250 50%"/></node>)");
        const Ranked& entry = ranked_[index];
        Label& name = content.find<Label>("lab_name");
        name.setString(entry.name);
        content.find<Label>("lab_score").setNumber(entry.score);
        // The rank counts from 1. The medal and the number share one spot in the layout, so the
        // helper gets both, along with the name that it may colour.
        MedalRow::show(index + 1, content.find<Sprite>("img_medal"), content.find<Label>("lab_rank"), &name,
                       {.scale = 0.8f, .colorsName = true});
    }

    void drawMember(Node& row, int index) {
        Node& content = contentOf(row, R"(<node size="444 44">
            <text name="Text_name" at="60 50%"/><text name="Text_pos" at="168 50%"/>
            <text name="Text_level" at="238 50%"/><text name="Text_career" at="308 50%"/>
            <text name="Text_state" at="384 50%"/></node>)");
        const Member& member = members_[index];
        static const char* titles[] = {"会长", "副会长", "成员"};
        // Titles count from 1 and the array from 0. The clamp keeps a value out of range inside
        // the array: 0 reads as the chief and 7 as a plain member.
        content.find<Label>("Text_pos").setString(titles[std::clamp(member.title, 1, 3) - 1]);
        content.find<Label>("Text_level").setNumber(member.level);
        content.find<Label>("Text_career").setString(roleJob(static_cast<Job>(member.job)));
        content.find<Label>("Text_state").setString(offlineText(member.offlineMinutes));
        UnderlinedName::set(content.find<Label>("Text_name"), member.name).onNameTapped([](const Rect&) {
            showTip("已向对方发送好友申请");
        });
    }

    // The direction is left unnamed because the header already holds it and applies it in
    // before(). The members themselves are reordered, so the list has to be reloaded for its
    // indexes to match again.
    void sortMembers(int column, bool) {
        const auto key = [column](const Member& member) {
            switch (column) {
                case 0: return member.title;
                case 1: return member.level;
                case 2: return member.job;
                default: return member.offlineMinutes;
            }
        };
        // The order of members with equal keys is not fixed, since std::ranges::sort is not
        // stable. The four who are online share the key 0 and may stand in any order among
        // themselves.
        std::ranges::sort(members_, [this, key](const Member& a, const Member& b) {
            return header_->before(key(a), key(b));
        });
        memberList_->reload(static_cast<int>(members_.size()));
    }

    std::vector<Ranked> ranked_;
    std::vector<Member> members_;
    Ref<StripedList> ranking_, memberList_;
    Ref<SortHeader> header_;
};

// A result: the guild boss's, as the abyss shows it too.

class TrialResult : public ResultDialog {
public:
    // The base is initialised before data_, so data["win"] is read while `data` is still whole;
    // the move into data_ comes after.
    explicit TrialResult(Json data)
        : ResultDialog("csb/FriendRelated/guildBossFinishView.csb",
                       {.won = data["win"].asBool(), .tip = "秒后自动关闭", .endsOnNewer = true}),
          data_(std::move(data)) {}

private:
    void onShow() override {
        find("btn_Exit").onClick(Sound::Click, guarded(&ResultDialog::finish));
        // A loss has no prizes to show; its frame holds the way out and the countdown alone, as a lost
        // fight's result does.
        find("reward/lab_heading").setVisible(look().won);
        find("reward/panel").setVisible(look().won);
        // The prizes are filled in on a loss too, but into the panel that was just hidden, so
        // nothing of them is seen.
        const std::vector<Prize> prizes = Prize::listFrom(data_["gifts"]);
        // The flag picks between two ways to fill the same panel: revealed, or shown at once. The
        // return keeps it from being filled twice.
        if (data_["reveal"].asBool()) return revealPrizes(find("reward/panel"), prizes);
        showPrizes(find("reward/panel"), prizes);
    }
    void onFinish() override {
        if (look().won) showTip("奖励已放入背包");
    }

    Json data_;
};

// Links: a notice whose links show an item or name an action, heard by the notice alone.

class NoticeHost : public Window {
private:
    void onOpen() override {
        auto& frame = add<CommonViewBackground>(FrameConfig{
            .style = FrameStyle::Dialog, .frameSize = Size{520, 170}, .pathTitle = "frame/title-notice"});
        Node& content = frame.content();
        const char* lines[] = {
            "本周起，击败<font color='0xffff6a4a'>野外首领</font>有机会获得"
            "<link data='|action:,item406' color='0xff6cc8ff'>强化石</link>与"
            "<link data='|action:,item242' color='0xff6cc8ff'>洗炼符</link>。",
            "每日20:00开启畅饮女儿红，参与即得大量经验。",
            "<link data='|action:,draw' color='0xffffcb5a'>概率公示</link>"};
        // Labels are laid from the top down, 24 in from the edge. Each hangs by its upper left
        // corner, so its height is known only once the text has wrapped at 472, which is the
        // frame's 520 less 24 on both sides. From a top of 146, a label 40 high puts the next at
        // 86.
        float top = content.getContentSize().height - 24;
        for (const char* line : lines) {
            const Ref<HTMLLabel> label = HTMLLabel::create(line, {472, 0}, 18);
            label->setAnchorPoint({0, 1});
            label->setPosition({24, top});
            content.addChild(label);
            top -= label->getContentSize().height + 20;
        }
        onOwnLink(guarded(&NoticeHost::follow));
    }

    // Receives the data attribute of the clicked link. Text that is no action link gives an empty
    // result and is ignored, as is an action other than the two handled below.
    void follow(const LM_ClickLinkNode& click) {
        const std::optional<ActionLink> link = ActionLink::read(click.getextData());
        if (!link) return;
        // An item link carries its number behind the word, so item406 opens item 406. Without a
        // number there is nothing to look up, and the click has no effect.
        if (link->is("item") && link->id)
            return ServerItemInfoView::showServerItemInfoView(static_cast<int>(*link->id));
        if (link->is("draw")) showTip("金币抽奖：橙色装备1%，紫色装备9%，其余为材料");
    }
};

}  // namespace

TOUR_CALL(notice) {
    UIRootView::addGeneralView(make<NoticeHost>());
}

/// {"win": true, "gifts": [{"id": 141, "num": 5000}], "reveal": false}
TOUR_CALL(result) {
    UIRootView::addDialog(make<TrialResult>(with));
}

/// With the number of rankings, 10 at first.
TOUR_CALL(lists) {
    UIRootView::addGeneralView(make<ListsHost>(with.asInt(10)));
}
