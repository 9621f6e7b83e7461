/*
 * Opens the boxes, dialogs and framed windows of the tour, each through a TOUR_CALL that reads
 * what it is given from `with`. The smaller ones pass a text or a few values to the app's own box.
 * The two framed windows are put together here from sample texts and the live player, wrapped in
 * Framed and handed to UIRootView. Their tables begin as rows of TextCell, may pass through
 * ranking to be numbered, and become nodes in tablePage. The bag, name, score and level come from
 * MainPlayerModel at the moment of the call, so the player must be loaded by then.
 */
#include <fmt/core.h>

#include <algorithm>
#include <array>

#include "app/ConstTexts.h"
#include "app/views/common/DropDownListView.h"
#include "app/views/common/boxes/InputBoxView.h"
#include "app/views/common/boxes/LessResDialog.h"
#include "app/views/common/boxes/MaskView.h"
#include "app/views/common/boxes/MessageBoxView.h"
#include "app/views/common/boxes/MessageHelper.h"
#include "app/views/common/boxes/NavigationDialog.h"
#include "app/views/common/boxes/RuleInfoView.h"
#include "app/views/common/frames/TabButton.h"
#include "app/views/common/frames/Widget_CommonTabViewBackground.h"
#include "app/views/common/items/PrizeCell.h"
#include "app/views/stage/UIRootView.h"
#include "app/views/stage/Window.h"
#include "core/MainPlayerModel.h"
#include "core/Requests.h"
#include "engine/layout/Layout.h"
#include "engine/text/Label.h"
#include "tests/harness/tour/Steps.h"

namespace {

// Serves as the callback of the boxes below. It shows a tip that the operation succeeded and does
// nothing else, so confirming leaves a visible trace without doing what the box asks about.
void sayDone() {
    showTip("操作成功");
}

/// A window around whatever frame it is given.
class Framed : public Window {
public:
    explicit Framed(Ref<Node> frame) : frame_(std::move(frame)) {}

private:
    // The frame joins the tree only when the window opens; until then frame_ is what holds it.
    void onOpen() override { addChild(frame_); }
    Ref<Node> frame_;
};

/// A page of a table: a heading and rows of cells, each cell a text with an optional colour of the palette.
struct TextCell {
    std::string text;
    // Empty means the colour of the whole line. The default lets a cell be written as its text
    // alone.
    std::string colour = {};
};
using Row = std::vector<TextCell>;

// Writes the page as layout XML and parses it at the end. `highlighted` counts rows from 0, and -1
// highlights none. Columns line up only when heading and rows have the same number of cells, since
// each line spreads its own cells evenly.
Ref<Node> tablePage(const Row& heading, const std::vector<Row>& rows, int highlighted, const Row& footer) {
    // Gives the texts of one line. A cell's own colour goes before the line's, and when both are
    // empty the attribute is left out.
    const auto line = [](const Row& cells, std::string_view colour) {
        std::string texts;
        for (size_t i = 0; i < cells.size(); ++i) {
            // The middle of the cell's share of the width, in whole percent. Four cells stand at
            // 12, 37, 62 and 87, as in 150 / 4 = 37. Multiplying before dividing keeps the
            // rounding below one percent, and a line without cells never gets here.
            const size_t centre = (100 * i + 50) / cells.size();
            const std::string_view shade = cells[i].colour.empty() ? colour : cells[i].colour;
            texts += fmt::format(R"(<text text="{}" at="{}% 50%" max-width="180"{}/>)", cells[i].text, centre,
                                 shade.empty() ? "" : fmt::format(R"( text-color="{}")", shade));
        }
        return texts;
    };
    // The outer node stays open here and is closed by the footer's string, so the rows added
    // between them fall into its column.
    std::string xml = fmt::format(R"(<node size="100% 100%" column="4" padding="12" align="top">)"
                                  R"(<panel style="header" size="100% 32">{}</panel>)",
                                  line(heading, "caption"));
    for (size_t i = 0; i < rows.size(); ++i) {
        // std::cmp_equal compares the unsigned index with the signed `highlighted` by value, so -1
        // matches no row.
        xml += fmt::format(R"(<panel picture="{}" size="100% 40">{}</panel>)",
                           std::cmp_equal(i, highlighted) ? "panel/row-selected" : "panel/row",
                           line(rows[i], ""));
    }
    xml += fmt::format(R"(<node size="100% 44">{}</node></node>)", line(footer, "muted"));
    const auto page = make<View>();
    page->addChild(parseLayout(xml));
    return page;
}

// The first three places are gold; from the fourth on the colour is empty and the line's own
// applies.
TextCell rank(int place) {
    return {std::to_string(place), place <= 3 ? "gold" : ""};
}

/// Where a value takes its place among rows ranked by their last column, highest first: from 1.
size_t placeAmong(const std::vector<Row>& others, int64_t value) {
    // Counts only the rows strictly above the value, so a tie puts the player ahead of the equal
    // row. Against 98620, 91377 and 87902, a score of 87902 takes place 3. The last column must
    // read as a plain number; the pages that end in texts like 86万 or 48/50 give a fixed place
    // instead.
    return 1 + static_cast<size_t>(std::ranges::count_if(
                   others, [value](const Row& row) { return Json(row.back().text).asInt64() > value; }));
}

/// Numbered lines of a ranking; `own` is the player's, which stands at `place`.
std::vector<Row> ranking(std::vector<Row> others, size_t place, Row own) {
    // Places count from 1 and positions from 0. A place beyond the end is held to the end: place 5
    // among four others goes to position 4, after the last.
    others.insert(others.begin() + static_cast<std::ptrdiff_t>(std::min(place - 1, others.size())),
                  std::move(own));
    // Numbers the rows after the player's has gone in, so that it is counted too. Rows therefore
    // arrive without a place and have one cell fewer than their heading.
    for (size_t i = 0; i < others.size(); ++i)
        others[i].insert(others[i].begin(), rank(static_cast<int>(i) + 1));
    return others;
}

}  // namespace

/// With {"style": 0, "text": "...", "buttons": 2, "prompt": KEY}.
TOUR_CALL(messageBox) {
    MessageBoxInfo info{.style = with["style"].as<MessageBoxStyle>(),
                        .text = with["text"].asText(),
                        .buttonsInfo = cancelAndConfirm(&sayDone),
                        .promptKey = with["prompt"].asText(),
                        .closeCallback = [] {}};
    // This style gets an empty ButtonInfo in front, which moves the buttons from cancelAndConfirm
    // one place back.
    if (info.style == MessageBoxStyle::CornerClose)
        info.buttonsInfo.insert(info.buttonsInfo.begin(), ButtonInfo());
    MessageBoxView::showMessageBoxView(info, nullptr, {}, true);
}

TOUR_CALL(decomposeQuestion) {
    // The helper returns rich text, so isRichText has to be set with it; messageBox above passes
    // its text without that flag.
    MessageBoxView::showMessageBoxView({.text = MessageHelper::makeDecomposeItemTipRichText("青锋剑", 3, 0),
                                        .isRichText = true,
                                        .buttonsInfo = cancelAndConfirm(&sayDone),
                                        .promptKey = "decompose"},
                                       nullptr, {}, true);
}

TOUR_CALL(shortageList) {
    MessageHelper::buyLessResDialogEx(120, {{141, 50000}, {6002, 3}}, &sayDone, true);
}

TOUR_CALL(ingotShortage) {
    showLessResDialog(LessResErrorCode::Less_YuanBao);
}

TOUR_CALL(mask) {
    // A conditional with one void arm needs both to be void, so the cast drops whatever
    // showMaskView returns.
    with.asBool(true) ? void(MaskView::showMaskView()) : MaskView::hideMaskView();
}

TOUR_CALL(inputBox) {
    // The root view must exist, as it is dereferenced here. sayDone takes no argument, so the name
    // that was typed goes nowhere.
    InputBoxView::showInputBoxView(
        {.tips = "请为你的战灵取一个名字", .inputPlaceHolder = "最多六个字", .confirmCallback = &sayDone},
        *UIRootView::getInstance(), UIRootView::topViewZOrder);
}

TOUR_CALL(rules) {
    RuleInfoView::showRuleInfoView(with.asText());
}

TOUR_CALL(navigation) {
    UIRootView::addGeneralView(
        make<NavigationDialog>(NavigationInfo{with["title"].asText(), with["info"].asText()}));
}

/// A consignment window in the frame's style (1 a window, 2 a dialog): the tabs over a page, a menu, a
/// drop-down list of each style and the goods of the player's bag.
TOUR_CALL(plainFrame) {
    // Most positions below are this height less a distance, so a later row of the menu has a
    // smaller y.
    constexpr Size kContent{680, 340};
    const auto frame = createWidget_CommonViewBackground({.style = with.as<FrameStyle>(),
                                                          .frameSize = kContent,
                                                          .isShowGameRes = true,
                                                          .pathTitle = "frame/title-consign",
                                                          .helperStr = "选择要寄售的物品，定好价格后上架。"});
    Node& content = frame->content();
    // `i` sets the position first and is advanced inside setSelected, so these two calls cannot
    // change places. The tabs stand at x 0, 116 and 232, and only the first is selected.
    for (int i = 0; const char* title : {"寄售物品", "我的上架", "购买记录"}) {
        auto& tab = content.add<TabButton>(TabButtonInfo{.style = 2, .title = title});
        tab.setPosition({static_cast<float>(116 * i), kContent.height - 46});
        tab.setSelected(i++ == 0);
    }
    // The same pattern downwards: the rows stand at y 230, 174, 118 and 62.
    for (int i = 0; const char* title : {"全部", "武器", "防具", "首饰"}) {
        auto& row = content.add<TabButton>(TabButtonInfo{.style = 4, .title = title});
        row.setPosition({0, kContent.height - 110 - static_cast<float>(56 * i)});
        row.setSelected(i++ == 0);
    }
    // One list for each drop-down style. Each is put into a node of its own that carries the name
    // and the position, so the three can be told apart by name although their type is the same.
    const struct {
        int style;
        const char* name;
        float left;
        std::vector<std::string> choices;
    } filters[] = {{2, "job", 184, {"全部职业", "战士", "法师", "道士"}},
                   {1, "rank", 320, {"全部阶数", "5阶以上", "7阶以上", "9阶以上"}},
                   {3, "quality", 488, {"全部品质", "绿色以上", "蓝色以上", "紫色以上"}}};
    for (const auto& filter : filters) {
        auto& choice = content.addChild(make<Node>());
        choice.setName(filter.name);
        auto& list = choice.add<DropDownListView>(filter.style);
        list.setListItemInfo(filter.choices);
        choice.setPosition({filter.left, kContent.height - 92});
    }
    const MainPlayerModel& bag = MainPlayerModel::getInstance();
    // Walks the bag's positions and skips the empty ones, stopping at ten goods or after position
    // 99. `shown` counts only the goods found, so gaps in the bag leave no gaps in the window, and
    // a poorer bag shows fewer.
    for (int pos = 0, shown = 0; shown < 10 && pos < 100; ++pos) {
        const Ref<ItemInfo> item = bag.getBagItemInfoWithPos(pos);
        if (!item) continue;
        auto& cell = content.add<PrizeCell>(Prize{item->getItemID(), item->getPileCount()},
                                            PrizeLook{.side = 72, .named = true});
        // Five to a row. The eighth cell has shown = 7, so its column is 7 % 5 = 2 and its row 7 /
        // 5 = 1, which puts it at 236 + 192 = 428 and 196 - 104 = 92.
        cell.setPosition(
            {236 + static_cast<float>(96 * (shown % 5)), 196 - static_cast<float>(104 * (shown / 5))});
        ++shown;
    }
    UIRootView::addGeneralView(make<Framed>(frame));
}

/// A window of tabs in the style given: 0 the rankings, 3 (tall tabs) the calendar of events.
TOUR_CALL(tabbedFrame) {
    const MainPlayerModel& hero = MainPlayerModel::getInstance();
    const std::string name = hero.getName();
    // The word for no guild is compared again in the footer of the guild page, so the two must
    // stay the same.
    const std::string guild = hero.getGuildName().empty() ? "无" : hero.getGuildName();
    const Row ranked{{"名次"}, {"玩家"}, {"行会"}, {"战力"}};
    struct Page {
        std::string title;
        Row heading;
        std::vector<Row> rows;
        int highlighted;
        Row footer;
    };
    std::vector<Page> pages;
    // Only 3 gives the calendar; any other style shows the rankings. The title and the padding of
    // the tabs test the same value further down.
    if (with == 3) {
        const Row heading{{"活动"}, {"开放时间"}, {"等级"}, {"状态"}};
        // Shared by the rows below, so a state looks alike on each page. `later` has no colour and
        // takes that of its row.
        const TextCell open{"进行中", "good"}, later{"未开始"}, over{"已结束", "muted"};
        const Row reminder{{"现在是 12:00"}, {"活动开始前十分钟会有提醒"}};
        pages = {{"日常活动",
                  heading,
                  {{{"魔王试炼"}, {"全天"}, {"30级"}, open},
                   {{"除魔任务"}, {"全天"}, {"20级"}, open},
                   {{"守卫粮仓"}, {"11:00-11:30"}, {"40级"}, over},
                   {{"英雄远征"}, {"全天"}, {"45级"}, open},
                   {{"畅饮女儿红"}, {"20:00-20:30"}, {"30级"}, later},
                   {{"练功房"}, {"全天"}, {"25级"}, open},
                   {{"镖车护送"}, {"14:00-16:00"}, {"35级"}, later},
                   {{"答题夺宝"}, {"21:00-21:15"}, {"35级"}, later}},
                  -1,
                  reminder},
                 {"限时活动",
                  heading,
                  {{{"怪物攻城"}, {"12:00-12:30"}, {"50级"}, open},
                   {{"地下夺宝"}, {"15:00-15:40"}, {"55级"}, later},
                   {{"烟花盛会"}, {"20:30-21:00"}, {"30级"}, later}},
                  -1,
                  reminder},
                 {"跨服活动",
                  heading,
                  {{{"跨服争霸"}, {"周六 20:00"}, {"70级"}, later},
                   {{"跨服矿洞"}, {"每日 14:00"}, {"65级"}, later}},
                  -1,
                  reminder},
                 {"行会活动",
                  heading,
                  {{{"行会篝火"}, {"19:30-20:00"}, {"行会成员"}, later},
                   {{"封魔禁地"}, {"周三 21:00"}, {"行会成员"}, later}},
                  -1,
                  reminder}};
    } else {
        // The player stands where the live score and level rank them.
        const std::vector<Row> strongest{
            {{"青衫旧梦"}, {"听雪楼"}, {"98620"}}, {{"北岭孤鸿"}, {"赤焰盟"}, {"91377"}},
            {{"一剑霜寒"}, {"听雪楼"}, {"87902"}}, {{"半盏流年"}, {"无"}, {"81285"}},
            {{"月下听箫"}, {"赤焰盟"}, {"78840"}}, {{"墨染青山"}, {"云外阁"}, {"65116"}},
            {{"踏雪寻梅"}, {"云外阁"}, {"50254"}}, {{"长风破浪"}, {"无"}, {"48731"}}};
        const std::vector<Row> highest{{{"北岭孤鸿"}, {"战士"}, {"89"}}, {{"青衫旧梦"}, {"道士"}, {"87"}},
                                       {{"柳如烟"}, {"法师"}, {"84"}},   {{"一剑霜寒"}, {"战士"}, {"82"}},
                                       {{"半盏流年"}, {"法师"}, {"79"}}, {{"月下听箫"}, {"道士"}, {"77"}},
                                       {{"墨染青山"}, {"战士"}, {"74"}}, {{"长风破浪"}, {"法师"}, {"71"}}};
        // With a score of 80000, four rows are higher, so the place is 5 and the highlighted row
        // 4. Footer, order and highlight all come from this one number and must go on doing so.
        const size_t powerPlace = placeAmong(strongest, hero.getCombatScore());
        const size_t levelPlace = placeAmong(highest, hero.getLevel());
        // The last two pages have fixed places. On the wealth page the 5 for ranking, the
        // highlighted 4 and the 5 in the footer belong together and change together. On the guild
        // page place 6 among five others puts the added guild last, and -1 leaves every row plain.
        pages = {
            {"战力榜",
             ranked,
             ranking(strongest, powerPlace,
                     {{name, "good"}, {guild}, {std::to_string(hero.getCombatScore())}}),
             static_cast<int>(powerPlace) - 1,
             {{fmt::format("我的排名：{}", powerPlace)}, {"排行每小时刷新一次"}}},
            {"等级榜",
             {{"名次"}, {"玩家"}, {"职业"}, {"等级"}},
             ranking(highest, levelPlace,
                     {{name, "good"}, {PlayerCareer(hero.getCareer())}, {std::to_string(hero.getLevel())}}),
             static_cast<int>(levelPlace) - 1,
             {{fmt::format("我的排名：{}", levelPlace)}, {"排行每小时刷新一次"}}},
            {"财富榜",
             {{"名次"}, {"玩家"}, {"行会"}, {"元宝"}},
             ranking({{{"半盏流年"}, {"无"}, {"86万"}},
                      {{"青衫旧梦"}, {"听雪楼"}, {"72万"}},
                      {{"踏雪寻梅"}, {"云外阁"}, {"55万"}},
                      {{"北岭孤鸿"}, {"赤焰盟"}, {"41万"}}},
                     5, {{name, "good"}, {guild}, {"8.8万"}}),
             4,
             {{"我的排名：5"}, {"排行每小时刷新一次"}}},
            {"行会榜",
             {{"名次"}, {"行会"}, {"会长"}, {"成员"}},
             ranking({{{"听雪楼"}, {"青衫旧梦"}, {"48/50"}},
                      {{"赤焰盟"}, {"北岭孤鸿"}, {"45/50"}},
                      {{"云外阁"}, {"墨染青山"}, {"39/50"}},
                      {{"天机阁"}, {"柳如烟"}, {"31/40"}},
                      {{"落雁山庄"}, {"长风破浪"}, {"22/40"}}},
                     6, {{"卧龙岗"}, {"一剑霜寒"}, {"18/40"}}),
             -1,
             {{guild == "无" ? std::string("尚未加入行会") : fmt::format("我的行会：{}", guild)},
              {"排行每小时刷新一次"}}}};
    }
    const auto frame = make<Widget_CommonTabViewBackground>(true, false, Size{864, 509});
    std::vector<TabInfo> tabs;
    for (Page& page : pages) {
        // Each handler keeps its own copy of the page, because `pages` ends with this call while a
        // tab may be built later. The nodes are made when the handler runs, not here.
        tabs.push_back({.title = page.title, .createHandler = unowned([page] {
                                                 return tablePage(page.heading, page.rows, page.highlighted,
                                                                  page.footer);
                                             })});
    }
    frame->setTitle(with == 3 ? "frame/title-calendar" : "frame/title-ranking");
    // The number goes on to the frame unchanged. Style and padding are both set before
    // reloadTabInfo receives the tabs.
    frame->setSwitchTabStyle(with.asInt());
    if (with == 3) frame->setTabPadding(124);
    frame->reloadTabInfo(tabs);
    UIRootView::addGeneralView(make<Framed>(frame));
}
