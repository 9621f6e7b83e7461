#pragma once

#include <optional>

#include "app/views/stage/Window.h"
#include "base/Json.h"

/// The wish lamp: one of up to four wishes is made and waits to come true; on the day it does, the view of
/// its prizes opens over the lamp. It draws what the player model holds and asks for the rest.
class WishLampView : public Window {
public:
    WishLampView();

protected:
    void onOpen() override;

private:
    void updateBaseInfoDisplay();
    void updateChangeInfoDisplay();
    void onWishPanelClicked(int row);
    void onWishButtonClicked() const;

    /// The wish that each row shows, none for a hidden row.
    std::array<std::optional<int>, 4> rowWishes_{};
    std::optional<int> selected_;
};
