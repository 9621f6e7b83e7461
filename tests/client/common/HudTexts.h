#pragma once

#include <string>
#include <vector>

#include "engine/testing/Driver.h"
#include "engine/text/Label.h"

/// The HUD's texts under `hud` that show and that the edge of `frame` cuts: partly over it and partly out,
/// by more than touching.
inline std::vector<std::string> hudTextsCutBy(const Node& hud, const Rect& frame) {
    std::vector<std::string> cut;
    for (const Ref<Node>& node : Driver::shownBelow(hud)) {
        const auto* label = dynamic_cast<const Label*>(node.get());
        bool faded = false;
        for (const Node* each = node.get(); each; each = each->getParent())
            faded |= each->shownOpacity() == 0;
        const Rect place = node->getWorldBox();
        const Rect under = place.intersection(frame);
        if (label && !faded && !label->getString().empty() && under.size.width > 2 && under.size.height > 2 &&
            (under.size.width < place.size.width - 2 || under.size.height < place.size.height - 2))
            cut.push_back(label->getString());
    }
    return cut;
}
