#pragma once

#include <optional>
#include <string>

#include "app/views/stage/View.h"

/// The reward centre's page of the official account: how to follow it for an activation code, its id to
/// copy, and the way to the gift-code page.
class WeChatView : public View {
public:
    /// Each key that the data hold redraws its part; the others stay as they were.
    void updateBaseInfoDisplay(const Json& data);

protected:
    void onEnter() override;

private:
    void copy() const;

    std::optional<std::string> weixin_;
};
