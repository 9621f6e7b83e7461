#pragma once

#include "app/views/stage/Window.h"

/// Follows a lost fight with ways to grow stronger, and leaves by itself after six seconds:
/// {module, helplist: [{icon, tipinfo, buttonenable, buttongotoid, nparam}]}.
class CommonFailView : public Window {
public:
    explicit CommonFailView(Json retData);

protected:
    void onOpen() override;
    void onClose() override;

private:
    Ref<Node> createHelpEntry(const Json& entry);
    void goTo(const Json& entry);
    void tick();

    Json retData_;
    int secondsLeft_ = 5;
};
