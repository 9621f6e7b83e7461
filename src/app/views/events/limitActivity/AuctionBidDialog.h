#pragma once

#include "app/views/stage/Window.h"
#include "base/Json.h"

/// A bid on a lot of the cross-server auction: the amount starts at the least bid and is raised by tens and
/// hundreds or typed in tens, up to a limit; it shows red beyond the ingots owned when the dialog opened.
class AuctionBidDialog : public Window {
public:
    static constexpr int64_t kMostBid = 10'000'000'000;

    AuctionBidDialog(Json lotID, int64_t least);

    int64_t amount() const { return amount_; }

protected:
    void onOpen() override;

private:
    void raiseBy(int64_t step, bool clampsToMost);
    void takeTyped(const std::string& text);
    void showAmount();
    void confirm();

    Json lotID_;
    int64_t least_;
    int64_t amount_;
    int64_t owned_ = 0;
};
