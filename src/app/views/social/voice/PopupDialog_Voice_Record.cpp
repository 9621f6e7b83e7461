/*
 * Shows or hides the recording pop-up and changes its prompt, as commands passed to the registered
 * instance ask.
 */
#include "app/views/social/voice/PopupDialog_Voice_Record.h"

#include "app/Features.h"
#include "app/views/common/Effects.h"
#include "engine/text/Label.h"

void PopupDialog_Voice_Record::onAction(int cmd, int code, const std::optional<std::string>& info) {
    (void)code;  // every code looks the same
    if (auto* popup = Features::getInstance().find<PopupDialog_Voice_Record>()) popup->apply(cmd, info);
}

void PopupDialog_Voice_Record::onEnter() {
    Features::getInstance().provide<PopupDialog_Voice_Record>(*this);
    dlg_ = addLayout("csb/RecordDialog.csb").find("dlg");
    find("ani").addChild(createTimeline_repeatePlay("csb/Animation/yuyin/yuyin.csb")).centerInParent();
}

void PopupDialog_Voice_Record::apply(int cmd, const std::optional<std::string>& info) {
    stopAllActions();
    // The three listed commands show it; any other, such as cmd_endRecord or cmd_hide, hides it.
    setVisible(cmd == cmd_showInfo || cmd == cmd_beginRecord || cmd == cmd_recording);
    // Without info the earlier prompt stays.
    if (info) find<Label>("tips").setString(*info);
}
