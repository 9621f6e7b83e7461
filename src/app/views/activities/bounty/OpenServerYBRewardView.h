#pragma once

#include <vector>

#include "app/views/stage/View.h"
#include "base/Json.h"

class TableView;

/// The first page of the bounty window: the items whose first holders earn ingots in the open-server days,
/// with the prizes left, the progress, the winners' names and a go button while prizes remain. It asks for
/// its rows on each entry and redraws from each reply.
class OpenServerYBRewardView : public View {
public:
    OpenServerYBRewardView() = default;

protected:
    void onEnter() override;
    void onExit() override;

private:
    void onConfig(const Json& config);
    void onChange(const Json& change);
    /// Rows with prizes left, or none reported yet, before those without; each part by id.
    void sortRewards();
    void fillCell(Node& cell, int index);
    void applyChange(Node& cell, const Json& change, int64_t maxValue) const;

    std::vector<Json> rewards_;
    Json changes_;
    Ref<Node> rowTemplate_;
    Weak<TableView> table_;
};
