#pragma once

#include "app/views/stage/View.h"
#include "base/Json.h"

/// The mining war's scores in the HUD: the leading guild and its score, the player's guild's and his own. A
/// new strip takes its place at each score, and it follows the scores it hears meanwhile.
class KuaFuCaiKuangScore : public View {
public:
    explicit KuaFuCaiKuangScore(Json score) : score_(std::move(score)) {}

    void updataScore(const Json& score);

protected:
    void onEnter() override;

private:
    Json score_;
};
