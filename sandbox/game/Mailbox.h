#pragma once

#include "sandbox/game/Handler.h"

namespace sandbox {

/// The character's mails. Any file delivers one by running `@mail` with `{"title", "sender", "text",
/// "prizes"}`, where the prizes are goods with an optional `"bind": 1`. A mail that still holds prizes is not
/// deleted.
class Mailbox : public Handler {
public:
    explicit Mailbox(Session& session);

private:
    void sendList(const Json& = {});
    void open(const Json& request);
    void takeOne(const Json& request);
    void deleteOne(const Json& request);
    void takeAll(const Json&);
    void deleteAll(const Json&);
    void deliver(const Json& mail);

    /// The mail that a request names, or absent.
    Json mailOf(const Json& request) const;
    /// Gives the prizes of a mail that holds any. False when it held none.
    bool takePrizes(Json mail);
    /// The whole mail, as the client reads it on opening.
    void sendMail(const Json& mail);

    Json box_;
};

}  // namespace sandbox
