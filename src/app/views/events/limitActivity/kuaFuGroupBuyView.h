#pragma once

#include "app/views/stage/View.h"
#include "base/Json.h"

class Sprite;

/// The cross-server group buy: a shop whose prices fall as the ingots spent on all servers pass the tiers of
/// a bar, where each tier but the last shows the box that buying within it brings.
class kuaFuGroupBuyView : public View {
public:
    /// 0 for a row that the base does not list.
    int getMaxCount(const Json& idx) const;

protected:
    void onEnter() override;

private:
    void showBaseInfoView(const Json& base);
    void updateView(const Json& change);
    void doAction_showBoxItems(const Json& prizes, const Json& discount) const;
    Node* rowOf(const Json& idx) const;

    Json baseInfo_;
    Ref<Node> rowTemplate_, markTemplate_;
    Weak<Sprite> cursor_;
    float segment_ = 0;
};
