/*
 * Shows the window after a lost fight, with a list of suggestions from the server and a countdown
 * that closes it. Each suggestion's button closes the window and asks for the jump that its entry
 * describes. Closing reports the module to the server, if the data names one.
 */
#include "app/views/common/pushed/CommonFailView.h"

#include <fmt/core.h>

#include "app/conf/Conf.h"
#include "app/views/common/pushed/QuickGoto.h"
#include "app/views/stage/View_Guide.h"
#include "core/AudioManager.h"
#include "core/Requests.h"
#include "engine/layout/Layout.h"
#include "engine/text/Label.h"
#include "engine/widgets/ListView.h"
#include "engine/widgets/Sprite.h"
#include "protocol/functions/Shell.h"

// It opens under a guide only to close again, since the server must hear of every closing.
CommonFailView::CommonFailView(Json retData)
    : Window({.underGuide = UnderGuide::Stay}), retData_(std::move(retData)) {}

void CommonFailView::onOpen() {
    // At this point neither layout nor timer exists, so `onClose` may rely on `retData_` but on no
    // child node.
    if (View_Guide::isGuide()) return close();
    addLayout("csb/common/CommonFailView.csb");
    find("btn_Exit").onClick(guarded(&View::close));
    AudioManager::getInstance().playSoundEffect("sound/CS5.mp3");
    every(1, guarded(&CommonFailView::tick));

    auto& list = find<ListView>("ListView_1");
    for (const Json& entry : retData_["helplist"]) list.pushBackItem(createHelpEntry(entry));
    // With no way to offer, the panel holds the button alone.
    list.setVisible(list.getItemCount() > 0);
    find("lab_help").setVisible(list.isVisible());
}

void CommonFailView::onClose() {
    // The report only makes sense with the module that the server sent; without one nothing is
    // posted.
    if (!retData_.has("module")) return;
    JsonMsg_postToGameServer(ModuleID::MODULE_ID_UI, MODULE_UI_FUNCTION_ID::FUN_FIGHT_FAIL_CLOSE,
                             Json::object({{"module", retData_["module"]}}));
}

Ref<Node> CommonFailView::createHelpEntry(const Json& entry) {
    const Ref<Node> cell = loadLayout("common/CommonFailEntry");
    const Json look = conf()["ToBeStrong_Show"].findBy("icon", entry["icon"]);
    // Without a row for this icon in the table, the cell keeps the picture of its layout.
    if (look.present()) cell->find<Sprite>("Image_Icon").setPicture(look["Picname"].asText());
    cell->find<Label>("lab_desc").setString(entry["tipinfo"].asText());

    Node& button = cell->find("btn_Exit");
    button.setEnabled(entry["buttonenable"].asBool());
    // The entry is copied into the callback, as the click comes long after the loop over the list
    // has ended.
    button.onClick(guarded([this, entry] { goTo(entry); }));
    return cell;
}

void CommonFailView::goTo(const Json& entry) {
    // An entry with no target leaves the window open and makes no sound.
    if (!entry.has("buttongotoid")) return;
    AudioManager::getInstance().playSoundEffect(Sound::Click);
    close();
    requestQuickGoto(entry);
}

// Runs once a second. The first five calls show 5 down to 1, and the sixth finds 0 and closes,
// hence six seconds from a start value of 5.
void CommonFailView::tick() {
    if (secondsLeft_ == 0) {
        AudioManager::getInstance().playSoundEffect(Sound::Click);
        return close();
    }
    find<Label>("lab_AutoExitTip").setString(fmt::format("{}秒后自动离开", secondsLeft_--));
}
