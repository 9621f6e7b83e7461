/*
 * Builds the step lists that the forced guides play. A script is a list of steps, and a step is a
 * list of operations that run in order within one frame. The helpers at the top wrap HUD
 * preparation, waits and event checks, so that a script reads as a table of what to show, what to
 * wait for and which widget takes the tap. They look widgets up by name only when the step runs,
 * so a script can name a widget that an earlier tap brings up.
 */
#include "app/views/guide/GuideScripts.h"

#include "app/views/guide/GuideOperations.h"
#include "app/views/guide/GuideView.h"
#include "app/views/stage/Panels.h"
#include "base/Math.h"
#include "core/MainPlayerModel.h"

namespace GuideScripts {
namespace {

using namespace guideOp;
using guideOp::sleep;
using guideOp::wait;
using enum HitDir;
// `using enum HitDir` already puts `Left` and `Right` in scope, so the sides of the talk box need
// names of their own.
constexpr Side kLeft = Side::Left, kRight = Side::Right;

// Wraps `GuideView::prepareHud` as an operation. It passes no tag, so the widget is sought under
// the running guide, the one that this script belongs to. The lambda keeps only a view of the
// name, which must therefore be a literal.
GuideOperation prepare(unsigned steps, std::string_view widget = {}) {
    return callFunc(unowned([steps, widget](ForcedGuide& guide) { guide.view().prepareHud(steps, widget); }));
}

// Holds the step back until some widget is registered under the name. A held step is run again, so
// in these scripts the wait stands first and what follows it can rely on the widget.
GuideOperation untilRegistered(std::string_view name) {
    return wait(unowned([name](ForcedGuide& guide) { return bool(guide.view().getGuideWidget(name)); }));
}

// Stricter than `untilRegistered`: the widget must also accept touches and be enabled. It suits
// buttons that may be registered while they cannot be pressed yet.
GuideOperation untilTappable(std::string_view name) {
    return wait(unowned([name](ForcedGuide& guide) {
        const Ref<Node> widget = guide.view().getGuideWidget(name);
        return widget && widget->isTouchEnabled() && widget->isEnabled();
    }));
}

// Gives a condition rather than an operation, so that both `wait` and `tapOnlyIf` can use it.
Callback<bool(ForcedGuide&)> event(std::string_view name) {
    return unowned([name](ForcedGuide& guide) { return guide.view().checkEvent(name); });
}

// The common script of the two equipment guides, which differ only in the item. Once the step on
// "btn_dress" is over, that name is unregistered under the guide's tag, and the script turns to
// the equip button of the item's detail view.
Script equipItem(int itemID) {
    return {
        {talk("请打开背包，穿戴装备！", kLeft, "btn_bag_shortcut", Up)},
        {wait(event("openRoleBagView")), callFunc(unowned([itemID](ForcedGuide& guide) {
             // Hands the bag the tag, the item and the name "btn_dress", which the next step waits
             // for. A guide tagged "equipItem_1" is passed on as "guide_equipItem_1".
             Features::getInstance().run(
                 "RoleBagView.doAction_findGuideItem",
                 Json::object({{"guideTag", "guide_" + std::string(guide.record().tag)},
                               {"widgetName", "btn_dress"},
                               {"itemID", itemID}}));
         })),
         nextStep()},
        {untilRegistered("btn_dress"),
         talk("请穿戴好您的装备，可以提升你的战斗力！", kLeft, "btn_dress", Left)},
        {callFunc(
             [](ForcedGuide& guide) { View_Guide::unregisterGuideWidget(guide.record().tag, "btn_dress"); }),
         nextStep()},
        {untilRegistered("ItemDetailInfoView_btn_EquipItem"),
         moveHitPos("ItemDetailInfoView_btn_EquipItem", Left)},
        {moveHitPos("RoleBagViewBg_btn_close", Left)},
    };
}

}  // namespace

Script welcome() {
    // The target lies in the layout that this step shows itself, so the script needs neither the
    // HUD nor a wait.
    return {{openCsb("csb/guide/guide_welcome.csb", "btn_welcome", Down)}};
}

Script strongthen() {
    // `Show` is repeated in the second step because there "open_view" itself becomes the target,
    // and a hidden button could not be pointed at.
    return {
        {prepare(Group | FoldMenu | Show, "open_view"), gainModule("ui_mainView_btn_equipmen.png"),
         moveHitPos("playerInfo", Left)},
        {prepare(Show, "open_view"),
         talk("恭喜你开启了装备强化功能！赶快试一下吧！", kLeft, "open_view", Up)},
        {talk("使用金币强化装备可以不断提升自己的实力！", kLeft, "btn_strongthen", Right)},
        {talk("装备强化可是很重要的能力提升途径哦！", kRight, "btn_close", Left)},
    };
}

Script hero() {
    // A step that ends in `nextStep()` takes no tap. Here one waits for "btn_hero_pos" by itself,
    // so that the talk box about it comes up only when there is something to point at.
    return {
        {prepare(OpenMenu | Show, "open_view"), gainModule("ui_mainView_btn_hero.png")},
        {talk("恭喜你开启了英雄系统！召唤强大的英雄伙伴助您一同征战吧！", kLeft, "open_view", Up)},
        {untilRegistered("btn_hero_pos"), nextStep()},
        {talk("点击此处让英雄上阵", kRight, "btn_hero_pos", Right)},
        {untilRegistered("btn_hero_upAndPlay"),
         talk("我们让刚才招募到的英雄出战吧！", kRight, "btn_hero_upAndPlay", Right)},
        {moveHitPos("btn_hero_close", Left)},
    };
}

Script skill() {
    // The step is held for as long as `checkWidget_isMoveOverY` says yes for "open_view" and this
    // value. Only then is the button shown and made the target.
    constexpr float kMenuOutY = 50;
    return {
        {prepare(Group | FoldMenu | Show, "open_view"), nextStep()},
        {talk("行走江湖需要一技傍身，现在让我教你如何升级技能！", kLeft), moveHitPos("playerInfo", Right)},
        {wait([](ForcedGuide& guide) { return !guide.checkWidget_isMoveOverY("open_view", kMenuOutY); }),
         prepare(Show, "open_view"), moveHitPos("open_view", Up)},
        {untilRegistered("SkillInfoView_btn_xiulian"), nextStep()},
        {moveHitPos("SkillInfoView_btn_xiulian", Left)},
        {talk("要记得勤加升级技能才能越来越强大哦！\n现在让我们继续冒险吧！", kRight, "btn_close_roleInfo",
              Left)},
    };
}

// The tap of one step leads to the button of the next, so the steps between the first and the last
// each wait until their own target can be pressed.
Script heroRecruit() {
    return {
        {prepare(Group | OpenMenu | Front | Show, "btn_treasure"), gainModule("ui_mainView_icon_talent.png"),
         moveHitPos("btn_treasure", Down)},
        {untilTappable("hitBtn_heroRecruit"), moveHitPos("hitBtn_heroRecruit", Left)},
        {untilTappable("btn_buy_yb"),
         talk("点击\"购买\"来试一下吧，看看能获得什么英雄！", kRight, "btn_buy_yb", Left)},
        {untilTappable("btn_lotterySure"), moveHitPos("btn_lotterySure", Left)},
        {untilTappable("btn_closeResult"),
         talk("恭喜获得了一个强力英雄，赶紧去上阵试试吧！", kRight, "btn_closeResult", Up)},
        {moveHitPos("btn_close", Left)},
    };
}

// Runs in two halves. The first goes through the turntable, where the event "endTurnAni" holds
// back the talk about the prize. The second returns to the HUD for "btn_gem": one step without a
// tap brings the button group back, opens the menu and shows the button, and the next makes sure
// of the open menu and points at it.
Script turnTable() {
    return {
        {prepare(Group | FoldMenu | Front, "btn_treasure"), gainModule("ui_mainView_icon_dial.png"),
         moveHitPos("btn_treasure", Left)},
        {untilTappable("btn_trunTable"), moveHitPos("btn_trunTable", Left)},
        {talk("免费的试一下手气吧！", kRight, "btn_trunTable_turnOnce", Up)},
        {wait(event("endTurnAni")),
         talk("第一次就能获得宝石，真是好运气！赶紧镶嵌上试试效果吧！", kLeft, "btn_trunTable_close", Left)},
        {prepare(Group | OpenMenu | Show, "btn_gem"), nextStep()},
        {prepare(OpenMenu), moveHitPos("btn_gem", Up)},
        {talk("宝石是镶嵌到槽位上的，与装备的卸下或者穿戴没有关系哦！", kLeft, "btn_gem_mounting", Up)},
        {talk("宝石对战力的提升是极大的，是快速提升战力的好途径哦！", kLeft, "btn_gem_close", Left)},
    };
}

// Has the same two halves as `turnTable`: here "endActionOnceResult" holds back the step on the
// close button, and "hitBtn" is the way into the second half.
Script qihun() {
    return {
        {prepare(Group | FoldMenu | Front, "btn_treasure"), gainModule("ui_mainView_icon_lianqi.png"),
         moveHitPos("btn_treasure", Down)},
        {untilTappable("btn_lottery_weaponSoul"), moveHitPos("btn_lottery_weaponSoul", Down)},
        {talk("请点击这里可以获得稀有器魂材料！", kRight, "btn_qihun_actionOnce", Up)},
        {wait(event("endActionOnceResult")), moveHitPos("btn_lottery_weaponSoul_close", Left)},
        {prepare(Group | OpenMenu | Show, "hitBtn"), nextStep()},
        {prepare(OpenMenu), moveHitPos("hitBtn", Up)},
        {talk("升级器魂可以提高您的战斗力！", kLeft, "btn_weaponSoul_upgrade", Up)},
        {moveHitPos("btn_weaponSoul_close", Left)},
    };
}

Script equipItem_1() {
    constexpr int kWarriorsWeapon = 12000;
    // The player model is read when the script is built, not when its steps run. A career numbered
    // 1 gets item 12000, and one numbered 3 gets 12002.
    return equipItem(kWarriorsWeapon + toInt(MainPlayerModel::getInstance().getCareer()) - 1);
}

Script equipItem_2() {
    constexpr int kMensClothes = 12003;
    // A sex numbered 1 gets item 12003, and one numbered 2 gets 12004.
    return equipItem(kMensClothes + toInt(MainPlayerModel::getInstance().getSex()) - 1);
}

// The script opens the decompose panel itself, between waits for the events before and after its
// opening. The last two steps cover both outcomes: the confirm button needs a tap only if there
// were items to resolve, and the close button only if there were none. `tapOnlyIf` lets the other
// step pass without one.
Script resolveItem_1() {
    return {
        {prepare(OpenMenu), moveHitPos("Mainmenu_btn_package", Left)},
        {wait(event("openRoleBagView")),
         talk("请点击批量分解可以快速分解大量不必要的装备并且获得大量经验快速升级！", kLeft,
              "btn_resolveItem", Up)},
        {wait(event("waitOpenWindow_ResolveItemView")), nextStep()},
        {sleep(0.3), nextStep()},
        {callFunc([] { openPanel(PanelID::BatchDecomposePanel); }), nextStep()},
        {wait(event("didFinishOpenWindow_ResolveItemView")), nextStep()},
        {talk("分解装备可以获得高额经验帮你快速升级哦！", kLeft, "RoleBagViewBg_btn_solve", Up)},
        {wait(event("ResolveItemView_willResolve")), nextStep()},
        {tapOnlyIf(event("ResolveItemView_hasResolveItems")),
         moveHitPos("Messagebox_decomposeItem_1_OK", Right)},
        {tapOnlyIf(event("ResolveItemView_noResolveItems")), moveHitPos("ResolveItemView_btn_close", Right)},
    };
}

Script switch_attack() {
    return {
        // The handler hides the list of modes, so that the guided tap opens it.
        {callFunc([](ForcedGuide& guide) {
             // Without the widget there is no list to hide, and the step goes straight on to its
             // target.
             if (const Ref<Node> control = guide.view().getGuideWidget("btn_switchAttackMode")) {
                 View_Guide::runGuideClickHandler(*control);
             }
         }),
         moveHitPos("btn_switchAttackMode", Right)},
        {moveHitPos("btn_switchAttackMode_select", Right)},
        {prepare(FoldMenu), moveHitPos("btn_switchAutoAttackMode", Left)},
        {callFunc([](ForcedGuide& guide) { guide.handOver(); }), nextStep()},
    };
}

Script artifact() {
    // No widget is named, so only the button group and the menu are readied.
    return {
        {prepare(Group | OpenMenu), moveHitPos("Mainmenu_btn_artifact", Left)},
        {moveHitPos("ArtifactView_btn_active", Up)},
        {moveHitPos("ArtifactView_btn_close", Left)},
    };
}

}  // namespace GuideScripts
