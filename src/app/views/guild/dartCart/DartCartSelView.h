#pragma once

#include <string>
#include <string_view>

#include "app/views/stage/Window.h"

/// The choice of a personal cart: the carts with the one on offer marked and the experience each brings, the
/// offered cart's prizes, the day's escorts left, the double time, the refresh cost, insurance, help, refresh
/// and start. The start asks first outside the double time and for a cart below the best, each prompt muted
/// for the day by its box.
class DartCartSelView : public Window {
public:
    static constexpr int kBestCart = 5;
    static constexpr std::string_view kInsuranceKey = "dartCart_buyInsurance";

    /// What escorting the offered cart gives up against the best one, in markup: each known item of the
    /// offered prizes that the best cart gives more of. Empty without the best cart's prizes.
    static std::string lossText(std::string_view offered, std::string_view best);

protected:
    void onOpen() override;
    void onClose() override;

private:
    void askForChange();
    void onChange(const Json& change);
    void buildStatic(const Json& base);
    void redraw();
    void showInsurance();
    void start();
    void startAfterDoubleTime();
    void send();

    Ref<Node> cellTemplate_;
    Json base_;
    Json change_;
    bool built_ = false;
    bool insured_ = false;
    std::string bestPrizes_;
};
