#pragma once

#include <string>

/// Shows the recharge service's payment page. Through the addresses that it loads, the page ends itself or
/// hands over to a payment app.
void showPaymentPage(std::string url);
