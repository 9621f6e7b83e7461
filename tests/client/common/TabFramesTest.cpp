#include <vector>

#include "app/views/common/frames/ServerTabFrame.h"
#include "app/views/common/frames/TabButton.h"
#include "app/views/common/frames/TabPage.h"
#include "app/views/common/frames/Widget_CommonTabViewBackground.h"
#include "app/views/stage/UIRootView.h"
#include "engine/layout/Layout.h"
#include "engine/text/Label.h"
#include "engine/widgets/ListView.h"
#include "tests/client/Fixtures.h"
#include "tests/client/common/HudTexts.h"
#include "tests/harness/tour/Room.h"

namespace {

/// Notes "made ID" when it is made, and "ID+" or "ID-" at each focus call, marked when it came before the
/// page entered.
class NotingPage : public View, public TabPage {
public:
    NotingPage(int id, Json calls) : id_(id), calls_(std::move(calls)) {
        calls_.push("made " + std::to_string(id));
    }
    void setViewFocus(bool focused) override {
        calls_.push(std::to_string(id_) + (focused ? "+" : "-") + (isRunning() ? "" : " before entering"));
    }

private:
    int id_;
    Json calls_;
};

class TabFrames : public InGame {
protected:
    /// A frame whose pages note their calls; tab 9 has none.
    ServerTabFrame& open(ServerTabOptions options, int requested = -1) {
        const auto frame = make<ServerTabFrame>(options);
        frame->setPageMaker(unowned([calls = calls_](int id) -> Ref<Node> {
            return id == 9 ? nullptr : make<NotingPage>(id, calls);
        }));
        frame->setRequestedTab(requested);
        UIRootView::addGeneralView(frame);
        return *frame;
    }
    static std::vector<ServerTab> tabs(std::initializer_list<int> ids) {
        std::vector<ServerTab> list;
        for (const int id : ids) list.push_back({id, "第" + std::to_string(id) + "页"});
        return list;
    }
    /// A window frame of tabs 1 to 3 whose pages note their calls.
    Ref<Widget_CommonTabViewBackground> windowFrame() {
        const auto frame = make<Widget_CommonTabViewBackground>(false, false, Size{864, 509});
        std::vector<TabInfo> infos;
        for (const int id : {1, 2, 3}) {
            infos.push_back(
                {.id = id, .title = std::to_string(id), .createHandler = unowned([calls = calls_, id] {
                                                            return make<NotingPage>(id, calls);
                                                        })});
        }
        frame->reloadTabInfo(infos);
        return frame;
    }
    /// The calls since the last time.
    Json heard() {
        Json recent = Json::array();
        for (; seen_ < calls_.size(); ++seen_) recent.push(calls_[seen_].clone());
        return recent;
    }

    Json calls_ = Json::array();
    int seen_ = 0;
};

TEST_F(TabFrames, AServerListChoosesTheRequestedTabAndBuildsEachPageOnce) {
    ServerTabFrame& frame = open({}, 10);
    frame.setTabs(tabs({2, 10, 3}));
    EXPECT_EQ(frame.getChosenTab(), 10);
    EXPECT_TRUE(isShown("tab_10/seled"));
    EXPECT_FALSE(isShown("tab_2/seled"));
    for (const char* tab : {"tab_3", "tab_10", "tab_3", "tab_3"}) tap(tab);
    EXPECT_EQ(heard(), Json::parse(R"(["made 10", "10+", "made 3", "3+", "10+", "3+"])"));
    EXPECT_FALSE(frame.getPage(10)->isVisible());

    // The list again: the choice stays, its page hears it, and every dot is gone.
    frame.setRedPoint(2, true);
    frame.setRedPoint(77, true);
    EXPECT_TRUE(isShown("tab_2/img_hasNew_1"));
    frame.setTabs(tabs({3, 2}));
    EXPECT_EQ(heard(), Json::parse(R"(["3+"])"));
    EXPECT_FALSE(isShown("tab_2/img_hasNew_1"));

    // Choosing again keeps the dots.
    frame.setRedPoint(2, true);
    frame.refreshChoice();
    EXPECT_EQ(heard(), Json::parse(R"(["3+"])"));
    EXPECT_TRUE(isShown("tab_2/img_hasNew_1"));

    // A vanished choice goes to the first tab; an empty list chooses nothing.
    frame.setTabs(ServerTab::listFrom(Json::parse(R"([{"desp": "无编号"}, {"id": "2", "desp": "第二页"}])")));
    EXPECT_EQ(text("tab_2/seled/title"), "第二页");
    EXPECT_EQ(frame.getChosenTab(), 2);
    frame.setTabs({});
    EXPECT_EQ(frame.getChosenTab(), -1);
    EXPECT_TRUE(frame.getPage(2)->isVisible());
}

// The server-listed tabs are cells of 216 by 56 one after another, and the list's height is nine of them: it
// shows whole tabs at its top, and a chosen tab brought to its foot moves it by whole tabs, as far as the
// share of the tabs below the choice says: of twelve, the tenth moves it by one.
TEST_F(TabFrames, ServerListedTabsStandOneCellApartAndShowWhole) {
    open({.scrollsToChoice = true}, 10).setTabs(tabs({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}));
    const auto& list = find<ListView>("list_tabs");
    const Rect view = list.getWorldBox();
    const float unit = view.size.height / list.getContentSize().height;
    EXPECT_NEAR(find("tab_1").getWorldBox().top() - find("tab_2").getWorldBox().top(), 56 * unit, 0.01);
    EXPECT_NEAR(find("tab_1").getContentSize().height, 56, 0.01);
    EXPECT_NEAR(find("tab_1").getWorldBox().top() - view.top(), 56 * unit, 0.5);
    EXPECT_NEAR(find("tab_10").getWorldBox().bottom(), view.bottom(), 0.5);
    EXPECT_EQ(rowsCutByTheView(list), std::vector<float>{});
}

TEST_F(TabFrames, TheOptionsDecideTheNewListsChoiceTheFocusAndAPagelessTab) {
    ServerTabFrame& limited = open({.newList = ServerTabOptions::NewList::TakesRequested,
                                    .pageless = ServerTabOptions::Pageless::ShowsNone},
                                   3);
    limited.setTabs(tabs({1, 3, 9}));
    tap("tab_1");
    limited.setTabs(tabs({1, 3, 9}));
    EXPECT_EQ(limited.getChosenTab(), 3);
    tap("tab_9");
    EXPECT_FALSE(limited.getPage(3)->isVisible());
    limited.close();
    heard();

    ServerTabFrame& welfare = open({.focus = ServerTabOptions::Focus::OnShowAndHide});
    welfare.setTabs(tabs({4, 9, 5}));
    for (const char* tab : {"tab_5", "tab_9", "tab_4"}) tap(tab);
    // The pageless tab keeps the page shown before it.
    EXPECT_EQ(heard(), Json::parse(R"(["made 4", "4+", "made 5", "4-", "5+", "5-", "4+"])"));
    tap("tab_9");
    EXPECT_TRUE(welfare.getPage(4)->isVisible());
}

TEST_F(TabFrames, OfferedTabsStackInTheirOrderAndAVanishedChoiceGoesToTheFirst) {
    const auto frame = make<Widget_CommonTabViewBackground>(false, false, Size{864, 509});
    std::vector<TabInfo> infos;
    for (const int id : {0, 1, 2, 3, 4}) {
        infos.push_back(
            {.id = id, .title = std::to_string(id), .createHandler = [] { return make<Node>(); }});
    }
    frame->reloadTabInfo(infos);
    frame->showTabs({1, 2, 4, 0});
    frame->setFirstTabID(2);
    UIRootView::addGeneralView(frame);
    EXPECT_FALSE(isShown("tab_3"));
    EXPECT_GT(frame->getTab(1)->getPosition().y, frame->getTab(2)->getPosition().y);
    EXPECT_GT(frame->getTab(4)->getPosition().y, frame->getTab(0)->getPosition().y);
    tap("tab_0");
    tap("tab_2");

    frame->showTabs({0, 4});
    EXPECT_EQ(frame->getActiveTab(), 0);
    EXPECT_FALSE(isShown("tab_2"));
    EXPECT_GT(frame->getTab(0)->getPosition().y, frame->getTab(4)->getPosition().y);
    ASSERT_NE(frame->getTabContent(2), nullptr);
    EXPECT_FALSE(frame->getTabContent(2)->isVisible());
    EXPECT_TRUE(frame->getTabContent(0)->isVisible());
    frame->setActiveTab(3);
    EXPECT_EQ(frame->getActiveTab(), 0);
}

TEST_F(TabFrames, AnUprightTabStandsItsTitleOneOrTwoCharactersToALineWithoutItsSpaces) {
    const auto frame = make<Widget_CommonTabViewBackground>(false, false, Size{864, 509});
    const std::vector<std::pair<std::string, std::string>> titles{
        {"接　单", "接\n单"}, {"好 友", "好\n友"}, {"仓库", "仓\n库"}, {"我要购买", "我要\n购买"}};
    std::vector<TabInfo> infos;
    for (size_t at = 0; at < titles.size(); ++at) {
        infos.push_back({.id = static_cast<int>(at), .title = titles[at].first, .createHandler = [] {
                             return make<Node>();
                         }});
    }
    frame->reloadTabInfo(infos);
    UIRootView::addGeneralView(frame);
    for (size_t at = 0; at < titles.size(); ++at) {
        EXPECT_EQ(frame->getTab(static_cast<int>(at))->find<Label>("img_unsel/title").getString(),
                  titles[at].second)
            << titles[at].first;
    }
}

TEST_F(TabFrames, AWindowFramesPageHearsEachShowingOnceAndOnlyAfterItEntered) {
    const Ref<Widget_CommonTabViewBackground> first = windowFrame();
    first->setFirstTabID(2);
    UIRootView::addGeneralView(first);
    EXPECT_EQ(heard(), Json::parse(R"(["made 2", "2+"])"));
    first->removeFromParent();

    // A choice made before the frame enters waits for it.
    const Ref<Widget_CommonTabViewBackground> frame = windowFrame();
    frame->setActiveTab(3);
    EXPECT_EQ(heard(), Json::array());
    UIRootView::addGeneralView(frame);
    EXPECT_EQ(frame->getActiveTab(), 3);
    EXPECT_EQ(heard(), Json::parse(R"(["made 3", "3+"])"));

    for (const char* tab : {"tab_1", "tab_3"}) tap(tab);
    frame->setActiveTab(3);
    EXPECT_EQ(heard(), Json::parse(R"(["made 1", "3-", "1+", "1-", "3+", "3+"])"));

    // Shown again after leaving the scene, the page hears it again.
    frame->removeFromParent();
    UIRootView::addGeneralView(frame);
    EXPECT_EQ(heard(), Json::parse(R"(["3+"])"));
}

// A pop-up that a page lays in a shade of its own, over the whole screen, dims the side tabs as it does the
// rest of the window, and takes their touches: a tap there closes it, and the page stays.
TEST_F(TabFrames, APagesPopUpShadesTheSideTabsToo) {
    // The heroes' and pets' windows stack tabs of their own in the frame.
    const std::pair<const char*, const char*> stops[] = {{"heroes/training-top", "tab_1"},
                                                         {"pets/rename", "tab_pet2"},
                                                         {"forging/suit-bonus", "tab_2"},
                                                         {"strength/meridian-skill", "tab_1"}};
    for (const auto& [stop, tab] : stops) {
        restart({});
        goTo(stop);
        EXPECT_ANY_THROW(tap(tab)) << stop;
    }
    tapAt(find("tab_1").getWorldBox().center());
    EXPECT_TRUE(showsText("打通本重可激活"));
    EXPECT_FALSE(showsText("降低自己受到雷电术造成的伤害"));
}

// The tabs hang over the frame's right edge, out of its panes: on a screen wider than the frame the HUD's
// texts that they lie over, the open menu's captions and the quick-use counts, which the shade dims but does
// not hide, are out of sight, and so are those that the frame's edge cuts (the task list's lines); the frame
// stands where its layout puts it, a little left of the middle so that frame and tabs are centred together.
// Closed, it gives the texts back.
TEST_F(TabFrames, TabsOutOfTheFrameKeepOffTheHudsTexts) {
    // The heroes' and pets' windows stack tabs of their own in the frame.
    const std::pair<const char*, Size> stops[] = {{"role/attributes", {1280, 720}},
                                                  {"heroes/screen", {1280, 720}},
                                                  {"pets/screen", {1280, 720}},
                                                  {"boxes/tall-tabs", {1386, 640}}};
    for (const auto& [stop, size] : stops) {
        restart({.size = size});
        goTo(stop);
        std::vector<std::pair<std::string, Rect>> texts;
        for (const Ref<Node>& node : shownBelow(find("rootPanel"))) {
            const auto* label = dynamic_cast<const Label*>(node.get());
            bool faded = false;
            for (const Node* each = node.get(); each; each = each->getParent())
                faded |= each->shownOpacity() == 0;
            if (label && !faded && !label->getString().empty())
                texts.emplace_back(label->getString(), node->getWorldBox());
        }
        const CommonViewBackground* window = nullptr;
        for (const Ref<Node>& node : shownBelow(*Director::getInstance().getRunningScene())) {
            if (!window) window = dynamic_cast<const CommonViewBackground*>(node.get());
        }
        ASSERT_TRUE(window) << stop;
        const Rect frame = window->find("view_root").getWorldBox();
        EXPECT_FLOAT_EQ(frame.center().x, Director::getInstance().getVisibleSize().width / 2 - 7) << stop;
        for (const auto& [text, place] : texts) {
            const Rect under = place.intersection(frame);
            const bool cut =
                under.size.width > 2 && under.size.height > 2 &&
                (under.size.width < place.size.width - 2 || under.size.height < place.size.height - 2);
            EXPECT_FALSE(cut) << text << " cut by the frame's edge at " << stop;
        }
        int hanging = 0;
        for (const Ref<Node>& tab : window->find("view_root/tab").getChildren()) {
            const Rect box = tab->getWorldBox();
            if (!tab->isVisible() || box.right() <= frame.right()) continue;
            ++hanging;
            const Rect out{{frame.right(), box.bottom()}, {box.right() - frame.right(), box.size.height}};
            for (const auto& [text, place] : texts) {
                const Rect shared = out.intersection(place);
                EXPECT_FALSE(shared.size.width > 2 && shared.size.height > 2)
                    << tab->getName() << " over " << text << " at " << stop;
            }
        }
        EXPECT_GT(hanging, 0) << stop;
        std::vector<Weak<Node>> yielded;
        for (const Ref<Node>& node : shownBelow(find("rootPanel"))) {
            if (node->isYielded()) yielded.emplace_back(node);
        }
        EXPECT_FALSE(yielded.empty()) << stop;
        closeAll();
        step();
        for (const Weak<Node>& text : yielded) {
            if (const Ref<Node> shown = text.lock())
                EXPECT_FALSE(shown->isYielded()) << "given back at " << stop;
        }
    }
}

// A plain frame yields as a tabbed one does. Centred at 1280x720, a frame 730 points wide cuts the task
// list's lines by 10 points: they are out of sight while it stands, with the texts beside them, and so is a
// line that shows there later. The yield is no opacity of theirs: a text that its own code dims meanwhile
// comes back dimmed when the frame closes, and one that its code hides stays hidden.
TEST_F(TabFrames, APlainFrameKeepsOffTheHudsTextsThatShowOrChangeWhileItStands) {
    restart({.size = {1280, 720}});
    const auto cutTexts = [this](const Rect& frame) { return hudTextsCutBy(find("rootPanel"), frame); };
    const Ref<CommonViewBackground> window = createWidget_CommonViewBackground({.frameSize = Size{660, 400}});
    UIRootView::addGeneralView(window);
    step();
    const Rect frame = window->find("view_root").getWorldBox();
    EXPECT_FLOAT_EQ(frame.center().x, Director::getInstance().getVisibleSize().width / 2);
    EXPECT_EQ(cutTexts(frame), std::vector<std::string>{});
    Node& goal = find("taskList/task/layout/Panel_1");
    ASSERT_TRUE(hudPieceFaded(goal));
    Node& title = find("taskList/task/layout/Text_1");
    EXPECT_TRUE(hudPieceFaded(title));

    // A line added under the frame's edge once it stands, a piece of the HUD of its own.
    Node& row = find("rootPanel");
    Node& added = row.addChild(parseLayout(R"(<text text="新的任务目标"/>)"));
    added.setPosition(row.convertToNodeSpace({frame.left() - 30, goal.getWorldBox().bottom() - 24}));
    ASSERT_EQ(cutTexts(frame), std::vector<std::string>{"新的任务目标"});
    wait(0.1);
    EXPECT_EQ(cutTexts(frame), std::vector<std::string>{});
    EXPECT_TRUE(hudPieceFaded(added));

    // The texts' own code dims one and hides another while the frame stands.
    title.setOpacity(150);
    added.setOpacity(0);
    wait(0.1);
    EXPECT_TRUE(hudPieceFaded(title));
    window->removeFromParent();
    step();
    EXPECT_EQ(title.shownOpacity(), 150);
    EXPECT_EQ(added.shownOpacity(), 0);
    EXPECT_EQ(goal.shownOpacity(), 255);
    EXPECT_FALSE(hudPieceFaded(goal));
}

}  // namespace
