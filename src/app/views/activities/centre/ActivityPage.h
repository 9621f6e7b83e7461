#pragma once

#include "app/views/activities/centre/ActivityKinds.h"
#include "app/views/stage/View.h"

class Button;
class Label;
class PrizeStrip;

/// The page of one activity row, built from its kind's blocks: title, level gate, open time, counter, rules,
/// prizes and the enter button. A page is kept while rows of its kind follow each other, and each fill
/// rewrites every block from the row.
class ActivityPage : public View {
public:
    explicit ActivityPage(const ActivityKind& kind) : kind_(kind) {}

    const ActivityKind& kind() const { return kind_; }
    /// Draws the row. A row without its cache draws what its kind's `uncached` says.
    void fill(const Json& row);
    /// The row last drawn, which the buttons act on.
    const Json& row() const { return row_; }
    Json cache() const { return row_[kind_.cache]; }

    Button& enterButton() const;
    /// Whether the player has reached the row's level; the blocks below the gate show only then.
    bool levelReached() const;
    /// Replaces what the enter button does; by default it sends the kind's enter request.
    void onEnterTap(Callback<> tap) { enterTap_ = std::move(tap); }
    void setCounter(std::string_view text);
    /// The rules, scrolled when they are longer than their box.
    void setRule(std::string_view markup);
    /// What the centre keeps for the kind beside the row: the single copy's last change.
    void setExtra(Json extra) { extra_ = std::move(extra); }
    const Json& extra() const { return extra_; }
    /// The quiz's chosen answer, 0 for none.
    int chosen() const { return chosen_; }
    void setChosen(int answer) { chosen_ = answer; }
    /// The fireworks' entry dialog, over the centre.
    void openEntryDialog();
    /// The window that holds the page, or null.
    Node* centre();
    /// A dialog of the page over the centre, so that it goes with it.
    void addOverCentre(const Ref<Node>& dialog);

protected:
    void onEnter() override;

private:
    void fillGate();
    /// Closes the rule's box up over the room that its text leaves.
    void fitRule();
    /// Sizes the rule's scroll to its text, and shows the text's top.
    void scrollRule();
    void fillPrizes(const Json& records);
    void enterActivity() const;

    const ActivityKind& kind_;
    Json row_;
    Json extra_;
    Callback<> enterTap_;
    PrizeStrip* strip_ = nullptr;
    int chosen_ = 0;
};
