#pragma once

#include "app/views/stage/Window.h"

/// The name and description of a skill that a wing rank unlocks. A tap closes it.
class WingSkillTips : public Window {
public:
    WingSkillTips(std::string name, std::string markup)
        : skill_(std::move(name)), markup_(std::move(markup)) {}

protected:
    void onOpen() override;

private:
    std::string skill_;
    std::string markup_;
};
