/*
 * Runs a result window from its banner to its end. onOpen() loads the layout, shows the outcome,
 * lets the subclass build its parts in onShow(), and then starts the countdown. The countdown and
 * outside callers meet in finish(), where finished_ lets the default action through once. Prizes
 * are either set out together by showPrizes() or chained by revealPrizes(), where each burst's end
 * calls for the next slot.
 */
#include "app/views/common/pushed/ResultDialog.h"

#include <fmt/core.h>

#include <typeinfo>

#include "app/views/common/Effects.h"
#include "core/AudioManager.h"
#include "engine/text/Label.h"
#include "engine/widgets/Sprite.h"

namespace {

constexpr const char* kLight = "csb/Animation/bias_light/bias_light.csb";
constexpr const char* kBurst = "csb/Animation/choujiang_fangsheguang/choujiang_baodian.csb";
constexpr const char* kBacking = "ui_common_congratulation_bg.png";
constexpr float kPitch = 100;
constexpr int kMostPrizes = 2 * ResultDialog::kRowLength;

}  // namespace

ResultDialog::ResultDialog(std::string layout, ResultLook look, WindowOptions options)
    : Window(std::move(options)), layout_(std::move(layout)), look_(std::move(look)) {}

void ResultDialog::onOpen() {
    if (look_.endsOnNewer && getParent()) {
        for (const Ref<Node>& sibling : getParent()->getChildren()) {
            auto* former = dynamic_cast<ResultDialog*>(sibling.get());
            // The cast alone would also match other result classes; comparing typeid keeps this to
            // windows of exactly the same class.
            if (former && former != this && typeid(*former) == typeid(*this)) former->finish();
        }
    }
    addLayout(layout_);
    showOutcome();
    // Comes before the countdown is set up, so getSecondsLeft() is still 0 inside onShow().
    onShow();
    if (look_.seconds <= 0) {
        if (Label* tip = tryFind<Label>(look_.tipLabel)) tip->setVisible(false);
        if (Node* backing = tryFind(look_.tipBacking)) backing->setVisible(false);
        return;
    }
    secondsLeft_ = look_.seconds;
    if (look_.tickAtOnce) {
        if (Label* tip = tryFind<Label>(look_.tipLabel))
            tip->setString(fmt::format("{}{}", secondsLeft_, look_.tip));
    }
    // With 5 seconds the ticks write 4, 3, 2 and 1, and the fifth tick finishes without writing 0.
    countdown_ = every(1, guarded(&ResultDialog::tick));
}

void ResultDialog::showOutcome() {
    if (Node* art = tryFind(look_.winArt)) art->setVisible(look_.won);
    if (Node* art = tryFind(look_.lossArt)) art->setVisible(!look_.won);
    Node* light = tryFind(look_.light);
    if (light) light->setVisible(look_.won);
    if (!look_.won) {
        if (Node* backdrop = tryFind(look_.backdrop)) backdrop->setGrey(true);
        return;
    }
    if (look_.winSound) AudioManager::getInstance().playSoundEffect(kWinSound);
    if (light) {
        if (const Ref<Node> glow = createTimeline_repeatePlay(kLight)) light->addChild(glow);
    }
}

void ResultDialog::tick() {
    if (--secondsLeft_ <= 0) return finish();
    if (Label* tip = tryFind<Label>(look_.tipLabel))
        tip->setString(fmt::format("{}{}", secondsLeft_, look_.tip));
}

void ResultDialog::stopCountdown() {
    countdown_.cancel();
}

void ResultDialog::finish() {
    // The flag is set before anything else runs, so a finish() called from within onFinish() or
    // close() returns here.
    if (std::exchange(finished_, true)) return;
    stopCountdown();
    onFinish();
    close();
}

Node& ResultDialog::backing(Node& panel, const Prize& prize, Vec2 at) {
    auto& slot = panel.add<Sprite>(kBacking);
    slot.setPosition(at);
    slot.setTag(prize.id);
    PrizeCell::showIn(slot, prize);
    return slot;
}

void ResultDialog::showPrizes(Node& panel, std::span<const Prize> prizes) {
    panel.removeAllChildren();
    const auto count = static_cast<int>(std::min<size_t>(prizes.size(), kMostPrizes));
    const bool twoRows = count > kRowLength;
    // Seven prizes make a panel of 500 × 200 with five cells at y = 150 and two at y = 50; three
    // make one of 300 × 100 with its cells at y = 50.
    panel.setContentSize({twoRows ? kRowLength * kPitch : count * kPitch, twoRows ? 2 * kPitch : kPitch});
    const float middle = panel.getContentSize().height / 2;
    for (int i = 0; i < count; ++i) {
        const int column = i % kRowLength;
        const float y = !twoRows ? middle : i < kRowLength ? middle + kPitch / 2 : middle - kPitch / 2;
        backing(panel, prizes[i], {kPitch / 2 + kPitch * column, y});
    }
}

void ResultDialog::revealPrizes(Node& panel, std::span<const Prize> prizes, Callback<> revealed) {
    panel.removeAllChildren();
    unrevealed_.clear();
    revealed_ = std::move(revealed);
    const auto count = static_cast<int>(std::min<size_t>(prizes.size(), kRowLength));
    const Size size = panel.getContentSize();
    for (int i = 0; i < count; ++i) {
        // Centres the row on the panel, whose size stays as it is: three prizes stand at -100, 0
        // and +100 from the middle, two at -50 and +50.
        const float x = size.width / 2 + static_cast<float>(2 * i + 1 - count) * kPitch / 2;
        Node& slot = backing(panel, prizes[i], {x, size.height / 2});
        slot.setVisible(false);
        unrevealed_.push_back(&slot);
    }
    revealNext();
}

void ResultDialog::revealNext() {
    // Also reached at once when there were no prizes, so `revealed` still follows an empty list.
    if (unrevealed_.empty()) return revealed_();
    const Ref<Node> slot = unrevealed_.front();
    unrevealed_.erase(unrevealed_.begin());
    slot->setVisible(true);
    if (const Ref<Node> burst = createTimeline_autoRmoveSelf(kBurst, guarded(&ResultDialog::revealNext))) {
        burst->setPosition(slot->getContentSize().center());
        burst->setLocalZOrder(1);
        slot->addChild(burst);
        return;
    }
    // Without a burst there is no animation end to wait for, so the next slot is shown straight
    // away.
    revealNext();
}
