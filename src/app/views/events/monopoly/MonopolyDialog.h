#pragma once

#include "app/views/stage/Window.h"
#include "base/Json.h"

/// What a grid of the dice board opens: a reward, a boss to challenge, a message or the grand prize, each
/// over a layout of its own. A grid of another kind opens nothing.
class MonopolyDialog : public Window {
public:
    /// Null for a kind without a dialog.
    static Ref<MonopolyDialog> make(const Json& trigger);

    MonopolyDialog(std::string_view layout, Json trigger);

protected:
    void onOpen() override;

private:
    void showPrizes();
    void showBoss();
    void showGrandPrize();

    std::string layout_;
    Json trigger_;
};
