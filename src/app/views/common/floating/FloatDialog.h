#pragma once

#include <array>
#include <optional>

#include "app/views/common/Labels.h"
#include "app/views/stage/Window.h"

struct FloatDialogInfo {
    struct Choice {
        std::string title;
        Callback<> action;
    };

    std::vector<ColoredText> titles;
    std::vector<ColoredText> desc;
    /// The refusal, then the offer.
    std::array<Choice, 2> buttons;
    /// Of the lower left corner. On each axis a value above 1 is in points, a negative one is the distance
    /// from the far edge, and one from 0 to 1 is a share of the free space.
    std::optional<Vec2> pos;
};

/// A small prompt with two buttons that leaves the rest of the screen in play. Either button closes it.
class FloatDialog : public Window {
public:
    static constexpr int kDefaultZ = 100;

    /// Without a parent it goes to the in-game layer.
    static Ref<FloatDialog> showFloatDialog(FloatDialogInfo info, Node* parent = nullptr, int z = kDefaultZ);

    explicit FloatDialog(FloatDialogInfo info) : Window(popupOptions()), dlgInfo_(std::move(info)) {}

protected:
    void onOpen() override;

private:
    void bindChoice(std::string_view buttonName, const FloatDialogInfo::Choice& choice);

    FloatDialogInfo dlgInfo_;
};
