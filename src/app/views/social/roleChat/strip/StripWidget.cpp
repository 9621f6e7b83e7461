/*
 * Finds the strip and its layout root through the parent, which must be a `ChatMsgView`.
 */
#include "app/views/social/roleChat/strip/StripWidget.h"

#include "app/views/social/roleChat/ChatMsgView.h"

ChatMsgView& StripWidget::strip() const {
    return dynamic_cast<ChatMsgView&>(*getParent());
}

Node& StripWidget::root() const {
    return strip().find("Panel_1");
}
