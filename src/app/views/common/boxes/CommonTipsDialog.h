#pragma once

#include <optional>
#include <string>

#include "app/views/stage/View.h"

class Button;
class Label;
class ListView;

enum class CommonTipsDialogStyle { List = 1 };

struct CommonTipsDialogInfo {
    std::string title;
    /// Of the frame; the list follows it.
    std::optional<Size> size;
};

/// A titled frame around a list, which its user fills. The close button removes it, until it is given another
/// handler.
class CommonTipsDialog : public View {
public:
    explicit CommonTipsDialog(const CommonTipsDialogInfo& info);

    Button& btn_close() const;
    Label& lab_title() const;
    ListView& listview_content() const;
    /// The backdrop, which takes every touch that the frame's content leaves.
    Node& panel_maskTouch() const;
};

/// Null for a style that does not exist.
Ref<CommonTipsDialog> createCommonTipsDialog(CommonTipsDialogStyle style, const CommonTipsDialogInfo& info);
/// Under `parent`, or else as a dialog of the in-game layer.
Ref<CommonTipsDialog> showCommonTipsDialog(CommonTipsDialogStyle style, const CommonTipsDialogInfo& info,
                                           Node* parent = nullptr, std::optional<int> z = {});
