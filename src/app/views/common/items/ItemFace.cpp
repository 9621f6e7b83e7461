/*
 * Draws an item's marks and looping effects on a node that starts without children. Parts are
 * looked up by name in the layout's prototype, copied when first shown and from then on only
 * toggled. Effects are found by tag and replaced instead.
 */
#include "app/views/common/items/ItemFace.h"

#include "app/Const.h"
#include "app/views/common/Effects.h"
#include "engine/layout/LayoutLibrary.h"
#include "engine/text/Label.h"

namespace {

constexpr int kGlowZOrder = 6;  // over the picture and under the marks

}  // namespace

ItemFace::ItemFace(std::string_view layout) : prototype_(LayoutLibrary::getInstance().prototype(layout)) {
    setName(prototype_->getName());
    Node::setContentSize(prototype_->getContentSize());
    setScale(prototype_->getScaleX());
}

Ref<Node> ItemFace::cloneSelf() const {
    return make<ItemFace>(*this);
}

Node* ItemFace::showPart(std::string_view name, bool shown) {
    // A hidden part stays a child for reuse; hiding one that was never shown copies nothing.
    if (Node* part = getChildByName(name)) {
        part->setVisible(shown);
        return shown ? part : nullptr;
    }
    const Node* source = shown ? prototype_->getChildByName(name) : nullptr;
    return source ? &addChild(source->clone()) : nullptr;
}

void ItemFace::showWildWeaponPileCount(int pileCount) {
    if (Node* band = show("pile_band", pileCount > 1)) band->find<Label>("lab_pile").setNumber(pileCount);
}

void ItemFace::updateItemEffect(int quality, int threshold) {
    // At the threshold of 3, quality 3 becomes 0 and quality 4 stays 4.
    updateItemEffectNew(quality > threshold ? quality : 0);
}

void ItemFace::updateItemEffectExtend(std::optional<int> effect, int quality) {
    // An effect of 0 still counts as given and keeps the quality out.
    if (effect) {
        updateItemEffectNew(*effect);
    } else {
        updateItemEffect(quality);
    }
}

void ItemFace::updateItemEffectNew(int effect) {
    replaceAnimation(ITEM_EFFECT(effect), kGlowZOrder, kGlowTag);
}

void ItemFace::replaceAnimation(std::string_view file, int z, int64_t tag) {
    // Comes before the check, so an empty file name clears the old animation.
    removeChildByTag(tag);
    if (file.empty()) return;
    if (const Ref<Node> animation = createTimeline_repeatePlay(file)) {
        addChild(animation, z, tag).setPosition(getContentSize().center());
    }
}
