#pragma once

#include "app/views/stage/Window.h"
#include "base/Json.h"

/// The enchant gem picker: a row for each kind of gem in the bag, the best first; choosing one places it in
/// the open enchanting window.
class selGennyView : public Window {
public:
    /// `gems`: {itemId, RecogId} of each bag item of the enchant-gem race.
    explicit selGennyView(Json gems) : Window(popupOptions()), gems_(std::move(gems)) {}

protected:
    void onOpen() override;

private:
    Json gems_;
};
