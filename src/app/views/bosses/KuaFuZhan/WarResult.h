#pragma once

#include <vector>

#include "app/views/common/pushed/ResultDialog.h"
#include "base/Json.h"

/// The end of a cross-server war: its outcome, the prizes in one row centred on the layout's prize place, and
/// the way out. It stays until that is pressed, and a later result stands over it.
class WarResult : public ResultDialog {
public:
    /// The entries "item:count:bind:quality" of a prize text that have all four numbers.
    static std::vector<Prize> parsePrizes(std::string_view text);

protected:
    WarResult(std::string layout, ResultLook look, const Json& result);
    void onShow() override;

private:
    std::string prizes_;
};
