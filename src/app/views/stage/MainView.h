#pragma once

#include <optional>
#include <string>
#include <vector>

#include "app/views/stage/View.h"

class Label;

/// Runs the root scene in place of the start-up screen.
void ShowMainView();

/// The one layer of the root scene, which carries every top-level view until the process ends. It builds what
/// belongs to a stay in the game and takes it down again; the login area adds the other phases.
class MainView : public View {
public:
    /// Null during start-up.
    static MainView* getInstance();
    static bool isShowLoadingView();

    bool isInGame() const { return isEnterGame_.value_or(false); }

    /// Appends a line to the debug label while that is visible.
    void setDebugInfo(const Json& value);
    void setDebugWindowVisible(bool visible);

protected:
    void onEnter() override;

private:
    void onEnterGame();
    void onExitGame();
    void onShowUIRootView();

    Ref<Label> lab_debugInfo_;
    std::vector<std::string> debugTexts_;
    /// Unset until the game is first entered.
    std::optional<bool> isEnterGame_;
};
