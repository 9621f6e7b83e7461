/*
 * Draws the super weapon tab from what the server sends and keeps no level or cost of its own.
 * Entering asks for the state and for the look flag, which arrive as separate replies. A
 * successful upgrade does not change the display itself but asks for the state again, so showState
 * is the single place that draws forms, costs and abilities. The numbers of the two forms on show
 * are remembered, so that a new state leaves unchanged weapons playing.
 */
#include "app/views/forging/equip/Widget_Equip_ShenBing.h"

#include <fmt/core.h>

#include "app/ConstColors.h"
#include "app/conf/Conf.h"
#include "app/views/common/Effects.h"
#include "app/views/common/boxes/LessResDialog.h"
#include "app/views/common/boxes/RuleInfoView.h"
#include "app/views/common/items/AbilityRows.h"
#include "app/views/common/money/Widget_ResPlusList.h"
#include "app/views/forging/equip/WeaponSoulView.h"
#include "app/views/stage/UIRootView.h"
#include "core/LocalDataManager.h"
#include "core/MainPlayerModel.h"
#include "core/Requests.h"
#include "engine/text/Label.h"
#include "engine/theme/Theme.h"
#include "engine/widgets/CheckBox.h"
#include "engine/widgets/Sprite.h"
#include "protocol/functions/Forging.h"

namespace {

using Func = SUPERWEAPON_FUNCID;

constexpr ModuleID kModule = ModuleID::MODULE_ID_WEAPON_SUPER_POWER;
/// The counter shows spirit stones, whatever material the server names.
constexpr int kSpiritStone = 8013;
constexpr float kWizardScale = 0.95f, kMaterialScale = 0.6f;

int careerOfPlayer() {
    return static_cast<int>(MainPlayerModel::getInstance().getCareer());
}

// The current and the next level's lists both come through here and differ in their value colour.
void fillAbilities(Node& list, const Json& abilities, Color color) {
    const auto lines = abilityLines(levelBonusRows(), abilityValues(abilities),
                                    {.zero = ZeroRule::ShowListed, .loneMinimum = true});
    // Only a level without abilities says so; abilities that show no row leave the list empty.
    showAbilityLines(list, lines,
                     {.valueColor = color, .emptyText = abilities.empty() ? "当前无属性加成" : ""});
}

}  // namespace

// Careers other than 2 and 3 share the last skeleton. The form is not part of the path: showForm
// picks it as an animation inside the skeleton.
std::string Widget_Equip_ShenBing::weaponSkeleton(int career) {
    switch (career) {
        case 2: return "spine/New_WuQi/FaZhang/New_WuQi_FaZhang.json";
        case 3: return "spine/New_WuQi/Jian/New_WuQi_Jian.json";
        default: return "spine/New_WuQi/Dao/New_WuQi_Dao.json";
    }
}

void Widget_Equip_ShenBing::onEnter() {
    addLayout("csb/shenbing/equip_action_shenbing.csb");
    material_ = find("myRes").add<Widget_ResPlusList>(std::vector{kSpiritStone});
    bindClick("btn_help",
              [] { RuleInfoView::showRuleInfoView(helpText("equip.shenbing"), UIRootView::getInstance()); });
    // The cost is not checked before sending; a shortage comes back as retcode -1 and is handled
    // in onUpgraded.
    find("btn_upgrade").onClick([] { JsonMsg_postToGameServer(kModule, Func::FUNC_ID_DO_UPGRADE); });
    // The tab is captioned for infusion, so the weapon's own soul infusion is reached from here.
    find("btn_weaponSoul").onClick(Sound::Click, [] { UIRootView::addGeneralView(make<WeaponSoulView>()); });
    // The layout may lack this row. Neither tap is wired then, and onShowFlag likewise looks for
    // the box before setting it.
    if (Node* row = tryFind("panel_showLook")) {
        // The row and its box are one switch: each tap sends once, and the box always shows the look's state.
        row->onClick(Sound::Click, guarded([this] {
                         auto& box = find<CheckBox>("check_hideLook");
                         box.setSelected(!box.isSelected());
                         switchLook();
                     }));
        // A tap on the box itself has already changed its state, so here only the request is sent.
        find<CheckBox>("check_hideLook").onChanged(guarded([this](bool /*selected*/) { switchLook(); }));
    }
    // The weapons of career 2 are drawn at 0.95 of their size in both slots.
    if (careerOfPlayer() == 2) {
        for (const char* slot : {"node_cur", "node_next"}) find(slot).setScale(kWizardScale);
    }
    // The handlers are in place before the two requests go out, so neither answer can be missed.
    onReply(kModule, Func::FUNC_ID_SEND_CURR_INFO, &Widget_Equip_ShenBing::showState);
    onReply(kModule, Func::FUNC_ID_DO_UPGRADE, &Widget_Equip_ShenBing::onUpgraded);
    onReply(kModule, Func::FUNC_ID_QUERY_SHOW_FLAG, &Widget_Equip_ShenBing::onShowFlag);
    JsonMsg_postToGameServer(kModule, Func::FUNC_ID_SEND_CURR_INFO);
    JsonMsg_postToGameServer(kModule, Func::FUNC_ID_QUERY_SHOW_FLAG);
}

// The request carries no wanted state. The box has changed by the time this is called, and a later
// onShowFlag sets it to what the server reports.
void Widget_Equip_ShenBing::switchLook() {
    JsonMsg_postToGameServer(kModule, Func::FUNC_ID_CHG_SHOW_FLAG);
}

// The box means hiding while the flag means showing, so the value is inverted: a showflag of true
// clears the box.
void Widget_Equip_ShenBing::onShowFlag(const Json& data) {
    if (CheckBox* box = tryFind<CheckBox>("check_hideLook")) box->setSelected(!data["showflag"].asBool());
}

// Code 1 refreshes the counter and asks for the new state, -1 opens the shortage dialog, and other
// codes are passed over in silence.
void Widget_Equip_ShenBing::onUpgraded(const Json& data) {
    const Json code = data["retcode"];
    if (code == 1) {
        material_->updateCount();
        JsonMsg_postToGameServer(kModule, Func::FUNC_ID_SEND_CURR_INFO);
    } else if (code == -1) {
        showLessResDialog(kSpiritStone);
    }
}

// Career 3 with form 2 asks for ui_equip_word_3_2.png. If the theme has no such picture, the
// sprite keeps the one it had.
void Widget_Equip_ShenBing::setNamePicture(std::string_view name, int form, int career) {
    const std::string picture = fmt::format("ui_equip_word_{}_{}.png", career, form);
    if (Theme::getInstance().hasPicture(picture)) find<Sprite>(name).setPicture(picture);
}

// `shown` refers to currentForm_ or nextForm_ and tells which form stands in the slot. When the
// form is the same, the weapon is left alone, so its looping animation does not start over with
// every state reply.
void Widget_Equip_ShenBing::showForm(std::string_view slot, int form, int career, int& shown) {
    if (form == shown) return;
    Node& holder = find(slot);
    holder.removeAllChildren();
    shown = form;
    // If the animation cannot be made, the slot stays empty.
    if (const Ref<Node> weapon =
            createTimeline_repeatePlay(weaponSkeleton(career), fmt::format("effect{}", form)))
        holder.addChild(weapon).setPosition(holder.getContentSize().center());
}

void Widget_Equip_ShenBing::showState(const Json& state) {
    if (!state.isObject()) return;
    const int career = careerOfPlayer();

    const int materialID = state["UpgradeNeedItemID"].asInt();
    const int64_t need = state["UpgradeNeedItemNum"].asInt64();
    // An item unknown to the local data leaves the picture as it was; the cost is still written. A
    // picture id of 45 gives ui_itm0045.png.
    if (const Ref<ItemInfo> item = LocalDataManager::getInstance().lookupItemInfo(materialID)) {
        auto& picture = find<Sprite>("img_material");
        picture.setPicture(fmt::format("ui_itm{:04}.png", item->getPicID()));
        picture.setScale(kMaterialScale);
    }
    auto& cost = find<Label>("lab_cost");
    cost.setString(fmt::format("X {}", need));
    // Compares the bag's count of the named material with the need: 9 of 10 is red, 10 of 10 is
    // white.
    cost.setTextColor(MainPlayerModel::getInstance().getBagItemTotalCnt(materialID) < need
                          ? TextColor::cl_red
                          : TextColor::cl_white);

    // Form 0 means that no weapon has been formed yet, so a caption and a still picture stand in
    // for the name picture and the animation.
    const int current = state["CurUIIcon"].asInt();
    find("lab_curName").setVisible(current == 0);
    find("img_curName").setVisible(current != 0);
    if (current == 0) {
        Node& holder = find("node_cur");
        holder.removeAllChildren();
        // The slot has just been emptied, so the remembered form is cleared too. Otherwise a later
        // return to the same form would be taken as already shown.
        currentForm_ = 0;
        auto& placeholder = holder.add<Sprite>(fmt::format("ui_equip_pic_{}_1.png", career));
        placeholder.setAnchorPoint(Anchor::Bottom);
        // The still picture stands on the slot's lower edge, whereas the animated weapons are
        // placed at its centre.
        placeholder.setPosition({holder.getContentSize().width / 2, 0});
    } else {
        setNamePicture("img_curName", current, career);
        showForm("node_cur", current, career, currentForm_);
    }
    const int next = state["NextUIIcon"].asInt();
    setNamePicture("img_nextName", next, career);
    showForm("node_next", next, career, nextForm_);

    const int level = state["CurLv"].asInt();
    const int changeLevel = state["NextChangeLevel"].asInt();
    auto& nextLine = find<Label>("lab_nextLevel");
    // An equal next level marks the top level and is tested first, because such a level may also
    // have passed the last change of form. With CurLv 25, NextLv 26 and a change at 30, the last
    // branch names level 30; with CurLv 30, NextLv 31 and a change at 30, the middle one applies.
    if (level == state["NextLv"].asInt()) {
        nextLine.setString("当前注灵已达到最高等级");
        find("panel_material").setVisible(false);
    } else if (level >= changeLevel) {
        nextLine.setString("当前神兵已成终极形态");
    } else {
        nextLine.setString(fmt::format("注灵至{}级 即可炼成", changeLevel));
    }
    find<Label>("lab_curLevel").setString(fmt::format("当前等级：{}", level));
    fillAbilities(find("list_cur"), state["CurLvAbility"], GameColorDefine::Ability);
    fillAbilities(find("list_next"), state["NextLvAbility"], GameColorDefine::ShenBingRight);
}
