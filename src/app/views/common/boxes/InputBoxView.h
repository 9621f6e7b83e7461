#pragma once

#include <optional>
#include <string>

#include "app/views/stage/View.h"

struct InputBoxInfo {
    std::string tips;
    std::string inputPlaceHolder;
    /// Gets the text as it was typed, which may be empty.
    Callback<void(const std::string&)> confirmCallback;
    Callback<> closeCallback;
    bool isCloseButtonVisible = true;
};

/// Asks for one line of text. Either button closes it.
class InputBoxView : public View {
public:
    static Ref<InputBoxView> showInputBoxView(InputBoxInfo info, Node& parent, std::optional<int> z = {});

    explicit InputBoxView(InputBoxInfo info) : info_(std::move(info)) {}

protected:
    void onEnter() override;

private:
    InputBoxInfo info_;
};
