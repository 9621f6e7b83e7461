#pragma once

#include "app/views/stage/Window.h"

/// The server's advice in sections, each with a button that leads somewhere if it has a title:
/// {maintitle, sectionlist: [{subtitle, tipinfo, buttoninfo, buttonenable, buttongotoid, nparam}]}.
class QuickHelperDialog : public Window {
public:
    /// In place of the one that is shown.
    static void showQuickHelperDialog(const Json& createInfo);

    explicit QuickHelperDialog(Json createInfo);

protected:
    void onOpen() override;

private:
    Ref<Node> createSection(const Json& section);

    Json createInfo_;
};
