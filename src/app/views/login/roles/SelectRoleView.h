#pragma once

#include "app/views/login/roles/RoleScreen.h"

/// The account's characters in two slots: enter with one, delete one, or create another.
class SelectRoleView : public RoleScreen {
public:
    static void show(const std::string& roleInfoStr);

    explicit SelectRoleView(const std::string& roleInfoStr) { initRoleInfo(roleInfoStr); }

protected:
    void onEnter() override;

private:
    void initRoleInfo(const std::string& roleInfoStr);
    void onRoleInfo(const std::string& roleInfoStr) override;
    void updateRoleInfoDisplay();
    void showSlot(size_t slot);
    void onRoleInfoPanelClicked(size_t slot);
    void onDeleteRoleButtonClicked();
    void onEnterGameButtonClicked();
    void jumpToCreateRoleView();

    std::string roleInfoStr_;
    CharacterList list_;
};
