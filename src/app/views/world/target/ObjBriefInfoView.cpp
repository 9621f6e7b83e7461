/*
 * Shows the selected unit: name, level, portrait, owner and health, the last split into several
 * stacked bars for some monsters. setObjInfo() copies the unit into unit_, and the later server
 * messages are matched against that copy, by object number or, for the goto panel, by name. Health
 * changes update the copy and go through showHealth(), which picks the current bar and lets a
 * second bar trail behind it. The goto panel appears on a reply and goes by click, by timer or
 * with the next unit.
 */
#include "app/views/world/target/ObjBriefInfoView.h"

#include <fmt/core.h>

#include "app/Features.h"
#include "app/Format.h"
#include "app/views/common/Pictures.h"
#include "app/views/login/roles/CharacterList.h"
#include "base/Math.h"
#include "core/HTMLLabel.h"
#include "core/LocalDataManager.h"
#include "core/MainPlayerModel.h"
#include "core/world/MapModel.h"
#include "engine/actions/Action.h"
#include "engine/widgets/ProgressBar.h"
#include "protocol/functions/Shell.h"
#include "protocol/messages/Player.h"

namespace {

constexpr int kFriendColorID = 32;
constexpr int kBarColors = 7;
constexpr double kTrailSeconds = 0.3;
constexpr double kGotoSeconds = 10;

/// The bar in which a unit's health stands.
struct Segment {
    // Counted from 1 for the lowest bar, the last to be emptied.
    int64_t number;
    // The health left within this bar, not the unit's whole health.
    int64_t health;
    // The health that one full bar stands for, rounded down: 1000 in 3 bars gives 333.
    int64_t size;
    float percent;
};

// Needs at least one bar, as it divides by their number. Health is multiplied by the bars first,
// so that a bar's share need not be a whole number. With 600 of 1000 health in 4 bars, scaled is
// 2400, two bars lie full below and 400 remains: bar 3, 100 of 250, 40 percent.
Segment segmentOf(int64_t health, int64_t maxHealth, int64_t bars) {
    // Without a known maximum the top bar is shown full.
    if (maxHealth <= 0) return {bars, 0, 0, 100};
    const int64_t scaled = std::clamp<int64_t>(health, 0, maxHealth) * bars;
    // Taking 1 off makes an exact boundary a full lower bar and not an empty higher one: 500 of
    // 1000 in 4 bars is bar 2 at 100 percent. The inner maximum keeps health 0 in bar 1.
    const int64_t below = std::max<int64_t>(scaled - 1, 0) / maxHealth;
    const int64_t rest = scaled - below * maxHealth;
    return {below + 1, rest / bars, maxHealth / bars, percentOf(rest, maxHealth)};
}

std::string barPicture(int64_t color) {
    return fmt::format("ui_mainView_TargetAvatar_1{}.png", color);
}

std::string displayedName(const LM_ObjBriefInfo& unit) {
    if (unit.getType() == UnitKind::Monster) {
        std::vector<std::string> lines = stringSplit(unit.getName(), "\n");
        // Makes sure of two lines to join, even when the name has only one. Further lines are
        // dropped, so three lines A, B and C give AB.
        lines.resize(2);
        return lines[0] + lines[1];
    }
    // A hero or shadow with a known master is shown with the master's name in brackets.
    const bool serves = unit.getType() == UnitKind::Hero || unit.getType() == UnitKind::Shadow;
    if (!serves || unit.getMasterName().empty()) return unit.getName();
    return fmt::format("{}({})", unit.getName(), unit.getMasterName());
}

void dropSelection() {
    MainPlayerModel& player = MainPlayerModel::getInstance();
    player.doAction_manualFight(false);
    player.setCurSelectedObj(0, true);
}

}  // namespace

// Serves both health messages, which offer the same getters. Changes of other units are passed
// over.
template <class M>
void ObjBriefInfoView::onHealthChanged(const M& change) {
    if (change.getObjID() != unit_.getObjID()) return;
    unit_.setCurHP(change.getHP());
    unit_.setMaxHP(change.getMaxHP());
    showHealth(true);
}

void ObjBriefInfoView::onEnter() {
    addLayout("csb/mainUIView/MainUIView_selectedPlayer.csb");
    bindClick("Button", &ObjBriefInfoView::openPlayerMenu);
    bindClick("Button_Close", dropSelection);

    onNet<SM_HPChanged>(NetMsgID::SM_HPCHANGED, &ObjBriefInfoView::onHealthChanged<SM_HPChanged>);
    onNet<SM_HPMPChanged>(NetMsgID::SM_HPMPCHANGED, &ObjBriefInfoView::onHealthChanged<SM_HPMPChanged>);
    // Only hides the view; unit_ keeps the unit that has gone.
    onNet<SM_Disappear>(NetMsgID::SM_DISAPPEAR, guarded([this](const SM_Disappear& gone) {
                            if (gone.getObjID() == unit_.getObjID()) setVisible(false);
                        }));
    onNet<SM_StrValueChanged>(
        NetMsgID::SM_STRVALUE_CHANGED, guarded([this](const SM_StrValueChanged& change) {
            const bool isOwner = change.getType() == StrValueChangeType::STRVALUE_MON_OWNER;
            if (isOwner && change.getObjID() == unit_.getObjID()) showOwner(change.getString());
        }));
    onReply(ModuleID::MODULE_ID_UI, MODULE_UI_FUNCTION_ID::FUN_QUERY_MON_PLUS_INFO,
            &ObjBriefInfoView::showGoto);
}

void ObjBriefInfoView::setObjInfo(const LM_ObjBriefInfo& info) {
    unit_ = info;
    // From here on unit_ holds the name as displayed, which showGoto() compares with and
    // openPlayerMenu() passes on. The menu button is shown for players only, whose names are not
    // altered.
    unit_.setName(displayedName(info));
    hideGoto();
    // Not animated, as the bar still stands at the previous unit's percentage and a trail from
    // there would mean nothing.
    showHealth(false);
    showPortrait();

    Label& name = find<Label>("Text_Name");
    name.setString(unit_.getName());
    // White stands in when the colour table has no such entry.
    const Color friendly =
        LocalDataManager::getInstance().lookupColorInfo(kFriendColorID).value_or(Color::White);
    name.setTextColor(unit_.getIsFriend() ? friendly : Color::White);
    find<Label>("Text_Level").setNumber(unit_.getLevel());
    find("Button").setVisible(unit_.getType() == UnitKind::Player);
}

void ObjBriefInfoView::showPortrait() {
    Sprite& avatar = find<Sprite>("Node_Avatar");
    // Put in first, so that the previous unit's portrait does not remain when the picture chosen
    // below is not known.
    avatar.setPicture("ui_common_monster_avatar.png");
    const int look = RoleInfo{.job = unit_.getJob(), .sex = unit_.getSex()}.lookNumber();
    setPictureIfKnown(avatar, unit_.getType() == UnitKind::Monster
                                  ? fmt::format("monster_{}.png", unit_.getClothID())
                                  : fmt::format("ui_common_role_{}.png", look));
}

void ObjBriefInfoView::showHealth(bool animated) {
    const Ref<Actor> monster = MapModel::getInstance().lookupMonsterModel(unit_.getObjID());
    showOwner(monster ? monster->getOwnerName() : "");
    // Anything that is not a monster on the map has a single bar, and so has a monster that gives
    // less than 1. This keeps the division in segmentOf() valid.
    const int numBloodBar = monster ? std::max(monster->getHPSection(), 1) : 1;
    const Segment segment = segmentOf(unit_.getCurHP(), unit_.getMaxHP(), numBloodBar);

    Label& state = find<Label>("lab_state");
    state.setVisible(numBloodBar > 1);
    state.setString(fmt::format("x{}", segment.number));
    Label& figures = find<Label>("Text_HPInfo");
    figures.setVisible(unit_.getMaxHP() > 0);
    figures.setString(game_convertCount(segment.health) + "/" + game_convertCount(segment.size));

    // The colours repeat after seven bars: bar 3 has colour 3, bar 7 colour 7 and bar 8 colour 1
    // again.
    const int64_t color = (segment.number - 1) % kBarColors + 1;
    find<Sprite>("img_blood").setPicture(color > 1 ? barPicture(color - 1) : "");
    ProgressBar& bar = find<ProgressBar>("LoadingBar_Blood");
    // Read before the new percentage is set, because the trail starts from the old one.
    float old = bar.getPercent();
    bar.setPicture(barPicture(color));
    bar.setPercent(segment.percent);
    // A fill that rises under a new bar number is taken as the step into the next bar, so the
    // trail starts at full: from 10 percent of bar 3 to 80 percent of bar 2 it runs from 100 to
    // 80. lastState_ holds the number at which this last happened, not the number last shown.
    if (old < segment.percent && lastState_ != segment.number) {
        lastState_ = segment.number;
        old = 100;
    }

    ProgressBar& trail = find<ProgressBar>("Sprite__blood");
    // A trail still running would go on overwriting the percentage set next.
    trail.stopAllActions();
    trail.setPercent(animated ? old : segment.percent);
    if (!animated) return;
    trail.runAction(
        act::progress(kTrailSeconds, old, segment.percent, guarded([this](double percent) {
                          find<ProgressBar>("Sprite__blood").setPercent(static_cast<float>(percent));
                      })));
}

void ObjBriefInfoView::showOwner(const std::string& name) {
    find("img_owner").setVisible(!name.empty());
    find<Label>("lab_owner").setString(name);
}

void ObjBriefInfoView::showGoto(const Json& reply) {
    // The selection may have changed since the question was asked, so a reply about another
    // monster is dropped. The comparison is with the displayed name, its lines already joined.
    if (reply["monname"].asText() != unit_.getName()) return;
    find("panel_goto").setVisible(true);
    find<RichText>("panel_goto/panel").setString(reply["linktext"].asText());
    // The reply is copied into the callback, since the click comes long after this call has
    // returned.
    bindClick("btn_goto", guarded([this, reply] {
                  hideGoto();
                  postLinkClick(reply["linktext"].asText(), reply["linkdata"].asText());
              }));
    // Otherwise the timer of an earlier reply could close the panel before its 10 seconds are
    // over.
    gotoTimer_.cancel();
    gotoTimer_ = after(kGotoSeconds, guarded(&ObjBriefInfoView::hideGoto));
}

void ObjBriefInfoView::hideGoto() {
    gotoTimer_.cancel();
    find("panel_goto").setVisible(false);
}

// Passes the button's place and size in world coordinates along with the name, so the receiver can
// tell where on the screen the tap came from.
void ObjBriefInfoView::openPlayerMenu() const {
    const Rect box = find("Button").getWorldBox();
    Features::getInstance().run("snsDialog_open",
                                Json::object({{"name", unit_.getName()},
                                              {"actions", Json::array({"gc", "sl", "jhy", "zd"})},
                                              {"x", box.origin.x},
                                              {"y", box.origin.y},
                                              {"width", box.size.width},
                                              {"height", box.size.height}}));
}
