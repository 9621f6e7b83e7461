#include "app/views/common/pushed/ResultDialog.h"
#include "app/views/stage/UIRootView.h"
#include "engine/text/Label.h"
#include "tests/client/Fixtures.h"
#include "tests/client/common/HudTexts.h"

namespace {

/// Leaves the dungeon as its default action, which a real result sends to the server. It counts into
/// `tally`, which the test shares.
class ExitResult : public ResultDialog {
public:
    ExitResult(ResultLook look, Json gifts, Json tally)
        : ResultDialog("FriendRelated/guildBossFinishView", std::move(look)),
          gifts_(std::move(gifts)),
          tally_(std::move(tally)) {}

private:
    void onShow() override {
        find("btn_Exit").onClick(guarded(&ResultDialog::finish));
        const std::vector<Prize> prizes = Prize::listFrom(gifts_);
        if (gifts_.size() == 3)
            return revealPrizes(find("reward/panel"), prizes, guarded([this] { count("revealed"); }));
        showPrizes(find("reward/panel"), prizes);
    }
    void onFinish() override { count("exits"); }
    void count(std::string_view what) { tally_.set(what, tally_[what].asInt() + 1); }

    Json gifts_;
    Json tally_;
};

/// Over a layout that has none of the usual parts.
class BareResult : public ResultDialog {
public:
    BareResult() : ResultDialog("common/MaskView", {.won = false, .seconds = 1}) {}

private:
    void onShow() override {}
};

Json gifts(int count) {
    Json list = Json::array();
    const int items[] = {141, 143, 406, 242, 120, 191, 101};
    for (int i = 0; i < count; ++i) list.push(Json::object({{"id", items[i % 7]}, {"num", i + 1}}));
    return list;
}

class ResultDialogs : public InGame {
protected:
    /// Kept, so that a closed one can still be asked.
    Ref<ExitResult> open(ResultLook look, Json prizes = Json::array()) {
        const auto dialog = make<ExitResult>(std::move(look), std::move(prizes), tally);
        UIRootView::addDialog(dialog);
        return dialog;
    }
    int exits() const { return tally["exits"].asInt(); }
    Json tally = Json::object();
};

TEST_F(ResultDialogs, TheCountdownRunsTheDefaultActionOnceWhoeverAsksFirst) {
    open({.tip = "秒后自动退出"});
    EXPECT_EQ(text("lab_AutoExitTip"), "即将自动关闭") << "the layout's text for the first second";
    for (const char* shown : {"4秒后自动退出", "3秒后自动退出", "2秒后自动退出", "1秒后自动退出"}) {
        wait(1);
        EXPECT_EQ(text("lab_AutoExitTip"), shown);
    }
    wait(1);
    EXPECT_EQ(exits(), 1);
    EXPECT_FALSE(isShown("btn_Exit"));

    const Ref<ExitResult> tapped = open({.seconds = 3, .tickAtOnce = true});
    EXPECT_EQ(text("lab_AutoExitTip"), "3秒后自动退出");
    tap("btn_Exit");
    tapped->finish();
    wait(4);
    EXPECT_EQ(exits(), 2) << "the button, a second call and the countdown make one exit";
}

TEST_F(ResultDialogs, ANewerResultEndsTheFormerOnlyWhenItSaysSo) {
    const Ref<ExitResult> first = open({.endsOnNewer = true});
    open({.endsOnNewer = true});
    EXPECT_TRUE(first->isFinished());
    EXPECT_EQ(exits(), 1);
    const Ref<ExitResult> stacked = open({});
    open({});
    EXPECT_FALSE(stacked->isFinished());
}

TEST_F(ResultDialogs, ALossIsGreyWithoutLightAndMayHaveNoCountdown) {
    open({.won = false, .seconds = 0});
    EXPECT_TRUE(find("ui_failed_bg").isShown());
    EXPECT_FALSE(isShown("ui_succeeded_bg"));
    EXPECT_FALSE(isShown("ProjectNode_1"));
    EXPECT_TRUE(find("ui_bg").isGrey());
    EXPECT_FALSE(isShown("lab_AutoExitTip"));
    EXPECT_FALSE(isShown("tip_backing")) << "no empty backing where no countdown runs";
    wait(10);
    EXPECT_EQ(exits(), 0);
}

TEST_F(ResultDialogs, ALayoutWithoutTheUsualPartsLeavesOnlyThemOut) {
    const auto bare = make<BareResult>();
    UIRootView::addDialog(bare);
    wait(1.1);
    EXPECT_TRUE(bare->isFinished());
}

TEST_F(ResultDialogs, PrizesStandInRowsOfFiveOrComeOneByOne) {
    const struct {
        int prizes;
        int cells;
        Size panel;
    } cases[] = {{0, 0, {0, 100}}, {4, 4, {400, 100}}, {7, 7, {500, 200}}, {12, 10, {500, 200}}};
    for (const auto& [prizes, cells, panel] : cases) {
        open({.seconds = 0}, gifts(prizes));
        Node& shown = find("reward/panel");
        EXPECT_EQ(shown.getChildrenCount(), cells) << prizes;
        EXPECT_EQ(shown.getContentSize(), panel) << prizes;
        if (prizes == 7) {
            EXPECT_EQ(shown.getChildren()[5]->getPosition(), Vec2(50, 50)) << "the second row";
        }
        closeAll();
    }

    open({.seconds = 0}, gifts(3));
    const auto visible = [&] {
        int count = 0;
        for (const Ref<Node>& cell : find("reward/panel").getChildren()) count += cell->isVisible();
        return count;
    };
    EXPECT_EQ(visible(), 1);
    wait(3);
    EXPECT_EQ(visible(), 3);
    EXPECT_EQ(tally["revealed"], 1);
}

// A result stands over the world: its countdown reaches below the box, over the chat and the HUD's buttons,
// where it reads only on a backing of its own.
TEST_F(ResultDialogs, ACountdownUnderTheBoxStandsOnItsBacking) {
    for (const char* stop :
         {"arena/result", "settlement/copy", "dungeons/dungeon-result", "common/result-won"}) {
        restart(options());
        goTo(stop);
        ASSERT_TRUE(isShown("lab_AutoExitTip")) << stop;
        ASSERT_TRUE(isShown("tip_backing")) << stop;
        const Rect tip = find("lab_AutoExitTip").getWorldBox();
        EXPECT_EQ(find("tip_backing").getWorldBox().intersection(tip), tip) << stop;
    }
}

// A result stands centred on the screen; on a low one its panel reaches the chat, whose lines it cuts would
// read as halves under its foot: they are out of sight while it stands, so no HUD text is cut by its edge.
TEST_F(ResultDialogs, TheHudsTextsThatItsPanelCutsYieldWhileItStands) {
    for (const char* stop : {"arena/result", "common/result-won", "common/result-reveal",
                             "dungeons/abyss-result", "guildFight/prizes", "guildBoss/result"}) {
        restart({.size = {1386, 640}});
        goTo(stop);
        wait(0.5);
        EXPECT_EQ(hudTextsCutBy(find("rootPanel"), find("reward").getWorldBox()), std::vector<std::string>{})
            << stop;
    }
}

}  // namespace
