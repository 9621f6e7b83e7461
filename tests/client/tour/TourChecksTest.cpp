#include <gmock/gmock-matchers.h>

#include <map>
#include <optional>
#include <string_view>

#include "app/views/common/Placing.h"
#include "app/views/common/doll/RoleFigure.h"
#include "app/views/common/items/Widget_ItemIcon.h"
#include "app/views/common/money/Widget_GameMoneyPlusList.h"
#include "app/views/hud/MainUIView.h"
#include "app/views/stage/HudLanes.h"
#include "app/views/stage/MainView.h"
#include "app/views/stage/UIRootView.h"
#include "app/views/stage/Window.h"
#include "app/views/world/scene/ActorFigure.h"
#include "core/world/Actor.h"
#include "core/world/Fighter.h"
#include "core/world/MapModel.h"
#include "engine/layout/Layout.h"
#include "engine/layout/LayoutLibrary.h"
#include "engine/render/Canvas.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/Sprite.h"
#include "protocol/UiEnums.h"
#include "tests/client/Fixtures.h"
#include "tests/harness/tour/Census.h"
#include "tests/harness/tour/Inspection.h"
#include "tests/harness/tour/Steps.h"

namespace {

constexpr int kOverTheGameZ = 1000;

/// The height of a popup that a fault opens over the window, if it opens one.
std::optional<int> popupHeight(std::string_view fault) {
    if (fault == "tallPopup") return 600;
    if (fault == "crossingPopup") return 560;
    if (fault == "popup") return 540;
    return std::nullopt;
}

/// A view of the given layout over the HUD, as a pushed banner or a notice is.
class Overlay : public View {
public:
    explicit Overlay(const Json& with) : with_(with) {}
    /// A panel of the HUD's own that follows a unit.
    static bool isOverAUnit(const Json& with) {
        return with["fault"] == "hudOverName" || with["fault"] == "hudOverTarget" ||
               with["fault"] == "hudOverOwnName" || with["fault"] == "hudOverOwnFigure";
    }

private:
    void onEnter() override {
        addChild(parseLayout(fmt::format(R"(<node name="overlay">{}</node>)", with_["xml"].asText())));
        doLayout();
        // The bag's button folded out of sight while this shows, in its place.
        if (with_["fault"] == "folded" || with_["fault"] == "foldedUnderABox")
            MainUIView::getInstance()->find("btn_bag").setOpacity(0);
        // A box in a shade of its own whose foot reaches over the bag's button, as the reconnect's.
        if (with_["fault"] == "foldedUnderABox") {
            const Rect bag = MainUIView::getInstance()->find("btn_bag").getWorldBox();
            Node& box = find("box");
            box.setPosition(box.getParent()->convertToNodeSpace({bag.center().x - 100, bag.top() - 10}));
        }
        // Over the tabs of the HUD's task panel, or just above them.
        if (with_["fault"] == "laneOverHudTabs" || with_["fault"] == "laneAboveHudTabs") {
            const Rect tab = MainUIView::getInstance()->find("tab_team").getWorldBox();
            const float up = with_["fault"] == "laneOverHudTabs" ? -12 : 10;
            Node& notice = find("notice");
            notice.setPosition(notice.getParent()->convertToNodeSpace({tab.left(), tab.top() + up}));
        }
        if (with_["fault"].asText().starts_with("lane")) HudLanes::holdLane(find("notice"));
        // Over the middle of the first task mark over a villager's head, once the tasks have set it.
        if (with_["fault"] == "mark") everyFrame(guarded([this](double) { standOverATaskMark(); }));
        // A control of the HUD that is no button, as the chat strip's icons of the running activities are,
        // under this overlay's text.
        if (with_["fault"] == "control") {
            Node& hud = MainUIView::getInstance()->mainUIViewRootLayer();
            Node& icon = hud.addChild(parseLayout(
                R"(<node name="icon" size="60 60" touch="true"><image picture="cell/empty" size="100% 100%"/></node>)"));
            icon.setPosition(hud.convertToNodeSpace(find("cover").getWorldBox().center() - Vec2{30, 30}));
            control_ = icon;
        }
        // A panel of the HUD's own, within its slot, over the elder's name, over the name of the unit that
        // the player has selected, or over the player's own name or figure, wherever it walks.
        if (isOverAUnit(with_)) {
            Node& hud = MainUIView::getInstance()->mainUIViewRootLayer();
            control_ = hud.addChild(parseLayout(R"(<panel picture="panel/tooltip" size="40 12"/>)"));
            everyFrame(guarded([this](double) { standOverAName(); }));
        }
        onNotify(NotifyTag::GOTO_MAINSCENE, guarded(&View::close));
    }
    void onExit() override {
        if (const Ref<Node> icon = control_.lock()) icon->removeFromParent();
        View::onExit();
    }
    Weak<Node> control_;
    void standOverATaskMark() {
        for (const Ref<Node>& node : Driver::shownBelow(*Director::getInstance().getRunningScene())) {
            const auto* mark = dynamic_cast<const Sprite*>(node.get());
            if (!mark || mark->getName() != "taskMark" || mark->getPictureName().empty()) continue;
            Node& bar = find("bar");
            bar.setPosition(bar.getParent()->convertToNodeSpace(node->getWorldBox().center()));
            return;
        }
    }
    void standOverAName() {
        const Ref<Node> panel = control_.lock();
        const int64_t target = Fighter::getInstance().getTargetID();
        for (const Ref<Node>& node : Driver::shownBelow(*Director::getInstance().getRunningScene())) {
            const auto* figure = dynamic_cast<const ActorFigure*>(node.get());
            const std::string& fault = with_["fault"].asText();
            const bool own = fault == "hudOverOwnName" || fault == "hudOverOwnFigure";
            const bool named = figure && (fault == "hudOverName" ? figure->actor().names.name == "村长云伯"
                                          : own ? &figure->actor() == &MapModel::getInstance().getPlayer()
                                                : target != 0 && figure->actor().getObjID() == target);
            if (!named) continue;
            const Rect name = figure->find(fault == "hudOverOwnFigure" ? "body" : "unitName").getWorldBox();
            panel->setPosition(panel->getParent()->convertToNodeSpace(name.center() - Vec2{20, 6}));
            return;
        }
    }
    Json with_;
};

/// A mark whose drawing reads what no change of the node says: once it moves, a canvas that goes on from
/// its last frame shows it where it stood, as a fault of the painter would.
struct UnsaidMove : Node {
    UnsaidMove() { setContentSize({40, 40}); }
    void draw(Canvas& canvas) const override { canvas.fill({{across, 0}, getContentSize()}, Color::White); }
    float across = 0;
};

/// A window of the given layout, with the given fault.
class Specimen : public Window {
public:
    explicit Specimen(const Json& with)
        : Window({.closesOnGotoMainScene = with["fault"] != "stays",
                  .backdrop = with["fault"] == "undimmed" ? Backdrop::None : Backdrop::Shade}),
          with_(with) {}

private:
    void onOpen() override {
        addChild(parseLayout(fmt::format(R"(<node name="specimen">{}</node>)", with_["xml"].asText())));
        doLayout();
        if (with_["fault"] == "timer") MainView::getInstance()->every(1, [] {});
        if (with_["fault"] == "figure")
            find("figure").add<RoleFigure>().showLook(FigureLook::ofHero(true, 0, 0, 0), kHeroLayers);
        if (with_["fault"] == "icon") find("icon").add<Widget_ItemIcon>().setEquipQualityBg(2);
        if (with_["fault"] == "rankedIcon") {
            auto& icon = find("icon").add<Widget_ItemIcon>();
            icon.setEquipQualityBg(2);
            icon.setEquipRank(7);
        }
        if (with_["fault"] == "moneyBar") find("holder").add<Widget_GameMoneyPlusList>();
        // A dialog of this window, its shade over the frame alone or over the whole screen.
        if (with_["fault"] == "dialogOverFrame" || with_["fault"] == "dialogOverScreen") {
            find("holder").add<Widget_GameMoneyPlusList>();
            Node& frame = find("frame");
            const Ref<View> dialog = make<View>();
            dialog->addChild(parseLayout(R"(<panel name="dialogShade" style="shade"/>)"));
            if (with_["fault"] == "dialogOverScreen") {
                addOverScreen(frame, dialog);
            } else {
                dialog->setContentSize(frame.getContentSize());
                frame.addChild(dialog);
            }
            dialog->doLayout();
        }
        if (with_["fault"] == "node") appInstance<Hoard>().nodes.push_back(make<Node>());
        if (with_["fault"] == "unsaidMove") {
            find("holder").add<UnsaidMove>().setName("mark");
            after(1, guarded([this] { dynamic_cast<UnsaidMove&>(find("mark")).across = 200; }));
        }
        // A hand left on the HUD's bag button, which this window covers.
        if (with_["fault"] == "handBeneath")
            handBeneath_ = MainUIView::getInstance()->find("btn_bag").addChild(
                parseLayout(R"(<effect file="effect/tap" at="50% 50%"/>)"));
        // A pane of a view of its own over this window's text.
        if (with_["fault"] == "lightPane" || with_["fault"] == "solidPane") {
            add<View>().addChild(parseLayout(fmt::format(
                R"(<panel name="pane" picture="{}" size="200 120" anchor="center" at="30% 50%"/>)",
                with_["fault"] == "lightPane" ? "panel/inset" : "panel/window")));
            doLayout();
        }
        // A lane's notice over this window, with or without a popup's shade between.
        // Or high in the window, 140 points over its middle.
        if (with_["fault"] == "lane" || with_["fault"] == "laneUnderShade" || with_["fault"] == "laneHigh") {
            const char* shade = with_["fault"] == "laneUnderShade" ? R"(<panel style="shade"/>)" : "";
            const char* at = with_["fault"] == "laneHigh" ? "50% 50%+140" : "50% 50%";
            UIRootView::addPopupView(make<Overlay>(Json::object(
                {{"xml", fmt::format(R"({}<text name="notice" text="一条通告" anchor="center" at="{}"/>)",
                                     shade, at)},
                 {"fault", "lane"}})));
        }
        // A result over this window, in a shade of its own outside any window, as a strengthening's is, and a
        // lane's notice over its line that says a tap closes it, or clear of that line over its frame.
        if (with_["fault"] == "laneOverResult" || with_["fault"] == "laneClearOfResult") {
            UIRootView::addDialog(make<Overlay>(Json::object(
                {{"xml", R"(<panel style="shade"><panel name="box" picture="panel/tooltip" size="400 240"
                              anchor="center"><text text="点击任意处关闭" style="muted" bottom="16"/></panel></panel>)"}})));
            UIRootView::addPopupView(make<Overlay>(Json::object(
                {{"xml",
                  fmt::format(R"(<panel name="notice" picture="panel/tooltip" size="160 30" anchor="center"
                                                 at="50% 50%{}"/>)",
                              with_["fault"] == "laneOverResult" ? "-94" : "+40")},
                 {"fault", "lane"}})));
        }
        // A popup over this window, and a lane's notice over this window's title bar, across the foot of its
        // frame or wholly below it.
        // Or in the band of this window's tab row, right of the popup; or on its ground below the popup.
        const std::map<std::string, std::string> beneath{{"laneOverTitleBeneath", "50% 50%+180"},
                                                         {"laneOverFootBeneath", "50% 50%-200"},
                                                         {"laneBelowFootBeneath", "50% 50%-230"},
                                                         {"laneInTabRowBeneath", "50%+210 50%+140"},
                                                         {"laneOnGroundBeneath", "50%+210 50%-150"}};
        if (const auto notice = beneath.find(with_["fault"].asText()); notice != beneath.end()) {
            UIRootView::addGeneralView(make<Specimen>(Json::object(
                {{"xml",
                  R"(<panel picture="panel/window" size="300 160" anchor="center" at="50% 50%"/>)"}})));
            UIRootView::addPopupView(make<Overlay>(Json::object(
                {{"xml", fmt::format(R"(<text name="notice" text="获得经验 x2000" anchor="center" at="{}"/>)",
                                     notice->second)},
                 {"fault", "lane"}})));
        }
        // A lane's notice just under this window's money bar, or under it clear of it, or level with it 60
        // points left of it; or level with the bar of this window beneath a popup, 30 points left of it.
        const std::map<std::string, std::string> byTheBar{
            {"laneUnderBar", R"(anchor="top" at="50%+199 50%+268")"},
            {"laneOnBarsRow", R"(anchor="right" at="50%-121 50%+286")"},
            {"laneAskingOnBarsRow", R"(anchor="right" at="50%-121 50%+286")"},
            {"laneClearOfBar", R"(anchor="top" at="50%+199 50%+260")"},
            {"laneBesideBarBeneath", R"(anchor="right" at="50%-91 50%+286")"}};
        if (const auto notice = byTheBar.find(with_["fault"].asText()); notice != byTheBar.end()) {
            find("holder").add<Widget_GameMoneyPlusList>();
            if (with_["fault"] == "laneBesideBarBeneath") {
                UIRootView::addGeneralView(make<Specimen>(Json::object(
                    {{"xml",
                      R"(<panel name="popup" style="window" size="820 540" anchor="center" at="50% 50%"/>)"}})));
            }
            const char* layout = with_["fault"] == "laneAskingOnBarsRow"
                                     ? R"(<panel name="notice" picture="panel/tooltip" size="200 40" {}>
                                                <button text="同意" size="60 30" anchor="right" at="100%-5 50%"/></panel>)"
                                     : R"(<text name="notice" text="一条通告" {}/>)";
            UIRootView::addPopupView(make<Overlay>(Json::object(
                {{"xml", fmt::format(fmt::runtime(layout), notice->second)}, {"fault", "lane"}})));
        }
        // A window over this one, whose money bar lies over this window's title bar or stands clear of it.
        if (with_["fault"] == "barOverTitleBeneath") {
            UIRootView::addGeneralView(
                make<Specimen>(Json::object({{"xml", R"(<include file="common/MoneyBarPlace" name="holder"/>
                            <panel name="frame" style="window" size="560 240" anchor="top" at="50% 50%+110"/>)"},
                                             {"fault", "moneyBar"}})));
        }
        // A popup over this window, without a money bar of its own, taller than the usual frame or not: its
        // frame lies over this window's money bar, stands with its top across the bar, or leaves it in sight.
        if (const auto height = popupHeight(with_["fault"].asText())) {
            find("holder").add<Widget_GameMoneyPlusList>();
            UIRootView::addGeneralView(make<Specimen>(Json::object(
                {{"xml",
                  fmt::format(
                      R"(<panel name="popup" style="window" size="820 {}" anchor="center" at="50% 50%"/>)",
                      *height)}})));
        }
        // A lane's notice beside the tabs at the window's top left; or out of the pane at its right, level
        // with the row of buttons in that pane or with the pane's foot button.
        const std::map<std::string, std::string> inRow{{"laneInRow", "50%+40 50%+140"},
                                                       {"laneBesidePanesRow", "50%-270 50%"},
                                                       {"laneBesidePanesFoot", "50%-270 50%-120"}};
        if (const auto notice = inRow.find(with_["fault"].asText()); notice != inRow.end()) {
            UIRootView::addPopupView(make<Overlay>(Json::object(
                {{"xml", fmt::format(R"(<text name="notice" text="柳如烟加入了队伍" anchor="left" at="{}"/>)",
                                     notice->second)},
                 {"fault", "lane"}})));
        }
        // A lane's notice out of this window's frame, over the dimmed HUD's tabs or clear above them.
        if (with_["fault"] == "laneOverHudTabs" || with_["fault"] == "laneAboveHudTabs") {
            UIRootView::addPopupView(make<Overlay>(Json::object(
                {{"xml",
                  R"(<panel name="notice" picture="panel/tooltip" size="184 34" anchor="bottom-left"/>)"},
                 {"fault", with_["fault"]}})));
        }
        // A second window over this one, which takes every touch, with or without a shade.
        if (with_["fault"] == "covered" || with_["fault"] == "shaded") {
            UIRootView::addGeneralView(
                make<Specimen>(Json::object({{"xml", R"(<node touch="true"/>)"},
                                             {"fault", with_["fault"] == "covered" ? "undimmed" : ""}})));
        }
    }

    void onClose() override {
        if (const Ref<Node> hand = handBeneath_.lock()) hand->removeFromParent();
    }

    struct Hoard : Object {
        std::vector<Ref<Node>> nodes;
    };
    Json with_;
    Weak<Node> handBeneath_;
};

TOUR_CALL(specimen) {
    if (with["fault"] == "overlay" || with["fault"] == "folded" || with["fault"] == "mark" ||
        with["fault"] == "control" || Overlay::isOverAUnit(with))
        return UIRootView::addPopupView(make<Overlay>(with));
    // Over the in-game layer, as the reconnect's box stands.
    if (with["fault"] == "foldedUnderABox") {
        MainView::getInstance()->addChild(make<Overlay>(with), kOverTheGameZ);
        return;
    }
    UIRootView::addGeneralView(make<Specimen>(with));
}

struct Case {
    const char* name;
    /// A piece of the one defect; empty for a stop that has none.
    const char* defect;
    const char* xml = "";
    const char* fault = "";
    const char* step = R"({"wait": 0})";
};

/// A window's frame with the inner backdrop that holds all of its content.
constexpr const char* kSmallFrame =
    R"(<panel picture="panel/window" size="400 300" anchor="center" at="50% 50%"/>)";
constexpr const char* kFrameOnItsInnerBackdrop =
    R"(<panel picture="panel/window" size="600 400" anchor="center" at="50% 50%"/>
       <panel name="inner" picture="panel/inset" size="580 375" anchor="center" at="50% 50%-5"/>)";

/// A window's frame with a row of tabs at its top left.
constexpr const char* kFrameWithTabs =
    R"(<panel picture="panel/window" size="600 400" anchor="center" at="50% 50%"/>
       <node row="8" anchor="left" at="50%-280 50%+140"><button text="日常活动"/><button text="挑战活动"/></node>)";

/// A window's frame with a pane at its right, which holds a row of two buttons and a foot button.
constexpr const char* kFrameWithAPaneAtTheRight =
    R"(<panel picture="panel/window" size="600 400" anchor="center" at="50% 50%"/>
       <panel picture="panel/inset" size="300 340" anchor="right" at="50%+280 50%"/>
       <node row="8" anchor="center" at="50%+130 50%"><button text="首领乐园"/><button text="英雄首领"/></node>
       <button text="前往挑战" anchor="center" at="50%+180 50%-120"/>)";

/// A window's frame under the money bar at its place.
constexpr const char* kFrameUnderTheMoneyBar =
    R"(<include file="common/MoneyBarPlace" name="holder"/><panel name="frame" style="window" size="600 400" at="180 100"/>)";

constexpr Case kCases[] = {
    {"FrameDrawnFromStaleQuads",
     "the frame shown differs from the scene drawn afresh within (100, 100) to (340, 140)",
     R"(<node name="holder" x="100" y="100"/>)", "unsaidMove", R"({"wait": 2})"},
    {"UnknownPicture", "no_such.png", R"(<image picture="no_such.png"/>)"},
    {"UnansweredRequest", "does not answer MODULE_ID_SIGN 99", "", "", R"({"request": "MODULE_ID_SIGN 99"})"},
    {"UnmetExpectation", "it reads 三", R"(<text name="lab" text="三"/>)", "",
     R"({"text": "lab", "is": "四"})"},
    {"WindowThatStays", "still open after closing: MainScene/specimen", "", "stays"},
    {"TimerLeft", "leaves 1 listeners or timers", "", "timer"},
    {"NodeLeft", "leaves 1 nodes", "", "node"},
    {"TextBeyondItsArea", "out of its own area", R"(<text size="60 24" text="一段放不下的很长的文字"/>)"},
    {"TextClipped", "specimen/box",
     R"(<node name="box" size="60 40" clip="true"><text text="一段放不下的文字"/></node>)"},
    {"TextOffScreen", "out of the screen", R"(<text x="0" text="屏幕边上"/>)"},
    {"TextOverlapping", "overlaps \"乙方\"", R"(<text text="甲方"/><text x="50%+12" text="乙方"/>)"},
    {"ButtonOffScreen", "specimen/far sticks", R"(<button name="far" size="80 40" x="30%" y="-4"/>)"},
    // A panel of a view that is not the front one, such as one that unfolds from the HUD.
    {"PanelOffScreen", "MainScene/overlay/low sticks 195 points out of the screen",
     R"(<panel name="low" style="tooltip" size="200 80" x="-195" y="-75"/>)", "overlay"},
    {"ButtonUnderAnother", "low lies under MainScene/specimen/high",
     R"(<button name="low"/><button name="high"/>)"},
    // A tab or a badge, not only a button, shows whole: the screen's edge and a frame that clips it cut it.
    {"TabOffScreen", "touchable MainScene/specimen/tab sticks 6 points out of the screen",
     R"(<panel name="tab" picture="panel/tooltip" touch="true" size="46 92" right="-6" y="50%"/>)"},
    {"BadgeCutByItsFrame",
     "picture MainScene/specimen/card/badge sticks 6 points out of MainScene/specimen/card",
     R"(<node name="card" size="80 80" x="30%" y="50%" clip="true"><image name="badge" style="red-dot" right="-6" top="0"/></node>)"},
    // A red dot in a cell's corner hides the rank badge of the piece's face there: "7阶" reads "7阝".
    {"RedDotOverARankBadge", "covers 9x9 points of the mark MainScene/specimen/icon/item_icon/EquipRank",
     R"(<node name="icon" x="30%" y="50%"/><image name="dot" style="red-dot" at="30%+34 50%+34"/>)",
     "rankedIcon"},
    {"RedDotOffTheCornerOfARankBadge", "",
     R"(<node name="icon" x="30%" y="50%"/><image name="dot" style="red-dot" at="30%+46 50%+46"/>)",
     "rankedIcon"},
    {"BadgeOfAScrolledOutRow", "",
     R"(<scroll size="200 100" column="0"><repeat count="30"><node size="180 40"><image style="red-dot" right="0" top="0"/></node></repeat></scroll>)"},
    // A tile stands in the panel drawn behind it, measured by what it draws: its cell past the panel's foot
    // shows cut off from it, though that part holds no text. Its box may reach past the cell.
    {"TileOverTheFootOfItsFrame",
     "touchable MainScene/specimen/frame/tile stands 5.0 points out of its frame MainScene/specimen/frame",
     R"(<panel name="frame" picture="panel/inset" size="200 300" x="30%" y="30%">
          <panel name="tile" size="84 100" touch="true" left="10" bottom="-5"><image picture="cell/empty" size="76 76" bottom="0"/></panel></panel>)"},
    {"TileWithItsBoxOverTheFootOfItsFrame", "",
     R"(<panel name="frame" picture="panel/inset" size="200 300" x="30%" y="30%">
          <panel name="tile" size="84 100" touch="true" left="10" bottom="-5"><image picture="cell/empty" size="76 76" top="0"/></panel></panel>)"},
    // A close box 10 under a dialog's top reaches a point over its title bar's foot, onto the bar's rim, as
    // in a dozen dialogs; a help button 12 under it stands 3 over the foot.
    {"HelpButtonOverTheFootOfItsTitleBar",
     "touchable MainScene/specimen/dialog/btn_help stands 3.0 points out of its frame "
     "MainScene/specimen/dialog/title_bar",
     R"(<panel name="dialog" style="window" size="500 300" x="20%" y="20%"><include file="common/TitleBar"/>
          <button name="btn_help" style="square" picture="frame/help" size="36 34" left="16" top="12"/></panel>)"},
    {"CloseBoxOnTheFootOfItsTitleBar", "",
     R"(<panel name="dialog" style="window" size="500 300" x="20%" y="20%"><include file="common/TitleBar"/>
          <button name="btn_close" style="close" right="10" top="10"/></panel>)"},
    // An item's icon in its cell, and the cell of a tile in the list that clips it.
    {"IconOverTheEdgeOfItsCell",
     "icon MainScene/specimen/cell/icon/item_icon stands 6.0 points out of its frame MainScene/specimen/cell",
     R"(<image name="cell" picture="cell/empty" size="96 96" x="30%" y="50%"><node name="icon" at="50%+16 50%"/></image>)",
     "icon"},
    {"TilesFrameCutByItsList",
     "picture MainScene/specimen/list/tile/(unnamed) sticks 4 points out of MainScene/specimen/list",
     R"(<node name="list" size="300 90" x="30%" y="50%" clip="true">
          <node name="tile" size="80 80" touch="true" left="8" top="0"><image picture="panel/selection" size="88 88"/></node></node>)"},
    // A captioned button keeps off the sides of its frame; an arrow may be part of the frame's side.
    {"ButtonAgainstItsFramesSide",
     "button MainScene/specimen/frame/row/left stands against the side of MainScene/specimen/frame",
     R"(<panel name="frame" picture="panel/inset" size="400 200" x="50%" y="50%">
          <node name="row" size="400 60" row="24"><button name="left" text="金币回收" size="140 44"/><button text="元宝回收" size="140 44"/></node>
          <button style="square" picture="frame/help" size="36 34" right="0" top="8"/></panel>)"},
    {"ButtonsInTheMiddleOfTheirFrame", "",
     R"(<panel picture="panel/inset" size="400 200" x="50%" y="50%">
          <node size="400 60" row="24" align="center"><button text="金币回收" size="140 44"/><button text="元宝回收" size="140 44"/></node></panel>)"},
    // Counts read at 10 points, words at 12.
    {"CountTooSmall", "\"50000\" (MainScene/specimen/count) shows its letters at 8.0 points, under 10",
     R"(<text name="count" text="50000" font-size="8" x="30%"/>)"},
    {"WordsTooSmall",
     "\"累计签到十天\" (MainScene/specimen/words) shows its letters at 11.0 points, under 12",
     R"(<text name="words" text="累计签到十天" font-size="11" x="30%"/><text text="第3阶" font-size="10" x="60%"/>)"},
    // As drawn: a max width that shrinks a line shrinks its letters.
    {"WordsShrunkByTheirWidth",
     "\"累计签到十天\" (MainScene/specimen/words) shows its letters at 9.0 points, under 12",
     R"(<text name="words" text="累计签到十天" font-size="18" max-width="54" x="30%"/>)"},
    // A window's banner stands clear of the window's lines.
    {"BannerOverAWindowsLines", "the banner MainScene/specimen/banner lies over the text \"当前加成\"",
     R"(<text text="当前加成" x="50%" y="50%"/><effect name="banner" file="effect/banner" text="升星成功" x="50%" y="50%+10"/>)"},
    {"BannerClearOfAWindowsLines", "",
     R"(<text text="当前加成" x="50%" y="20%"/><effect name="banner" file="effect/banner" text="升星成功" x="50%" y="60%"/>)"},
    // A result laid over a window's texts dims them as a window dims what lies behind it.
    {"RevealThatBarelyDims", "the shade MainScene/specimen/reveal dims what it covers only to 50%",
     R"(<panel style="shade"/><text text="金币招募" x="50%" y="50%"/><color name="reveal" color="#00000080" touch="true"/><text text="将魂" x="50%" y="30%"/>)"},
    // A text stands in the bubble, card or panel drawn behind it.
    {"TextOutOfItsBubble",
     "(MainScene/specimen/tips/tip) runs 15.8 points out of its frame MainScene/specimen/tips/bubble",
     R"(<node name="tips" size="200 60" x="30%" y="50%" scale="1.3"><image name="bubble" picture="sevenStar/bubble" left="0" right="0" bottom="22" top="0"/>
          <text name="tip" text="首日充值满30元点亮天枢星，全属性+1%" wrap="190" anchor="bottom-left" at="5 28"/></node>)"},
    {"TextInItsBubble", "",
     R"(<node name="tips" size="200 60" x="30%" y="50%" scale="1.3"><image name="bubble" picture="sevenStar/bubble" left="0" right="0" bottom="22" top="0"/>
          <text name="tip" text="首日充值满30元" wrap="190" anchor="bottom-left" at="5 28"/></node>)"},
    // What a player sees of a text is its letters' ink: a line whose letters stand over the top of its plate
    // runs out of it, though its line's box would share the plate's edge; digits, shorter than their line,
    // fit a plate lower than it.
    {"LettersOverTheTopOfTheirPlate",
     "(MainScene/specimen/plate/price) runs 6.4 points out of its frame MainScene/specimen/plate/art",
     R"(<node name="plate" size="200 20" x="30%" y="30%"><image name="art" picture="panel/inset" left="0" right="0" bottom="0" top="0"/>
          <text name="price" text="限时特价" font-size="20" anchor="center" at="50% 50%+6"/></node>)"},
    // A point and a half is more than the ink's measure and the draw's whole pixels may differ by.
    {"LettersJustOverTheTopOfTheirPlate",
     "(MainScene/specimen/plate/price) runs 1.4 points out of its frame MainScene/specimen/plate/art",
     R"(<node name="plate" size="200 20" x="30%" y="30%"><image name="art" picture="panel/inset" left="0" right="0" bottom="0" top="0"/>
          <text name="price" text="限时特价" font-size="20" outline="none" anchor="center" at="50% 50%+2"/></node>)"},
    // A text's outline is drawn with its letters: one that reaches over the plate's edge runs out of it.
    {"OutlineOverTheTopOfItsPlate",
     "(MainScene/specimen/plate/price) runs 3.5 points out of its frame MainScene/specimen/plate/art",
     R"(<node name="plate" size="200 20" x="30%" y="30%"><image name="art" picture="panel/inset" left="0" right="0" bottom="0" top="0"/>
          <text name="price" text="限时特价" font-size="20" outline-width="3" anchor="center" at="50% 50%-1"/></node>)"},
    {"OutlinedLettersInTheirPlate", "",
     R"(<node name="plate" size="200 26" x="30%" y="30%"><image name="art" picture="panel/inset" left="0" right="0" bottom="0" top="0"/>
          <text name="price" text="限时特价" font-size="20" outline-width="2" anchor="center" at="50% 50%"/></node>)"},
    {"DigitsInALowPlate", "",
     R"(<node name="plate" size="200 16" x="30%" y="30%"><image name="art" picture="panel/inset" left="0" right="0" bottom="0" top="0"/>
          <text name="price" text="65600" font-size="20" anchor="center" at="50% 50%"/></node>)"},
    // A figure is seen whole: a button of its card over its legs, or a panel over it that leaves its feet
    // out, cuts it.
    {"ButtonOverAFiguresLegs",
     "button MainScene/specimen/card/btn_ok covers 12% of MainScene/specimen/card/figure/",
     R"(<panel name="card" style="window" size="300 340" x="20%" y="10%" touch="true"><node name="figure" at="50% 46%"/>
          <button name="btn_ok" style="primary" text="确 定" size="140 44" bottom="16"/></panel>)",
     "figure"},
    {"FigureAboveItsButton", "",
     R"(<panel name="card" style="window" size="300 340" x="20%" y="10%" touch="true"><node name="figure" at="50% 52%" scale="0.72"/>
          <button name="btn_ok" style="primary" text="确 定" size="140 44" bottom="16"/></panel>)",
     "figure"},
    {"PanelThatLeavesAFiguresFeetOut", "panel MainScene/specimen/ability covers",
     R"(<node name="figure" x="45%" y="62%"/><panel name="ability" style="tooltip" size="276 240" anchor="top" at="45% 62%+160"/>)",
     "figure"},
    // Within a figure's box, beside its ink, a slot stands clear of it.
    {"ButtonBesideAFigure", "",
     R"(<node name="figure" x="45%" y="62%"/><button style="square" size="40 40" anchor="top-left" at="45%-130 62%+150"/>)",
     "figure"},
    {"PanelOverHalfAnIcon", "panel MainScene/specimen/strip covers 50% of MainScene/specimen/icon/",
     R"(<node name="icon" x="30%" y="50%"/><panel name="strip" style="tooltip" size="200 40" anchor="bottom" at="30% 50%"/>)",
     "icon"},
    // A popup's catcher over the icon hides it from the window: the popup's buttons may stand over it.
    {"IconBehindAPopupsCatcher", "",
     R"(<node name="icon" x="30%" y="50%"/><node size="300 300" anchor="center" at="30% 50%" touch="true"/>
        <button style="square" size="40 40" anchor="bottom" at="30% 50%"/>)",
     "icon"},
    // A portrait is drawn from an artwork whose title names whom it shows.
    {"PlateOverAPortrait", "panel MainScene/specimen/plate covers",
     R"(<sprite name="boss" picture="ui_campaignBOSS_1.png" anchor="center" at="45% 55%"/>
        <panel name="plate" style="tooltip" size="200 40" anchor="bottom" at="45% 55%-60"/>)"},
    // A pet's figure is a portrait too.
    {"PlateOverAPetsFigure", "panel MainScene/specimen/plate covers",
     R"(<sprite name="pet" picture="ui_pet_show_3.png" anchor="center" at="45% 55%"/>
        <panel name="plate" style="tooltip" size="200 40" anchor="bottom" at="45% 55%-70"/>)"},
    {"PanelOverAWholeFigure", "",
     R"(<node name="figure" x="45%" y="62%"/><panel name="ability" style="tooltip" size="276 330" anchor="top" at="45% 62%+165"/>)",
     "figure"},
    // Every window shows its money bar where the usual window does, whatever the size of its own frame.
    {"MoneyBarOverItsOwnFramesTopRight", "stands at [252,507 520x32], not at its place [939,590]",
     R"(<panel name="frame" style="window" size="600 400" at="180 100"><node name="holder" size="520 32" right="8" bottom="100%+7"/></panel>)",
     "moneyBar"},
    {"MoneyBarAtItsPlace", "", kFrameUnderTheMoneyBar, "moneyBar"},
    // Just under the money bar a notice reads as laid on it; level with the bar of a window beneath a popup
    // and near it, as one more of its pills.
    {"LaneNoticeJustUnderTheMoneyBar", "stands by the money bar MainScene/specimen/holder",
     kFrameUnderTheMoneyBar, "laneUnderBar"},
    {"LaneNoticeClearUnderTheMoneyBar", "", kFrameUnderTheMoneyBar, "laneClearOfBar"},
    // Anywhere in the bar's row it reads as one more of the pills, far from the bar too; a banner that asks
    // for a tap there reads as a box of its own.
    {"LaneNoticeInTheMoneyBarsRow", "stands by the money bar MainScene/specimen/holder",
     kFrameUnderTheMoneyBar, "laneOnBarsRow"},
    {"LaneBannerThatAsksInTheMoneyBarsRow", "", kFrameUnderTheMoneyBar, "laneAskingOnBarsRow"},
    {"LaneNoticeBesideTheMoneyBarBeneath", "stands by the money bar MainScene/specimen/holder",
     R"(<include file="common/MoneyBarPlace" name="holder"/><panel name="frame" style="window" size="200 400" at="40 100"/>)",
     "laneBesideBarBeneath"},
    // A popup over the window leaves its money bar in sight, dimmed.
    {"PopupOverTheMoneyBarOfTheWindowBeneath",
     "the frame of the front window covers the money bar MainScene/specimen/holder",
     R"(<include file="common/MoneyBarPlace" name="holder"/><panel name="frame" style="window" size="934 569" anchor="center" at="50% 50%-21"/>)",
     "tallPopup"},
    {"PopupAcrossTheMoneyBarOfTheWindowBeneath",
     "the frame of the front window stands across the money bar MainScene/specimen/holder",
     R"(<include file="common/MoneyBarPlace" name="holder"/><panel name="frame" style="window" size="934 569" anchor="center" at="50% 50%-21"/>)",
     "crossingPopup"},
    {"PopupBelowTheMoneyBarOfTheWindowBeneath", "",
     R"(<include file="common/MoneyBarPlace" name="holder"/><panel name="frame" style="window" size="934 569" anchor="center" at="50% 50%-21"/>)",
     "popup"},
    // A dialog that the window opens dims all of it, the money bar over its frame too.
    {"MoneyBarBrightBesideItsDialogsShade",
     "stays bright beside the shade of MainScene/specimen/frame/dialogShade", kFrameUnderTheMoneyBar,
     "dialogOverFrame"},
    {"MoneyBarDimmedUnderItsDialogsShade", "", kFrameUnderTheMoneyBar, "dialogOverScreen"},
    {"RevealThatDims", "",
     R"(<panel style="shade"/><text text="金币招募" x="50%" y="50%"/><color name="reveal" color="#000000b0" touch="true"/><text text="将魂" x="50%" y="30%"/>)"},
    {"ScrolledOutContent", "",
     R"(<scroll size="200 100" column="0"><repeat count="30"><button text="第{i}行"/></repeat></scroll>)"},
    {"ContentBehindACatcher", "",
     R"(<button text="甲方"/><node size="300 200" touch="true"><button text="乙方"/></node>)"},
    {"LinesWithoutAGap", "", R"(<node column="0"><text text="甲方"/><text text="乙方"/></node>)"},
    // The bag's button of the HUD stands 296 from the right edge and 32 from the foot.
    {"OverlayOverAHudButton", "lies over the button MainScene/rootPanel/panel_talk/Panel_1/btn_bag",
     R"(<text text="遮住了" right="300" bottom="50"/>)", "overlay"},
    // The player stands 36 under the middle of the screen, below the row under the task list and so far below
    // the target panel that his name, 110 to 129 above his feet, and his guild's title over that clear it.
    {"OverlayOverAFoldedHudButton",
     "lies over the button MainScene/rootPanel/panel_talk/Panel_1/btn_bag, folded out of sight",
     R"(<text text="遮住了" right="300" bottom="50"/>)", "folded"},
    {"FoldedHudButton", "btn_bag stays folded out of sight", "", "folded"},
    // The HUD's pieces that a box's frame cuts yield to it whole where the box stands in a shade of its own.
    {"HudButtonFoldedForABoxInItsShade", "",
     R"(<panel style="shade"><panel name="box" style="tooltip" size="200 80"/></panel>)", "foldedUnderABox"},
    // A control of the HUD is a button whatever its class.
    {"OverlayOverAPlainTouchableIconOfTheHud", "lies over the button MainScene/rootPanel/icon",
     R"(<text name="cover" text="遮住了" anchor="center" x="30%" y="60%"/>)", "control"},
    {"OverlayOverAName", "lies over the name \"云中客\"",
     R"(<panel picture="panel/tooltip" size="40 8" y="50%+78"/>)", "overlay"},
    // The "!" over the elder's head says whom the first task sends the player to, as his name says who he is.
    {"BarOverATaskMark", "lies over the task mark MainScene/GameView/unit_村长云伯/whole/overhead/taskMark",
     R"(<panel name="bar" picture="panel/tooltip" size="120 20" anchor="center"/>)", "mark"},
    // The village's people, and the unit that the player has selected, stand where the HUD leaves the world
    // open: even a panel of the HUD's within its slot does not cover a villager's name, nor the selected
    // player's, as the target panel would where he stands just under it.
    {"HudPanelOverAVillagersName",
     "MainScene/rootPanel/(unnamed) lies over the name \"村长云伯\" (MainScene/GameView/unit_村长云伯", "",
     "hudOverName"},
    {"HudPanelOverTheSelectedPlayersName",
     "MainScene/rootPanel/(unnamed) lies over the selected unit's \"青衫客\"", "", "hudOverTarget",
     R"([{"run": "@teleport", "with": {"mapid": 1, "x": 50, "y": 44}}, "btn_switchTarget", {"shown": "panel_blood"}])"},
    // The player's own name and tag too: the view keeps him where the HUD's panels leave them in sight,
    // though the panels may stand over his figure where the screen has no other room.
    {"HudPanelOverThePlayersOwnName", "MainScene/rootPanel/(unnamed) lies over the name \"云中客\"", "",
     "hudOverOwnName"},
    {"HudPanelOverThePlayersFigure", "", "", "hudOverOwnFigure"},
    {"OverlayOverThePlayersFigure", "lies over the player's figure",
     R"(<panel picture="panel/tooltip" size="40 40" y="50%+34"/>)", "overlay"},
    {"WindowThatLeavesTheHudBright", "buttons of the HUD stay bright beside a window",
     R"(<node touch="true"/>)", "undimmed"},
    // A menu beside a name takes every touch only so that a tap beside it closes it: it dims nothing, and the
    // HUD stays bright around it; a clear window of a dialog's size does not.
    {"MenuBesideANameLeavesTheHudBright", "",
     R"(<node touch="true"/><panel style="tooltip" size="140 170" anchor="center" at="50% 50%"/>)",
     "undimmed"},
    {"ShortMenuOverTheChat", "",
     R"(<node touch="true"/><panel style="tooltip" size="140 80" left="240" bottom="30"/>)", "undimmed"},
    {"DialogThatLeavesTheHudBright", "buttons of the HUD stay bright beside a window",
     R"(<node touch="true"/><panel style="tooltip" size="400 300" anchor="center" at="50% 50%"/>)",
     "undimmed"},
    {"WindowThatBringsNoShade", "", R"(<node touch="true"/>)"},
    {"WindowThatDimsTheHud", "", R"(<panel style="shade"/>)"},
    {"WindowThatBarelyDimsTheHud", "buttons of the HUD stay bright beside a window",
     R"(<panel background="black/45" touch="true"/>)"},
    // The chat's lines stand 228 to 506 from the left, 16 to 120 above the foot: a result's button under its
    // panel lies over them, and reads as one line with them; the panel itself may cover them. The HUD yields
    // to what a window's frame panel leaves out of it; this window's pane is a picture, which it does not
    // take for a frame, so the text stays for the check to meet.
    {"WindowsButtonOutOfItsFrameOverTheChat", "lies over the HUD's text \"            欢迎来到",
     R"(<panel style="shade"/><image picture="panel/window" size="400 300" anchor="center" at="50% 50%+100"/>
        <button style="primary" text="离开" size="160 44" left="300" bottom="16"/>)"},
    {"WindowsFrameOverTheChat", "",
     R"(<panel style="shade"/><panel style="window" size="520 400" anchor="center" at="50% 50%-100">
          <button style="primary" text="离开" size="160 44" bottom="16"/></panel>)"},
    {"TapHintAtNothing", "points at nothing",
     R"(<panel background="black"/><effect file="effect/tap" x="30%"/>)"},
    {"TapHintAtALockedCard", "points at MainScene/specimen/card/art, which is locked",
     R"(<panel background="black"/><panel name="card" size="52 52" anchor="center" x="30%" y="50%" touch="true">
          <panel name="art" picture="panel/tooltip" size="52 52" grey="true"/></panel>
        <effect file="effect/tap" x="30%" y="50%"/>)"},
    {"TapHintAtADisabledButton", "points at",
     R"(<panel background="black"/><button name="go" size="80 40" anchor="center" x="30%" y="50%" enabled="false"/>
        <effect file="effect/tap" x="30%" y="50%"/>)"},
    {"HandOverAText", "the hand MainScene/specimen/hand covers the text \"旁边的字\"",
     R"(<panel background="black"/><button name="go" size="80 40" anchor="center" x="30%" y="50%"/>
        <effect name="hand" file="effect/tap" x="30%" y="50%"/><text text="旁边的字" anchor="center" x="30%+40" y="50%-40"/>)"},
    {"HandClearOfTexts", "",
     R"(<panel background="black"/><button name="go" size="80 40" anchor="center" x="30%" y="50%"/>
        <effect file="effect/tap" x="30%" y="50%"/><text text="旁边的字" anchor="center" x="30%-120" y="50%-40"/>)"},
    // Another button's caption under the hand reads as what it points at, as on the HUD's packed rows.
    {"HandOverAnotherButtonsCaption", "the hand MainScene/specimen/hand covers the text \"旁边\"",
     R"(<panel background="black"/><button name="go" size="60 40" anchor="center" x="30%" y="50%"/>
        <effect name="hand" file="effect/tap" x="30%" y="50%"/>
        <button name="next" size="40 40" anchor="center" x="30%+55" y="50%"><text text="旁边" anchor="center" x="50%" y="-10"/></button>)"},
    // A hand may cover a part of its own button's caption, but not the most of it.
    {"HandOverItsOwnButtonsCaption",
     "the hand MainScene/specimen/hand hides 67% of its own control's caption \"去挑战\"",
     R"(<panel background="black"/><button name="go" text="去挑战" size="140 80" anchor="center" x="50%" y="50%"/>
        <effect name="hand" file="effect/tap" x="50%-32" y="50%+36"/>)"},
    {"HandOverALetterOfItsOwnButtonsCaption", "",
     R"(<panel background="black"/><button name="go" text="去挑战" size="140 80" anchor="center" x="50%" y="50%"/>
        <effect name="hand" file="effect/tap" x="50%-50" y="50%+36"/>)"},
    {"HandReachingIntoTheNextRow", "first/hand reaches into the row",
     R"(<panel background="black"/><scroll size="240 160" anchor="center" at="30% 50%" column="0">
          <node name="first" size="240 40" touch="true"><text text="第一行" x="20%"/><effect name="hand" file="effect/tap" x="50%" y="50%"/></node>
          <node size="240 40" touch="true"><text text="第二行" x="20%"/></node></scroll>)"},
    {"HandInItsRowOverItsOwnText", "",
     R"(<panel background="black"/><scroll size="240 160" anchor="center" at="30% 50%" column="0">
          <node size="240 80" touch="true"><text text="第一行" x="20%"/><text text="去看看" x="60%" y="40%"/>
            <effect file="effect/tap" x="50%" y="75%"/></node>
          <node size="240 40" touch="true"><text text="第二行" x="20%"/></node></scroll>)"},
    // A hand on the HUD under a window points at what the player cannot reach; under a shade of its own view
    // it is out of play.
    {"HandUnderAWindowOverItsButton", "shows under MainScene/", "", "handBeneath"},
    {"HandUnderItsOwnViewsShade", "",
     R"(<button name="go" size="60 40" anchor="center" x="30%" y="50%"/><effect file="effect/tap" x="30%" y="50%"/>
        <panel style="shade"/>)"},
    {"BubbleBesideItsButton", "specimen/offer/bubble points at a place beside its button",
     R"(<panel background="black" touch="true"/><button name="offer" size="52 52" x="30%" y="50%">
          <panel name="bubble" picture="hud/bubble" size="60 40" anchor="top" at="50% -60">
            <image picture="hud/bubble-tail" anchor="bottom" at="50% 100%-1"/></panel></button>)"},
    {"BubbleAtItsButton", "",
     R"(<panel background="black" touch="true"/><button name="offer" size="52 52" x="30%" y="50%">
          <panel name="bubble" picture="hud/bubble" size="60 40" anchor="top" at="50% -4">
            <image picture="hud/bubble-tail" anchor="bottom" at="50% 100%-1"/></panel></button>)"},
    {"BannersOfALaneOverlap", "overlaps the banner",
     R"(<panel background="black"/><node x="40%" y="50%">
          <panel picture="panel/tooltip" size="200 40" anchor="center" at="0 0"><text text="第一条" x="20%"/></panel>
          <panel picture="panel/tooltip" size="200 40" anchor="center" at="0 24"><text text="第二条" x="80%"/></panel>
        </node>)",
     "overlay"},
    {"PaneThatShowsWhatLiesBeneath", "pane shows \"底下的字\"",
     R"(<panel background="black" touch="true"/><text text="底下的字" x="30%" y="50%"/>)", "lightPane"},
    {"OpaquePane", "", R"(<panel background="black" touch="true"/><text text="底下的字" x="30%" y="50%"/>)",
     "solidPane"},
    {"WindowOverAWindowLeavesItBright", "specimen/btn_close of a lower window stays bright",
     R"(<panel background="black" touch="true"/><button name="btn_close" style="close" x="50%" y="50%"/>)",
     "covered"},
    {"WindowOverAWindowDimsIt", "",
     R"(<panel background="black" touch="true"/><button name="btn_close" style="close" x="50%" y="50%"/>)",
     "shaded"},
    {"LaneNoticeOverAWindowsList", "lies over the front window's \"第2行\"",
     R"(<panel picture="panel/window" size="600 400" anchor="center" at="50% 50%"/>
        <scroll size="400 120" anchor="center" at="50% 50%"><text text="第1行" y="100"/>
          <text text="第2行" y="60"/><text text="第3行" y="20"/></scroll>)",
     "lane"},
    // Over a list's empty rows, which keep its page full, a notice reads as one more row; below its last row
    // the list's view is free.
    {"LaneNoticeOverAListsEmptyRows", "lies over a row of the front window's list",
     R"(<panel picture="panel/window" size="600 400" anchor="center" at="50% 50%"/>
        <scroll size="400 120" anchor="center" at="50% 50%"><panel size="400 40" y="80"><text text="柳如烟"/></panel>
          <panel picture="panel/inset" size="400 40" y="40"/><panel picture="panel/inset" size="400 40" y="0"/></scroll>)",
     "lane"},
    {"LaneNoticeBelowAListsRows", "",
     R"(<panel picture="panel/window" size="600 400" anchor="center" at="50% 50%"/>
        <scroll size="400 120" anchor="center" at="50% 50%"><panel size="400 40" y="80"><text text="柳如烟"/></panel></scroll>)",
     "lane"},
    // Over a heading of the window, outside any list, a notice reads as part of it too.
    {"LaneNoticeOverAWindowsHeading", "lies over the front window's \"副本掉落\"",
     R"(<panel picture="panel/window" size="600 400" anchor="center" at="50% 50%"/>
        <text text="副本掉落" anchor="center" at="50% 50%"/>)",
     "lane"},
    // A result outside any window keeps its texts in sight as a window does, the line on its foot that says
    // a tap closes it among them.
    {"LaneNoticeOverAResultsText", "lies over the box's text \"点击任意处关闭\"", R"(<panel style="shade"/>)",
     "laneOverResult"},
    {"LaneNoticeClearOfAResultsText", "", R"(<panel style="shade"/>)", "laneClearOfResult"},
    // Over a picture in the window's frame, a prize's cell or icon, a notice reads as part of it; the
    // frame's own backdrop, as large as half the frame or more, is what the content lies on.
    {"LaneNoticeOverAWindowsPicture", "lies over the front window's MainScene/specimen/cell",
     R"(<panel picture="panel/window" size="600 400" anchor="center" at="50% 50%"/>
        <sprite name="cell" picture="cell/empty" size="76 76" anchor="center" at="50% 50%"/>)",
     "lane"},
    {"LaneNoticeOverAWindowsBackdrop", "",
     R"(<panel picture="panel/window" size="600 400" anchor="center" at="50% 50%"/>
        <sprite picture="cell/empty" size="400 400" anchor="center" at="50% 50%"/>)",
     "lane"},
    // A notice beside a window's tabs reads as one more tab.
    {"LaneNoticeInATabRow", "stands in the front window's row of", kFrameWithTabs, "laneInRow"},
    // A row in a pane (the prizes and the foot button of a boss's card) is the pane's: beside the pane, on
    // the frame's ground, a notice is not one of it.
    {"LaneNoticeLevelWithAPanesRowOutOfThePane", "", kFrameWithAPaneAtTheRight, "laneBesidePanesRow"},
    {"LaneNoticeLevelWithAPanesFootOutOfThePane", "", kFrameWithAPaneAtTheRight, "laneBesidePanesFoot"},
    // Beside the names under a result's prizes, a notice reads as one more prize.
    {"LaneNoticeInARowOfTexts", "stands in the front window's row of \"经验\"",
     R"(<panel picture="panel/window" size="600 400" anchor="center" at="50% 50%"/>
        <node row="8" anchor="left" at="50%-280 50%+140"><text text="经验"/><text text="绑定金币"/></node>)",
     "laneInRow"},
    // Level with a dialog's foot row, its one button or the pill of its countdown, a notice reads as one
    // more of the dialog's lines; above it, in the frame clear of its texts, it is news.
    {"LaneNoticeBesideADialogsOneButton", "stands level with the front window's foot row",
     R"(<panel picture="panel/window" size="600 400" anchor="center" at="50% 50%"/>
        <button text="确认" anchor="center" at="50%-200 50%"/>)",
     "lane"},
    {"LaneNoticeBesideADialogsPill", "stands level with the front window's foot row",
     R"(<panel picture="panel/window" size="600 400" anchor="center" at="50% 50%"/>
        <panel picture="panel/tooltip" size="160 36" anchor="center" at="50%+180 50%"><text text="5秒后自动退出"/></panel>)",
     "lane"},
    {"LaneNoticeAboveADialogsFootRow", "",
     R"(<panel picture="panel/window" size="600 400" anchor="center" at="50% 50%"/>
        <button text="确认" anchor="center" at="50% 50%-150"/>
        <panel picture="panel/tooltip" size="160 36" anchor="center" at="50%+180 50%-150"><text text="5秒后自动退出"/></panel>)",
     "lane"},
    // Across the edge of a pane in the frame, a well or a card, a notice reads as laid out with what it
    // spans, and wholly within one as the pane's own caption; beside it, on the frame's ground, it is news.
    {"LaneNoticeAcrossAPanesEdge", "lies across the edge of the front window's pane MainScene/specimen/pane",
     R"(<panel picture="panel/window" size="600 400" anchor="center" at="50% 50%"/>
        <panel name="pane" picture="panel/inset" size="250 300" anchor="right" at="50%+20 50%"/>)",
     "lane"},
    {"LaneNoticeWithinAPane", "stands in the front window's pane MainScene/specimen/pane, as its own",
     R"(<panel picture="panel/window" size="600 400" anchor="center" at="50% 50%"/>
        <panel name="pane" picture="panel/inset" size="250 300" anchor="center" at="50% 50%"/>)",
     "lane"},
    {"LaneNoticeBesideAPane", "",
     R"(<panel picture="panel/window" size="600 400" anchor="center" at="50% 50%"/>
        <panel name="pane" picture="panel/inset" size="180 300" anchor="right" at="50%-80 50%"/>)",
     "lane"},
    // The frame's inner backdrop holds all of its content: a notice in its top band reads as its heading,
    // and lower on it, clear of its texts, as news.
    {"LaneNoticeAtTheTopOfTheInnerBackdrop",
     "stands at the top of the front window's pane MainScene/specimen/inner, as its heading",
     kFrameOnItsInnerBackdrop, "laneHigh"},
    {"LaneNoticeOnTheInnerBackdrop", "", kFrameOnItsInnerBackdrop, "lane"},
    // The window a popup opened over still tells where the player is: its title bar stays in sight.
    {"LaneNoticeOverTheTitleOfTheWindowBeneath", "lies over the title bar of the window beneath",
     R"(<panel picture="panel/window" size="600 400" anchor="center" at="50% 50%"/>
        <text text="英雄远征" anchor="center" at="50% 50%+180"/>)",
     "laneOverTitleBeneath"},
    // Nor does a notice stand across the edge of that window's frame, half in and half out of it.
    {"LaneNoticeAcrossTheFootOfTheWindowBeneath", "lies over the frame's edge of the window beneath",
     R"(<panel picture="panel/window" size="600 400" anchor="center" at="50% 50%"/>)", "laneOverFootBeneath"},
    {"LaneNoticeBelowTheFootOfTheWindowBeneath", "",
     R"(<panel picture="panel/window" size="600 400" anchor="center" at="50% 50%"/>)",
     "laneBelowFootBeneath"},
    // Beside a popup, a notice in the band of the tab row of the window beneath reads as one more of its
    // tabs; lower, on that window's ground, it is news.
    {"LaneNoticeInTheTabRowOfTheWindowBeneath", "stands in the row of tabs of the window beneath",
     kFrameWithTabs, "laneInTabRowBeneath"},
    {"LaneNoticeOnTheGroundOfTheWindowBeneath", "", kFrameWithTabs, "laneOnGroundBeneath"},
    // Out of the frame, over the HUD that the window dims, a notice beside a panel's tabs reads as one more.
    {"LaneNoticeOverTheHudsTabs", "stands in the HUD's row of tabs", kSmallFrame, "laneOverHudTabs"},
    {"LaneNoticeAboveTheHudsTabs", "", kSmallFrame, "laneAboveHudTabs"},
    // The money bar of a window opened over another leaves that window's title bar in sight too.
    {"MoneyBarOverTheTitleOfTheWindowBeneath",
     "holder/panel/(unnamed) lies over the title bar of the window beneath",
     R"(<panel picture="panel/window" size="600 600" anchor="center" at="50% 50%"/>
        <text text="英雄远征" anchor="center" at="50% 50%+280"/>)",
     "barOverTitleBeneath"},
    {"MoneyBarBelowTheTitleOfTheWindowBeneath", "",
     R"(<panel picture="panel/window" size="600 400" anchor="center" at="50% 50%"/>
        <text text="英雄远征" anchor="center" at="50% 50%+180"/>)",
     "barOverTitleBeneath"},
    {"LaneNoticeOverAListUnderAPopupsShade", "",
     R"(<panel picture="panel/window" size="600 400" anchor="center" at="50% 50%"/>
        <scroll size="400 120" anchor="center" at="50% 50%"><text text="第1行" y="100"/>
          <text text="第2行" y="60"/><text text="第3行" y="20"/></scroll>)",
     "laneUnderShade"},
    // A name in the red of its quality on a red panel blurs into it; the same name on an inset reads.
    {"TextOfItsPanelsHue", "the text \"洪荒战刃\" (MainScene/specimen/panel/name) reads #e50d40 on #5a2418",
     R"(<panel name="panel" background="#5a2418" size="300 100" anchor="center" at="50% 50%">
          <text name="name" text="洪荒战刃" color="#e50d40"/></panel>)"},
    // A run of rich text is read in its own colour: the red name among light words blurs into the panel.
    {"RichRunOfItsPanelsHue",
     "the text \"洪荒战刃\" of \"获得洪荒战刃\" (MainScene/specimen/panel/line) reads #e50d40 on #5a2418",
     R"(<panel name="panel" background="#5a2418" size="300 100" anchor="center" at="50% 50%">
          <rich name="line" text="获得&lt;font color='0xe50d40'&gt;洪荒战刃&lt;/font&gt;" font-size="20" color="#f4f0e8"/></panel>)"},
    {"RichRunThatStandsOutOfItsPanel", "",
     R"(<panel name="panel" background="#120e0c" size="300 100" anchor="center" at="50% 50%">
          <rich name="line" text="获得&lt;font color='0xe50d40'&gt;洪荒战刃&lt;/font&gt;" font-size="20" color="#f4f0e8"/></panel>)"},
    {"TextThatStandsOutOfItsPanel", "",
     R"(<panel name="panel" background="#120e0c" size="300 100" anchor="center" at="50% 50%">
          <text name="name" text="洪荒战刃" color="#e50d40"/></panel>)"},
    {"BannersOfALaneStacked", "",
     R"(<panel background="black"/><node x="40%" y="50%">
          <panel picture="panel/tooltip" size="200 40" anchor="center" at="0 0"><text text="第一条"/></panel>
          <panel picture="panel/tooltip" size="200 40" anchor="center" at="0 44"><text text="第二条"/></panel>
        </node>)",
     "overlay"},
};

using TourChecks = testing::TestWithParam<Case>;

TEST_P(TourChecks, FindWhatIsWrongAndNoMore) {
    const Case& given = GetParam();
    const Json opening = Json::object(
        {{"call", "specimen"}, {"with", Json::object({{"xml", given.xml}, {"fault", given.fault}})}});
    Json steps = Json::array({opening});
    const Json step = Json::parse(given.step);
    for (const Json& each : step.isArray() ? step : Json::array({step})) steps.push(each);
    const Tour tour({{"trial", Json::object({{"stop", steps}})}});
    const std::vector<std::string> defects = inspect(tour.stop("trial/stop")).defects;
    if (*given.defect) {
        EXPECT_THAT(defects, testing::ElementsAre(testing::HasSubstr(given.defect)));
    } else {
        EXPECT_THAT(defects, testing::ElementsAre());
    }
}

INSTANTIATE_TEST_SUITE_P(Tour, TourChecks, testing::ValuesIn(kCases),
                         [](const auto& each) { return each.param.name; });

// The tutorial's layer takes every touch in front of a window that stays open under its talk, which is still
// looked at.
TEST(TourChecksUnderTheGuide, LookAtTheWindowBeneathTheGuidesLayer) {
    const Json opening =
        Json::object({{"call", "specimen"},
                      {"with", Json::object({{"xml", R"(<text text="甲方"/><text x="50%+12" text="乙方"/>)"},
                                             {"fault", "stays"}})}});
    const Json steps =
        Json::array({opening, Json::parse(R"({"call": "guideTalk"})"), Json::parse(R"({"wait": 0.5})")});
    const Tour tour({{"trial", Json::object({{"stop", steps}})}});
    EXPECT_THAT(inspect(tour.stop("trial/stop"), {.thorough = false}).defects,
                testing::ElementsAre(testing::HasSubstr("overlaps \"乙方\"")));
}

using LeakCensus = InGame;

// A scroll view holds its container and its bar apart from the children that it lists: in the scene they are
// no leak, and kept out of it they are, with the view.
TEST_F(LeakCensus, CountsTheNodesThatAWidgetHoldsApartFromItsChildren) {
    const Census before;
    MainView::getInstance()->addChild(make<ScrollView>(Size{100, 100}));
    EXPECT_THAT(before.growth(), testing::Not(testing::Contains(testing::HasSubstr("nodes behind"))));
    const Ref<ScrollView> kept = make<ScrollView>(Size{100, 100});
    EXPECT_THAT(before.growth(), testing::Contains(testing::HasSubstr("leaves 3 nodes behind")));
}

TEST_F(BeforeStart, ALayoutThatNoStopLoadsIsFound) {
    showUpdateScreen();
    const std::set<std::string>& loaded = LayoutLibrary::getInstance().loadedFiles();
    std::vector<std::string> layouts(loaded.begin(), loaded.end());
    ASSERT_FALSE(layouts.empty());
    layouts.emplace_back("layouts/forgotten.xml");
    const Tour tour({{"trial", Json::parse(R"({"update": {"start": {"at": "update"}}})")}});
    EXPECT_THAT(unvisitedLayouts(tour.matching(), layouts), testing::ElementsAre("layouts/forgotten.xml"));
}

}  // namespace
