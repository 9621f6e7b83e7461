#pragma once

#include <map>

#include "app/views/hud/HudComponent.h"

class ExtendButtonView;

/// The buttons that the server puts on the HUD at run time, and the hints that it hangs on them.
class ServerButtons : public HudComponent {
protected:
    void onEnter() override;

private:
    void showButton(const Json& description);
    void hideButton(const Json& request);
    void showTips(const Json& tip) const;
    void showGuideAni(const Json& tip) const;
    Ref<ExtendButtonView> buttonOf(const Json& id) const;

    /// By the identifier's text, so that 7 and "7" name the same button.
    std::map<std::string, Weak<ExtendButtonView>> extendButtonTable_;
};
