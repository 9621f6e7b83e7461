#pragma once

class LM_ObjBriefInfo;

/// What the HUD asks of the view that `Features` makes under the name "ObjBriefInfoView".
class TargetFrame {
public:
    virtual void setObjInfo(const LM_ObjBriefInfo& info) = 0;

protected:
    ~TargetFrame() = default;
};
