#pragma once

#include <gtest/gtest.h>

#include "base/Runtime.h"
#include "base/Text.h"
#include "engine/layout/Layout.h"
#include "engine/testing/Driver.h"

/// Shows layouts that are written in the test, and notes which callbacks ran.
class WidgetTest : public testing::Test, public Driver {
protected:
    WidgetTest() {
        runtime_.errorReported.connect(*owner_, [](const std::string& error) { ADD_FAILURE() << error; });
    }

    Node& show(std::string_view xml) {
        const Ref<Node> scene = make<Node>();
        Node& root = scene->addChild(parseLayout(xml));
        Director::getInstance().replaceScene(scene);
        step();
        return root;
    }

    /// A callback that notes `word`.
    auto note(std::string word) {
        return owner_->guarded([this, word] { notes_.push_back(word); });
    }
    std::string takeNotes() { return join(std::exchange(notes_, {}), " "); }

private:
    std::vector<std::string> notes_;
    Runtime runtime_;
    Ref<Owner> owner_ = make<Owner>();
};
