/*
 * Builds the reward list from one server reply. Entering posts the request, loads the layout and
 * registers showRewardInfo for the reply, which adds a row for each tier and pads the list with
 * blank rows up to its visible height. Nothing is stored in the view; the rows themselves hold
 * what was drawn.
 */
#include "app/views/bosses/Arena/ArenaRewardInfoView.h"

#include <fmt/core.h>

#include "app/Format.h"
#include "app/views/common/items/ItemPictures.h"
#include "core/Requests.h"
#include "engine/layout/Layout.h"
#include "engine/text/Label.h"
#include "engine/widgets/ListView.h"
#include "engine/widgets/Sprite.h"
#include "protocol/functions/Bosses.h"

namespace {

constexpr ModuleID kModule = ModuleID::MODULE_ID_PVP_RANKING;
constexpr const char* kRow = "csb/Arena/ArenaSingleRewardInfo.csb";

}  // namespace

void ArenaRewardInfoView::onEnter() {
    JsonMsg_postToGameServer(kModule, PVP_RANKING_FUNCID::FUNC_ID_SHOW_PVP_REWARD_INFO);
    addLayout("csb/Arena/ArenaRewardPreviewView.csb");
    onReply(kModule, PVP_RANKING_FUNCID::FUNC_ID_SHOW_PVP_REWARD_INFO, &ArenaRewardInfoView::showRewardInfo);
}

void ArenaRewardInfoView::showRewardInfo(const Json& tiers) {
    auto& list = find<ListView>("list_reward");
    const Ref<Node> templateRow = loadLayout(kRow);
    const float height = templateRow->getContentSize().height;
    // A row without height gives 0 here rather than a division by zero. With a list 500 high and
    // rows of 120, 4 rows fit: 2 tiers then make 4 rows, 2 of them blank, while 6 tiers make 6.
    const int fitting = height > 0 ? static_cast<int>(list.getContentSize().height / height) : 0;
    const int count = std::max(static_cast<int>(tiers.size()), fitting);
    for (int i = 1; i <= count; ++i) {
        Node& row = list.pushBackItem(i == 1 ? templateRow : loadLayout(kRow));
        row.setName(fmt::format("tier_{}", list.getChildren().size()));
        row.find("img_stripe").setVisible(i % 2 == 0);
        const Json tier = tiers[i - 1];
        // Padding rows lie past the last tier and find no object here, so their title, captions
        // and prizes are hidden; the stripe depends on the row number alone and carries on.
        const bool filled = tier.isObject();
        auto& title = row.find<Label>("lab_title");
        title.setVisible(filled);
        row.find("node_captions").setVisible(filled);
        if (filled) title.setString(tier["title"].asText());
        for (int slot = 1; slot <= kPrizes; ++slot) {
            const Json prize = tier["reward"][slot - 1];
            auto& icon = row.find<Sprite>(fmt::format("prize_{}/img_icon", slot));
            auto& num = row.find<Label>(fmt::format("prize_{}/lab_num", slot));
            const bool shown = prize.isObject();
            icon.setVisible(shown);
            num.setVisible(shown);
            if (!shown) continue;
            icon.setPicture(itemPictureOf(prize["id"].asInt()));
            num.setString(prize["num"].asText());
        }
    }
    list.refreshView();
    list.scrollToTop();
}
