/*
 * Checks the helpers that turn values into text, along with bar percentages, small containers and
 * the configuration. Most tests call a function and compare its result at the values where its
 * form changes. Those that use emoji, shared stacks or configuration hold a `Runtime` for as long
 * as they run.
 */
#include "app/Format.h"

#include <gtest/gtest.h>

#include "app/Calculations.h"
#include "app/DebugText.h"
#include "app/Deque.h"
#include "app/KivStack.h"
#include "app/conf/Conf.h"
#include "app/conf/ItemBuffAbility.h"
#include "base/Runtime.h"
#include "engine/text/Markup.h"

namespace {

TEST(Format, NumbersAndTimesChangeTheirFormAtTheRightValues) {
    // The functions share one signature, so a row is a function, a value and its text. Rows come
    // in pairs about a limit: 99999 stays in digits and 100000 becomes "10万". Minutes without an
    // hour field run on past 59, so 3725 seconds give "62:05".
    const struct {
        std::string (*format)(int64_t);
        int64_t value;
        const char* text;
    } cases[] = {
        {game_convertCount, 99999, "99999"},
        {game_convertCount, 100000, "10万"},
        {Integer_convertBilion, 100000, "100000"},
        {Integer_convertBilion, 99999999, "9999万"},
        {Integer_convertBilion, 100999999, "1亿"},
        {Integer_convertBilion, 101000000, "1.01亿"},
        {Integer_convertBilion, 199999999, "2.00亿"},
        {Integer_convertCN, 0, "零"},
        {Integer_convertCN, -10, "负十"},
        {Integer_convertCN, 11, "一十一"},
        {Integer_convertCN, 1010, "一千零一十"},
        {Integer_convertCN, 10001, "一万零一"},
        {Integer_convertCN, 110000, "一十一万"},
        {Integer_convertCN, 100005000, "一亿零五千"},
        {Integer_convertCN, 20300040, "二千零三十万零四十"},
        {Integer_convertCN, 7000000000005, "五"},
        {Time_sencondToHHMMSS, 360000, "100:00:00"},
        {Time_sencondToHHMMSS, -5, "00:00:00"},
        {Time_sencondToDDHHMMSS, 89999, "24:59:59"},
        {Time_sencondToDDHHMMSS, 90061, "1天:01:01:01"},
        {Time_sencondToDDHHMM, 59, "00时00分"},
        {Time_sencondToDDHHMM, 90061, "1天01时01分"},
        {Time_sencondToMMSS, 3725, "62:05"},
        {Time_sencondToMMSSCHINESE, 125, "02分05秒"},
    };
    for (const auto& example : cases) EXPECT_EQ(example.format(example.value), example.text);
}

TEST(Format, AnEmojiDoesNotMakeAPlayersMarkupLive) {
    const Runtime runtime;
    // Without an emoji code there is nothing to replace, and the result is empty, not a copy of
    // the input.
    EXPECT_FALSE(transformChatEmojiMsg("#12 <b>#", false));
    // A code is # and three digits: the first # and the last 2 stay as text. With true the markup
    // about it is kept.
    EXPECT_EQ(transformChatEmojiMsg("<br/>##0012", true), "<br/>#<emoji name=\"#001\" />2");

    const std::string link = "<link data='1'>x</link>";
    // With false the typed links on both sides must come out as plain text, while the emoji
    // between them adds none.
    const Markup typed = Markup::parse(*transformChatEmojiMsg(link + "#001" + link, false));
    EXPECT_TRUE(typed.links.empty());
    EXPECT_EQ(typed.plainText(), link + link);
}

TEST(Format, TextsAreSplitFilledAndUnderlined) {
    using Rows = std::vector<std::vector<std::string>>;
    // An empty part gives an empty row, not a row holding one empty string.
    EXPECT_EQ(stringSplitTo2D("1:2||3", "|", ":"), (Rows{{"1", "2"}, {}, {"3"}}));
    // A placeholder without a value stays as it is, and a value without a placeholder is ignored.
    EXPECT_EQ(formatByKV("{a}+{a}={b}", Json::object({{"a", 1.5}, {"c", 1}})), "1.5+1.5={b}");
    // The letter takes one line character and each wide one takes two: 1 + 2 + 2 = 5.
    EXPECT_EQ(getDownLineString("a云！"), "_____");
    // The result begins with ff although the colour's alpha is 0: only red, green and blue are
    // read.
    EXPECT_EQ(c3bToHexStr({1, 171, 255, 0}), "0xff01abff");
}

TEST(Format, ADumpSortsKeysAndStopsAtRepeatsAndDepth) {
    // The list hangs under two keys: the first in sorted order is written out, the second becomes
    // *REF*. Keys that are numbers sort by value, so 9 comes before 10.
    const Json list = Json::array({"x", Json::array()});
    EXPECT_EQ(gameValue_toString(Json::object({{"same", list}, {"10", true}, {"9", list}}), "v", 2),
              "  \"v\" = {\n"
              "      \"9\" = {\n"
              "          1 = \"x\"\n"
              "          2 = *MAX NESTING*\n"
              "      }\n"
              "      \"10\"   = true\n"
              "      \"same\" = *REF*\n"
              "  }");
}

TEST(Calculations, ThresholdsShareABarEvenly) {
    const struct {
        double value;
        std::vector<double> thresholds;
        // Each step between thresholds gets the same share: 20 is halfway from 10 to 30, the
        // second of two steps, so 50 + 25 = 75.
        double percent;
    } cases[] = {{10, {0, 10, 30}, 50}, {20, {0, 10, 30}, 75}, {99, {0, 10, 30}, 100}, {-1, {0, 10, 30}, 0},
                 {15, {10, 30}, 25},    {5, {0, 0, 0}, 0},     {5, {0, 5, 5, 9}, 25},  {5, {7}, 0}};
    for (const auto& example : cases) {
        EXPECT_DOUBLE_EQ(clampPercentageFormRange(example.value, example.thresholds, 0.5), example.percent);
    }
}

TEST(Calculations, ContainersAnswerWithNothingWhenEmpty) {
    const Runtime runtime;
    Deque<int> queue;
    queue.pushFront(1);
    queue.pushBack(2);
    EXPECT_EQ(queue.popBack(), 2);
    EXPECT_EQ(queue.popFront(), 1);
    EXPECT_FALSE(queue.popBack() || queue.popFront());

    KivStack& stack = KivStack::getTaskInstance();
    const Ref<Object> top = make<Object>();
    stack.push(make<Object>());
    stack.push(top);
    EXPECT_EQ(stack.pop(), top);
    stack.clear();
    EXPECT_FALSE(stack.pop() || stack.top());

    // The order is random, so only the contents can be compared.
    EXPECT_TRUE(std::ranges::is_permutation(shuaffleTable(4), std::vector{1, 2, 3, 4}));
    EXPECT_TRUE(shuaffleTable(-1).empty());
}

TEST(Conf, FilesMergeAndBuffsReadAsLines) {
    const Runtime runtime;
    // Two files each bring a half of this section.
    EXPECT_TRUE(conf()["equip"]["resolveItem"]["resolveGroupItem"][1]["valueVec"].isArray());
    EXPECT_EQ(stringSplit(helpText("equip.strengthen"), "\n").size(), 3u);
    EXPECT_EQ(helpText("equip.unknown"), "");

    // The value is a percentage of the whole, so 150 reads as a rise of 50%. Buff 234 below takes
    // the same 150 as points.
    EXPECT_EQ(ItemBuffAbility::find(237)->describe({.rate = 2.5, .value = 150, .dur = 6}),
              "攻击时2.5%的几率提升攻击上限50%，持续6秒(触发几率可叠加,效果取最高值)");
    EXPECT_EQ(ItemBuffAbility::find(234)->describe({.value = 150}), "对怪攻击增加150点");
    EXPECT_EQ(ItemBuffAbility::find(239), nullptr);
}

}  // namespace
