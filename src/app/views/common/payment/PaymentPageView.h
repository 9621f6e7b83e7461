#pragma once

#include <string>

#include "app/views/stage/View.h"

/// The recharge service's payment page, over everything. The page ends it, or hands over to a payment app, through
/// the addresses that it loads.
class PaymentPageView : public View {
public:
    static void show(std::string url);

    explicit PaymentPageView(std::string url) : url_(std::move(url)) {}

protected:
    void onEnter() override;

private:
    bool onWebViewShouldStartLoading(const std::string& url);

    std::string url_;
};
