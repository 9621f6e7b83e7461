#pragma once

#include <initializer_list>

#include "core/Listening.h"

class MainPlayerModelEx;

/// One family of the player model's caches.
///
/// A cache is absent until its reply has arrived, unless its accessor says otherwise. Accessors hand out the
/// stored record, not a copy. A map is a record keyed by a number: read it with `map[id]`.
/// Screens hear a reply after the model and share its record, so a family clones what it is going to change.
class CacheFamily : public Model {
public:
    explicit CacheFamily(MainPlayerModelEx& model) : model_(model) {}

protected:
    /// A field that one reply replaces whole.
    struct Slot {
        ModuleID module;
        FuncID function;
        Json& field;
    };

    void keep(std::initializer_list<Slot> slots);
    /// The same for replies that are dropped while `base`, a field of this family, is absent.
    void keepAfter(const Json& base, std::initializer_list<Slot> slots);
    /// Sends a JSON-function request, unless the player is outside the game.
    void request(ModuleID module, FuncID function, const Json& payload = {}) const;
    /// The same for a typed message.
    void send(ClientMsgID id, const Ref<Message>& message) const;

    MainPlayerModelEx& model() const { return model_; }

private:
    friend class MainPlayerModelEx;
    /// Registers the family's replies, listeners and timers on entering the game.
    virtual void onCreate() {}

    MainPlayerModelEx& model_;
};
