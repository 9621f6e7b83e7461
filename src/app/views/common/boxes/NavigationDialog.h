#pragma once

#include <string>

#include "app/views/stage/Window.h"

struct NavigationInfo {
    std::string title;
    /// Markup.
    std::string info;
};

/// A long text from the server, under a title.
class NavigationDialog : public Window {
public:
    explicit NavigationDialog(NavigationInfo info) : navigationInfo_(std::move(info)) {}

    void setInfo(std::string_view title, std::string_view body);

protected:
    void onOpen() override;

private:
    NavigationInfo navigationInfo_;
};
