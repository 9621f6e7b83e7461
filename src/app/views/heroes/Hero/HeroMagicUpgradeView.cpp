/*
 * Shows a skill's current and next level with the cost of raising it, and sends the raise to the
 * server. The Kind chosen at construction steers the cost, the tests before sending and which
 * handler the first button gets. A click checks the conditions, then sends; nothing is raised
 * locally. The new record arrives as SM_HERO_MAGICADD, replaces serverMagicInfo_ and redraws the
 * panel, while bag messages redraw only the cost.
 */
#include "app/views/heroes/Hero/HeroMagicUpgradeView.h"

#include <fmt/core.h>

#include "app/ConstColors.h"
#include "app/views/common/Pictures.h"
#include "app/views/common/boxes/LessResDialog.h"
#include "core/AudioManager.h"
#include "core/LocalDataManager.h"
#include "core/MainPlayerModel.h"
#include "core/NetManager.h"
#include "core/Requests.h"
#include "core/data/SkillInfo.h"
#include "engine/text/Label.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Sprite.h"

/// How the two panels differ.
struct HeroMagicUpgradeView::Kind {
    /// The pieces of one raise: all the missing experience, or one step.
    bool wholeLevel;
    /// The hero's level is tested before sending, and the needed level is coloured.
    bool testsHeroLevel;
    /// From level 3 of a skill above level 3, the advance button takes the upgrade button's place.
    bool advancesFromLevel3;
    /// The upgrade button waits for the server's answer.
    bool locksUntilAck;
    /// A shortage of skill pages asks where to get them, in place of a hint.
    bool helpsWithPages;
};

namespace {

constexpr int kSkillPages = 242;
// Serves two tests: from this level the advance button may appear, and below it the cost is drawn
// with icons.
constexpr int kAdvanceLevel = 3;

}  // namespace

// The panel keeps only a reference to its Kind, so the object is static and outlives every panel.
const HeroMagicUpgradeView::Kind& HeroMagicUpgradeView::normal() {
    static const Kind kind{.wholeLevel = true,
                           .testsHeroLevel = true,
                           .advancesFromLevel3 = true,
                           .locksUntilAck = true,
                           .helpsWithPages = true};
    return kind;
}

const HeroMagicUpgradeView::Kind& HeroMagicUpgradeView::combo() {
    static const Kind kind{.wholeLevel = false,
                           .testsHeroLevel = false,
                           .advancesFromLevel3 = false,
                           .locksUntilAck = false,
                           .helpsWithPages = false};
    return kind;
}

HeroMagicUpgradeView::HeroMagicUpgradeView(const Kind& kind, Ref<SkillInfo> skill, Ref<MagicInfo> learnt,
                                           Ref<HeroAbility> ability, Callback<> closeCallback)
    : kind_(kind),
      clientMagicInfo_(std::move(skill)),
      serverMagicInfo_(std::move(learnt)),
      heroAbility_(std::move(ability)),
      closeCallback_(std::move(closeCallback)) {}

void HeroMagicUpgradeView::onEnter() {
    addLayout("csb/Hero/HeroMagicUpgrade.csb");
    find("Button_Upgrade1").onClick(guarded(&HeroMagicUpgradeView::onUpgradeButtonClickEvent));
    find("Button_Upgrade2").onClick(guarded(&HeroMagicUpgradeView::onUpgradeButtonClicked));
    // Without the lock, the first button sends single steps through the same handler as the
    // second.
    if (!kind_.locksUntilAck)
        find("Button_Upgrade1").onClick(guarded(&HeroMagicUpgradeView::onUpgradeButtonClicked));
    using enum ServerMsgID;
    // The amount owned comes from the bag, so these messages can change the cost's numbers and
    // colour but nothing else on the panel.
    for (const ServerMsgID id : {SM_BAGITEM_ADD, SM_BAGITEM_DEL, SM_ITEM_UPDATE, SM_ITEM_CHANGE})
        onNet(id, guarded([this] { drawCost(); }));
    onNet(SM_HERO_MAGICADD, &HeroMagicUpgradeView::onHeroMagicAdd);
    if (kind_.locksUntilAck) {
        // Any answer unlocks, whatever hero or skill it names.
        onNet(SM_HERO_ACK_ADDSKILLEXP, guarded([this] { locked_ = false; }));
    }
    // A touch outside the panel closes it, and goes on to what it was meant for.
    setTouchListener({.began = guarded([](const Touch&) { return true; }),
                      .ended = guarded([this](const Touch& touch) {
                          // The place of release decides, not the place of touch: a drag that
                          // starts outside and ends on the panel leaves it open.
                          if (!find("root").hitTest(touch.location)) close();
                      }),
                      .swallow = false});
    updateDisplay();
}

// Runs however the panel leaves, by its own close or by the page removing it, so the page's
// selection and background are cleared either way.
void HeroMagicUpgradeView::onExit() {
    if (closeCallback_) closeCallback_();
}

// Clamped at 0, so 30 of 50 gives 20 and a record holding 60 of 50 gives 0 instead of a negative
// cost.
int HeroMagicUpgradeView::missingExp() const {
    return serverMagicInfo_ ? std::max(serverMagicInfo_->getMaxExp() - serverMagicInfo_->getExp(), 0) : 0;
}

// With 2 pieces a point and 20 points missing, a whole level needs 40 pieces and a single step
// needs 2.
int HeroMagicUpgradeView::neededPieces() const {
    if (!serverMagicInfo_) return 0;
    return kind_.wholeLevel ? serverMagicInfo_->getAddExpItemNum() * missingExp()
                            : serverMagicInfo_->getAddExpItemNum();
}

int HeroMagicUpgradeView::ownedPieces() const {
    return serverMagicInfo_
               ? MainPlayerModel::getInstance().getBagItemTotalCnt(serverMagicInfo_->getAddExpItemID())
               : 0;
}

void HeroMagicUpgradeView::updateDisplay() {
    if (!clientMagicInfo_ || !isRunning()) return;
    const SkillInfo& skill = *clientMagicInfo_;
    const int level = serverMagicInfo_ ? serverMagicInfo_->getLevel() : 0;
    find("panel_opInfo").setVisible(serverMagicInfo_ != nullptr);
    Node& now = find("Panel_CurLevelMagicInfo");
    Node& next = find("Panel_NextLevelMagicInfo");
    for (Node* side : {&now, &next}) {
        setSkillIconTexture(side->find<Sprite>("Sprite_MagicIcon"), skill.getMagicIconID());
        side->find<Label>("Text_MagicName").setString(skill.getName());
    }
    now.find<Label>("Text_MagicLevel").setString(fmt::format("{}级", level));
    now.find<Label>("Text_MagicDesc").setString(skill.getDes(level));
    Label& needLevel = next.find<Label>("Text_NeedLevel");
    // For a skill not yet learnt the left side shows level 0 and the right side level 1, with the
    // needed level as unknown. The cost and buttons need a record, so the drawing ends here.
    if (!serverMagicInfo_) {
        next.find<Label>("Text_MagicLevel").setString("1级");
        needLevel.setString("未知");
        next.find<Label>("Text_MagicDesc").setString(skill.getDes(1));
        return;
    }
    if (!heroAbility_) return;
    const MagicInfo& magic = *serverMagicInfo_;
    // Held at the maximum, so a skill at level 5 of 5 asks for the text of level 5 and not of a
    // level 6.
    const int upcoming = std::min(level + 1, magic.getMaxLevel());
    next.find<Label>("Text_MagicLevel").setString(fmt::format("{}级", upcoming));
    next.find<Label>("Text_MagicDesc").setString(skill.getDes(upcoming));
    needLevel.setString(fmt::format("{}级", magic.getNextNeedLevel()));
    if (kind_.testsHeroLevel)
        needLevel.setTextColor(heroAbility_->getLevel() >= magic.getNextNeedLevel() ? TextColor::cl_white
                                                                                    : TextColor::cl_red);
    const bool top = level >= magic.getMaxLevel();
    find("Node_NeedItemInfo").setVisible(!top);
    needLevel.setVisible(!top);
    next.find("Text_1").setVisible(!top);
    // At level 3 of 5 the advance button shows. At level 3 of 3 the upgrade button stays instead,
    // disabled and captioned as full.
    const bool advance =
        kind_.advancesFromLevel3 && level >= kAdvanceLevel && magic.getMaxLevel() > kAdvanceLevel;
    find("Button_Upgrade1").setVisible(!advance);
    find("Button_Upgrade2").setVisible(advance);
    for (const char* name : {"Button_Upgrade1", "Button_Upgrade2"}) {
        Button& button = find<Button>(name);
        button.setEnabled(!top);
        // The names are plain character pointers, so the string_view makes this compare their text
        // and not their addresses.
        button.setTitleText(top ? "已满级"
                                : (std::string_view(name) == "Button_Upgrade1" ? "升  级" : "进  阶"));
    }
    // Replaces the description written above, so it has to come after it.
    if (top) next.find<Label>("Text_MagicDesc").setString("已至最高等级");
    drawCost();
}

void HeroMagicUpgradeView::drawCost() {
    // updateDisplay hides this node at the top level, which also stops bag messages from drawing a
    // cost there. It must therefore set the visibility before calling here.
    if (!serverMagicInfo_ || !heroAbility_ || !find("Node_NeedItemInfo").isVisible()) return;
    const Ref<ItemInfo> item =
        LocalDataManager::getInstance().lookupItemInfo(serverMagicInfo_->getAddExpItemID());
    const int needed = neededPieces();
    const int owned = ownedPieces();
    const Color colour = owned < needed ? TextColor::cl_red : TextColor::cl_white;
    // Two layouts share the space: icons with separate needed and owned counts for whole-level
    // raises below level 3, and one line of name, owned and needed for the rest. With 12 owned of
    // 40, the first shows x40 in red and x12, the second 12/40 in red.
    const bool detailed = kind_.wholeLevel && serverMagicInfo_->getLevel() < kAdvanceLevel;
    find("Node_InfoType1").setVisible(detailed);
    find("Text_NeedItemInfo").setVisible(!detailed);
    if (detailed) {
        for (const char* icon : {"Node_NeedItemIcon1", "Node_NeedItemIcon2"}) {
            if (item) find<Sprite>(icon).setPicture(fmt::format("ui_itm{:04}.png", item->getPicID()));
        }
        Label& need = find<Label>("Text_NeedItemCnt");
        need.setString(fmt::format("x{}", needed));
        need.setTextColor(colour);
        find<Label>("Text_OwnedItemCnt").setString(fmt::format("x{}", owned));
        return;
    }
    Label& info = find<Label>("Text_NeedItemInfo");
    info.setString(fmt::format("{}  x  {}/{}", item ? item->getName() : "", owned, needed));
    info.setTextColor(colour);
}

// Besides answering, it tells the player what is lacking, one reason at a time and the level
// first. True also means that all three records exist, which sendUpgradeMsg relies on.
bool HeroMagicUpgradeView::isConditionMeeted() const {
    if (!clientMagicInfo_ || !serverMagicInfo_ || !heroAbility_) return false;
    if (kind_.testsHeroLevel && serverMagicInfo_->getNextNeedLevel() > heroAbility_->getLevel()) {
        showTip("英雄等级小于技能升级所需等级");
        return false;
    }
    if (neededPieces() <= ownedPieces()) return true;
    if (kind_.helpsWithPages && serverMagicInfo_->getAddExpItemID() == kSkillPages) {
        showLessResDialog(kSkillPages);
    } else {
        showTip("升级技能所需物品不足");
    }
    return false;
}

// Reads the ability and the server record without testing them, so call it only after
// isConditionMeeted has returned true.
void HeroMagicUpgradeView::sendUpgradeMsg(int param) const {
    const auto request = CM_HeroReqAddSkillExp::create();
    request->setHeroID(heroAbility_->getHeroID());
    request->setHeroRecogID(heroAbility_->getHeroRecogID());
    request->setSkillID(serverMagicInfo_->getMagicID());
    request->setParam(param);
    NetManager::getInstance().sendMsgToGameServer(NetMsgID::CM_HERO_REQ_ADDSKILLEXP, request);
}

void HeroMagicUpgradeView::onUpgradeButtonClickEvent() {
    AudioManager::getInstance().playSoundEffect(Sound::Click);
    // Locked from sending until the server answers, with no time-out.
    if (locked_ || !isConditionMeeted()) return;
    if (missingExp() > ownedPieces()) return showLessResDialog(serverMagicInfo_->getAddExpItemID());
    // Set before sending, so a second click cannot send the same raise again while the answer is
    // pending.
    locked_ = true;
    // The parameter counts experience, not pieces: with 20 points missing at 2 pieces each, it is
    // 20 and not 40.
    sendUpgradeMsg(missingExp());
}

// Sends a parameter of 1 per click and neither reads nor sets the lock. The sound comes only after
// the conditions hold, unlike in the other handler.
void HeroMagicUpgradeView::onUpgradeButtonClicked() const {
    if (!isConditionMeeted()) return;
    AudioManager::getInstance().playSoundEffect(Sound::Click);
    sendUpgradeMsg(1);
}

void HeroMagicUpgradeView::onHeroMagicAdd(const Ref<Message>& message) {
    const auto added = message.as<SM_HeroMagicAdd>();
    if (!added || !serverMagicInfo_ || !heroAbility_ || !added->getMagicInfo()) return;
    // Raises of other heroes or skills arrive through the same message and must not replace the
    // record shown here.
    if (added->getHeroID() != heroAbility_->getHeroID() ||
        added->getMagicInfo()->getMagicID() != serverMagicInfo_->getMagicID())
        return;
    serverMagicInfo_ = added->getMagicInfo();
    updateDisplay();
}
