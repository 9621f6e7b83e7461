#pragma once

#include <optional>

#include "app/views/stage/Window.h"
#include "protocol/PlayerEnums.h"

/// A skill's name, career, description and icon over "meridian_dialog_skillInfo". A tap anywhere closes it.
///
///     if (auto skill = SkillInfoPopup::Skill::of(id)) SkillInfoPopup::show(*skill, this);
class SkillInfoPopup : public Window {
public:
    static constexpr const char* kLayout = "csb/meridian_dialog_skillInfo.csb";

    /// What the popup shows. An empty part is left out.
    struct Skill {
        /// From the skill table, with the career of the skill's job; nothing for a skill that the table
        /// lacks.
        static std::optional<Skill> of(int magicID);
        /// "战士", "法师", "道士", or "全职业" for any other job.
        static std::string careerOf(Job job);

        std::string name;
        std::string career;
        std::string description;
        /// Whether the description is markup, or else plain text.
        bool isMarkup = false;
        /// A picture's name.
        std::string icon;
    };

    /// Over the screen from `host`, such as a tab or a widget, which it closes with; without one in the
    /// in-game layer's middle layer.
    static SkillInfoPopup& show(Skill skill, Node* host = nullptr);

    explicit SkillInfoPopup(Skill skill) : Window(popupOptions()), skill_(std::move(skill)) {}

protected:
    void onOpen() override;

private:
    Skill skill_;
};
