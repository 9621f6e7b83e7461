#pragma once

#include <string_view>

#include "app/views/stage/View.h"

/// What the four account forms share. A form does no network work: it tells the login view by a message.
class AccountForm : public View {
public:
    /// What is wrong with the first of the two that is unfit, for the player; empty when both will do.
    static std::string_view findFault(std::string_view userName, std::string_view password);

protected:
    /// The button posts that message, without a payload.
    void postOn(std::string_view button, LocalMsgID id);
    /// The button, or Enter in the password box, checks what was typed and posts it.
    void submitOn(std::string_view button, LocalMsgID id);

private:
    void submit(LocalMsgID id);
};
