#pragma once

#include <optional>
#include <string>

#include "app/views/stage/View.h"

/// What the recording looks like: shown while it runs, with its prompt.
class PopupDialog_Voice_Record : public View {
public:
    enum Cammand {
        cmd_showInfo = 0,
        cmd_beginRecord = 1,
        cmd_recording = 2,
        cmd_endRecord = 4,
        cmd_hide = 8
    };
    enum Code { code_default = 0, code_touchIn = 1, code_touchOut = 2 };

    /// Passes the action to the live pop-up, if there is one.
    static void onAction(int cmd, int code, const std::optional<std::string>& info = {});

protected:
    void onEnter() override;

private:
    void apply(int cmd, const std::optional<std::string>& info);

    Ref<Node> dlg_;
};
