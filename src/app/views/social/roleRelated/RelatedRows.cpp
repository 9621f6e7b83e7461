/*
 * Small helpers for the friends window's tabs: a row template for the striped list, the player
 * menu and the portrait's picture name.
 */
#include "app/views/social/roleRelated/RelatedRows.h"

#include "app/views/common/lists/StripedList.h"
#include "app/views/social/sns/Dlg_SNS_Action.h"
#include "engine/layout/Layout.h"

StripedList& relatedList(Node& holder, std::string_view content) {
    const Ref<Node> row = loadLayout("csb/FriendRelated/related_item_bg.csb");
    row->setContentSize({holder.getContentSize().width, row->getContentSize().height});
    row->addChild(loadLayout(content));
    return StripedList::in(holder, row);
}

void openPlayerMenu(const std::string& name, const std::vector<std::string>& actions, const Rect& box) {
    Dlg_SNS_Action::snsDialog_open({.action = actions, .sender = box, .senderID = name});
}

std::string rolePortrait(int job, int sex) {
    constexpr int kJobs = 3, kSexes = 2;
    // Pictures are numbered by job, then sex: job 2 with sex 1 gives (2 - 1) * 2 + 1 = 3, and the
    // highest is 6.
    if (job < 1 || job > kJobs || sex < 1 || sex > kSexes) return {};
    return "ui_common_role_" + std::to_string((job - 1) * 2 + sex) + ".png";
}
