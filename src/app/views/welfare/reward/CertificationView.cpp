/*
 * Runs the two account-task pages from one class: an AccountTask names the layout, the two input
 * fields and whether there is a code button. On entering, the page binds its widgets, registers
 * the reply handlers, then shows cached rows or asks the server for what the cache lacks. The
 * field callbacks gather typed text in values_, which is checked before a request is posted, and
 * showStatus later switches the page between form, claim and claimed.
 */
#include "app/views/welfare/reward/CertificationView.h"

#include <fmt/core.h>

#include <algorithm>

#include "app/models/MainPlayerModelEx.h"
#include "app/models/WelfareCache.h"
#include "app/views/common/CountdownLabel.h"
#include "app/views/common/items/PrizeCell.h"
#include "base/Math.h"
#include "core/Requests.h"
#include "engine/text/Label.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/EditBox.h"
#include "engine/widgets/ListView.h"
#include "protocol/functions/Welfare.h"

namespace {

using enum ACCOUNT_FUNCID;
constexpr ModuleID kModule = ModuleID::MODULE_ID_ACCOUNT_PROC;
constexpr float kCell = 80, kListHeight = 90;
constexpr int kCellsInView = 4;
constexpr int64_t kCoolDown = 60;
// Both lengths are compared with std::string::size(), so they count bytes; for plain digits and
// letters in UTF-8 that equals the number of characters.
constexpr size_t kIdCardBytes = 18, kPhoneBytes = 11;

// The view keeps a reference to its task, not a copy, so both tasks are constants that live for
// the whole program.
const AccountTask kRealName{
    ACCOUNT_TYPE::OP_REAL_NAME,
    "csb/reward/certification/CertificationView.csb",
    {{{"field_name", "点击输入姓名", false}, {"field_idcard", "点击输入身份证号", false}}},
    false};
const AccountTask kBindPhone{
    ACCOUNT_TYPE::OP_BINDPHONE,
    "csb/reward/bindPhone/BindPhoneView.csb",
    {{{"field_phone", "点击输入手机号", true}, {"field_code", "点击输入验证码", false}}},
    true};

}  // namespace

CertificationView::CertificationView() : task_(kRealName) {}

Ref<Node> PhoneBindView::create() {
    return make<CertificationView>(kBindPhone);
}

void CertificationView::onEnter() {
    View::onEnter();
    addLayout(task_.layout);
    // Hidden until a status says the task is done.
    find("panel_suc").setVisible(false);
    find("btn_claim").setVisible(false);
    find("img_claimed").setVisible(false);
    for (int index = 0; index < 2; ++index) bindField(index);
    const ACCOUNT_TYPE kind = task_.kind;
    find("btn_claim")
        .onClick(Sound::Click, unowned([kind] {
                     JsonMsg_postToGameServer(kModule, FUN_DRAWGIFT, Json::object({{"idx", toInt(kind)}}));
                 }));
    if (task_.sendsCode) {
        find("lab_coolDown").setVisible(false);
        find("btn_code").onClick(Sound::Click, guarded(&CertificationView::sendCode));
        find("btn_bind").onClick(Sound::Click, guarded(&CertificationView::bind));
    } else {
        find("btn_check").onClick(Sound::Click, guarded(&CertificationView::check));
    }
    onReply(kModule, FUN_BASE_INFO, &CertificationView::showConfig);
    onReply(kModule, FUN_CHG_INFO, &CertificationView::showStatus);

    const WelfareCache& cache = MainPlayerModelEx::getInstance().welfare();
    // showConfig expects a list of rows, as in a reply, so a single cached row is wrapped in an
    // array. The server is asked only when the cache has none.
    if (const Json row = cache.getAccountConfigInfoWithType(kind); !row.absent()) {
        showConfig(Json::array({row}));
    } else {
        JsonMsg_postToGameServer(kModule, FUN_BASE_INFO);
    }
    // The cached row gets the same shape as a status reply, an object with a flags list, so that
    // one method serves both.
    if (const Json row = cache.getAccountChangeInfoWithType(kind); !row.absent()) {
        showStatus(Json::object({{"flags", Json::array({row})}}));
    } else {
        JsonMsg_postToGameServer(kModule, FUN_CHG_INFO);
    }
}

// The callbacks hold the index and look the widgets up again when they run. An index picks the
// same place in task_.fields and values_, which check, sendCode and bind rely on.
void CertificationView::bindField(int index) {
    const AccountTask::Field& field = task_.fields[static_cast<size_t>(index)];
    find<Label>(fmt::format("{}/lab", field.name)).setString(field.prompt);
    auto& edit = find<EditBox>(fmt::format("{}/edit", field.name));
    if (field.digitsOnly) edit.setDigitsOnly();
    edit.setFontSize(18);
    edit.setPlaceHolder("");
    // Every edit starts empty; while one runs, the box shows the typing and the label steps aside.
    edit.onBegan(guarded([this, index] {
        const AccountTask::Field& at = task_.fields[static_cast<size_t>(index)];
        values_[static_cast<size_t>(index)].clear();
        find<EditBox>(fmt::format("{}/edit", at.name)).setText("");
        find(fmt::format("{}/lab", at.name)).setVisible(false);
    }));
    edit.onChanged(
        guarded([this, index](const std::string& text) { values_[static_cast<size_t>(index)] = text; }));
    // The finished text moves to the label and the edit is emptied, so the two do not show the
    // same text twice; empty input brings the prompt back.
    edit.onEnded(guarded([this, index](const std::string& text) {
        const AccountTask::Field& at = task_.fields[static_cast<size_t>(index)];
        values_[static_cast<size_t>(index)] = text;
        find<EditBox>(fmt::format("{}/edit", at.name)).setText("");
        auto& shown = find<Label>(fmt::format("{}/lab", at.name));
        shown.setString(text.empty() ? at.prompt : text);
        shown.setVisible(true);
    }));
}

void CertificationView::check() {
    const std::string& name = values_[0];
    const std::string& idcard = values_[1];
    if (name.empty() || idcard.size() != kIdCardBytes) {
        showTip("请输入正确的姓名和身份证号！");
        return;
    }
    JsonMsg_postToGameServer(kModule, FUN_REALNAME, Json::object({{"idcard", idcard}, {"name", name}}));
}

void CertificationView::sendCode() {
    const std::string& mobile = values_[0];
    if (mobile.size() != kPhoneBytes) {
        showTip("请输入正确的手机号！");
        return;
    }
    JsonMsg_postToGameServer(kModule, FUN_REQ_CODE, Json::object({{"mobile", mobile}}));
    // The wait starts as soon as the request is posted, without a reply, so a second press during
    // the countdown finds the button disabled.
    setTimeCountDown();
}

void CertificationView::bind() {
    const std::string& mobile = values_[0];
    const std::string& code = values_[1];
    // The number is checked again, since it may have been edited after the code was requested.
    if (mobile.size() != kPhoneBytes) {
        showTip("请输入正确的手机号！");
        return;
    }
    if (code.empty()) {
        showTip("请输入验证码");
        return;
    }
    JsonMsg_postToGameServer(kModule, FUN_BINGPHONE, Json::object({{"mobile", mobile}, {"code", code}}));
}

void CertificationView::setTimeCountDown() {
    auto& button = find<Button>("btn_code");
    auto& label = find<Label>("lab_coolDown");
    button.setEnabled(false);
    label.setVisible(true);
    CountdownLabel::start(
        label, kCoolDown,
        {.format = [](int64_t left) { return std::to_string(left); }, .suffix = "s后可重新获取"},
        guarded([this] {
            find<Button>("btn_code").setEnabled(true);
            find("lab_coolDown").setVisible(false);
        }),
        CountdownForm::AfterASecond);
}

void CertificationView::showConfig(const Json& rows) {
    Json row;
    for (const Json& candidate : rows) {
        // There is no break, so if several rows carry the task's idx the last one is used; with
        // none the list stays as it was.
        if (candidate["idx"] == task_.kind) row = candidate;
    }
    if (row.absent()) return;
    const std::vector<Prize> prizes = Prize::listFrom(row["awards"]);
    auto& list = find<ListView>("list_awards");
    list.removeAllItems();
    // The list is as wide as its prizes up to four cells: two prizes give 160, six give 320 and
    // the rest is reached by scrolling.
    list.setContentSize(
        {kCell * static_cast<float>(std::min<size_t>(kCellsInView, prizes.size())), kListHeight});
    for (const Prize& prize : prizes) {
        const auto cell = make<Node>();
        cell->setContentSize({kCell, kCell});
        PrizeCell::showIn(*cell, prize, {.side = kCell * 0.9F});
        list.pushBackItem(cell);
    }
    list.refreshView();
}

void CertificationView::showStatus(const Json& status) {
    for (const Json& row : status["flags"]) {
        if (row["idx"] != task_.kind) continue;
        const Json state = row["status"];
        // Not-draw shows the input form; can-draw shows the success panel and the claim button,
        // and have-draw the success panel and the claimed picture.
        find("panel_lab").setVisible(state == BtnState::STATUS_NOT_DRAW);
        find("panel_suc").setVisible(state != BtnState::STATUS_NOT_DRAW);
        find("btn_claim").setVisible(state == BtnState::STATUS_CAN_DRAW);
        find("img_claimed").setVisible(state == BtnState::STATUS_HAVE_DRAW);
    }
}
