#pragma once

#include <string>
#include <string_view>

#include "app/views/login/roles/CharacterList.h"
#include "app/views/stage/View.h"

/// What character selection and creation share: the stage with its figure and flames, the music, and taking
/// over from the screen before.
class RoleScreen : public View {
protected:
    enum class Entrance { Skip, Play };

    /// Loads the layout, and replaces the login view or the screen with the tag `otherScreenTag`.
    void open(std::string_view layout, int otherScreenTag);
    void showFigure(const RoleInfo& role, Entrance entrance);

    /// The game server has sent a new character list.
    virtual void onRoleInfo(const std::string& roleInfoStr) = 0;
};
