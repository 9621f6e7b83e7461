#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "app/views/stage/View.h"
#include "protocol/Cell.h"

class ListView;

/// The treasure palace's page of the HUD's task panel: the countdown to the next boss, the drops of quality 3
/// to 5 on the map with their owners and a way to each, and the protection bar of the player's own drop. It
/// runs every frame and does nothing outside the palace; cells live on from frame to frame, keyed by map
/// cell.
class Activity_Helper : public View {
public:
    /// One drop as the map reports it.
    struct Drop {
        static constexpr int kKeyColumns = 1000, kKeyRows = 1000000;
        /// Nothing for a cell outside what a key holds: columns and rows from 0, below the two limits.
        static std::optional<Drop> parse(std::string_view text);
        /// The cell's key, y * 1000 + x.
        int key() const { return cell.y * kKeyColumns + cell.x; }

        std::string name;
        int itemID = 0;
        int iconID = 0;
        int quality = 0;
        Cell cell;
        int protectPercent = 0;
        std::string ownerName;
        int64_t ownerID = 0;
        int count = 0;
    };

protected:
    void onEnter() override;

private:
    void onUpdate(double seconds);
    void onUpdate_listView();
    /// Matches the cells to `shownDrops_`.
    void showDrops();
    Ref<Node> makeCell(const Drop& drop);
    void walkTo(int key) const;

    Weak<ListView> list_;
    Ref<Node> cellTemplate_;
    /// Whom each cell's path button leads to: a player's object id, or 0 for the cell itself.
    std::map<int, int64_t> targets_;
    /// The map's texts of the drops that the cells show.
    std::vector<std::string> shownDrops_;
    /// Of the player's own drop that the cells show, in percent; 0 without one.
    int ownProtection_ = 0;
};
