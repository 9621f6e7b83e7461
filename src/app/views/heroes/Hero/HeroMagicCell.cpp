/*
 * Draws one skill row and sends its two requests, learning the skill and flipping its switch. The
 * row works from records handed to it: HeroMagicPage sets the server record and the hero's ability
 * first, then calls updateDisplay and showRedPoint, which read them. A null server record means
 * the skill is not learnt, and that decides which half of updateDisplay runs. Clicks change no
 * record here, so the texts follow only when the page hands over newer records and draws again.
 */
#include "app/views/heroes/Hero/HeroMagicCell.h"

#include <fmt/core.h>

#include "app/ConstColors.h"
#include "app/views/common/Pictures.h"
#include "app/views/common/ViewFunctions.h"
#include "app/views/common/Widget_Switch.h"
#include "core/MainPlayerModel.h"
#include "core/NetManager.h"
#include "core/data/SkillInfo.h"
#include "engine/text/Label.h"
#include "engine/text/RichText.h"
#include "engine/widgets/Sprite.h"

void HeroMagicCell::onEnter() {
    Node& layout = addLayout("csb/Hero/HeroMagicInfoCell.csb");
    setContentSize(layout.getContentSize());
    find("Sprite_Selected").setVisible(false);
    Widget_Switch& toggle = find("Node_MagicSwitch").add<Widget_Switch>();
    toggle.centerInParent();
    // updateDisplay finds the toggle by this name, so the two strings must stay the same.
    toggle.setName("switch");
    toggle.addSwitchListener(guarded([this](bool) { onMagicSwitchClicked(); }));
    find("Button_LearnMagic").onClick(Sound::Click, guarded(&HeroMagicCell::onMagicLearnButtonClicked));
}

void HeroMagicCell::setIsSelected(bool selected) {
    // The upgrade panel's close callback can reach a row that has already left the stage, hence
    // the test before the sprite is looked up.
    if (isRunning()) find("Sprite_Selected").setVisible(selected);
}

void HeroMagicCell::showNoDes(const std::string& markup) {
    RichText& text = find<RichText>("panel_noDes");
    text.setVisible(true);
    text.setTextColor(TextColor::cl_magic_html);
    text.setString(markup);
}

// Picks one of four looks: learnt, not open to study, combo skill open to study, other skill open
// to study. Does nothing until the row is on stage, because the widgets come from the layout
// loaded in onEnter.
void HeroMagicCell::updateDisplay() {
    if (!isRunning() || !clientMagicInfo_) return;
    const SkillInfo& skill = *clientMagicInfo_;
    setSkillIconTexture(find<Sprite>("Sprite_MagicIcon"), skill.getMagicIconID());
    Label& name = find<Label>("Text_MagicName");
    name.setString(skill.getName());
    Label& level = find<Label>("Text_MagicLevel");
    Label& tip = find<Label>("Text_MagicNotLearnedTip");
    Node& toggle = find("switch");
    Label& status = find<Label>("Text_MagicSwitchStatus");
    const bool combo = skill.getMagicTag() == MagicTag::combo;
    // Rows are redrawn in place, so the parts that only some branches show are hidden first;
    // otherwise a learn button would outlive the learning.
    find("panel_noDes").setVisible(false);
    find("Button_LearnMagic").setVisible(false);
    find("Sprite_NeedItemIcon").setVisible(false);
    if (serverMagicInfo_) {
        for (const char* part : {"Sprite_Normal", "Sprite_MagicIcon", "Sprite_SplitLine"})
            imageView_setGray(find(part), false);
        name.setTextColor(TextColor::cl_white);
        level.setVisible(true);
        level.setString(fmt::format("{}级", serverMagicInfo_->getLevel()));
        level.setTextColor(TextColor::cl_green_1);
        tip.setVisible(false);
        // A passive skill has nothing to turn on or off, so both the toggle and its status text
        // go.
        const bool switchable = skill.getMagicKind() != MagicKind::passive;
        toggle.setVisible(switchable);
        status.setVisible(switchable);
        const bool on = serverMagicInfo_->getIsSwitchOpen();
        static_cast<Widget_Switch&>(toggle).setOn(on);
        status.setString(combo ? (on ? "自动" : "手动") : (on ? "开" : "关"));
        status.setTextColor(on ? TextColor::cl_green_1 : TextColor::cl_red);
        return;
    }
    // Grey is the start for every unlearnt skill; the last branch, for skills other than combo,
    // takes it back.
    for (const char* part : {"Sprite_Normal", "Sprite_MagicIcon", "Sprite_SplitLine"})
        imageView_setGray(find(part), true);
    name.setTextColor(TextColor::cl_magic_notlearn);
    toggle.setVisible(false);
    status.setVisible(false);
    if (!learn_.canStudy) {
        level.setString("");
        level.setVisible(false);
        tip.setVisible(true);
        tip.setString(skill.getIntelligenceDes());
        return;
    }
    level.setVisible(true);
    level.setString("未学习");
    level.setTextColor(TextColor::cl_red);
    const int need = skill.getNeedItemCnt();
    const int owned = MainPlayerModel::getInstance().getBagItemTotalCnt(skill.getNeedItemID());
    // Without an ability record the hero counts as level 0, which fails any needed level above 0.
    const int heroLevel = heroAbility_ ? heroAbility_->getLevel() : 0;
    if (combo) {
        tip.setVisible(true);
        // A shortage of the item is reported before a low level. With 1 needed, level 20 needed
        // and a hero of level 10, an empty bag shows the skill's own text, while a bag with 1
        // shows the tip naming level 20.
        if (need <= owned && skill.getNeedLevel() <= heroLevel) {
            level.setString("可学习");
            level.setTextColor(TextColor::cl_green_1);
            find("Button_LearnMagic").setVisible(true);
            tip.setString(fmt::format("消耗       x{}", need));
            // A needed count of 0 passes with none in the bag, so the item may be absent; the icon
            // then stays hidden.
            if (const Ref<ItemInfo> item =
                    MainPlayerModel::getInstance().getBagItemInfoWithItemID(skill.getNeedItemID())) {
                find("Sprite_NeedItemIcon").setVisible(true);
                find<Sprite>("Sprite_NeedItemIcon")
                    .setPicture(fmt::format("ui_itm{:04}.png", item->getIconID()));
            }
        } else if (owned < need) {
            tip.setVisible(false);
            showNoDes(skill.getNoDes());
        } else {
            tip.setString(fmt::format("等级到达{}级学习", skill.getNeedLevel()));
        }
        return;
    }
    for (const char* part : {"Sprite_Normal", "Sprite_MagicIcon", "Sprite_SplitLine"})
        imageView_setGray(find(part), false);
    const std::string noDes = skill.getNoDes();
    const size_t bar = noDes.find('|');
    // A text starting with "1|" overrides the level and item tests: "1|abc" has its bar at index
    // 1, the part before it is "1", and "abc" is shown without a learn button.
    if (bar != std::string::npos && noDes.substr(0, bar) == "1") {
        tip.setVisible(false);
        return showNoDes(noDes.substr(bar + 1));
    }
    // No item to learn by means the skill comes with the hero's level, so only that level is
    // named.
    if (learn_.LearnNeedItem == 0) {
        tip.setVisible(true);
        tip.setString(fmt::format("等级到达{}级自动学习", skill.getNeedLevel()));
        return;
    }
    tip.setVisible(false);
    if (need <= owned && skill.getNeedLevel() <= heroLevel) {
        find("Button_LearnMagic").setVisible(true);
    } else {
        showNoDes(noDes);
    }
}

// Lights the dot when the pieces in the bag cover all the experience missing from this level. At 2
// pieces a point and 30 of 50 experience the cost is 40, so 40 owned pieces light it and 39 do
// not.
void HeroMagicCell::showRedPoint() {
    Node* dot = tryFind("m_redPoint");
    if (!dot || !isRunning()) return;
    bool shown = false;
    if (clientMagicInfo_ && serverMagicInfo_ && heroAbility_) {
        const MagicInfo& magic = *serverMagicInfo_;
        const int owned = MainPlayerModel::getInstance().getBagItemTotalCnt(magic.getAddExpItemID());
        // Widened before multiplying, so a large price times a large gap does not overflow int.
        const int64_t cost = int64_t{magic.getAddExpItemNum()} * (magic.getMaxExp() - magic.getExp());
        // The test for owned > 0 matters when the experience is already full: the cost is then 0
        // and an empty bag would pass.
        shown = heroAbility_->getLevel() >= magic.getNextNeedLevel() &&
                magic.getLevel() < magic.getMaxLevel() && owned > 0 && cost <= owned;
    }
    dot->setVisible(shown);
}

void HeroMagicCell::onMagicLearnButtonClicked() const {
    if (!clientMagicInfo_ || !heroAbility_) return;
    const Ref<ItemInfo> book =
        MainPlayerModel::getInstance().getBagItemInfoWithItemID(clientMagicInfo_->getNeedItemID());
    // The bag may have changed since the button was drawn, so the item is looked up again at the
    // click.
    if (!book) return;
    const auto request = CM_HeroUseItem::create();
    request->setHeroID(heroAbility_->getHeroID());
    request->setHeroRecogID(heroAbility_->getHeroRecogID());
    request->setItemRecogID(book->getRecogID());
    NetManager::getInstance().sendMsgToGameServer(NetMsgID::CM_HERO_USE_ITEM, request);
}

// The request names only the hero and the skill, with no on or off value.
void HeroMagicCell::onMagicSwitchClicked() const {
    if (!clientMagicInfo_ || !heroAbility_) return;
    // The switch has flipped its picture already; the status follows the server's answer.
    const auto request = CM_HeroSkillStatus::create();
    request->setHeroID(heroAbility_->getHeroID());
    request->setHeroRecogID(heroAbility_->getHeroRecogID());
    request->setMagicID(clientMagicInfo_->getMagicID());
    NetManager::getInstance().sendMsgToGameServer(NetMsgID::CM_HERO_SKILL_STATUS, request);
}
