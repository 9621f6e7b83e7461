#include "app/views/common/install.h"

#include "app/Features.h"
#include "app/views/common/boxes/MessageBoxContainer.h"

void installCommon(Features& features) {
    features.addView<MessageBoxContainer>("MessageBoxContainer");
}
