#pragma once

#include "app/views/stage/View.h"

/// One layer of ten acupoints on the body figure, with the selection ring and the effects of opening. A tap
/// on a point asks the server to describe it.
class MeridianChart : public View {
public:
    /// Counted from 1: the layer that holds the next point to open, or the last.
    static int layerOf(int opened);

    /// Draws that layer, lit as far as it is open.
    void update_panel_left(int opened);
    /// The ring stays where it is for a point of another layer.
    void update_selectAni(int acupoint);
    /// Lets the energy flow into the point from the one before, where that is drawn; then calls back.
    void flowInto(int acupoint, Callback<> arrived);
    /// Lights the drawn points up to this one, which flashes.
    void light(int acupoint);

protected:
    void onEnter() override;

private:
    Node* pointOf(int acupoint) const { return points_->getChildByTag(acupoint); }
    void addPoint(int acupoint);
    void addLineInto(int acupoint);
    void lightUpTo(int opened);

    Ref<Node> points_;
    Ref<Node> effects_;
};
