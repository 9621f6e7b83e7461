#pragma once

/// What the player model asks of the HUD, which provides it through `Features`.
class DrugBuyer {
public:
    /// Fresh store data has come while the healing drugs are used up.
    virtual void onAction_autoBuyDrug() = 0;

protected:
    ~DrugBuyer() = default;
};
