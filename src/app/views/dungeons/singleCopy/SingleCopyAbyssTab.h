#pragma once

#include <optional>
#include <string>

#include "base/Callback.h"
#include "base/Json.h"
#include "base/Owner.h"
#include "engine/Geometry.h"

class ListView;
class Node;
class View_SingleCopy;

/// The dungeon screen's abyss tab: a card per chapter with its run's cost and entries left, and the entry
/// dialog of an open run, which offers the store or stamina when the keys or the stamina fall short.
class SingleCopyAbyssTab : public Object {
public:
    explicit SingleCopyAbyssTab(View_SingleCopy& screen);

    void createCards();
    Node* card(int chapter) const;
    void refresh(const Json& list);
    /// The entry dialog of a chapter's run.
    void openChapterDialog(int chapter);
    /// The same for a single stage's run.
    void openStageDialog(int copyid);
    void autoOpen(int chapter, bool openDialog);

private:
    struct HardEntry {
        std::string title;
        Json conf;
        int physical = 0;
        Callback<> enter;
    };
    void showDialog(const HardEntry& entry);
    void fitWholeCards();

    View_SingleCopy* screen_;
    ListView* list_;
    /// The list's place as the layout gave it, in its parent.
    std::optional<Rect> room_;
    Ref<Node> cardTemplate_;
};
