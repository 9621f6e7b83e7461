/*
 * Shows the result of a dungeon fight in a star form and a hard form. The star form runs in
 * stages, from the opening clip to the stars and then the prizes; the last frame of one clip
 * starts the next stage, and a stage without a clip to wait for is passed at once. Only a won
 * fight reaches the prizes. The hard form fills its whole prize grid on showing.
 */
#include "app/views/dungeons/singleCopy/Dialog_SingleCopy.h"

#include <fmt/core.h>

#include "app/models/SingleCopy_Controller.h"
#include "app/views/stage/UIRootView.h"
#include "engine/animation/Timeline.h"
#include "engine/layout/Layout.h"
#include "engine/widgets/Button.h"

namespace {

constexpr std::string_view kStars = "csb/Animation/danrenfuben/danrenfuben_xinxin.csb";

WindowOptions resultOptions() {
    return {.underGuide = UnderGuide::Stay, .guideViewName = "guide_SingleCopy"};
}

}  // namespace

// The base is initialised before the member, so success is read before the result is moved away.
Dialog_SingleCopy::Dialog_SingleCopy(Json result)
    : ResultDialog("csb/singleCopy/SC_Dialog_finish.csb", {.won = result["success"].asBool()},
                   resultOptions()),
      result_(std::move(result)) {}

void Dialog_SingleCopy::show(const Json& result) {
    UIRootView::addDialog(make<Dialog_SingleCopy>(result));
}

void Dialog_SingleCopy::show_hardMode(const Json& result) {
    if (!result["gifts"].isArray() || result["gifts"].empty()) return;
    UIRootView::addDialog(make<Dialog_SingleCopyHard>(result));
}

void Dialog_SingleCopy::onShow() {
    find("layout/star").setVisible(false);
    find("layout/reward").setVisible(false);
    find("layout/btn_Rechallenge").setVisible(false);
    auto& exit = find<Button>("layout/btn_Exit");
    exit.setTitleText("确  认");
    // The row keeps the hidden re-challenge's place; the row stands centred, so its middle is the layout's.
    exit.setPositionX(exit.getParent()->getContentSize().width / 2);
    exit.onClick(Sound::Click, guarded(&ResultDialog::finish));
    Timeline& opening = find("Panel_5").timeline();
    // Without the opening clip no last frame would come, so the stars are shown directly.
    if (!opening.hasClip("open")) return revealStars();
    opening.setLastFrameCallFunc(guarded(&Dialog_SingleCopy::revealStars));
    opening.play("open");
}

void Dialog_SingleCopy::onFinish() {
    SingleCopy_Controller::postMsg_exitCopy();
}

void Dialog_SingleCopy::revealStars() {
    // The callback is dropped once it has served, so the opening timeline cannot add a second set
    // of stars.
    find("Panel_5").timeline().setLastFrameCallFunc({});
    Node& stars = find("layout/star");
    stars.setVisible(true);
    const int count = result_["starcount"].asInt();
    const bool won = look().won;
    // With no stars there is no clip to wait for: a won fight goes straight to its gains, a lost
    // one ends here.
    if (count < 1) {
        if (won) revealGains();
        return;
    }
    const Ref<Node> animation = loadLayout(kStars);
    for (int i = 1; i <= 3; ++i) {
        // A count of 2 shows stars 1 and 2 and hides star 3.
        if (Node* star = animation->seek(fmt::format("stars/star_{}", i))) star->setVisible(i <= count);
    }
    animation->setPosition(stars.getContentSize().center());
    stars.addChild(animation);
    // A lost fight keeps its stars standing still, with no clip and no gains.
    if (!won) return;
    animation->timeline().setLastFrameCallFunc(guarded(&Dialog_SingleCopy::revealGains));
    // The clips go up to three stars, so a count of 5 plays an_star03.
    animation->timeline().play(fmt::format("an_star0{}", std::min(count, 3)));
}

void Dialog_SingleCopy::revealGains() {
    find("layout/reward").setVisible(true);
    std::vector<Prize> prizes;
    for (const Json gift : result_["gifts"]) prizes.push_back(Prize::from(gift));
    revealPrizes(find("layout/reward/panel"), prizes);
}

Dialog_SingleCopyHard::Dialog_SingleCopyHard(Json result)
    : ResultDialog("csb/FriendRelated/guildBossFinishView.csb", {.tip = "秒后自动关闭", .tickAtOnce = true},
                   resultOptions()),
      result_(std::move(result)) {}

void Dialog_SingleCopyHard::onShow() {
    auto& exit = find<Button>("layout/reward/btn_Exit");
    exit.setTitleText("确  认");
    exit.onClick(guarded(&ResultDialog::finish));
    find("Panel_5").timeline().play("open");
    refresh_propListView(find("layout/reward/panel"), result_["gifts"]);
}

void Dialog_SingleCopyHard::refresh_propListView(Node& panel, const Json& gifts) {
    showPrizes(panel, Prize::listFrom(gifts));
}
