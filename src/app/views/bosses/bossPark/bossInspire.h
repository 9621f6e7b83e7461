#pragma once

#include "app/views/stage/Window.h"
#include "base/Json.h"
#include "protocol/Message.h"

class CountStepper;
class SM_IntValueChanged;

/// The boss park's cheer-up: buys cheers with ingots and bound ingots at the price that the server quotes
/// for the chosen count, which it asks again at every change of the count.
class bossInspire : public Window {
public:
    static constexpr int kMostCheers = 99999;

    bossInspire() : Window({.underGuide = UnderGuide::Close}) {}

    int count() const;
    int64_t price() const { return price_; }

protected:
    void onOpen() override;

private:
    void onRecv(FuncID function, const Json& reply);
    void updateView(const Json& info);
    void postMsg_query_needYB();
    void updateNeedCostYBUI();
    void intValueChanged(const SM_IntValueChanged& change);
    void buy();

    Weak<CountStepper> stepper_;
    int64_t price_ = 0;
    int curCheerTimes_ = 0;
    bool stepsBound_ = false;
};
