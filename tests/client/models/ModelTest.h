#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/models/MainPlayerModelEx.h"
#include "core/Listening.h"
#include "protocol/ModuleSwitchID.h"
#include "protocol/PlayerEnums.h"
#include "tests/client/Fixtures.h"
#include "tests/harness/ScriptedGame.h"

using Texts = std::vector<std::string>;

/// In the game, with every cache still empty. Messages are written by name, as in the sandbox's scenarios.
class ModelTest : public testing::Test {
protected:
    ModelTest();

    static MainPlayerModelEx& model() { return MainPlayerModelEx::getInstance(); }

    /// `push("MODULE_ID_SIGN Get_Reward", "{}")`, or a typed message with its fields.
    void push(std::string_view name, std::string_view content);
    void setValue(IntValueType type, int64_t value, int64_t objID = ScriptedGame::kPlayerObjID);
    void openOnly(Module_Switch_ID module);

    /// What went to the server since the last call, in the form of `request`.
    Texts takeSent() { return std::exchange(seen_->sent, {}); }
    static std::string request(std::string_view name, std::string_view payload = {});
    /// The hints since the last call: a text, or "item x count".
    Texts takeTips() { return std::exchange(seen_->tips, {}); }
    /// Starts collecting these local messages as texts.
    void watch(std::initializer_list<LocalMsgID> messages);
    Texts takePosted() { return std::exchange(seen_->posted, {}); }

    ScriptedGame game_;

private:
    struct Observer : Model {
        Observer();
        void watch(LocalMsgID id);

        Texts sent, tips, posted;
    };
    Ref<Observer> seen_ = make<Observer>();
};
