#pragma once

#include "app/models/GuildTreeCache.h"
#include "app/views/stage/Window.h"

class CountStepper;

/// How many pieces of one stack to give the guild tree: from 1 to the stack, by steps, the most or typing
/// (at most 999), with the experience they bring. Confirming donates them and closes.
class TreeDonationView : public Window {
public:
    /// Over the guild window, or as a dialog without one.
    static void open(const TreeDonation& stack);

    explicit TreeDonationView(TreeDonation stack);

    int getCount() const;

protected:
    void onOpen() override;

private:
    void showExperience();

    TreeDonation stack_;
    CountStepper* stepper_ = nullptr;
};
