#pragma once

#include "app/views/stage/View.h"

/// The guild cart's page among the guild's activities: its rules and the button that asks the server to
/// choose a cart, which it then offers in its choice dialog.
class View_Guild_Biaoche : public View {
protected:
    void onEnter() override;

private:
    void showRules();
};
