/*
 * Shows a number as one label per digit and rolls it to higher values. Requests wait in a queue:
 * `poll` starts the roll for the front entry, and `finishRoll` takes that entry out once the
 * digits have settled. `curNum_` keeps the old value until then. Drawing always goes through
 * `addDigits`, which counts columns from the right.
 */
#include "app/views/common/money/ScrollNumLabel.h"

#include <algorithm>

#include "app/Const.h"
#include "engine/actions/Action.h"
#include "engine/scene/Director.h"
#include "engine/widgets/Line.h"

namespace {

constexpr int64_t kLargest = 999'999'999;
constexpr double kColumnDelay = 0.03, kRollTime = 0.1, kPollPeriod = 0.1;
/// By how much a digit's travel falls short of the font size.
constexpr float kLineOverlap = 5;

// Clamps before it narrows, so the cast cannot overflow: -5 becomes 0 and 2'000'000'000 becomes
// 999'999'999.
int inRange(int64_t number) {
    return static_cast<int>(std::clamp<int64_t>(number, 0, kLargest));
}

size_t digitCount(int number) {
    return std::to_string(number).size();
}

// The move is relative, so the digit must already stand at its starting height. Each column starts
// 0.03 seconds after its right-hand neighbour.
void rollUp(Node& digit, size_t column, float distance, const Ref<Action>& fade) {
    digit.runAction(act::sequence({act::delay(static_cast<double>(column) * kColumnDelay),
                                   act::spawn({act::moveBy(kRollTime, {0, distance}), fade})}));
}

}  // namespace

ScrollNumLabel::ScrollNumLabel(int64_t start, ScrollNumFont font)
    : font_(std::move(font)), curNum_(inRange(start)) {}

void ScrollNumLabel::onEnter() {
    showCurrent();
    every(kPollPeriod, guarded(&ScrollNumLabel::poll));
}

void ScrollNumLabel::increaseToNum(int64_t number) {
    const int target = inRange(number);
    // Compared with the last request rather than the number on show, so the queue never descends:
    // with 5 shown and 9 queued, 7 is dropped, while a second 9 is queued.
    if (target >= (actionRequests_.empty() ? curNum_ : actionRequests_.back()))
        actionRequests_.push_back(target);
}

void ScrollNumLabel::resetToNum(int64_t number) {
    // The pending `finishRoll` reads the front of the queue, so it has to be cancelled when the
    // queue is emptied.
    roll_.cancel();
    actionRequests_.clear();
    curNum_ = inRange(number);
    showCurrent();
}

void ScrollNumLabel::poll() {
    // The target stays at the front while it rolls, so without the check on `roll_` the next poll
    // would start the same roll again.
    if (actionRequests_.empty() || roll_.isLive()) return;
    const int target = actionRequests_.front();
    const size_t columns = digitCount(target);
    const float step = font_.fontSize - kLineOverlap;

    removeAllChildren();
    // Both numbers are laid out over the target's columns, so that their units line up. From 99 to
    // 100 the old nines stand under tens and units, and the hundreds column has an incoming digit
    // alone.
    const std::vector<Ref<Label>> outgoing = addDigits(curNum_, columns),
                                  incoming = addDigits(target, columns);
    for (size_t column = 0; column < columns; ++column) {
        if (column < outgoing.size()) rollUp(*outgoing[column], column, step, act::fadeOut(kRollTime));
        // New digits start one step below, unseen, and end at height 0. At font size 20 the step
        // is 15: the old digit goes from 0 to 15 and the new one from -15 to 0.
        incoming[column]->setPositionY(-step);
        incoming[column]->setOpacity(0);
        rollUp(*incoming[column], column, step, act::fadeIn(kRollTime));
    }
    // The leftmost column starts last, so its end is the end of the roll: three digits take 2 *
    // 0.03 + 0.1 = 0.16 seconds.
    roll_ = after(static_cast<double>(columns - 1) * kColumnDelay + kRollTime,
                  guarded(&ScrollNumLabel::finishRoll));
}

void ScrollNumLabel::finishRoll() {
    curNum_ = actionRequests_.front();
    actionRequests_.pop_front();
    showCurrent();
}

void ScrollNumLabel::showCurrent() {
    removeAllChildren();
    addDigits(curNum_, digitCount(curNum_));
}

std::vector<Ref<Label>> ScrollNumLabel::addDigits(int number, size_t columns) {
    const std::string text = std::to_string(number);
    std::vector<Ref<Label>> digits;
    for (size_t column = 0; column < text.size(); ++column) {
        // Column 0 is the last character: for "123" it takes index 2, the "3".
        auto& digit = add<Label>(text.substr(text.size() - 1 - column, 1), font_.fontSize);
        digit.setFontName(font_.ttfFontFilePath);
        digit.setTextColor(font_.fontColor);
        digit.enableOutline(font_.outLineColor, font_.isEnableOutLine ? font_.outLineSize : 0);
        digit.setAnchorPoint(Anchor::Left);
        // All digits are equally wide.
        digit.setPosition({static_cast<float>(columns - 1 - column) * digit.getLetterBox(0).size.width, 0});
        digits.emplace_back(digit);
    }
    return digits;
}

void ShowTestScrollNumLabel() {
    constexpr Vec2 kMiddle{568, 320};
    constexpr double kSecondsPerNumber = 3;
    const auto scene = make<Node>();
    scene->setName("MainScene");

    auto& guides = scene->add<Line>();
    guides.setColor(Color::Red);
    guides.addSegment({kMiddle.x, 0}, {kMiddle.x, kMiddle.y * 2});
    guides.addSegment({0, kMiddle.y}, {kMiddle.x * 2, kMiddle.y});

    auto& label = scene->add<ScrollNumLabel>(
        0, ScrollNumFont{"fonts/msyh.ttf", WordFonts::bigSize, TextColor::cl_white});
    label.setPosition(kMiddle);
    scene->every(kSecondsPerNumber, unowned([counter = Ref<ScrollNumLabel>(label), next = 2]() mutable {
                     counter->increaseToNum(next++);
                 }));
    Director::getInstance().replaceScene(scene);
}
