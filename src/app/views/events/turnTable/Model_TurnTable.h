#pragma once

#include "base/Json.h"
#include "core/Listening.h"
#include "engine/scene/Node.h"

class Dlg_TurnTable;

/// The lucky wheel's talk with the server: its four requests, the last reply of each kind, handed on to the
/// one dialog registered with it, and which resource pays for the next spin. The dialog makes it its child,
/// so its replies live for one opening; on entering it asks for the base info and the change info.
class Model_TurnTable : public Listening<Node> {
public:
    /// What pays for the next spin.
    enum ResStatus { Short = 0, Ingots = 1, LuckyCoins = 2, FreeSpin = 4 };

    static void queryBaseInfo();
    static void queryFreeInfo();
    static void doAction_startTurn();
    static void doAction_endTurn();

    /// A null widget only unregisters.
    void addNotifyWidget(Dlg_TurnTable* widget);
    void removeNotifyWidget(const Dlg_TurnTable* widget);

    /// No base info yet is short. A free spin pays first, then lucky coins, then ingots at the discount price
    /// where there is one, which never tries the full price.
    int getEnoughResStatus() const;

    const Json& info_base() const { return info_base_; }
    const Json& info_free() const { return info_free_; }
    const Json& info_turnReslut() const { return info_turnReslut_; }
    int info_turnRetcode() const { return info_turnRetcode_; }

protected:
    void onEnter() override;

private:
    void onRecv_baseInfo(const Json& info);
    void onRecv_freeInfo(const Json& info);
    void onRecv_startTurn(const Json& info);
    void onRecv_endTurn(const Json& info);
    Dlg_TurnTable* widget() const;

    Json info_base_;
    Json info_free_;
    Json info_turnReslut_;
    int info_turnRetcode_ = 0;
    Weak<Dlg_TurnTable> notifyWidget_;
};
