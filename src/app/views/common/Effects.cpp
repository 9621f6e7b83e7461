#include "app/views/common/Effects.h"

#include <fmt/core.h>

#include "engine/animation/Timeline.h"
#include "engine/layout/Layout.h"
#include "engine/scene/Director.h"

namespace {

constexpr double kSecondsWithoutClip = 0.1;
constexpr float kResultHeight = 416;
constexpr int kEffectZ = 100;

Ref<Node> loadEffect(std::string_view file) {
    return !file.empty() && hasLayout(file) ? loadLayout(file) : nullptr;
}

void playOnce(Node& effect, std::string_view clip, const Callback<>& ended) {
    const Callback<> finish = unowned([weak = Weak<Node>(effect), ended] {
        ended();
        if (const Ref<Node> node = weak.lock()) node->removeFromParent();
    });
    if (!effect.timeline().hasClip(clip)) {
        effect.after(kSecondsWithoutClip, finish);
        return;
    }
    effect.timeline().setLastFrameCallFunc(finish);
    effect.timeline().play(clip);
}

}  // namespace

Ref<Node> createTimeline_autoRmoveSelf(std::string_view file, Callback<> ended, std::string_view clip) {
    Ref<Node> effect = loadEffect(file);
    if (effect) playOnce(*effect, clip, ended);
    return effect;
}

Ref<Node> createTimeline_repeatePlay(std::string_view file, std::string_view clip) {
    Ref<Node> effect = loadEffect(file);
    if (effect && effect->timeline().hasClip(clip)) effect->timeline().play(clip, true);
    return effect;
}

Node& playEffectOnce(Node& host, std::string_view file, Callback<> ended, std::string_view clip) {
    Ref<Node> effect = loadEffect(file);
    if (!effect) {
        reportError(fmt::format("there is no animation '{}'", file));
        effect = make<Node>();
    }
    playOnce(*effect, clip, ended);
    host.addChild(effect, kEffectZ).centerInParent();
    return *effect;
}

void OpResultAni_AdjustPosition(Node& node, const Node* parent) {
    const Vec2 point{Director::getInstance().getVisibleSize().width / 2, kResultHeight};
    if (!parent) parent = node.getParent();
    node.setPosition(parent ? parent->convertToNodeSpace(point) : point);
}
