/*
 * Finds the parts of a card by their path below it and writes texts, pictures, visibility, entries
 * left and stars into them. Nothing is kept between calls, so a card can be refreshed as often as
 * its data changes.
 */
#include "app/views/dungeons/singleCopy/SingleCopyCards.h"

#include <fmt/core.h>

#include "app/ConstColors.h"
#include "app/views/common/Labels.h"
#include "app/views/common/Pictures.h"
#include "engine/text/Label.h"
#include "engine/widgets/Sprite.h"

namespace singleCopyCard {

void setText(Node& card, std::string_view name, std::string_view text) {
    if (auto* label = card.tryFind<Label>(name)) label->setString(std::string(text));
}

void setPicture(Node& card, std::string_view name, const std::string& picture) {
    if (auto* sprite = card.tryFind<Sprite>(name)) {
        sprite->setPicture(picture);
        // Has to follow `setPicture`, as the size is to be that of the new picture.
        sprite->useNaturalSize();
    }
}

void showScene(Node& card, std::string_view kind, int chapter) {
    if (auto* scene = card.tryFind<Sprite>("img_scene"))
        setPictureIfKnown(*scene, fmt::format("{}{}", kind, chapter));
}

void setShown(Node& card, std::string_view name, bool shown) {
    if (Node* node = card.tryFind<Node>(name)) node->setVisible(shown);
}

void showTimesLeft(Node& card, const Json& progress) {
    auto* label = card.tryFind<Label>("unlockInfo/info");
    if (!label) return;
    // With 5 entries allowed and 3 used the card shows 2; with 5 used it shows 0 in red.
    const int left = progress["maxtimes"].asInt() - progress["curtimes"].asInt();
    Label_setColorString(*label,
                         {{"", TextColor::cl_white},
                          {std::to_string(left), left > 0 ? TextColor::cl_more_copy : TextColor::cl_red}});
}

void onRefresh_subCopy(Node& card, const Json& conf, const Json& progress) {
    if (conf.absent() || progress.absent()) return;
    for (int i = 1; i <= 3; ++i) {
        auto* star = card.tryFind<Sprite>(fmt::format("img_star_{}", i));
        if (!star) continue;
        // With a `maxstar` of 2 and a `starcount` of 1, the first star is lit, the second gray and
        // the third hidden.
        star->setVisible(i <= conf["maxstar"].asInt());
        star->setPicture(i <= progress["starcount"].asInt() ? "ui_common_star.png"
                                                            : "ui_common_star_gray.png");
    }
}

}  // namespace singleCopyCard
