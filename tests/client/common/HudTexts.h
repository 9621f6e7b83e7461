#pragma once

#include <span>
#include <string>
#include <vector>

#include "engine/testing/Driver.h"
#include "engine/text/Label.h"
#include "engine/widgets/Panel.h"
#include "engine/widgets/Sprite.h"

/// Whether `node` is out of sight by its own opacity or a yield, or by those of what holds it.
inline bool hudPieceFaded(const Node& node) {
    for (const Node* each = &node; each; each = each->getParent()) {
        if (each->shownOpacity() == 0) return true;
    }
    return false;
}

/// The HUD's texts under `hud` that show and that the edge of `frame` cuts: partly over it and partly out,
/// by more than touching.
inline std::vector<std::string> hudTextsCutBy(const Node& hud, const Rect& frame) {
    std::vector<std::string> cut;
    for (const Ref<Node>& node : Driver::shownBelow(hud)) {
        const auto* label = dynamic_cast<const Label*>(node.get());
        const Rect place = node->getWorldBox();
        const Rect under = place.intersection(frame);
        if (label && !hudPieceFaded(*node) && !label->getString().empty() && under.size.width > 2 &&
            under.size.height > 2 &&
            (under.size.width < place.size.width - 2 || under.size.height < place.size.height - 2))
            cut.push_back(label->getString());
    }
    return cut;
}

/// What of the HUD under `hud` shows and that the edge of `frame` cuts, or that one of `hanging` lies over:
/// its texts by more than touching, as `hudTextsCutBy` finds them, and its pictures (a button's circle, a
/// backing, a badge) by any part, as far as the lists that hold them show them.
inline std::vector<std::string> hudPiecesCutBy(const Node& hud, const Rect& frame,
                                               std::span<const Rect> hanging = {}) {
    std::vector<std::string> cut;
    for (const Ref<Node>& node : Driver::shownBelow(hud)) {
        const auto* label = dynamic_cast<const Label*>(node.get());
        const auto* sprite = dynamic_cast<const Sprite*>(node.get());
        const auto* panel = dynamic_cast<const Panel*>(node.get());
        const bool picture = (sprite && !sprite->getPictureName().empty()) ||
                             (panel && (panel->hasPicture() || panel->getBackgroundColor().a > 0));
        if ((!picture && !(label && !label->getString().empty())) || hudPieceFaded(*node)) continue;
        Rect place = node->getWorldBox();
        for (const Node* each = node->getParent(); each; each = each->getParent()) {
            if (each->isClippingEnabled()) place = place.intersection(each->getWorldBox());
        }
        if (place.empty()) continue;
        // A text's box holds room about its letters; a picture is drawn to its edges.
        const float touching = label ? 2 : 0.5F;
        const auto over = [&](const Rect& other) {
            const Rect shared = place.intersection(other);
            return shared.size.width > touching && shared.size.height > touching;
        };
        const Rect under = place.intersection(frame);
        const bool edgeCuts = over(frame) && (under.size.width < place.size.width - touching ||
                                              under.size.height < place.size.height - touching);
        if (edgeCuts || std::ranges::any_of(hanging, over)) cut.push_back(Driver::describe(*node));
    }
    return cut;
}
