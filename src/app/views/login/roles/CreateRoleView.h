#pragma once

#include <vector>

#include "app/views/login/roles/RoleScreen.h"

/// Creates a character of a job, a sex and a name, and takes it into the game.
class CreateRoleView : public RoleScreen {
public:
    /// `roleInfoStr` is the list that the return button leads back to; without one there is no way back.
    static void show(const std::string& roleInfoStr);

    explicit CreateRoleView(std::string roleInfoStr) : roleInfoStr_(std::move(roleInfoStr)) {}

protected:
    void onEnter() override;

private:
    void onRoleInfo(const std::string& roleInfoStr) override;
    void choose(Job job, Sex sex);
    void onRandomNameButtonClicked();
    void onEnterGameButtonClicked();

    std::string roleInfoStr_;
    RoleInfo role_;
    /// A list may answer an earlier request, and the name box may have changed since.
    std::vector<std::string> sentNames_;
    bool isCreating_ = false;
};
