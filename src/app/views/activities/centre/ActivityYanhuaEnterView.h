#pragma once

#include "app/views/stage/Window.h"
#include "base/Json.h"

class CountStepper;

/// How many stays in the fireworks map to buy, with the stay time and the item or ingot price of that many.
/// It stands over the activity centre and closes with it.
class ActivityYanhuaEnterView : public Window {
public:
    explicit ActivityYanhuaEnterView(int listItemID);

protected:
    void onOpen() override;

private:
    Json tierOf(int times) const;
    void updateWithEnterCnt(int times);
    void refreshPrice();
    void enter(bool withIngots) const;

    Json entry_;
    int most_ = 0;
    CountStepper* stepper_ = nullptr;
};
