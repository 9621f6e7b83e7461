/*
 * Shows a handful of rewards over one button in a dialog set up by its action record. `onOpen`
 * loads the layout, wires the button and the optional close on an outside tap, then hands the
 * reward holder to the static grid filler. The title is added after that, because the filler
 * empties the holder.
 */
#include "app/views/common/items/CommonRewardShowView.h"

#include <algorithm>

#include "app/Const.h"
#include "app/ConstColors.h"
#include "app/views/common/Placing.h"
#include "engine/text/Label.h"
#include "engine/widgets/Button.h"

namespace {

constexpr int kColumns = 4, kMostRewards = 8;
constexpr float kHalfRowPitch = 44;

}  // namespace

void CommonRewardShowView::onOpen() {
    addLayout("csb/singleCopy/SC_Reward.csb");
    if (action_.isCanLose) find("touchPanel").onClick(Sound::Close, guarded([this] { close(); }));

    auto& button = find<Button>("btn");
    if (!action_.name.empty()) button.setTitleText(action_.name);
    button.setEnabled(action_.enabled);
    button.onClick(Sound::Click, guarded([this] {
                       close();
                       action_.callBackAction();
                   }));
    Node& context = find("context");
    refresh_propListViewEx(context, action_.propsList);
    if (action_.title.empty()) return;
    auto& title = context.add<Label>(action_.title);
    title.setFontSize(WordFonts::superLargeSize);
    title.setTextColor(GameColorDefine::Orange);
    title.setPosition({context.getContentSize().width / 2, context.getContentSize().height - 30});
}

void CommonRewardShowView::refresh_propListViewEx(Node& container, std::span<const Prize> rewards,
                                                  bool hidden) {
    container.removeAllChildren();
    const int count = static_cast<int>(std::min<size_t>(rewards.size(), kMostRewards));
    const Size room = container.getContentSize();
    // One gap more than there are columns leaves equal margins. Three rewards in a width of 400
    // stand at 100, 200 and 300; six use four columns, so the pitch is 80. With no rewards the
    // divisor is 1.
    const float pitch = room.width / static_cast<float>(std::min(count, kColumns) + 1);
    for (int i = 0; i < count; ++i) {
        // Up to four rewards stand on the middle line; from five on, the first four move up by 44
        // and the others down by 44.
        const float rowOffset = count <= kColumns ? 0 : i < kColumns ? kHalfRowPitch : -kHalfRowPitch;
        auto& cell = container.add<PrizeCell>(Prize{.id = rewards[i].id, .num = rewards[i].num},
                                              PrizeLook{.compare = false, .glows = false});
        cell.setPosition({pitch * static_cast<float>(i % kColumns + 1), room.height / 2 + rowOffset});
        cell.setVisible(!hidden);
    }
}
