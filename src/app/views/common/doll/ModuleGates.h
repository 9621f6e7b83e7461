#pragma once

#include <initializer_list>
#include <map>
#include <string>

#include "base/Callback.h"
#include "protocol/ModuleSwitchID.h"

class View;

/// When a module opens. Both are 1 until the server has answered.
struct Unlock {
    /// The days that the server still has to be open; 0 once it is old enough.
    int missingDays() const;
    /// Tells the player what `feature` still waits for.
    void showHint(std::string_view feature) const;

    int level = 1;
    int openDay = 1;
};

/// Asks the server when some modules open, and keeps the answers.
class ModuleGates {
public:
    /// `screen`, which must own this object, listens. `answered` runs after each answer.
    void query(View& screen, std::initializer_list<Module_Switch_ID> modules, Callback<> answered);

    Unlock unlockOf(Module_Switch_ID module) const;
    /// False, with a hint about `feature`, while the module's switch is closed.
    bool admits(Module_Switch_ID module, std::string_view feature) const;

private:
    std::map<Module_Switch_ID, Unlock> unlocks_;
};
