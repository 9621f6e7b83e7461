#pragma once

#include "protocol/Message.h"
#include "protocol/ModuleID.h"

/// What requests and replies of the JSON-function protocol share: a module, one of its functions and a text.
class JsonFunctionMessage : public Message {
public:
    PROTOCOL_FIELDS(override, (ModuleID, ModuleID), (int, FuncID), (std::string, JsonData));

    /// A text travels as it is, an absent payload as the empty text, and anything else encoded.
    void assign(ModuleID module, FuncID function, const Json& payload);

    /// The function, in the form that compares with the members of function tables.
    FuncID function() const { return getFuncID(); }
    bool is(ModuleID module, FuncID function) const {
        return getModuleID() == module && function == getFuncID();
    }

    /// The decoded text, absent when it does not decode. It is decoded once and shared by every listener, so
    /// whoever changes it for its own use clones it first.
    const Json& data() const;

private:
    mutable std::string decodedText_;
    mutable Json data_;
};

template <class Self>
class JsonFunctionMessageOf : public JsonFunctionMessage {
public:
    static Ref<Self> create(ModuleID module = {}, FuncID function = {}, const Json& payload = {}) {
        Ref<Self> message = make<Self>();
        message->assign(module, function, payload);
        return message;
    }
};

class CM_ReqJsonFunction : public JsonFunctionMessageOf<CM_ReqJsonFunction> {};

/// A reply or a push. `SM_LG_JSONFUNCTION` carries it too.
class SM_AckJsonFunction : public JsonFunctionMessageOf<SM_AckJsonFunction> {};
