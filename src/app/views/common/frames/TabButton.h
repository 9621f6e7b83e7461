#pragma once

#include <string>

#include "engine/scene/Node.h"

inline constexpr int kMenuRowStyle = 4;

struct TabButtonInfo {
    /// 0 is the upright tab at a window's side, 2 a wide tab over a page, 3 a tall upright one, 4 a row of a
    /// menu (`kMenuRowStyle`), which widens where its title would otherwise be drawn smaller.
    int style = 0;
    std::string title = "title";
    /// The stem of the pictures "_2.png" (selected) and "_1.png" that stand for the title, where the theme
    /// has them.
    std::string titleImageName;
};

/// One tab. It knows nothing of its neighbours: whoever groups tabs selects one and unselects the others.
/// Its direct child "img_hasNew_1" makes it a red-dot widget.
class TabButton : public Node {
public:
    explicit TabButton(const TabButtonInfo& info);

    /// A click flips the selection, and then calls back.
    void addClickEventListener(Callback<void(TabButton&)> callback, std::string_view sound = {});
    void setSelected(bool selected);
    bool isSelected() const { return selectedImage_->isVisible(); }
    void setRedPointVisible(bool visible);

protected:
    void onTapped() override { setSelected(!isSelected()); }

private:
    Ref<Node> selectedImage_;
    Ref<Node> unselectedImage_;
};
