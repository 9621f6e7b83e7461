#pragma once

#include <string>

/// Shortages that are not named by an item.
struct LessResErrorCode {
    static constexpr int Less_Money = -1;
    static constexpr int Less_YuanBao = -2;
    static constexpr int Less_Prop = 1;
};

/// Reacts to a shortage. `code` is an item's identifier or a `LessResErrorCode`. Ingots get the box below;
/// for anything else the server is asked for its quick help, and the text and the flag are not used.
void showLessResDialog(int code, std::string text = {}, bool closeOthers = true);

/// Offers to open the panel where the resource can be had. An empty text gives the code's own.
void showLessResDialogEx(int code, std::string text = {}, bool closeOthers = true);
