#pragma once

#include <string>
#include <string_view>

#include "base/Json.h"
#include "base/Ref.h"
#include "protocol/Fields.h"

/// The body of a network or local message. A plain `Message` has no fields.
class Message : public Object {
public:
    virtual void visitFields(protocol::FieldVisitor& /*visitor*/) {}

    /// The wire form; see PROTOCOL.md.
    std::string encode() const;
    /// False when the bytes end early or hold an impossible value. Bytes after the last field are ignored.
    bool decode(std::string_view bytes);

    /// A record keyed by the fields' names: `{"ItemID": 141, "ItemNum": 3}`.
    Json toJson() const;
    /// Sets the fields that `record` names and keeps the others. An enumeration may be given by a member's
    /// name, and a text as a record or list, which is encoded. False when a key is no field or a value does
    /// not fit its field; `error` then names the first such key.
    bool fill(const Json& record, std::string* error = nullptr);
};

/// Inside a class that derives from `Message` and has operations of its own: its fields, as for
/// `RECORD_FIELDS`, and `create()`.
#define MESSAGE_FIELDS(Name, ...) \
public:                           \
    static Ref<Name> create() {   \
        return make<Name>();      \
    }                             \
    PROTOCOL_FIELDS(override, __VA_ARGS__)

/// Declares a message by its fields: `MESSAGE(LM_MapClicked, (int, GridX), (int, GridY));`
/// One that travels also needs its row in MessageFactory.cpp.
#define MESSAGE(Name, ...)                 \
    class Name : public Message {          \
        MESSAGE_FIELDS(Name, __VA_ARGS__); \
    }
