#pragma once

#include "app/views/stage/Window.h"

/// Recycles the bag pieces that the server offers, each for an item at a price in ingots; a cultivated piece
/// asks first.
class ItemRecycleView : public Window {
protected:
    void onOpen() override;

private:
    void onQuery(const Json& entries);
    void onRecycled(const Json& reply);
    void recycle(const Json& entry);
    void showEmpty(bool empty);

    Ref<Node> rowTemplate_;
};
