#pragma once

#include <string>

#include "app/views/stage/View.h"

class HeroCardInfo;
class HeroSkillTable;

/// What tells one reveal of a hero from another.
struct HeroRevealLook {
    /// What the card's skip button does.
    enum class SkipButton {
        /// Stands as the layout has it.
        Untouched,
        Hidden,
        /// Shows, and flips, the player model's choice to skip the cards of precious heroes.
        SkipFlag,
    };

    std::string layout = "csb/lottery/singleHero_New.csb";
    /// The name's picture: by the hero's identifier, or else by its job.
    bool nameByHero = true;
    SkipButton skip = SkipButton::Hidden;
    std::string_view okSound;
    /// Played when the card is built.
    std::string_view arrivalSound;
};

/// The full-screen card of one hero: its figure in the gain's glow, the pictures of its name, bearing and
/// job, its skills headed by the one that it strikes with the player, and a count of five seconds after which
/// it accepts itself, as its button does at once. It accepts once, and stops counting then.
class HeroRevealCard : public View {
public:
    /// Null for a hero that the player's heroes do not know.
    static Ref<HeroRevealCard> create(int heroID, HeroRevealLook look, Ref<HeroSkillTable> skills,
                                      Callback<> accepted);

    HeroRevealCard(Ref<HeroCardInfo> hero, HeroRevealLook look, Ref<HeroSkillTable> skills,
                   Callback<> accepted);

    int heroID() const;
    /// What the button does.
    void accept();

protected:
    void onEnter() override;

private:
    void showGlow(Node& stage);
    void showSkills();
    void showSkipFlag();

    Ref<HeroCardInfo> hero_;
    HeroRevealLook look_;
    Ref<HeroSkillTable> skills_;
    Callback<> accepted_;
    bool accepting_ = false;
};
