#pragma once

#include "engine/widgets/ListView.h"

/// Shows or hides the widget's red dot, its child "img_hasNew_1".
void game_setHasNewWidget(const Node& widget, bool shown);
/// Greys the node and all that is below it, or restores their colours.
void imageView_setGray(Node& node, bool grey);
/// Hides the node at once and removes it a moment later.
void game_removeView(Node& node);

/// Null when no item is selected.
Node* listView_getSelectWidget(const ListView& list);
/// Jumps by the least amount that shows the item whole.
void ListView_scrollToItem(ListView& list, const Node& item);

struct Popup {
    Ref<Node> panel;
    Ref<Node> root;
};

/// Covers the screen with the node `rootName` of a layout, with its node `panelName` in the middle. The node
/// `closeName` closes it, and so may a tap beside the panel. Empty when the layout or its root is missing.
Popup GameView_AddPopupDialog(Node& parent, std::string_view layout, std::string_view rootName,
                              std::string_view panelName, std::string_view closeName = {},
                              bool closeOnBackground = false);

// For debugging

void trace_NodeTree(const Node& node, const std::string& prefix = {});
void trace_NodeTree_Visible(const Node& node, const std::string& prefix = {});
/// Taps as the player would.
void monkey_clickPos(Vec2 point);
void monkey_clickNode(const Node& node);
