#pragma once

#include <algorithm>
#include <vector>

#include "app/views/stage/Window.h"
#include "base/Json.h"
#include "protocol/Message.h"

/// How far a spin carries the drawn head, and the wait between its steps.
struct WheelSpin {
    float distance = 0;
    double wait = 0;
};

/// The boss park's draw wheel: a strip of the park's heads that drifts until the server draws one, then
/// spins, slows and stops with the drawn head in the middle; the challenge calls that boss out. Only the
/// server opens it.
class BossSelView : public Window {
public:
    static constexpr int kSpinSteps = 100;

    explicit BossSelView(Json info = Json::object());

    /// The centres of heads 1 to n with head `chosen` drawn: in the middle, the list going on to its right
    /// and left, the heads of the other end filling the two places beside it where fewer follow or precede.
    static std::vector<float> placement(int count, int chosen, float middle, float width);
    static WheelSpin spinFor(float x, float middle, float ring);
    /// The share of the distance that step j (1 to 100) of a spin moves.
    static float stepShare(int step);

    int chooseID() const { return std::max(0, info_["ChooseID"].asInt()); }
    bool isSpinning() const { return spinStep_ > 0; }

protected:
    void onOpen() override;

private:
    void onRecv(FuncID function, const Json& reply);
    void initSelView();
    void ShowSelView();
    void updateSelView(int chosen);
    void drift();
    void spinStep(float distance);
    std::vector<Node*> heads() const;
    float headWidth() const;
    float ring() const;
    void moveLeft(Node& head, float by) const;
    void place(Node& head, float x) const;

    Json info_;
    Handle motion_;
    int spinStep_ = 0;
};
