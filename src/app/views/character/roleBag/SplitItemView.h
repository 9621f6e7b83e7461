#pragma once

#include "app/views/character/roleBag/StackDialog.h"

/// Moves a part of a stack into a new one.
class SplitItemView : public StackDialog {
public:
    static void showSplitItemView(const Ref<ItemInfo>& item);

    using StackDialog::StackDialog;

protected:
    void onOpen() override;

private:
    void split();
};
