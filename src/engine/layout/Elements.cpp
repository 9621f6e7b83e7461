#include "engine/layout/Elements.h"

namespace {

constexpr bool kContainer = true;

template <class T>
Ref<Node> create() {
    return make<T>();
}

constexpr Element kElements[] = {
    {"node", create<Node>, kContainer},
};

}  // namespace

const Element* findElement(std::string_view name) {
    for (const Element& element : kElements) {
        if (element.name == name) return &element;
    }
    return nullptr;
}
