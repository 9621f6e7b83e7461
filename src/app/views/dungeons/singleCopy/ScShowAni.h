#pragma once

#include "app/views/stage/View.h"
#include "base/Json.h"

/// A boss's arrival: one of five banners by `effectid`, with the difficulty where the banner has a label. It
/// removes itself after about four seconds.
class ScShowAni : public View {
public:
    static constexpr int kLifeSeconds = 4;

    explicit ScShowAni(Json data) : data_(std::move(data)) { setName("ScShowAni"); }
    static Ref<ScShowAni> create(const Json& data) { return make<ScShowAni>(data); }

    /// The banner's animation file for an effect number.
    static std::string animationOf(const Json& effectID);

protected:
    void onEnter() override;

private:
    Json data_;
    int lifeLeft_ = kLifeSeconds;
};
