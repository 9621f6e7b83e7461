#pragma once

#include <gtest/gtest.h>

#include "base/Runtime.h"
#include "base/Text.h"
#include "engine/layout/Layout.h"
#include "engine/testing/Driver.h"

/// An empty running scene of 960 by 640. An error that reaches the top-level handler fails the test.
class SceneFixture : public testing::Test, public Driver {
protected:
    SceneFixture() {
        runtime.errorReported.connect(
            *owner, owner->guarded([this](const std::string& error) { errors.push_back(error); }));
        Director::getInstance().replaceScene(root);
        step();
    }
    ~SceneFixture() override { EXPECT_EQ(join(errors, "\n"), ""); }

    Node& show(std::string_view xml) { return root->addChild(parseLayout(xml)); }
    Node& showAlone(std::string_view xml) {
        root->removeAllChildren();
        return show(xml);
    }

    /// A callback, of any signature, that adds `word` to the log.
    auto note(std::string word) {
        return owner->guarded([this, word] { log.push_back(word); });
    }
    /// The words logged since the last call.
    std::string heard() { return join(std::exchange(log, {}), " "); }

    /// The message of the error that `body` throws.
    template <class F>
    static std::string failureOf(F body) {
        try {
            body();
        } catch (const Error& error) {
            return error.what();
        }
        return "no error";
    }

    std::vector<std::string> errors;
    std::vector<std::string> log;
    Runtime runtime;
    Ref<Owner> owner = make<Owner>();
    Ref<Node> root = make<Node>();
};
