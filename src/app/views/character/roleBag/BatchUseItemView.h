#pragma once

#include "app/views/character/roleBag/StackDialog.h"

/// Uses several pieces of a stack at once.
class BatchUseItemView : public StackDialog {
public:
    static void showBatchUseItemView(const Ref<ItemInfo>& item);

    using StackDialog::StackDialog;

protected:
    void onOpen() override;

private:
    bool hasNoLimit() const { return item().checkCtrlFlag(CtrlFlag::ITEMFLAG_DIRECT_MAXUSE); }
    void use();
};
