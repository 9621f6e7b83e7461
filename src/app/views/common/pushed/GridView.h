#pragma once

#include <vector>

#include "app/views/stage/Window.h"

/// A table whose frame, columns and rows all come from the server, through the player model's cache.
class GridView : public Window {
public:
    explicit GridView(int gridID) : Window(popupOptions()), gridId_(gridID) {}

    /// Rebuilds the rows. The frame and the columns stay as they were on opening.
    void updateChangeUi();

protected:
    void onOpen() override;

private:
    Json gridData() const;
    void updateConfigUi();
    void placeFrame(const Json& config);
    void showHeader(const Json& columns);
    Ref<Node> createRow(const Json& cells) const;

    struct Column {
        float centre;
        float width;
    };

    int gridId_;
    std::vector<Column> columns_;
};
