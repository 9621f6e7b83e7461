#pragma once

#include <map>

#include "app/views/stage/View.h"
#include "app/views/stage/WorldCover.h"

class Button;

/// The cooperative challenge: its goal, reward, time and members. It stays in the in-game layer for the
/// length of the challenge, and grows out of the HUD's button and shrinks back into it.
class LimitTaskView : public View {
public:
    /// A member whose flag is absent does not hold the others up.
    static bool isEveryoneFinished(const Json& progress);

    /// It starts hidden. `origin` is the world point to which it closes.
    explicit LimitTaskView(Vec2 origin) : origin_(origin) {}

    /// Ignored while it is shown.
    void runOpenAction(Vec2 origin);
    void runCloseAction();

protected:
    void onEnter() override;
    void onExit() override;

private:
    void showCooperateConfigInfo(const Json& config);
    void showCooperateChangeInfo(const Json& progress);
    void onTimeUp();
    void showMember(Node& row, const Json& member);
    void showPartner(Node& row, const std::string& name, bool canCall);
    void nudge(const std::string& name, Button& button);
    void coolDown(const std::string& name, Button& button, int seconds);
    std::string getHeadRichText() const;
    void moveContent(Vec2 place, std::string_view clip);

    Vec2 origin_;
    bool isShown_ = false;
    Ref<Node> content_;
    /// Dims the world and the HUD while it is shown, as a window does.
    Ref<Node> shade_;
    CoverMark coverMark_;
    int promptInterval_ = 0;
    std::vector<std::string> partners_;
    /// The seconds until each partner may be nudged again.
    std::map<std::string, int> coolDowns_;
};
