#pragma once

#include "protocol/ActivityEnums.h"

class CountDialog;
struct ExchangeRow;

/// Asks how many exchanges of a bounty row to make, from one up to what is held, and sends that exchange
/// without waiting for its answer, affordable or not.
class ActivityYBExchangeDialog {
public:
    static CountDialog& open(YBFIGHTING_EXCHANGE_TYPE type, const ExchangeRow& row);
};
