#include "app/views/stage/View.h"

#include "app/NotifyCenter.h"
#include "engine/layout/Attribute.h"

View::View() {
    Node::configure(Attribute("size", "100% 100%"));
}

Handle View::onNotify(NotifyTag name, Callback<> listener) {
    return NotifyCenter::getInstance().addObserver(*this, std::move(listener), name);
}
