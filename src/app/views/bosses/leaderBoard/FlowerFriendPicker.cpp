/*
 * Fills a dialog with one row for each online friend in the player's friend list and reports the
 * chosen one. The list is read once, when the view enters, so friends who come online while it is
 * open do not appear. A row's button passes the role name to the callback given at construction
 * and then closes the view.
 */
#include "app/views/bosses/leaderBoard/FlowerFriendPicker.h"

#include <fmt/core.h>

#include "app/ConstTexts.h"
#include "app/views/common/Placing.h"
#include "core/MainPlayerModel.h"
#include "engine/layout/Layout.h"
#include "engine/text/Label.h"
#include "engine/theme/Theme.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/ListView.h"
#include "engine/widgets/Sprite.h"

void FlowerFriendPicker::onEnter() {
    addLayout("csb/reward/giveFriendView.csb");
    find<Label>("lab_title").setString("请选择要赠送的在线好友");
    find("btn_close").onClick(Sound::Close, guarded(&View::close));
    auto& list = find<ListView>("list_friends");
    int rows = 0;
    for (const FriendRoleInfo& friendInfo : MainPlayerModel::getInstance().getFriendInfoVec()) {
        if (!friendInfo.getIsOnline()) continue;
        Node& row = list.pushBackItem(loadLayout("csb/reward/giveFriendCell.csb"));
        row.setName(fmt::format("friend_{}", ++rows));
        const std::string name = friendInfo.getRoleName();
        row.find<Label>("Text_name").setString(name);
        row.find<Label>("Text_level").setString(fmt::format("{}级", friendInfo.getRoleLevel()));
        row.find<Label>("Text_job").setString(roleJob(friendInfo.getRoleJob()));
        // Each job takes two picture numbers and the sex is added on top: job 2 and sex 1 give (2
        // - 1) * 2 + 1 = 3.
        const std::string head =
            fmt::format("ui_common_role_{}.png", (static_cast<int>(friendInfo.getRoleJob()) - 1) * 2 +
                                                     static_cast<int>(friendInfo.getRoleSex()));
        auto& picture = row.find<Sprite>("img_head");
        if (Theme::getInstance().hasPicture(head)) picture.setPicture(head);
        auto& choose = row.find<Button>("btn_give");
        choose.setTitleText("选择");
        choose.onClick(Sound::Click, guarded([this, name] {
                           chosen_(name);
                           close();
                       }));
    }
    list.refreshView();
    // Friends who are all offline count as none here, since rows counts only those shown.
    find("lab_none").setVisible(rows == 0);
}
