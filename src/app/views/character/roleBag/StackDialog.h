#pragma once

#include "app/views/common/CountStepper.h"
#include "app/views/stage/Window.h"
#include "protocol/ItemInfo.h"

/// A dialog that acts on a chosen count of one stack of the bag.
class StackDialog : public Window {
public:
    explicit StackDialog(Ref<ItemInfo> item) : item_(std::move(item)) {}

protected:
    /// Loads a layout made from "roleBag/stackDialog", with the count at 1.
    void build(std::string_view layout, int most);

    const ItemInfo& item() const { return *item_; }
    CountStepper& stepper() const { return *stepper_; }

private:
    Ref<ItemInfo> item_;
    Ref<CountStepper> stepper_;
};
