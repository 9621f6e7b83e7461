#pragma once

#include <string>

enum class AccountAction { BindPhone = 1, UnbindPhone = 2, ChangePassword = 3, Feedback = 4 };

bool isGuestAccount();

/// Shows the account service's page for `action` over the whole game, until it is closed. Its address names
/// the account, the character and the service's time stamp, encrypted. An empty time stamp opens nothing.
void showPhoneBindWebView(AccountAction action, const std::string& timestamp);
