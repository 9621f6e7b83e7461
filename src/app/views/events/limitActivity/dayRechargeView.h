#pragma once

#include "app/views/stage/View.h"
#include "base/Json.h"

/// The first days of a server: a prize for each server day, past ones grey and today's shining, and the
/// rewards of recharging that the server lists, each with its claim.
class dayRechargeView : public View {
public:
    static void sendCheckItemInfoMsg(int itemID);

protected:
    void onEnter() override;

private:
    void showBaseView(const Json& base);
    void onChange(const Json& change);
    void updateView(const Json& change, const std::vector<Json>& entries, const Json& today);
};
