/*
 * Draws one layer of acupoints with the lines between them, and plays the effects of opening a
 * point. `update_panel_left` has to run first, since the ring, the flow and the flash look their
 * points up by tag among the drawn children. Effects go into a second panel at the points' own
 * coordinates, so both panels need the same origin and scale.
 */
#include "app/views/character/meridian/MeridianChart.h"

#include <fmt/core.h>

#include <numbers>

#include "app/conf/conf_meridian.h"
#include "app/views/character/meridian/Meridian_Controller.h"
#include "app/views/common/Effects.h"
#include "engine/actions/Action.h"
#include "engine/layout/Layout.h"
#include "engine/text/Label.h"
#include "engine/widgets/Image.h"

namespace {

constexpr double kFlowSeconds = 0.8;
constexpr float kLineWidth = 4;
/// Between a point and its name, so that the selection ring, wider than the point, leaves the name clear as
/// far as the sparks that circle it reach.
constexpr float kNameGap = 14;

/// Lines are tagged by the point that they lead into, apart from the points' own tags.
int lineTag(int acupoint) {
    // Point 12 has tag 12 and the line into it -10 - 12 = -22, so the sign alone tells lines from
    // points.
    return -kAcupointsPerLayer - acupoint;
}

}  // namespace

int MeridianChart::layerOf(int opened) {
    // With ten points to a layer, 9 opened gives layer 1 and 10 gives layer 2, because point 11 is
    // next. The cap keeps a finished path on its last layer instead of one beyond it.
    return std::min(opened, kAcupointCount - 1) / kAcupointsPerLayer + 1;
}

void MeridianChart::onEnter() {
    addLayout("roleInfo/meridian_chart");
    points_ = find("panel_touch");
    effects_ = find("panel_ani");
}

void MeridianChart::update_panel_left(int opened) {
    points_->removeAllChildren();
    const int first = (layerOf(opened) - 1) * kAcupointsPerLayer + 1;
    for (int acupoint = first; acupoint < first + kAcupointsPerLayer; ++acupoint) {
        // The first point's predecessor belongs to another layer, so no line leads into it.
        if (acupoint > first) addLineInto(acupoint);
        addPoint(acupoint);
    }
    lightUpTo(opened);
}

void MeridianChart::addPoint(int acupoint) {
    // The row is dereferenced untested, so the point must be one that the table holds.
    const Acupoint row = *conf_meridian(acupoint);
    Node& point = points_->addChild(loadLayout("roleInfo/meridian_point"), 1, acupoint);
    point.setName(fmt::format("point_{}", acupoint));
    point.setPosition(row.position);
    point.onClick(unowned([acupoint] {
        const Meridian_Controller& model = Meridian_Controller::getInstance();
        if (model.curInfo().getQueryXueWeiID() != acupoint) model.postMsg_query(acupoint);
    }));

    Label& name = point.find<Label>("name");
    const auto [width, height] = point.getContentSize();
    name.setString(row.name);
    name.setAnchorPoint(row.nameOnRight ? Anchor::Left : Anchor::Right);
    name.setPosition({row.nameOnRight ? width + kNameGap : -kNameGap, height / 2 + row.nameRise});
}

void MeridianChart::addLineInto(int acupoint) {
    const Vec2 from = conf_meridian(acupoint - 1)->position;
    const Vec2 way = conf_meridian(acupoint)->position - from;
    Node& line = points_->addChild(make<Image>("ui_character_connection.png", Size{way.length(), kLineWidth}),
                                   0, lineTag(acupoint));
    // The line sits at the midpoint of the way. The minus reverses the counter-clockwise angle of
    // `atan2`: a way of (10, 10) has 45 degrees and gives a rotation of -45.
    line.setPosition(from + way * 0.5f);
    line.setRotation(-std::atan2(way.y, way.x) * 180 / std::numbers::pi_v<float>);
}

void MeridianChart::lightUpTo(int opened) {
    for (const Ref<Node>& part : points_->getChildren()) {
        // Line tags fall as point numbers rise, hence the reversed test: with 12 opened the limit
        // is -22, so the line into 12 is lit and the one into 13, at -23, is not.
        const bool lit = part->getTag() > 0 ? part->getTag() <= opened : part->getTag() >= lineTag(opened);
        part->setGrey(!lit);
        part->setOpacity(lit ? 255 : 170);
    }
}

void MeridianChart::update_selectAni(int acupoint) {
    const Node* point = pointOf(acupoint);
    if (!point) return;
    Node& ring = effects_->find("selection");
    ring.setVisible(true);
    ring.setPosition(point->getPosition());
}

void MeridianChart::flowInto(int acupoint, Callback<> arrived) {
    const Node* from = pointOf(acupoint - 1);
    const Node* to = pointOf(acupoint);
    // The point before a layer's first one is not drawn, so there the callback runs at once,
    // before this method returns.
    if (!from || !to) return arrived();
    Node& energy = effects_->addChild(
        createTimeline_autoRmoveSelf("Animation/jingmaitexiao/nenglianglizhi", std::move(arrived)));
    energy.setPosition(from->getPosition());
    energy.runAction(act::moveTo(kFlowSeconds, to->getPosition()));
}

void MeridianChart::light(int acupoint) {
    lightUpTo(acupoint);
    if (const Node* point = pointOf(acupoint)) {
        effects_->addChild(createTimeline_autoRmoveSelf("Animation/jingmaitexiao/jingmaijizhong"))
            .setPosition(point->getPosition());
    }
}
