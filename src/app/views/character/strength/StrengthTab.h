#pragma once

#include "app/Features.h"
#include "app/views/common/LevelTrack.h"

enum class Module_Switch_ID;

/// A tab of the character window that raises a level which the server keeps: it asks for the state, draws
/// only from the replies, and asks again after each success.
class StrengthTab : public View {
protected:
    struct Kind {
        ModuleID module;
        FuncID query;
        FuncID upgrade;
        const char* layout;
        const char* helpPath;
        const char* successAnimation;
        const char* atMaxHint;
        const char* aboveLevelHint;
    };

    explicit StrengthTab(const Kind& kind) : kind_(kind) {}

    /// The level and the highest of a cached state; 0 of 1 without one, or while the module is closed.
    static Progress progressOf(Module_Switch_ID module, const Json& state);
    /// Whether the module is open and a cached state has a level to rise to.
    static bool canRise(Module_Switch_ID module, const Json& state);

    void onEnter() override;
    /// The values of the level whose fields begin with `prefix`: "cur" or "next".
    virtual std::vector<AbilityLine> valuesOf(const Json& state, const std::string& prefix) const = 0;
    virtual void showCost(const Json& state) = 0;
    virtual void onUpgradeReply(int /*retCode*/) {}

    Ref<LevelTrack> track_;

private:
    void showState(const Json& state);
    void onAnswer(const Json& reply);

    Kind kind_;
};
