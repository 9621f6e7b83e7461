#pragma once

#include <string>

#include "app/views/stage/View.h"

/// Picks the receiver of a gift among the online friends; a choice hands the name back and closes.
class FlowerFriendPicker : public View {
public:
    explicit FlowerFriendPicker(Callback<void(const std::string& name)> chosen)
        : chosen_(std::move(chosen)) {}

protected:
    void onEnter() override;

private:
    Callback<void(const std::string&)> chosen_;
};
