#pragma once

#include "app/views/common/pushed/ResultDialog.h"
#include "base/Json.h"

/// An arena fight's result: won or lost and its two prizes. It answers the server's transaction with a
/// leave, once, on its button, after five seconds or when a newer result replaces it.
class ArenaFinishView : public ResultDialog {
public:
    /// {transID, infoJsonStr}, as the transaction layer hands them over.
    explicit ArenaFinishView(const Json& arguments);

    int transID() const { return transID_; }

private:
    void onShow() override;
    void onFinish() override;

    int transID_;
    Json result_;
};
