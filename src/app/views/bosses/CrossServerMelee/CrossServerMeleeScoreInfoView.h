#pragma once

#include "app/views/stage/View.h"
#include "base/Json.h"

/// The melee's scores in the HUD: my team's, the enemy's and my own, each side in its team's colour. The HUD
/// makes it at the first score and hands it the later ones.
class CrossServerMeleeScoreInfoView : public View {
public:
    explicit CrossServerMeleeScoreInfoView(Json score) : score_(std::move(score)) {}
    static CrossServerMeleeScoreInfoView* getInstance();

    void updateScoreInfo(const Json& score);

protected:
    void onEnter() override;
    void onExit() override;

private:
    Json score_;
};
