#pragma once

#include <string_view>

#include "base/Json.h"
#include "protocol/NetMsgID.h"
#include "protocol/PlayerEnums.h"

namespace sandbox {

class Session;

/// A place for items, such as the bag or the warehouse. Every change is told to the client.
///
/// An owned item is a record of the fields of `ItemInfo` in which it differs from its template: `ItemID`,
/// `RecogID`, `PileCount`, and whatever was changed since.
class ItemStore {
public:
    struct Kind {
        std::string_view name;
        ServerMsgID listed, added, removed;
        IntValueType capacity;
    };

    ItemStore(Session& session, const Kind& kind);

    std::string_view name() const { return kind_.name; }
    const Json& records() const { return records_; }
    Json find(int64_t recogID) const { return records_.findBy("RecogID", recogID); }
    int64_t count(int itemID) const;
    bool isFull() const { return records_.size() >= capacity(); }

    void sendAll();
    /// Takes a cell of its own, whether or not one is free.
    void add(const Json& record);
    void remove(const Json& record);
    /// Takes pieces off a stack, and removes it when none are left.
    void reduce(Json record, int64_t pieces);
    /// Moves as many pieces as fit onto the stack `target`, if the two are alike.
    void merge(const Json& source, Json target);
    /// Adds pieces of `sample`, first to the stacks that have room. False when not all of them fitted.
    bool pile(const Json& sample, int64_t pieces);
    void tidy();

private:
    int capacity() const;
    int64_t topUp(Json stack, const Json& sample, int64_t pieces);

    Session& session_;
    Kind kind_;
    Json records_;
};

}  // namespace sandbox
