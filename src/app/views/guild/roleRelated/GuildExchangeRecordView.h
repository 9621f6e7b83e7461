#pragma once

#include <string>
#include <vector>

#include "app/views/stage/View.h"

/// The warehouse log: the server's lines in their colours, in the order given, a long one wrapping. It
/// shows what it was made with and never asks again.
class GuildExchangeRecordView : public View {
public:
    explicit GuildExchangeRecordView(std::vector<std::string> lines) : lines_(std::move(lines)) {}

protected:
    void onEnter() override;

private:
    std::vector<std::string> lines_;
};
