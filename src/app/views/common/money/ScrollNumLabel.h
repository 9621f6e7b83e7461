#pragma once

#include <deque>
#include <string>

#include "engine/text/Label.h"

struct ScrollNumFont {
    std::string ttfFontFilePath;
    float fontSize = 20;
    Color fontColor;
    bool isEnableOutLine = true;
    Color outLineColor = Color::Black;
    float outLineSize = 1;
};

/// A counter whose digits roll upwards, column by column from the right. The first digit starts at the node's
/// origin, centred on it in height. Values are kept within 0 and 999,999,999.
class ScrollNumLabel : public Node {
public:
    explicit ScrollNumLabel(int64_t start = 0, ScrollNumFont font = {});

    /// Queues a roll, unless `number` is below the last one queued or shown.
    void increaseToNum(int64_t number);
    /// Drops every roll and shows `number` at once.
    void resetToNum(int64_t number);
    int getCurNum() const { return curNum_; }

protected:
    void onEnter() override;

private:
    void poll();
    void finishRoll();
    void showCurrent();
    /// One label for each digit, the units first, ending in column `columns`.
    std::vector<Ref<Label>> addDigits(int number, size_t columns);

    ScrollNumFont font_;
    int curNum_;
    std::deque<int> actionRequests_;
    Handle roll_;
};

/// A demonstration for tuning the roll: replaces the scene by a label that counts up every three seconds.
void ShowTestScrollNumLabel();
