#pragma once

#include "app/views/stage/Window.h"

/// The boss's red packet, pushed by the server: what it holds, and a button that opens it with ingots.
class bossRedBagView : public Window {
public:
    explicit bossRedBagView(const Json& offer) : offer_(offer) {}

protected:
    void onOpen() override;

private:
    Json offer_;
};
