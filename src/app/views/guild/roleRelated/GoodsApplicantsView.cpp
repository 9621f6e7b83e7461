/*
 * Fills a popup with the applicants for one warehouse piece and lets a guild manager give the
 * piece to one of them. The piece and the applicants come in through the constructor; `onEnter`
 * sizes the frame and builds a table over the array, and `drawRow` fills its cells. The agree
 * button passes its row's applicant to `handOut`, which posts the request at once or after a
 * confirmation box. `GuildStorageView` takes the answer and removes this popup.
 */
#include "app/views/guild/roleRelated/GoodsApplicantsView.h"

#include <fmt/core.h>

#include "app/Const.h"
#include "app/ConstColors.h"
#include "app/ConstTexts.h"
#include "app/Format.h"
#include "app/views/common/Placing.h"
#include "app/views/common/boxes/MessageBoxView.h"
#include "app/views/common/boxes/MessageHelper.h"
#include "app/views/common/lists/UnderlinedName.h"
#include "app/views/guild/roleRelated/GuildOps.h"
#include "app/views/social/roleRelated/RelatedRows.h"
#include "core/LocalDataManager.h"
#include "core/MainPlayerModel.h"
#include "core/Requests.h"
#include "engine/layout/Layout.h"
#include "engine/text/Markup.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/TableView.h"
#include "protocol/functions/Guild.h"

namespace {

constexpr float kRowGap = 2;
// The header, a row and the margins: an empty list still shows what it would hold.
constexpr float kLeastFrameHeight = 200;

}  // namespace

// Both names are escaped because they stand between tags, where markup characters in them would be
// read as markup.
std::string GoodsApplicantsView::handOutText(const std::string& itemName, int quality,
                                             const std::string& applicant) {
    return fmt::format(
        "<font size='20' color='0xFFFFE8AB'>是否确认将  </font><font size='20' color='{}'>{}</font>"
        "<font size='20' color='0xFFFFE8AB'>  给</font><font size='20' color='0xFF00FF00'>{}</font>",
        c4bToHexStr(EquipColor(quality)), Markup::escape(itemName), Markup::escape(applicant));
}

void GoodsApplicantsView::onEnter() {
    Node& popup = addLayout("csb/FriendRelated/ApplyListView.csb");
    popup.find("btn_close").onClick(Sound::Close, guarded([this] { close(); }));
    // The close button is bound before this check, so a popup without an applicant array can still
    // be closed.
    if (!applicants_.isArray()) return;
    Node& holder = popup.find("list_apply");
    const Ref<Node> row = loadLayout("csb/FriendRelated/applyListCell.csb");
    const float rowHeight = row->getContentSize().height + kRowGap;
    const auto rows = static_cast<float>(applicants_.size());
    // The spare height is what the rows leave free. A 400 high holder with five rows of 60 plus
    // the gap of 2 has 400 - 310 = 90 to spare; with seven rows the value is -34.
    fitFrameBySpare(popup.find("panel_frame"), holder.getContentSize().height - rows * rowHeight,
                    kLeastFrameHeight, *this);
    auto& list = holder.add<TableView>(holder.getContentSize());
    list.setCellTemplate(row);
    list.setCellSize({holder.getContentSize().width, rowHeight});
    list.onFillCell(guarded(&GoodsApplicantsView::drawRow));
    list.reloadData(applicants_.size());
}

void GoodsApplicantsView::drawRow(Node& row, int index) {
    const Json applicant = applicants_[index];
    const std::string name = applicant["rolename"].asText();
    row.find("img_bg").setVisible(index % 2 == 0);
    auto& nameLabel = row.find<Label>("lab_name");
    // The player's own name gets no player menu. A cell may have shown somebody else before, so
    // the underline left from that draw is taken off.
    if (name == MainPlayerModel::getInstance().getName()) {
        nameLabel.setString(name);
        if (UnderlinedName* line = UnderlinedName::of(nameLabel)) line->removeFromParent();
    } else {
        UnderlinedName::set(nameLabel, name).onNameTapped(unowned([name](const Rect& box) {
            openPlayerMenu(name, {"gc"}, box);
        }));
    }
    row.find<Label>("lab_level").setString(std::to_string(applicant["level"].asInt()) + "级");
    row.find<Label>("lab_job").setString(roleJob(applicant["job"].as<Job>()));
    auto& agree = row.find<Button>("btn_agree");
    // Both conditions count: a manager who opened the list just to read it finds the button
    // disabled too.
    agree.setEnabled(goods_.handingOut && isGuildManager(MainPlayerModel::getInstance().getPowerLv()));
    agree.onClick(Sound::Click, guarded([this, applicant] { handOut(applicant); }));
}

// The box names the piece of the list that it stands over, and hands out that one.
void GoodsApplicantsView::handOut(const Json& applicant) {
    const Ref<ItemInfo> item = LocalDataManager::getInstance().lookupItemInfo(goods_.itemID);
    // An item that the local data does not know cannot be named in the box, so no request goes
    // out.
    if (!item) return;
    const Json request = Json::object({{"idx", goods_.idx}, {"roleid", applicant["roleid"]}});
    const Callback<> send = unowned([request] {
        JsonMsg_postToGameServer(ModuleID::MODULE_ID_GUILD_STORE, GUILD_STORE_FUNCID::FUNC_AGREE_GOODS_REQ,
                                 request);
    });
    // A false result means that no answer from a box is to be waited for, so the request is sent
    // here. Otherwise the agree button sends it.
    if (!MessageHelper::showDayPrompt(
            UserDefaultKey::GuildStorageGiveOthers,
            handOutText(item->getName(), item->getQuality(), applicant["rolename"].asText()),
            cancelAndAgree(send)))
        send();
}
