#pragma once

#include <vector>

#include "app/conf/conf_gem.h"
#include "app/views/stage/Window.h"

/// The stats of every gem of one kind, the highest level first, as far as the server's age opens them.
class GemStatList : public Window {
public:
    /// As a dialog of the in-game layer.
    static void show(int gemtype);
    /// The rows for that kind when the server has been open for `openDays` (0 while unknown, which lists
    /// every level).
    static std::vector<GemAttr> rowsFor(int gemtype, int openDays);

    explicit GemStatList(int gemtype) : gemtype_(gemtype) {}

protected:
    void onOpen() override;

private:
    int gemtype_;
};
