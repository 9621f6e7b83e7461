/*
 * Draws one hero from the data cached in the hero manager and sends the request that takes a worn
 * piece off. The hero's id is the shared state: updateHeroAvatarInfo stores it first, and the
 * countdown, the called mark and the equip buttons all read it afterwards. Models are looked up
 * again at each call instead of being kept, so a button or a timer tick works on the current data.
 * Where the manager or the card is missing, the methods fall back to the empty side or return
 * early.
 */
#include "app/views/heroes/Hero/HeroPortrait.h"

#include <fmt/core.h>

#include "app/ConstColors.h"
#include "app/Format.h"
#include "app/views/common/ViewFunctions.h"
#include "app/views/common/boxes/LessResDialog.h"
#include "app/views/common/doll/RoleFigure.h"
#include "app/views/common/items/ItemDetailInfoView.h"
#include "app/views/common/items/ItemDetailRequest.h"
#include "app/views/common/items/Widget_ItemIcon.h"
#include "base/Math.h"
#include "core/MainPlayerModel.h"
#include "core/NetManager.h"
#include "engine/animation/Timeline.h"
#include "engine/layout/Layout.h"
#include "engine/text/AtlasLabel.h"
#include "engine/text/Label.h"
#include "engine/theme/Theme.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Sprite.h"
#include "protocol/ItemID.h"

namespace {

// Indexed by the job's number. The empty first entry keeps 1 to 3 in line with the three names.
constexpr std::string_view kJobNames[] = {"", "战士", "法师", "道士"};

// The range is tested before the array is read, so a job of 0 or above 3 gives an empty name
// instead of reading past the table.
std::string_view jobName(Job job) {
    const int index = toInt(job);
    return index >= 1 && index <= 3 ? kJobNames[index] : "";
}

}  // namespace

// The layout has to be added first, because the button lookups search in it. A position without a
// button in the layout is passed over, and the side starts out empty until a hero is given.
void HeroPortrait::onEnter() {
    addLayout("csb/Hero/HeroAvatarInfo.csb");
    for (int each = toInt(EquipPos::EQUIPPOS_HERO_HELMET); each <= toInt(EquipPos::EQUIPPOS_HERO_MAX);
         ++each) {
        Node* button = tryFind(fmt::format("Button_HeroEquip{}", each));
        // The handler captures the position by value. The loop variable has moved on by the time a
        // button is pressed.
        if (button)
            button->onClick(Sound::Click,
                            guarded([this, each] { onHeroEquipButtonClicked(static_cast<EquipPos>(each)); }));
    }
    updateHeroAvatarInfo(0);
}

// Runs from the card to the figure to the worn pieces, and stops at the first part whose data is
// missing. The id is stored even when no card is found, so later ticks and clicks refer to the
// same hero as this call.
void HeroPortrait::updateHeroAvatarInfo(int heroID) {
    heroID_ = heroID;
    const Ref<HeroManager> heroes = MainPlayerModel::getInstance().getHeroManager();
    const Ref<HeroCardInfo> card =
        heroes && heroID != 0 ? heroes->getHeroCardInfoWithHeroID(heroID) : nullptr;
    // Exactly one of the two nodes is visible, and everything below the early return may rely on a
    // card.
    find("Node_HeroInfo").setVisible(card != nullptr);
    find("Node_NoHeroInfo").setVisible(card == nullptr);
    if (!card) return;
    find<Button>("btn_recycle").setEnabled(card->getCanReborn());
    const int quality = card->getQuality();
    // The picture number is held within 1 to 6: a quality of 0 uses picture 1, and a quality of 8
    // uses picture 6.
    find<Sprite>("Sprite_Quality")
        .setPicture(fmt::format("ui_hero_quality_{}.png", std::clamp(quality, 1, 6)));
    Label& name = find<Label>("Text_HeroName");
    name.setString(card->getHeroName());
    // The colour index is one less than the card's quality, so quality 1 asks for colour 0.
    name.setTextColor(EquipColor(quality - 1));
    find<Label>("Text_HeroJob").setString(jobName(card->getJob()));
    // This reads the stored id, not the parameter, and therefore depends on the assignment at the
    // top of the method.
    updateHeroReliveCountDownTime(true);

    Node& figure = find("Node_Figure");
    // The previous figure goes before the ability and equipment are tested, so a hero without that
    // data does not stand there with another hero's figure.
    figure.removeAllChildren();
    const Ref<HeroAbility> ability = heroes->getHeroAbilityWithHeroID(heroID);
    const Ref<EquipList> worn = heroes->getHeroEquipListWithHeroID(heroID);
    if (!ability || !worn) return;
    figure.add<RoleFigure>().showLook(
        FigureLook::ofHero(ability->getSex() == Sex::MALE, ability->getShowDress(), ability->getShowWeapon(),
                           ability->getShowWing()),
        kHeroLayers);
    showWorn(heroID);
}

// Rebuilds the slots from scratch. Each slot found is emptied before its piece is looked up, so a
// piece taken off disappears, and a missing equipment list clears them all.
void HeroPortrait::showWorn(int heroID) {
    const Ref<HeroManager> heroes = MainPlayerModel::getInstance().getHeroManager();
    const Ref<EquipList> worn = heroes ? heroes->getHeroEquipListWithHeroID(heroID) : nullptr;
    for (int each = toInt(EquipPos::EQUIPPOS_HERO_HELMET); each <= toInt(EquipPos::EQUIPPOS_HERO_MAX);
         ++each) {
        Node* slot = tryFind(fmt::format("Node_HeroEquip{}", each));
        if (!slot) continue;
        slot->removeAllChildren();
        const Ref<ItemInfo> item = worn ? worn->getItemInfoWithPos(static_cast<EquipPos>(each)) : nullptr;
        if (!item) continue;
        const Size size = slot->getContentSize();
        Sprite& frame = slot->add<Sprite>();
        // Item quality counts from 0 here while the frame pictures count from 1: quality 0 takes
        // frame 1, quality 3 takes frame 4, and 5 or more takes frame 6.
        frame.setPicture(
            fmt::format("ui_common_img_equipQuality_{}.png", std::clamp(item->getQuality() + 1, 1, 6)));
        frame.setContentSize(size);
        frame.setPosition({size.width / 2, size.height / 2});
        // A picture that the theme lacks leaves the frame empty.
        if (const std::string picture = Widget_ItemIcon::getEquipIconTexturePath(item->getIconID());
            Theme::getInstance().hasPicture(picture)) {
            Sprite& icon = slot->add<Sprite>();
            icon.setPicture(picture);
            // The icon is 12 smaller than the slot both ways, which leaves a border of 6 on each
            // side for the frame to show.
            icon.setContentSize({size.width - 12, size.height - 12});
            icon.setPosition({size.width / 2, size.height / 2});
        }
        // The frame must have its size by now, because the badge is placed from the frame's
        // content size.
        setHeroEquipRank(*item, *slot, frame);
        if (item->getSuitID() > 0) {
            Node& glow = slot->addChild(loadLayout("csb/Animation/taozhuangliuguang/taozhuangliuguang.csb"));
            glow.setPosition({size.width / 2, size.height / 2});
            glow.timeline().play("animation0", true);
        }
    }
}

void HeroPortrait::setHeroEquipRank(const ItemInfo& item, Node& slot, const Node& frame) {
    if (item.getEquipRank() <= 0) return;
    Node& badge = slot.addChild(loadLayout("common/items/Badge"), 2);
    const Size box = frame.getContentSize();
    const Size own = badge.getContentSize();
    badge.setAnchorPoint(Anchor::Center);
    // With a centre anchor, half the badge's own size is taken off the frame's corner. For a frame
    // of 80 by 80 and a badge of 20 by 20 the centre lands at 70, 70, and the badge's edges meet
    // the corner.
    badge.setPosition({box.width - own.width / 2, box.height - own.height / 2});
    badge.find<AtlasLabel>("txt_lv").setNumber(item.getEquipRank());
}

// Works from the cached card and the stored id, so it can be called repeatedly without a new hero.
// It does nothing while the detail is not shown or no card exists.
void HeroPortrait::updateHeroReliveCountDownTime(bool detailShown) {
    const Ref<HeroManager> heroes = MainPlayerModel::getInstance().getHeroManager();
    const Ref<HeroCardInfo> card =
        heroes && heroID_ != 0 ? heroes->getHeroCardInfoWithHeroID(heroID_) : nullptr;
    if (!detailShown || !card) return;
    const int wait = card->getWaitReliveSec();
    find("Node_WaitForRelive").setVisible(wait > 0);
    find("Node_Alive").setVisible(wait <= 0);
    if (wait > 0) {
        find<Label>("Text_ReliveCountDownTime").setString(Time_sencondToHHMMSS(wait));
    } else {
        // The button is refreshed here as well as on a change of hero, so a card that becomes
        // resettable, or stops being so, is followed at the next call. During the wait it keeps
        // its last state.
        find<Button>("btn_recycle").setEnabled(card->getCanReborn());
        updateHeroStatusUI();
    }
}

void HeroPortrait::updateHeroStatusUI() {
    const Ref<HeroManager> heroes = MainPlayerModel::getInstance().getHeroManager();
    // The test for 0 matters: without it, no shown hero and no called hero could compare as equal.
    const bool called = heroes && heroID_ != 0 && heroes->getCurCalledHeroID() == heroID_;
    Label& mark = find<Label>("Text_Called");
    mark.setString(called ? "出战中" : "休息中");
    mark.setTextColor(called ? TextColor::cl_green_1 : TextColor::cl_gray);
}

// An empty slot leads to the dialog for missing equipment, and a filled one to the item's details
// with a button to take it off. Level, job and sex in the request are the hero's, not the
// player's.
void HeroPortrait::onHeroEquipButtonClicked(EquipPos pos) {
    const Ref<HeroManager> heroes = MainPlayerModel::getInstance().getHeroManager();
    const Ref<EquipList> worn =
        heroes && heroID_ != 0 ? heroes->getHeroEquipListWithHeroID(heroID_) : nullptr;
    // A worn list exists only if the manager does, so testing the list is enough before the
    // manager is used.
    const Ref<HeroAbility> ability = worn ? heroes->getHeroAbilityWithHeroID(heroID_) : nullptr;
    if (!worn) return;
    const Ref<EquipInfo> entry = worn->getEquipInfoWithPos(pos);
    if (!entry) return showLessResDialog(EquipNeedItemID::HeroEquip);
    if (!ability) return;
    ItemDetailRequest request{.itemInfo = entry->getItemInfo(),
                              .level = ability->getLevel(),
                              .job = ability->getJob(),
                              .sex = ability->getSex(),
                              .isEquiped = true};
    // The handler keeps copies of the hero's id, the piece's id and the position, and does not
    // touch this view, which may show another hero by then. The hero's ability is fetched again at
    // the press, so the message carries the current record id, and nothing is sent if the hero is
    // gone.
    request.buttonsInfo.push_back(
        {"卸  下", unowned([heroID = heroID_, recogID = entry->getRecogID(), pos] {
             const Ref<HeroManager> manager = MainPlayerModel::getInstance().getHeroManager();
             const Ref<HeroAbility> now = manager ? manager->getHeroAbilityWithHeroID(heroID) : nullptr;
             if (!now) return;
             const auto takeOff = CM_HeroEquipChange::create();
             takeOff->setHeroID(heroID);
             takeOff->setHeroRecogID(now->getHeroRecogID());
             takeOff->setEquipObjID(recogID);
             takeOff->setPos(pos);
             NetManager::getInstance().sendMsgToGameServer(NetMsgID::CM_HERO_TAKEOFF, takeOff);
         })});
    ItemDetailInfoView::showItemDetailInfoView(std::move(request));
}
