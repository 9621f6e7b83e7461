/*
 * Gives a view the full size of its parent and two further ways to listen, for notifications and
 * for taps on its own links.
 */
#include "app/views/stage/View.h"

#include "app/NotifyCenter.h"
#include "core/HTMLLabel.h"
#include "engine/layout/Attribute.h"
#include "protocol/messages/Local.h"

View::View() {
    Node::configure(Attribute("size", "100% 100%"));
}

Handle View::onNotify(NotifyTag name, Callback<> listener) {
    return NotifyCenter::getInstance().addObserver(*this, std::move(listener), name);
}

Handle View::onOwnLink(Callback<void(const LM_ClickLinkNode&)> listener) {
    return onLocal<LM_ClickLinkNode>(LocalMsgID::LM_CLICK_LINK_NODE,
                                     guarded([this, listener](const LM_ClickLinkNode& link) {
                                         // The message itself does not say which view was tapped,
                                         // so the label decides: the listener runs only if that
                                         // label lies below this view.
                                         const Ref<RichText> label = HTMLLabel::tappedLabel();
                                         if (label && label->isDescendantOf(*this)) listener(link);
                                     }));
}
