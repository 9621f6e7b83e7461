/*
 * Lets the player pick one wish, confirm it and then see it marked until it comes true. Base info
 * fills the rows and change info sets their state; both are read from the player's offer cache,
 * and the server's replies only trigger a redraw. A click on a row sets selected_, which enables
 * the wish button, and that button posts the wish after a confirmation. The change info also
 * decides when WishCameTrueView is laid over the lamp.
 */
#include "app/views/events/WishLamp/WishLampView.h"

#include <fmt/core.h>

#include "app/models/MainPlayerModelEx.h"
#include "app/models/OfferCache.h"
#include "app/views/common/Placing.h"
#include "app/views/common/boxes/MessageBoxView.h"
#include "app/views/events/WishLamp/WishCameTrueView.h"
#include "core/AudioManager.h"
#include "core/Requests.h"
#include "engine/text/Label.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/CheckBox.h"
#include "protocol/functions/Events.h"

namespace {

using enum WISH_LAMP_FUNCID;
constexpr ModuleID kModule = ModuleID::MODULE_ID_WISH_LAMP;
// Must match the length of rowWishes_, which is indexed by row - 1, and the panels panel_wish_1 to
// panel_wish_4 in the layout.
constexpr int kRows = 4;
constexpr int kCameTrueTag = 100;

std::string rowName(int row) {
    return fmt::format("panel_wish_{}", row);
}

const OfferCache& cache() {
    return MainPlayerModelEx::getInstance().offers();
}

}  // namespace

WishLampView::WishLampView() {
    setName("WishLampView");
}

void WishLampView::onOpen() {
    AudioManager::getInstance().playSoundEffect("sound/CS6.mp3");
    onReply(kModule, FUNC_SEND_BASE_INFO, guarded([this] { updateBaseInfoDisplay(); }));
    onReply(kModule, FUNC_SEND_CHG_INFO, guarded([this] { updateChangeInfoDisplay(); }));
    addLayout("csb/WishLamp/WishLamp.csb");
    find("btn_close").onClick(Sound::Close, guarded([this] { close(); }));
    for (int row = 1; row <= kRows; ++row) {
        Node& panel = find(rowName(row));
        // Rows start hidden and the wish button disabled, so nothing can be chosen before the base
        // info has named the wishes.
        panel.setVisible(false);
        panel.onClick(Sound::Click, guarded([this, row] { onWishPanelClicked(row); }));
    }
    find("img_wished").setVisible(false);
    auto& wish = find<Button>("btn_wish");
    wish.setEnabled(false);
    wish.onClick(Sound::Click, guarded(&WishLampView::onWishButtonClicked));

    if (cache().getWishLampBaseInfo().present()) {
        updateBaseInfoDisplay();
    } else {
        JsonMsg_postToGameServer(kModule, FUNC_SEND_BASE_INFO);
    }
    // Drawn after the base info because updateBaseInfoDisplay clears the tick of each row it
    // fills, and this call puts the tick of a pending wish back. The change info is requested even
    // when cached, as its state may have moved on.
    if (cache().getWishLampChangeInfo().present()) updateChangeInfoDisplay();
    JsonMsg_postToGameServer(kModule, FUNC_SEND_CHG_INFO);
}

void WishLampView::updateBaseInfoDisplay() {
    for (const Json& wish : cache().getWishLampBaseInfo()["WishInfo"]) {
        const int id = wish["wishid"].asInt();
        // The wish id doubles as the row number, so an id outside 1 to 4 has no panel and is
        // skipped.
        if (id < 1 || id > kRows) continue;
        Node& panel = find(rowName(id));
        panel.setVisible(true);
        panel.find<CheckBox>("cb_wish").setSelected(false);
        panel.find<Label>("txt_wish").setString(wish["tip"].asText());
        rowWishes_[static_cast<size_t>(id - 1)] = id;
    }
}

// A positive NextWishID means that a wish is pending: with 3, row 3 alone stays enabled and
// ticked, and img_wished replaces the wish button. At 0 or below, all boxes are enabled and
// cleared for a new choice.
void WishLampView::updateChangeInfoDisplay() {
    const Json change = cache().getWishLampChangeInfo();
    const int next = change["NextWishID"].asInt();
    find("img_wished").setVisible(next > 0);
    auto& wish = find<Button>("btn_wish");
    wish.setVisible(next <= 0);
    for (int row = 1; row <= kRows; ++row) {
        auto& box = find(rowName(row)).find<CheckBox>("cb_wish");
        box.setEnabled(next <= 0);
        box.setSelected(false);
        if (next > 0 && row == next) {
            box.setEnabled(true);
            box.setSelected(true);
        }
    }
    // Back at the choice, no wish stays chosen: the boxes are clear, so the button waits for a new one.
    if (next <= 0) {
        selected_.reset();
        wish.setEnabled(false);
    }
    // The tag marks the prize view as already open, so further change replies do not stack a
    // second one over it.
    if (change["IsOpenTodayWishPanel"].asInt() == 1 && !getChildByTag(kCameTrueTag)) {
        const Ref<WishCameTrueView> cameTrue = make<WishCameTrueView>();
        cameTrue->setTag(kCameTrueTag);
        addChild(cameTrue);
    }
}

void WishLampView::onWishPanelClicked(int row) {
    const Json change = cache().getWishLampChangeInfo();
    // Without change info it is unknown whether a wish is pending, so clicks are ignored until it
    // arrives.
    if (change.absent() || change["NextWishID"].asInt() > 0) return;
    const std::optional<int> wish = rowWishes_[static_cast<size_t>(row - 1)];
    if (!wish) return;
    selected_ = wish;
    for (int other = 1; other <= kRows; ++other)
        find(rowName(other)).find<CheckBox>("cb_wish").setSelected(other == row);
    find<Button>("btn_wish").setEnabled(true);
}

void WishLampView::onWishButtonClicked() const {
    if (!selected_) return;
    // Copied now, because a change reply can reset selected_ while the confirmation box is still
    // open.
    const int wish = *selected_;
    MessageBoxView::showMessageBoxView(
        {.text = cache().getWishLampBaseInfo()["MakeSureTip"].asText(),
         .buttonsInfo = cancelAndConfirm(unowned([wish] {
             JsonMsg_postToGameServer(kModule, FUNC_MAKE_WISH, Json::object({{"wishid", wish}}));
         }))});
}
