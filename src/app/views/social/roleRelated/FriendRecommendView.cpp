/*
 * Shows recommended players and sends a friend request to those chosen. The rows come only through
 * `show`: `refresh` posts the request, but the reply reaches this view from outside. A row that
 * was asked plays an animation and leaves at its end, provided there is room for a friend. The
 * refresh button is locked by a count-down that `refresh` starts and `tick` draws and ends.
 */
#include "app/views/social/roleRelated/FriendRecommendView.h"

#include "app/views/common/Pictures.h"
#include "app/views/common/Placing.h"
#include "app/views/social/roleRelated/RelatedRows.h"
#include "app/views/social/sns/SnsActions.h"
#include "core/Requests.h"
#include "engine/animation/Timeline.h"
#include "engine/layout/Layout.h"
#include "engine/scene/Director.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/ListView.h"
#include "engine/widgets/Sprite.h"
#include "protocol/functions/Social.h"

namespace {

constexpr int kRefreshLock = 5;

}  // namespace

void FriendRecommendView::onEnter() {
    setAnchorPoint({0, 0});
    setContentSize(Director::getInstance().getVisibleSize());
    // Turns the screen's origin into the parent's space, so the popup covers the screen wherever
    // the parent stands. This needs a parent, hence its place in `onEnter`.
    setPosition(getParent()->convertToNodeSpace({0, 0}));
    addLayout("csb/FriendRelated/FriendRecommendView.csb");
    bindClick("btn_refresh", &FriendRecommendView::refresh);
    find("btn_close").onClick(Sound::Close, guarded(&View::close));
}

void FriendRecommendView::show(const Json& players) {
    auto& list = find<ListView>("list_players");
    // Each reply replaces the former rows, including those still playing their leaving animation.
    list.removeAllItems();
    for (const Json& player : players) {
        const Ref<Node> row = loadLayout("csb/FriendRelated/SinglePlayerCell.csb");
        const std::string name = player["name"].asText();
        row->find<Label>("Text_name").setString(name);
        row->find<Label>("Text_level").setNumber(player["level"].asInt());
        row->find<Label>("Text_fight").setNumber(player["fightscore"].asInt64());
        const std::string guild = player["guildname"].asText();
        row->find<Label>("Text_guild").setString(guild.empty() ? "无" : guild);
        const std::string portrait = rolePortrait(player["job"].asInt(), player["sex"].asInt());
        if (!portrait.empty()) setPictureIfKnown(row->find<Sprite>("img_head"), portrait);
        // The row is held weakly, because it owns the button that owns this callback; a strong
        // reference would keep the row alive in a cycle.
        row->find("btn_add").onClick(Sound::Click, guarded([this, weak = Weak<Node>(*row), name] {
                                         if (const Ref<Node> asked = weak.lock()) ask(*asked, name);
                                     }));
        list.pushBackItem(row);
    }
    showEmpty(list.getItemCount() == 0);
}

void FriendRecommendView::ask(Node& row, const std::string& name) {
    sendFriendOp(FriendOpCode::FOP_REQ_ADD, name);
    // The request is sent either way. Without room the row stays and its button can be pressed
    // again.
    if (!hasRoom_()) return;
    row.find<Button>("btn_add").setEnabled(false);
    row.timeline().setFrameEventCallFunc(guarded([this, weak = Weak<Node>(row)](std::string_view event) {
        const Ref<Node> gone = weak.lock();
        if (event != "lastFrame" || !gone) return;
        auto& list = find<ListView>("list_players");
        // The index is looked up only now, since rows above may have left while the animation
        // played. If this was the last row, the empty state appears.
        list.removeItem(list.getIndex(*gone));
        showEmpty(list.getItemCount() == 0);
    }));
    row.timeline().play("animation1");
}

void FriendRecommendView::showEmpty(bool empty) {
    find("list_players").setVisible(!empty);
    find("tips").setVisible(empty);
}

void FriendRecommendView::refresh() {
    JsonMsg_postToGameServer(ModuleID::MODULE_ID_FRIEND_OPER_EXT, FRIEND_EXT_FUNCID::FUNC_TJHY);
    // A former timer is ended first, so that two never count the same seconds down.
    countdown_.cancel();
    secondsLeft_ = kRefreshLock;
    find<Button>("btn_refresh").setEnabled(false);
    // Draws the 5 at once; the timer then draws 4, 3, 2 and 1, and the fifth tick reaches 0 and
    // unlocks the button.
    tick();
    countdown_ = every(1.0, guarded([this](double) {
                           --secondsLeft_;
                           tick();
                       }));
}

void FriendRecommendView::tick() {
    auto& button = find<Button>("btn_refresh");
    if (secondsLeft_ > 0) return button.setTitleText("刷新(" + std::to_string(secondsLeft_) + "s)");
    countdown_.cancel();
    button.setEnabled(true);
    button.setTitleText("刷新");
}
