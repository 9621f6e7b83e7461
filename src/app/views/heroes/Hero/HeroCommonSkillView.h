#pragma once

#include "app/views/stage/View.h"

/// The three god skills of the heroes as cards: what each does, and an activate button that leads to where it
/// is unlocked, or the mark of an active one. The server's configuration names the cards; its change
/// information says which are active.
class HeroCommonSkillView : public View {
public:
    static constexpr int kCards = 3;

    /// The cards in the order of the configuration, by each entry's skill index.
    void initSkillView(const Json& list);
    /// Which skills are active: "skill1Lv" to "skill3Lv", where 0 is not and anything else, or nothing, is.
    /// Information that comes before the configuration is kept for it.
    void updateSkillData(const Json& change);
    /// Asks for the change information.
    void setViewFocus() const;

protected:
    void onEnter() override;

private:
    void onBtnActiveClicked(int card) const;
    void showCards();

    Json heroCommonSkillInfo_;
    Json change_;
    bool loaded_ = false;
};
