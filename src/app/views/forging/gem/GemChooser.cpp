/*
 * Asks Model_Gem_Mountiong for the bag's gems that fit a slot and builds a dialog with one row per
 * group of like gems. A row's button closes the dialog and sends the mount request. The outcome is
 * not awaited here: it reaches the model as a reply, and the model redraws the mounting tab.
 */
#include "app/views/forging/gem/GemChooser.h"

#include "app/ConstColors.h"
#include "app/views/common/Placing.h"
#include "app/views/common/boxes/CommonTipsDialog.h"
#include "app/views/common/boxes/LessResDialog.h"
#include "app/views/common/items/ServerItemInfoView.h"
#include "app/views/common/items/Widget_ItemIcon.h"
#include "app/views/forging/gem/Model_Gem_Mountiong.h"
#include "core/MainPlayerModel.h"
#include "core/Requests.h"
#include "engine/layout/Layout.h"
#include "engine/services/Audio.h"
#include "engine/text/Label.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/ListView.h"
#include "protocol/UiEnums.h"

namespace {

constexpr int kFirstGem = 501;
constexpr Size kFrameSize{452, 522};

// `gem.count` is the total of the group, while `gem.idx` names its first stack: stacks of 3 and 2
// show as 5, and both the tap on the icon and the mount use the first stack's recog id.
Ref<Node> entryRow(const BagGemEntry& gem, int pos, bool replace, const Weak<CommonTipsDialog>& dialog) {
    const Ref<Node> row = loadLayout("csb/gem/gem_dlg_listItem_mounting.csb");
    row->find<Label>("lab_name").setString(gem.name);
    row->find<Label>("lab_name").setTextColor(EquipColor(gem.QualityLv));
    auto& bind = row->find<Label>("lab_bind");
    bind.setString(gem.isBind ? "已绑定" : "未绑定");
    bind.setTextColor(gem.isBind ? Color::Red : Color::Green);

    Node& holder = row->find("icon");
    Node& icon = holder.addChild(game_getEquipView(gem.picID, gem.QualityLv, gem.count));
    icon.setPosition({holder.getContentSize().width / 2, holder.getContentSize().height / 2});
    icon.onClick(Sound::Click, unowned([recog = gem.idx] {
                     ServerItemInfoView::showServerItemInfoView(
                         MainPlayerModel::getInstance().getBagItemInfoWithRecogID(recog));
                 }));

    auto& button = row->find<Button>("btn_mount");
    button.setTitleText(replace ? "替  换" : "镶  嵌");
    // The dialog owns this button and so its handler; a strong reference in the handler would make
    // the dialog keep itself alive.
    button.onClick(Sound::Click, unowned([dialog, pos, recog = gem.idx] {
                       if (const Ref<CommonTipsDialog> open = dialog.lock()) open->close();
                       Model_Gem_Mountiong::doAction_putOn(pos, recog);
                   }));
    return row;
}

}  // namespace

void showGemChooser(int pos, bool replace, bool quiet) {
    const std::vector<BagGemEntry> gems = Model_Gem_Mountiong::getInstance().getPlayerGems(pos);
    // Tested before `quiet`, so a quiet call still tells the player that no gem fits and holds
    // back only the list. The result is also empty while the model has no slot configuration.
    if (gems.empty()) {
        if (replace) return showTip("背包中无可替换的宝石");
        return showLessResDialog(kFirstGem, "", false);
    }
    if (quiet) return;

    const Ref<CommonTipsDialog> dialog =
        showCommonTipsDialog(CommonTipsDialogStyle::List, {.title = "当前可镶嵌的宝石", .size = kFrameSize});
    if (!dialog) return;
    const Weak<CommonTipsDialog> weak = dialog;
    const auto closeIt = unowned([weak] {
        if (const Ref<CommonTipsDialog> open = weak.lock()) open->close();
    });
    dialog->btn_close().onClick(Sound::Close, closeIt);
    dialog->panel_maskTouch().onClick(Sound::Close, closeIt);
    dialog->onNotify(NotifyTag::GOTO_MAINSCENE, closeIt);
    ListView& list = dialog->listview_content();
    for (const BagGemEntry& gem : gems) list.pushBackItem(entryRow(gem, pos, replace, weak));
}
