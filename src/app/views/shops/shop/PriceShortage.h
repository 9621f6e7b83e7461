#pragma once

#include <string>

/// Says what is short of a price, leaving other windows open: ingots point to recharge with `ingotText`, gold
/// to where gold is had, and any other item to where that item is had.
void showPriceShortage(int itemID, std::string ingotText = "您的元宝不足");
