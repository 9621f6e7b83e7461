#pragma once

#include <optional>

#include "app/views/stage/View.h"

/// The reward centre's offline experience: the server's amounts, taken once in one of three ways (free,
/// for bound ingots, for ingots). The client computes nothing and checks no purse.
class OfflineExpView : public View {
public:
    void showConfig(const Json& config);
    void showChange(const Json& change);
    /// 1 free, 2 bound ingots, 3 ingots.
    void choose(int compType);

protected:
    void onEnter() override;

private:
    int64_t needBindYB_ = 0;
    int64_t needYB_ = 0;
    std::optional<int64_t> compensationFlag_;
};
