#pragma once

#include <string>
#include <vector>

#include "app/views/stage/View.h"

class StripedList;

/// The blacklist tab: the players whose chat the device hides, with their level and job, each to be removed,
/// or all at once. Its rows are read from the store as it enters.
class BlackListView : public View {
public:
    /// Removes that player, or everyone when the name is empty, from the stored list.
    static void removeBlackListStoreInfo(const std::string& name);

protected:
    void onEnter() override;

private:
    void drawRow(Node& row, int index);
    void remove(const std::string& name);
    void redraw();

    /// The stored records, in their order.
    std::vector<Json> entries_;
    Ref<StripedList> list_;
};
