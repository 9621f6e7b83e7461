#include "app/views/login/reconnect/ReconnectAnimation.h"

#include "engine/animation/Timeline.h"
#include "engine/scene/Node.h"

Node& addReconnectAnimation(Node& parent, int z) {
    Node& animation = parent.addLayout("csb/Animation/Reconnect/Reconnect.csb", z);
    animation.timeline().play("default", true);
    return animation;
}
