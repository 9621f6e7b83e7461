#pragma once

#include "base/Owner.h"

struct HttpResponse;

/// Fills `g_iapProductInfoTable`. It asks the recharge service every 10 seconds until an answer is readable.
class ProductList : public Owner {
public:
    void requestIAPProductInfo();

private:
    void onHttpRequestStateChanged(const HttpResponse& response);
};
