#include "app/views/common/install.h"

#include "app/Features.h"
#include "app/views/common/boxes/MessageBoxContainer.h"
#include "app/views/common/pushed/install.h"

void installCommon(Features& features) {
    installPushedDialogs(features);
    features.addView<MessageBoxContainer>("MessageBoxContainer");
}
