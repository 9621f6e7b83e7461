#pragma once

class Node;

/// Shows on `parent` that the client is connecting. It takes no touches.
Node& addReconnectAnimation(Node& parent, int z = 0);
