/*
 * Flips the selected state that Button keeps on each tap, then reports the new value.
 */
#include "engine/widgets/CheckBox.h"

#include "engine/layout/Layout.h"

CheckBox::CheckBox() : Button(Unstyled{}) {
    applyStyle(*this, "checkbox", "default");
}

Ref<Node> CheckBox::cloneSelf() const {
    return make<CheckBox>(*this);
}

void CheckBox::onTapped() {
    setSelected(!isSelected());
    changed_(isSelected());
}
