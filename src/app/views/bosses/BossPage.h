#pragma once

#include "app/views/stage/View.h"

/// What a frame hands a page that it shows: the list item that the frame was opened for, and the one chosen
/// there last. Only the cross-server activity page reads it.
struct PageFocus {
    int listItemID = 1;
    int selectedListItemID = 1;
};

/// A page of a boss frame. The frame makes it the first time its tab is shown, keeps it, hidden, while
/// another tab shows, and calls `setViewFocus` at every showing, also when a new tab list chooses it again,
/// so the page asks for its data there and must bear repeated calls. Hidden pages keep hearing their replies.
class BossPage : public View {
public:
    virtual void setViewFocus(const PageFocus& focus) = 0;
};
