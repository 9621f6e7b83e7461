#pragma once

#include <optional>

#include "app/views/stage/View.h"
#include "base/Json.h"

/// The catch-monster event: its time and rules, the catch score with the way to its shop, and the targets
/// with their progress, rewards and claims.
class catchMonsterView : public View {
public:
    /// The target of a base row; 0 for a key that the base lacks.
    int64_t getCheckValueBuyIdx(const Json& idx) const;

protected:
    void onEnter() override;

private:
    void showBaseInfoView(const Json& base);
    void updateView(const Json& change);
    void showScore(const Json& score);
    void drawScore();
    Node* rowOf(const Json& idx) const;

    Json baseRows_;
    std::string rules_;
    std::optional<int64_t> score_;
    bool drawn_ = false;
};
