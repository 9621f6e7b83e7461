#pragma once

#include <optional>

#include "base/Json.h"
#include "base/Owner.h"

class ListView;
class Node;
class View_SingleCopy;

/// The dungeon screen's chapter list: a card per chapter, each followed by the row of its stages, which
/// unfolds when the chapter is opened while the others fold.
class SingleCopyChapterList : public Object {
public:
    explicit SingleCopyChapterList(View_SingleCopy& screen);

    /// Cards for every chapter the controller knows, their rows folded.
    void createCards();
    void open(int tag, bool animate);
    bool isAnimating() const { return animation_.isLive(); }
    void stop() { animation_.cancel(); }

    Node* chapterCard(int chapter) const;
    Node* stageRow(int chapter) const;
    Node* stageCard(int chapter, int copyid) const;

    void refreshStage(int chapter, int copyid);
    /// The stars of the chapter's unfolded stages.
    void refreshStars(int chapter);
    void showStarCounts(const Json& list);
    /// Opens the controller's chapter, once with the animation, with the tap hint on a stage.
    void autoOpen(int chapter, std::optional<int> copyid);

private:
    void doAction_HitMainCopyPanel(const Node& card);
    void createItem_SubCopy(Node& row);
    void updateAni_mainCopy_openOrClose(double dt);
    /// Puts the tap hint on the hand's target, or on the last open stage before it while it is locked.
    void pointHand();

    View_SingleCopy* screen_;
    ListView* list_;
    Ref<Node> mainTemplate_;
    Ref<Node> subTemplate_;
    Node* unfolding_ = nullptr;
    Handle animation_;
    bool firstOpenDone_ = false;
    Json allStarInfo_;
    struct HandTarget {
        int chapter;
        int copyid;
    };
    std::optional<HandTarget> handTarget_;
};
