#pragma once

#include "app/Features.h"
#include "app/views/stage/View.h"

class Layer_SwallowTouch;
class WeaponArea;
class Widget_ResPlusList;

/// Infuses the worn weapon's soul with spirit stones, a level at a time, and recycles it for stones again:
/// in gold for a share of them, or in ingots for all.
class Widget_Equip_Zhuling : public View {
public:
    static constexpr int _costRes = 8013;

    /// The worn weapon's soul level and its highest; 0 of 1 without a weapon.
    static Progress getHelperInfo();
    /// The share of stones that a gold recycle returns, as the server last said.
    static int recycleRate();

protected:
    void onEnter() override;

private:
    void reLoadData(bool always);
    void onSwitch(int page);
    void onRefresh();
    void onRefresh_model(int page, const Json& record);
    void onRecv_JsonMsg(FuncID function, const Json& data);
    void onClickBtn_zhuling();
    void onClickBtn_recycle(int opertype);
    void postMsg_zhuling(int opertype);
    void postMsg_recyle(int opertype);
    void onResult_zhuling(const Json& reply);
    void onResult_recycle(int code);
    void resetAction();
    void startAction();

    int selTab_ = 1;
    bool isDoAction_ = false;
    Handle actionTimeout_;
    Ref<WeaponArea> weaponArea_;
    Ref<Layer_SwallowTouch> swallowTouchLayer_;
    Ref<Widget_ResPlusList> resPlusList_;
};
