#pragma once

#include "app/views/stage/Window.h"
#include "base/Json.h"

/// A list of prizes of which the player takes one for free: each with its item, name, store price in ingots
/// and value in money. The choice is confirmed in a box and granted by the server, which closes the list.
/// Only the server opens it.
class FreeBoxView : public Window {
public:
    FreeBoxView();

protected:
    void onOpen() override;

private:
    void initView(const Json& offer);
    void choose(const Json& prize) const;

    Ref<Node> rowTemplate_;
    std::string tishi_;
    Json boxid_;
};
