#pragma once

#include <map>

#include "app/views/stage/View.h"

/// The month-card tab's page: the privilege cards from the highest level down, each bought with ingots for
/// its days and paying a free prize once a day while it runs, and a button that buys them all.
class SupremeView : public View {
public:
    void updateBaseInfoDisplay(const Json& cards);
    /// States for cards without a cell wait for the next card list.
    void updateChangeInfoDisplay(const Json& states);

protected:
    void onEnter() override;

private:
    void initPrizeListView(Node& list, const Json& prizes) const;

    std::map<int, Weak<Node>> cells_;
};
