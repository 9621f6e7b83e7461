#include "app/views/common/CountdownLabel.h"

#include <algorithm>

namespace {

constexpr const char* kName = "@countdown";

}  // namespace

void CountdownLabel::start(Label& label, int64_t seconds, CountdownText text, Callback<> ended) {
    const auto show = [weak = Weak<Label>(label), text = std::move(text)](int64_t left) {
        weak.lock()->setString(text.prefix + text.format(left) + text.suffix);
    };
    run(label, seconds, label.guarded(show), std::move(ended));
}

void CountdownLabel::run(Node& host, int64_t seconds, Callback<void(int64_t)> show, Callback<> ended) {
    stop(host);
    const auto countdown = make<CountdownLabel>();
    countdown->setName(kName);
    countdown->left_ = std::max<int64_t>(seconds, 0);
    countdown->show_ = std::move(show);
    countdown->ended_ = std::move(ended);
    host.addChild(countdown).show_(countdown->left_);
}

void CountdownLabel::stop(Node& host) {
    host.removeChildByName(kName);
}

int64_t CountdownLabel::secondsLeft(const Node& host) {
    const auto* countdown = dynamic_cast<const CountdownLabel*>(host.getChildByName(kName));
    return countdown ? countdown->left_ : 0;
}

Ref<Node> CountdownLabel::cloneSelf() const {
    return make<CountdownLabel>(*this);
}

void CountdownLabel::onEnter() {
    every(left_ > 0 ? 1 : 0, guarded(&CountdownLabel::tick));
}

void CountdownLabel::tick(double seconds) {
    left_ = std::max<int64_t>(left_ - static_cast<int64_t>(seconds), 0);
    show_(left_);
    if (left_ > 0 || !isRunning()) return;
    removeFromParent();
    ended_();
}
