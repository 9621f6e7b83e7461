/*
 * Turns received bytes into frames for handle() and gathers the encoded answers in output_.
 * Standard exceptions from a frame or a tick are noted in the backend, so a failing message does
 * not stop the ones behind it.
 */
#include "sandbox/links/Link.h"

#include "base/Log.h"
#include "protocol/MessageFactory.h"
#include "protocol/messages/Login.h"
#include "sandbox/game/Session.h"

namespace sandbox {

void Link::receive(std::string_view bytes) {
    if (open_) decoder_.feed(bytes);
    bool handled = false;
    // Tested again for each frame because handle() may close the link, after which the remaining
    // frames are not read.
    while (open_) {
        const auto frame = decoder_.next();
        if (!frame) break;
        if (frame->id == ClientMsgID::CM_KEEPALIVE) {
            send(ServerMsgID::SM_KEEPALIVE);
            continue;
        }
        // Keepalives never get this far, so they alone cause no save.
        handled = true;
        try {
            handle(frame->id, *frame->message);
        } catch (const std::exception& error) {
            backend_.noteFault(error);
        }
    }
    // Before the answers can be taken.
    if (handled) backend_.save();
    if (open_ && decoder_.failed()) {
        Log::warning("sandbox: closing a link: {}", decoder_.error());
        close();
    }
}

void Link::send(ServerMsgID id, const Ref<Message>& message) {
    // Without a message, an empty one is created from the id.
    if (open_) output_ += protocol::encodeFrame(id, (message ? message : protocol::createMessage(id)).get());
}

void Link::openWindow(ClientWindowType kind, const std::string& text) {
    const auto window = SM_OpenWindow::create();
    window->setWinType(kind);
    window->setInfo(text);
    send(ServerMsgID::SM_OPENWINDOW, window);
}

void Link::advance(double seconds) try {
    if (Session* playing = session()) playing->advance(seconds);
} catch (const std::exception& error) {
    backend_.noteFault(error);
}

}  // namespace sandbox
