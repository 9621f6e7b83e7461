#pragma once

#include "app/views/stage/View.h"

struct HttpResponse;

/// The operator's announcement. It is fetched each time, and the board closes by itself when there is none.
class BillboardView : public View {
public:
    /// Does nothing while `parent` has a board open.
    static void showBillboard(Node& parent, int z);

protected:
    void onEnter() override;

private:
    void onAnnouncement(const HttpResponse& response);
    void showText(const std::string& markup);
};
