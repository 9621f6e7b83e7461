#include "app/views/common/doll/RoleFigure.h"

#include <fmt/core.h>

#include "app/models/GrowthCache.h"
#include "app/models/MainPlayerModelEx.h"
#include "app/views/common/Effects.h"
#include "app/views/common/Pictures.h"
#include "core/MainPlayerModel.h"

namespace {

using enum EquipPos;

Ref<Node> equipFrame(int iconID) {
    return game_getSprite(fmt::format("equip{:04}.png", iconID));
}

Ref<Node> lookOf(const Ref<ItemInfo>& piece) {
    return piece ? equipFrame(piece->getIconID()) : nullptr;
}

Ref<Node> bodyOf(const Ref<ItemInfo>& dress, const FigureLook& look) {
    if (look.fashionID != 0) {
        const Json fashion =
            MainPlayerModelEx::getInstance().growth().getFashionWearInfoWithIDOrWearType(look.fashionID);
        if (Ref<Node> body = equipFrame(fashion["AvataIcon"].asInt())) return body;
    }
    if (Ref<Node> body = lookOf(dress)) return body;
    return game_getSprite(look.sex == Sex::MALE ? "equip8000.png" : "equip9000.png");
}

}  // namespace

FigureLook FigureLook::ofMainPlayer() {
    const MainPlayerModel& player = MainPlayerModel::getInstance();
    const Json wardrobe = MainPlayerModelEx::getInstance().growth().getMySelfWardrobeInfo();
    return {.sex = player.getSex(),
            .hairID = player.getHairID(),
            .fashionID = wardrobe["DressWearingID"].asInt()};
}

void RoleFigure::show(const EquipList& worn, const FigureLook& look) {
    removeAllChildren();
    if (const auto wing = worn.getItemInfoWithPos(EQUIPPOS_WING)) {
        addLayer("wings", game_getSprite(fmt::format("equip{}.png", wing->getIconID())));
    }
    addLayer("body", bodyOf(worn.getItemInfoWithPos(EQUIPPOS_DRESS), look));
    const auto weapon = worn.getItemInfoWithPos(EQUIPPOS_WEAPON);
    addLayer("weapon", getWeaponAnimation(weapon ? weapon->getIconID() : 0, look.isOtherPlayer));
    if (look.hairID > 0) addLayer("hair", game_getSprite(fmt::format("hair{}.png", look.hairID)));
    addLayer("face", lookOf(worn.getItemInfoWithPos(EQUIPPOS_FACE)));
    if (const auto aura = worn.getItemInfoWithPos(EQUIPPOS_GUANGHUAN)) {
        addLayer("aura", createTimeline_repeatePlay(fmt::format(
                             "Animation/guanghuan/image_ui_Animation_GH_{}", aura->getMaterial())));
    }
    addLayer("hat", lookOf(worn.getItemInfoWithPos(EQUIPPOS_HAT)));
}

void RoleFigure::addLayer(const char* name, const Ref<Node>& layer) {
    if (layer) addChild(layer).setName(name);
}
