#pragma once

#include "app/views/stage/Window.h"
#include "base/Json.h"

class Node;

/// What the defence's summoning, upgrade and result dialogs share: each keeps its push, closes when the run
/// ends, and, pushed while a forced guide runs, closes without a word.
class DefenceDialog : public Window {
protected:
    DefenceDialog(std::string layout, Json dataInfo);

    /// Builds the dialog from `dataInfo`.
    virtual void onBuild() = 0;
    /// Rich text of the tower information, wrapped to its box and standing at its top.
    static void showRichText(Node& box, const Json& markup);

    Json dataInfo_;

private:
    void onOpen() final;

    std::string layout_;
};
