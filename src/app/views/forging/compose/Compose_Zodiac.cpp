/*
 * Runs the zodiac page on top of ComposePage, which gets the list of slots at construction and the
 * chosen one through currentPos(). A selection message moves equipPos_, after which the server
 * request and the redraw run for the new slot. Wear and removal news refresh the panels the same
 * way, and the doll is told of composed pieces and bag hits through the two hooks at the end.
 */
#include "app/views/forging/compose/Compose_Zodiac.h"

#include "app/conf/Conf.h"
#include "app/models/Model_ModuleSwitch.h"
#include "app/views/common/Placing.h"
#include "app/views/common/boxes/RuleInfoView.h"
#include "app/views/common/doll/RoleAttributeView.h"
#include "app/views/common/items/ServerItemInfoView.h"
#include "base/Math.h"
#include "engine/services/Audio.h"
#include "protocol/ModuleSwitchID.h"
#include "protocol/messages/Item.h"

namespace {

using enum EquipPos;

bool isZodiac(EquipPos position) {
    return position >= EQUIPPOS_ZODIAC_MIN && position <= EQUIPPOS_ZODIAC_MAX;
}

// Walks the enum by number with both ends included, the same range that isZodiac accepts.
std::vector<EquipPos> zodiacPositions() {
    std::vector<EquipPos> positions;
    for (int pos = toInt(EQUIPPOS_ZODIAC_MIN); pos <= toInt(EQUIPPOS_ZODIAC_MAX); ++pos)
        positions.push_back(static_cast<EquipPos>(pos));
    return positions;
}

}  // namespace

// The switch is tested first, so a closed module gives no dot and canCompose is not run.
bool Compose_Zodiac::isShowRedPoint(EquipPos position) {
    return Model_ModuleSwitch::isOpen(Module_Switch_ID::MODULE_SWITCH_ZODIAC) && canCompose(position);
}

Compose_Zodiac::Compose_Zodiac() : ComposePage(zodiacPositions()) {}

TItemRace Compose_Zodiac::fallbackRace(const ItemInfo& /*base*/) const {
    return TItemRace::ITEM_RACE_ZODIAC;
}

void Compose_Zodiac::onEnter() {
    listenFlow();
    onLocal<LM_EquipChanged>(LocalMsgID::LM_ADD_EQUIP, guarded([this](const LM_EquipChanged& change) {
                                 // News about positions outside the zodiac range is dropped before
                                 // it costs a request or a redraw.
                                 if (!isZodiac(change.getPos())) return;
                                 checkIsNeedToReqToGameServer();
                                 refreshUI();
                             }));
    onLocal<LM_EquipChanged>(LocalMsgID::LM_DEL_EQUIP, guarded([this](const LM_EquipChanged& change) {
                                 if (isZodiac(change.getPos())) refreshUI();
                             }));
    onKiv(LocalMsgID::LM_KIV_MSG_SELECT_ZODIAC, &Compose_Zodiac::onSelect);

    // The layout has to be loaded before the lookups below, and the doll has to exist before a
    // hook or a redraw can use it.
    addLayout("csb/Compose/Compose_Zodiac.csb");
    find("btn_help").onClick(Sound::Close, guarded([this] {
                                 RuleInfoView::showRuleInfoView(helpText("comPoseDesc.zodiac"), getParent());
                             }));
    doll_ = make<RoleAttributeView>(RoleInfoPageType::RoleInfoPage_Zodiac, true,
                                    RoleAttributeView::kComposeLayout);
    doll_->setRedPointTest(&Compose_Zodiac::isShowRedPoint);
    find("doll").addChild(doll_);
    bindPanels();
    // Whatever is known is drawn at once; the next level follows its record.
    checkIsNeedToReqToGameServer();
    refreshUI();
}

void Compose_Zodiac::onSelect(const Json& choice) {
    // A message without a numeric position is ignored, as is one outside the zodiac range.
    if (!choice["equipPos"].isNumber()) return;
    const auto position = choice["equipPos"].as(EQUIPPOS_NONE);
    if (!isZodiac(position)) return;
    if (position != equipPos_) {
        equipPos_ = position;
        // The buttons act on the new slot at once, so the panels show it at once.
        checkIsNeedToReqToGameServer();
        return refreshUI();
    }
    // Choosing the current slot again opens the tooltip of its piece; an empty slot does nothing.
    if (const Ref<ItemInfo> piece = worn()) {
        Audio::getInstance().playEffect(Sound::Close);
        ServerItemInfoView::showServerItemInfoView(piece);
    }
}

// Redraws only the chosen slot on the doll, not all of them.
void Compose_Zodiac::onComposed() {
    doll_->updateEquipUi(equipPos_);
}

void Compose_Zodiac::onBagHit() {
    doll_->checkIsRedPoint();
}
