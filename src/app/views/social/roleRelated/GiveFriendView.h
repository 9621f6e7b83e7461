#pragma once

#include "app/views/stage/Window.h"

class SM_FriendOpResult;

/// Gives one bag item to an online friend: a row for each, with a button that sends the present. Each press
/// gives another.
class GiveFriendView : public Window {
public:
    explicit GiveFriendView(int64_t recogID) : recogID_(recogID) {}

protected:
    void onOpen() override;

private:
    void onResult(const SM_FriendOpResult& result);
    void buildList();

    int64_t recogID_;
};
