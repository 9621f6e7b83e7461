#pragma once

#include "core/platform/StandInShell.h"

/// The shell of a client that a person plays: its debug boxes appear on the screen.
class DesktopShell final : public StandInShell {
public:
    using StandInShell::StandInShell;

    void showDebugMessageBox(const std::string& text, const std::string& title) override;
};
