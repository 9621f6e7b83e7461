#pragma once

#include <string>
#include <vector>

#include "engine/scene/Node.h"

class ListView;

/// A field that shows the chosen entry and opens a list of the others below it. Set it up, then add it.
class DropDownListView : public Node {
public:
    /// 1, 2 or 3: 160, 128 or 184 points wide, and 36 high.
    explicit DropDownListView(int style = 1);

    void setListItemInfo(std::vector<std::string> entries) { listItemInfo_ = std::move(entries); }
    /// Counted from 0; one out of range chooses the first. In the scene it also closes the list and calls
    /// back.
    void setSelectedIndex(int index);
    int getSelectedIndex() const { return selectedIndex_; }
    void addItemSelectedCallback(Callback<void(int index)> callback) { callback_ = std::move(callback); }
    /// A longer list scrolls. 0 is the layout's height.
    void setMaxHeight(float height) { maxHeight_ = height; }

protected:
    void onEnter() override;
    void onExit() override { setOpen(false); }

private:
    void buildRows();
    void showSelection();
    void setOpen(bool open);

    std::vector<std::string> listItemInfo_;
    Callback<void(int)> callback_;
    /// Covers the screen while the list is open, so that nothing hides or clips it.
    Ref<Node> popup_ = make<Node>();
    Ref<ListView> itemListView_;
    int selectedIndex_ = 0;
    float maxHeight_ = 0;
};
