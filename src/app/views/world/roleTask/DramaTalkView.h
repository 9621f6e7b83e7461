#pragma once

#include "app/views/world/roleTask/PagedTalk.h"
#include "protocol/messages/Task.h"

/// A scene that the server sends as a transaction. Its end, or skipping it, answers the transaction; nothing
/// else closes it.
class DramaTalkView : public PagedTalk {
public:
    /// The pages are "name:portrait:text|name:portrait:text". One with more or fewer fields is left out.
    DramaTalkView(int transactionID, std::string_view dramaInfoStr);

protected:
    void onOpen() override;
    void next() override;
    void skip() override;

private:
    int transactionID_;
    std::vector<TaskDialog> dramaInfoVec_;
    /// Counted from 1.
    size_t curTalkIndex_ = 0;
};
