#pragma once

#include "app/views/stage/Window.h"

/// The whole ladder of official positions, eight to a row, each with its badge and title. It draws the
/// ladder that the cache holds when it opens.
class OfficerPreView : public Window {
public:
    OfficerPreView();

protected:
    void onOpen() override;
    void onClose() override;

private:
    static void updateCellView(Node& cell, const Json& record);
    void onCloseBtnEvent();

    Ref<Node> cellTemplate_;
};
