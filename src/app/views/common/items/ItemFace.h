#pragma once

#include <optional>

#include "engine/scene/Node.h"

/// What item icons and cells are drawn on. Its layout holds every mark that an item can carry, but a face
/// copies a part only when it first shows it, so that a bag full of plain items stays cheap.
class ItemFace : public Node {
public:
    /// Only a quality above this glows unasked.
    static constexpr int kGlowThreshold = 3;
    static constexpr int kGlowTag = 1001;

    /// Takes the name, size and scale of the layout's root, and none of its children yet.
    explicit ItemFace(std::string_view layout);

    /// Shows or hides a child of the layout. Gives it only when it is shown, and null also when the layout
    /// has none of that name.
    template <class T = Node>
    T* show(std::string_view part, bool shown = true) {
        return dynamic_cast<T*>(showPart(part, shown));
    }

    /// The pile band of a wild weapon, for more than one.
    void showWildWeaponPileCount(int pileCount);

    /// The glow of a quality above the threshold; otherwise none.
    void updateItemEffect(int quality, int threshold = kGlowThreshold);
    /// The glow of `effect` if there is one, and else that of the quality.
    void updateItemEffectExtend(std::optional<int> effect, int quality);
    /// Replaces the glow by that entry of `ITEM_EFFECT`. A number without an entry removes it.
    void updateItemEffectNew(int effect);
    /// Loops an animation over the middle, in place of the child with that tag. A missing file only removes.
    void replaceAnimation(std::string_view file, int z, int64_t tag);

protected:
    Ref<Node> cloneSelf() const override;

private:
    Node* showPart(std::string_view name, bool shown);

    Ref<const Node> prototype_;
};
