#pragma once

#include <map>
#include <optional>

#include "app/views/stage/View.h"

class SM_IntValueChanged;

/// The character window's titles tab: every title with its mark, and the details of one.
class TitleInfoView : public View {
public:
    /// Selects that title, or else the lowest that exists.
    explicit TitleInfoView(std::optional<int> titleID = {});

    /// Whether the player owns a title and wears none.
    static bool showRedPoint();

protected:
    void onEnter() override;

private:
    void fillList();
    void select(int titleID);
    void highlight(int titleID, bool lit) const;
    void showDetails(int titleID) const;
    void showMarks(int titleID);
    void onValueChanged(const SM_IntValueChanged& message);

    int selected_;
    /// The last title whose entry was marked as worn.
    std::optional<int> worn_;
    std::map<int, Ref<Node>> entries_;
};
