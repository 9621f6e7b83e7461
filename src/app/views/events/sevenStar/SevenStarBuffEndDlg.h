#pragma once

#include "app/views/stage/Window.h"

/// Says that the seven stars' temporary buff has ended, in the server's words, and leads back to the stars.
class SevenStarBuffEndDlg : public Window {
public:
    /// From the server's message; a message without its text shows none.
    explicit SevenStarBuffEndDlg(const Json& notice);

protected:
    void onOpen() override;

private:
    void showSevenstarView();

    std::string tipInfo_;
};
