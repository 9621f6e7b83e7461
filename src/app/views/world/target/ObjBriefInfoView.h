#pragma once

#include "app/views/hud/TargetFrame.h"
#include "app/views/stage/View.h"
#include "protocol/messages/WorldLocal.h"

/// The HUD's panel on the selected unit. A boss's health is several bars, one behind the other.
class ObjBriefInfoView : public View, public TargetFrame {
public:
    void setObjInfo(const LM_ObjBriefInfo& info) override;

protected:
    void onEnter() override;

private:
    template <class M>
    void onHealthChanged(const M& change);
    void showPortrait();
    void showHealth(bool animated);
    void showOwner(const std::string& name);
    void showGoto(const Json& reply);
    void hideGoto();
    void openPlayerMenu() const;

    /// With the name as it is displayed.
    LM_ObjBriefInfo unit_;
    /// The bar that the trail last ran in, counted from 1.
    int64_t lastState_ = 1;
    Handle gotoTimer_;
};
