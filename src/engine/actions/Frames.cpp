/*
 * Shows a list of pictures on a sprite one after another, choosing each from the progress alone,
 * so it keeps no state between updates.
 */
#include <algorithm>

#include "engine/actions/Action.h"
#include "engine/widgets/Sprite.h"

namespace {

class Frames : public Action {
public:
    Frames(std::vector<std::string> pictures, double secondsEach)
        : pictures_(std::move(pictures)), secondsEach_(std::max(0.0, secondsEach)) {}

    double duration() const override { return secondsEach_ * static_cast<double>(pictures_.size()); }
    void start(Node&) override {}
    void update(Node& node, double progress) override {
        if (pictures_.empty()) return;
        const auto count = static_cast<double>(pictures_.size());
        // Of four pictures, progress 0.5 picks index 2; progress 1 would give 4 and is held to 3.
        const std::string& picture =
            pictures_[static_cast<size_t>(std::clamp(progress * count, 0.0, count - 1))];
        // A node that is not a Sprite makes this throw.
        auto& sprite = dynamic_cast<Sprite&>(node);
        if (sprite.getPictureName() != picture) sprite.setPicture(picture);
    }

private:
    std::vector<std::string> pictures_;
    double secondsEach_;
};

}  // namespace

Ref<Action> act::animate(std::vector<std::string> pictures, double secondsEach) {
    return make<Frames>(std::move(pictures), secondsEach);
}
