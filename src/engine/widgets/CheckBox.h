#pragma once

#include "engine/widgets/Button.h"
#include "engine/widgets/Uncopied.h"

/// A button that each tap selects or clears: `<checkbox>`. By default it is a tick box with its title beside
/// it.
class CheckBox : public Button {
public:
    CheckBox();

    /// Hears the player's changes, not those of `setSelected`.
    void onChanged(Callback<void(bool selected)> callback) { changed_ = std::move(callback); }

protected:
    Ref<Node> cloneSelf() const override;
    void onTapped() override;

private:
    Uncopied<Callback<void(bool)>> changed_;
};
