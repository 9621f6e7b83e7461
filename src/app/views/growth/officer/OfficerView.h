#pragma once

#include "app/views/stage/Window.h"

class SM_IntValueChanged;

/// The official position: a strip of the positions around the player's, its name and five stages, what the
/// level grants, the experience against the next upgrade, the player's doll, and the position tasks on the
/// right. The server decides every upgrade; the state that follows one plays its effects.
class OfficerView : public Window {
public:
    OfficerView();

protected:
    void onOpen() override;
    void onClose() override;

private:
    void onRecvJsonMsg(FuncID function, const Json& reply);
    void intValueChanged(const SM_IntValueChanged& change);
    /// Redraws the left half from the cache, once both the ladder and the state are there.
    void updateView();
    void updateStrip(int position);
    void updateExperience();
    void updateAttributes(const Json& plusAbility);
    void updateStages(int stage);
    void showPromotion();
    /// The light of the stage that an upgrade reached; the rest follows at its last frame.
    void showSuccessAni();
    void showplayerView();
    void onUpgradeBtnEvent();
    void onHelpBtnEvent();
    void onInfoBtnEvent();

    bool isNeedAni = false;
    int oldLv = 0;
    Ref<Node> slotTemplate_;
    Ref<Node> taskTemplate_;
};
