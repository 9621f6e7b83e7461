#pragma once

#include <map>
#include <string>

#include "app/views/stage/Window.h"

class CountStepper;

/// The warehouse limits: the level and item level for depositing and for taking out, and the item level of
/// each of the two automatic deletions. It shows what the server holds and sends back what it shows.
class WarehouseSetView : public Window {
public:
    /// The record that the set button sends, with all six keys.
    Json record() const;

protected:
    void onOpen() override;

private:
    void show(const Json& settings);
    int valueOf(const std::string& key) const;

    /// By the key of the record that the field shows.
    std::map<std::string, Ref<CountStepper>> fields_;
};
