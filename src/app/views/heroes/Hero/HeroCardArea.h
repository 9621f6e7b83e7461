#pragma once

#include <vector>

#include "app/views/stage/View.h"
#include "engine/Geometry.h"

class HeroCardView;

/// The cards of the hero screen, by job: the chooser lists the recruited heroes that can go into a slot,
/// the handbook every card with its stones, so that one whose stones are all there can be recruited.
class HeroCardArea : public View {
public:
    enum class Mode { Chooser, Handbook };

    /// Shows the chooser for a slot, with that job's tab alone.
    void showChooser(int slot);
    /// Shows the handbook with all four tabs, from all jobs.
    void showHandbook();
    bool isHandbookShown() const { return isVisible() && mode_ == Mode::Handbook; }
    /// The chosen slot, named by the onboard buttons.
    void setChosenSlot(int slot) { chosenSlot_ = slot; }
    /// Lists again, for the tab that is selected.
    void refresh();
    void redrawCards();
    /// The completeness and the collection's bonus.
    void showHandbookTexts();
    void showBonus();
    /// Brings back the four job tabs.
    void setCardTab(bool all, int job = 0);

protected:
    void onEnter() override;

private:
    void onJobCheckBoxClicked(int job);
    void selectTab(int job);
    /// The recruited cards of a job (0 for all), or in the handbook every card.
    void showRecruitedHeroCards(int job);
    void showHeroPictorialHandbook(int job);
    void list(int job);
    /// Gives the card area the size of `cards` cards, within the room that the layout gives it, in its
    /// middle; of a grid of `rows` that overflows the room, the whole rows that fit.
    void fitToCards(int cards, int rows);

    Mode mode_ = Mode::Handbook;
    int chosenSlot_ = 1;
    int job_ = 0;
    std::vector<Ref<HeroCardView>> heroCardViewTable_;
    /// Where the layout places the card area, in its parent.
    Rect room_;
};
