#pragma once

#include <span>

#include "app/views/common/items/AbilityRows.h"
#include "app/views/stage/View.h"

/// Whatever rises a level at a time: the current level beside the next, each with its values, over a place
/// for the cost ("track_cost") and the upgrade button. It fills its parent.
class LevelTrack : public View {
public:
    enum class Column { Current, Next };

    LevelTrack();

    /// `caption` stands before the number. The highest level is marked "(MAX)".
    void show(Column column, std::string_view caption, int level, bool isMax,
              std::span<const AbilityLine> values);

    Node& button() const { return find("Button_upgrade"); }
    /// Keeps presses away until `unlock`, or until it is clear that no answer will come.
    void lock();
    void unlock();
    /// Plays a success animation where the results of such operations show, in place of one that still plays.
    void celebrate(std::string_view animation);

private:
    Handle timeOut_;
    Weak<Node> celebration_;
};
