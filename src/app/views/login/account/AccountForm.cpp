/*
 * Checks a typed name and password and posts them as a local message. The button and the password
 * box share one callback, which reads both boxes, asks findFault and posts only if that returns an
 * empty text.
 */
#include "app/views/login/account/AccountForm.h"

#include <algorithm>

#include "app/views/common/boxes/MessageBoxView.h"
#include "app/views/login/LoginMessages.h"
#include "engine/widgets/EditBox.h"

namespace {

constexpr size_t kShortest = 6;
constexpr size_t kLongestName = 15;
constexpr size_t kLongestPassword = 16;

// Plain ranges keep this independent of the locale, and the bytes of a multi-byte character fail
// it.
bool isLetterOrDigit(char c) {
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

}  // namespace

// The checks run in a fixed order and the first fault wins: "player1" with "abc_1" passes the
// name's two checks and the password's characters, then fails because 5 is below 6. An empty name
// passes the character check, as all_of holds for nothing, and is caught by the length. The
// returned text is a literal, so the view stays valid.
std::string_view AccountForm::findFault(std::string_view userName, std::string_view password) {
    if (!std::ranges::all_of(userName, isLetterOrDigit)) return "请输入只包含数字与字母的合法用户名";
    if (userName.size() < kShortest || userName.size() > kLongestName)
        return "用户名长度必须大于等于6，且小于等于15";
    if (!std::ranges::all_of(password, [](char c) { return isLetterOrDigit(c) || c == '_'; }))
        return "密码只能包含字母、数字以及下划线";
    if (password.size() < kShortest || password.size() > kLongestPassword)
        return "密码长度必须大于等于6，且小于等于16";
    return {};
}

void AccountForm::postOn(std::string_view button, LocalMsgID id) {
    // The callback uses nothing of the form, only the captured id, so it needs no guard.
    bindClick(button, unowned([id] { postLoginMsg(id); }));
}

void AccountForm::submitOn(std::string_view button, LocalMsgID id) {
    const auto send = guarded([this, id] { submit(id); });
    bindClick(button, send);
    find<EditBox>("TextField_PassWord").onReturn(send);
}

void AccountForm::submit(LocalMsgID id) {
    const std::string userName = find<EditBox>("TextField_UserName").getText();
    const std::string password = find<EditBox>("TextField_PassWord").getText();
    if (const std::string_view fault = findFault(userName, password); !fault.empty()) {
        MessageBoxView::showOnRootView({.text = std::string(fault)});
        return;
    }
    // typedAccount reads these same two keys, and turns the password into its digest there.
    postLoginMsg(id, Json::object({{"userName", userName}, {"passWord", password}}));
}
