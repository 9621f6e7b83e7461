#pragma once

#include "app/views/stage/Window.h"

/// The artifacts: each one's condition in a list, the chosen one's emblem, power, skill and attributes, and
/// its activation, for ingots after a question where it asks for them. The server's state record redraws
/// the list and chooses again.
class ArtifactView : public Window {
public:
    ArtifactView();

protected:
    void onOpen() override;
    void onClose() override;

private:
    void onRecvJsonMsg(FuncID function, const Json& reply);
    void showArtifactBaseInfoView();
    void showArtifactChangeInfo();
    void updateSingleArtifactInfoView(int idx);
    void updateArtifactAbility(const Json& abilities);
    void updateListInnerContainerPos(int idx);
    void onClick_roleSkill(int skillID, int skillIcon);
    void activate();
    /// Asks before spending; the answer activates the artifact whose price it showed.
    static void showTips(int idx, int64_t ingots);
    void refreshMoreFlag();
    Node* rowOf(int idx) const;

    int curSelectedIdx_ = 0;
    Ref<Node> itemTemplate_;
    Ref<Node> abilityTemplate_;
};
