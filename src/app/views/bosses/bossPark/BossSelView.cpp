/*
 * Runs the draw wheel as a row of heads that moves left and wraps round by one ring, the width of
 * all heads together. The heads are built once from info_, when the base config reply comes;
 * ShowSelView then sets them drifting or puts an earlier draw straight in place. A new draw goes
 * through updateSelView, which measures the distance from where the drawn head stands at that
 * moment and covers it in kSpinSteps steps. Drift and spin share motion_, so one is cancelled
 * before the other starts.
 */
#include "app/views/bosses/bossPark/BossSelView.h"

#include <fmt/core.h>

#include <algorithm>

#include "app/ConstColors.h"
#include "app/views/bosses/BossRows.h"
#include "core/Requests.h"
#include "engine/layout/Layout.h"
#include "engine/text/Label.h"
#include "engine/theme/Theme.h"
#include "engine/widgets/Sprite.h"
#include "protocol/functions/Bosses.h"

namespace {

using enum BOSS_HOME_FUNCID;
constexpr ModuleID kModule = ModuleID::MODULE_ID_SINGLE_BOSS_HOME;
constexpr double kDriftSeconds = 0.01;
/// The frames go from grade 0 to this one.
constexpr int kTopQuality = 5;
/// Sixty times the curve summed over the hundred steps, so that a spin travels its distance exactly.
constexpr float kCurveSum = 3299.73f;

// The same forwards and backwards: 0.1 at both ends and 0.775 at t = 0.5. A spin therefore starts
// slowly, is fastest half way and slows down again.
float curve(float t) {
    const float u = 1 - t;
    return 0.1f * u * u * u + 3 * t * u * u + 3 * t * t * u + 0.1f * t * t * t;
}

}  // namespace

// Anything but an object is replaced with an empty one, so that info_ can later take the ChooseID.
BossSelView::BossSelView(Json info)
    : Window({.underGuide = UnderGuide::Stay}), info_(info.isObject() ? std::move(info) : Json::object()) {}

// Needs a chosen head from 1 to count; both the last branch and the ring order rely on it. With 6
// heads of width 100 and the middle at 300, head 3 drawn puts heads 1 to 6 at 100 to 600. With
// head 1 drawn, heads 1 to 4 stand at 300 to 600, head 5 at 100 and head 6 at 200.
std::vector<float> BossSelView::placement(int count, int chosen, float middle, float width) {
    std::vector<float> at(count);
    // Heads count from 1, the vector from 0.
    const auto place = [&](int head, float slots) { at[head - 1] = middle + slots * width; };
    if (count < 3) {
        // Too few for the table: the drawn head in the middle, the rest after it in ring order.
        for (int j = 0; j < count; ++j) place((chosen - 1 + j) % count + 1, static_cast<float>(j));
    } else if (chosen > 2 && chosen < count - 1) {
        for (int i = 1; i <= count; ++i) place(i, static_cast<float>(i - chosen));
    } else if (chosen == 1) {
        for (int i = 1; i <= count - 2; ++i) place(i, static_cast<float>(i - 1));
        place(count - 1, -2);
        place(count, -1);
    } else if (chosen == 2) {
        for (int i = 1; i <= count - 1; ++i) place(i, static_cast<float>(i - 2));
        place(count, -2);
    } else if (chosen == count) {
        for (int i = 3; i <= count; ++i) place(i, static_cast<float>(i - count));
        place(1, 1);
        place(2, 2);
    } else {
        // What is left is the last head but one: the last stands to its right, and head 1 follows
        // in the second place.
        for (int i = 2; i <= count; ++i) place(i, static_cast<float>(i - count + 1));
        place(1, 2);
    }
    return at;
}

// Each distance brings the head to the middle, straight or after a wrap. With a ring of 1000 and
// the middle at 300, a head at 100 travels 800, past the left end and round, and one at 950
// travels 650. One at 500 is only 200 away, which is too short for a spin, so it gets a whole ring
// more, 1200, with a longer wait between steps.
WheelSpin BossSelView::spinFor(float x, float middle, float ring) {
    if (x <= middle) return {ring - (middle - x), 0.025};
    if (x >= middle + 0.6f * ring) return {x - middle, 0.025};
    return {ring + (x - middle), x >= middle + 0.3f * ring ? 0.035 : 0.032};
}

float BossSelView::stepShare(int step) {
    // The shares of steps 1 to 100 add up to 1. For a distance of 1000, step 50 moves about 14.1
    // and the last step about 1.8.
    return 60 * curve(1 - 0.01f * static_cast<float>(step)) / kCurveSum;
}

void BossSelView::onOpen() {
    onReply(kModule, &BossSelView::onRecv);
    addLayout("csb/bossPark/bossSelView");
    find("btn_challenge").setVisible(false);
    JsonMsg_postToGameServer(kModule, FUNC_ID_SEND_BASECONFIG);
}

void BossSelView::onRecv(FuncID function, const Json& reply) {
    switch (function.as<BOSS_HOME_FUNCID>()) {
        // The reply is only the signal to build; the bosses come from info_.
        case FUNC_ID_SEND_BASECONFIG: return initSelView();
        // A negative choice is none, as 0 is.
        case FUNC_ID_SHOW_BOSS_TURNTABLE: return updateSelView(std::max(0, reply["ChooseID"].asInt()));
        case FUNC_ID_CALLOUT_BOSS:
            // Any other code leaves the wheel open.
            if (reply["retcode"].asInt() == 1) close();
            return;
        default: return;
    }
}

// Collects the heads by name up to the first number missing, so head n is at index n - 1. The
// strip owns the nodes.
std::vector<Node*> BossSelView::heads() const {
    std::vector<Node*> found;
    const Node& strip = find("node_strip");
    for (int i = 1;; ++i) {
        Node* head = strip.getChildByName(fmt::format("head_{}", i));
        if (!head) return found;
        found.push_back(head);
    }
}

float BossSelView::headWidth() const {
    const std::vector<Node*> all = heads();
    return all.empty() ? 0 : all.front()->getContentSize().width;
}

float BossSelView::ring() const {
    return headWidth() * static_cast<float>(heads().size());
}

void BossSelView::initSelView() {
    const Json bosses = info_["BossData"];
    // A later config reply must not add a second set of heads under the same names.
    if (bosses.absent() || !heads().empty()) return;
    Node& strip = find("node_strip");
    int number = 0;
    for (const Json boss : bosses) {
        const Ref<Node> head = loadLayout("csb/bossPark/bossHead");
        head->setName(fmt::format("head_{}", ++number));
        head->setAnchorPoint({0.5f, 0.5f});
        // Keeps the grade within the frame pictures: 9 becomes 5, and -1 becomes 0.
        const int quality = std::clamp(boss["QualityLv"].asInt(), 0, kTopQuality);
        const std::string face = bossPicture(boss["HeadIcon"]);
        auto& picture = head->find<Sprite>("img_head");
        picture.setVisible(!face.empty() && Theme::getInstance().hasPicture(face));
        if (picture.isVisible()) picture.setPicture(face);
        head->find<Sprite>("img_frame").setPicture(fmt::format("ui_campaignBOSS_frame_0{}(1).png", quality));
        head->find<Sprite>("img_ground").setPicture(fmt::format("ui_campaignBOSS_frame_0{}(2).png", quality));
        auto& name = head->find<Label>("lab_name");
        name.setString(boss["MonName"].asText());
        name.setColor(EquipColor(quality));
        const float width = head->getContentSize().width;
        // Only the height counts here, because place() keeps it and sets x. Heads 100 wide get
        // their centres at 50, 150, 250 and so on.
        head->setPosition({0, strip.getContentSize().height / 2});
        strip.addChild(head);
        place(*head, width / 2 + static_cast<float>(number - 1) * width);
    }
    ShowSelView();
    find("btn_draw").onClick(Sound::Click, [] {
        JsonMsg_postToGameServer(kModule, FUNC_ID_DRAW_BOSS_FREE, Json::object({{"bUseSpecialItem", false}}));
    });
    find("btn_challenge").onClick(Sound::Click, [] {
        JsonMsg_postToGameServer(kModule, FUNC_ID_CALLOUT_BOSS);
    });
}

void BossSelView::ShowSelView() {
    const int chosen = chooseID();
    find("btn_challenge").setVisible(chosen > 0);
    find("btn_draw").setVisible(chosen == 0);
    motion_.cancel();
    if (chosen == 0) {
        motion_ = every(kDriftSeconds, guarded([this](double) { drift(); }));
        return;
    }
    const std::vector<Node*> all = heads();
    // A number beyond the heads has no place in the table, so the heads stay where they were
    // built.
    if (chosen > static_cast<int>(all.size())) return;
    const std::vector<float> at =
        placement(all.size(), chosen, find("node_strip").getContentSize().width / 2, headWidth());
    for (size_t i = 0; i < all.size(); ++i) place(*all[i], at[i]);
}

void BossSelView::moveLeft(Node& head, float by) const {
    float x = head.getPosition().x - by;
    // One wrap is enough, since a single step is only a small part of the ring. Adding the whole
    // ring keeps the spacing to the other heads.
    if (x <= -headWidth()) x += ring();
    place(head, x);
}

void BossSelView::place(Node& head, float x) const {
    head.setPosition({x, head.getPosition().y});
    // The strip clips them; a head wholly outside it is hidden too, so that nothing reads its name there.
    const float half = head.getContentSize().width / 2;
    // With heads 100 wide, a centre at -50 is hidden and one at -49 is shown.
    head.setVisible(x + half > 0 && x - half < find("node_strip").getContentSize().width);
}

void BossSelView::drift() {
    for (Node* head : heads()) {
        // A head past the left end comes back at the right end, and moves no further in this step.
        const float x = head->getPosition().x;
        place(*head, x <= -headWidth() ? x + ring() : x - 1);
    }
}

void BossSelView::updateSelView(int chosen) {
    // Stored so that chooseID() agrees with the wheel from now on.
    info_.set("ChooseID", chosen);
    motion_.cancel();
    spinStep_ = 0;
    auto& challenge = find("btn_challenge");
    if (chosen == 0) {
        find("btn_draw").setVisible(true);
        challenge.setVisible(false);
        return;
    }
    // The button shows during the spin but takes no touch until the last step turns it on.
    challenge.setTouchEnabled(false);
    challenge.setVisible(true);
    find("btn_draw").setVisible(false);
    const std::vector<Node*> all = heads();
    if (chosen > static_cast<int>(all.size())) return;
    const WheelSpin spin =
        spinFor(all[chosen - 1]->getPosition().x, find("node_strip").getContentSize().width / 2, ring());
    // The first step is made at once, and the timer makes the other 99. The distance is fixed
    // here, as the drawn head's position changes with each step.
    spinStep(spin.distance);
    motion_ = every(spin.wait, guarded([this, distance = spin.distance](double) { spinStep(distance); }));
}

void BossSelView::spinStep(float distance) {
    ++spinStep_;
    for (Node* head : heads()) moveLeft(*head, stepShare(spinStep_) * distance);
    if (spinStep_ < kSpinSteps) return;
    motion_.cancel();
    // Back to 0, so that isSpinning() is false and the next spin starts from step 1.
    spinStep_ = 0;
    find("btn_challenge").setTouchEnabled(true);
}
