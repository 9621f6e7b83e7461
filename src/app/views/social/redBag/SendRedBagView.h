#pragma once

#include "app/views/stage/Window.h"

/// Sends a red-packet item of the bag: one of three sizes, to the world or to the guild.
class SendRedBagView : public Window {
public:
    explicit SendRedBagView(const Json& item);
    /// Shows the one that is open, or opens one for the item.
    static void show(const Json& item);

protected:
    void onOpen() override;

private:
    void choose(std::string_view group, int index);
    int chosen(std::string_view group) const;
    void send();

    int itemID_;
};
