#pragma once

#include "app/views/stage/Window.h"
#include "base/Json.h"
#include "protocol/ModuleID.h"

/// The cross-server war panel, which the server opens when the player reaches the cross-server side: the wars
/// of its list on the left, the chosen war's rules, prizes or castle holders and its way in on the right. It
/// asks for the four wars' details itself at every opening and keeps its own copies.
class KuaFuZhanView : public Window {
public:
    explicit KuaFuZhanView(Json wars);

    int selectedIndex() const { return curSelectedGroupIndex_; }

protected:
    void onOpen() override;

private:
    void selectGroup(int index);
    void showContent(ModuleID module);
    void buildContent(ModuleID module);
    void updateContent(ModuleID module, const Json& change);
    Json& baseOf(ModuleID module);
    Node* contentOf(ModuleID module) const;

    const Json activityBaseData_;
    Json luanDouBaseInfo_;
    Json gongChengBaseInfo_;
    Json gongFangBaseInfo_;
    Json caiKuangBaseInfo_;
    int curSelectedGroupIndex_ = 0;
};
