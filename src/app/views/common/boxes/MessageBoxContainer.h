#pragma once

#include "app/views/stage/Window.h"

/// Holds one message box at a time: a new one replaces the one shown, whose handlers do not run.
class MessageBoxContainer : public Window {
public:
    MessageBoxContainer() : Window({.backdrop = Backdrop::None}) {}

    /// Puts the box into the in-game layer's container, which is made again if it has closed.
    static void show(const Ref<Node>& box);

    void addMessageBoxInfoView(const Ref<Node>& box);

protected:
    void onOpen() override {}
};
