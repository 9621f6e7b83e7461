#pragma once

#include "app/views/world/setting/SettingPage.h"

/// When drugs and teleport items are used automatically, and which ones the HUD's two buttons use.
class ProtectSettingPage : public SettingPage {
protected:
    void onEnter() override;

private:
    struct Group {
        std::string_view node;
        ELocalSettingType type;
        std::string_view caption;
    };

    void bindGroup(const Group& group);
    void showThreshold(const Group& group, int percent);
    void storeThreshold(const Group& group, int percent);
};
