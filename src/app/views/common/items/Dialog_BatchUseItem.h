#pragma once

#include "app/views/stage/Window.h"
#include "protocol/ItemInfo.h"

class CountStepper;

/// Lets the player choose how many of one item to act on. It sends nothing itself.
class Dialog_BatchUseItem : public Window {
public:
    struct Item {
        static Item of(const ItemInfo& item);

        int iconID = 0;
        int quality = 0;
        bool bind = false;
        int equipRank = 0;
        TItemRace race = TItemRace::ITEM_RACE_NONE;
        std::string name;
        std::string des;
    };
    struct Amount {
        int curNum = 1;
        int minNum = 1;
        int maxNum = 1;
        /// Of one.
        int64_t price = 1;
    };
    /// An empty text keeps the layout's.
    struct Dialog {
        std::string yesTitle, noTitle, totalTag;
        /// Hides the total.
        bool hideInfo = false;
        Callback<void(int amount)> yesCallback, noCallback;
    };

    static void showBatchUseItemDialog(Item item, Amount amount, Dialog dialog);

    Dialog_BatchUseItem(Item item, Amount amount, Dialog dialog);

    /// Keeps within the bounds.
    void setAmount(int amount);
    /// The total price.
    int64_t calc() const;

protected:
    void onOpen() override;

private:
    void showItem();
    void showTotal();
    void onClick_yes();
    void onClick_no();

    Item item_;
    Amount amount_;
    Dialog dialog_;
    Ref<CountStepper> stepper_;
};
