#pragma once

#include "app/views/stage/View.h"
#include "protocol/PlayerEnums.h"

class CostLabel;

/// The advance page: a hero's rank now and next, with what each gives, and the stones and gold of the next
/// advance. It draws the last rank record that the screen was given, and only for the hero it names.
class HeroAdvancePage : public View {
public:
    /// Empties the costs until the next record.
    void clear();
    void updateAdvanceInfo(const Json& info, int heroID);
    /// The colours of the costs follow the purse and the bag.
    void recount();

protected:
    void onEnter() override;

private:
    void fillColumn(Node& column, const Json& list, Job job) const;

    Weak<CostLabel> pieces_;
    Weak<CostLabel> gold_;
    int heroID_ = 0;
};
