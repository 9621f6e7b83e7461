/*
 * Keeps an underline as a named child of a label and redraws it to fit the label's text. `set`
 * changes the text before `refresh` measures it, and reuses the line it finds by name. The line
 * also carries the label's tap handler.
 */
#include "app/views/common/lists/UnderlinedName.h"

#include "app/Features.h"
#include "engine/widgets/Line.h"

namespace {

constexpr const char* kName = "underline";
/// Font sizes to an underscore's stroke.
constexpr float kWeight = 16;

}  // namespace

UnderlinedName& UnderlinedName::set(Label& name, std::string_view text, UnderlineLook look) {
    name.setString(text);
    UnderlinedName* line = of(name);
    if (!line) line = &name.add<UnderlinedName>(look);
    line->look_ = look;
    // `of` finds the line by this name; without it each `set` would add another.
    line->setName(kName);
    line->refresh();
    return *line;
}

void UnderlinedName::openPlayerMenu(const std::string& name, const Rect& nameBox) {
    Features::getInstance().run("snsDialog_open", Json::object({{"name", name},
                                                                {"actions", Json::array({"gc", "sl", "jhy"})},
                                                                {"x", nameBox.origin.x},
                                                                {"y", nameBox.origin.y},
                                                                {"width", nameBox.size.width},
                                                                {"height", nameBox.size.height}}));
}

UnderlinedName* UnderlinedName::of(Label& name) {
    return dynamic_cast<UnderlinedName*>(name.getChildByName(kName));
}

void UnderlinedName::onNameTapped(Callback<void(const Rect&)> tapped) {
    tapped_ = std::move(tapped);
    auto* name = dynamic_cast<Label*>(getParent());
    if (!name) return;
    // An empty callback turns the label's touch off, so `tap` is not left to call nothing.
    if (!tapped_) return name->setTouchEnabled(false);
    name->onClick(Sound::Click, guarded(&UnderlinedName::tap));
}

void UnderlinedName::refresh() {
    auto* name = dynamic_cast<Label*>(getParent());
    if (!name) return;
    removeAllChildren();
    const float width = name->getContentSize().width;
    // Without a given thickness, font size 32 gives 2, and size 12 gives 0.75, raised to 1.
    const float thickness =
        look_.thickness > 0 ? look_.thickness : std::max(1.0f, name->getFontSize() / kWeight);
    setAnchorPoint({0, 1});
    setContentSize({width, thickness});
    setPosition({0, -look_.drop});
    // The old line is already removed, so an empty text ends up with none.
    if (width <= 0) return;
    Line& line = add<Line>();
    line.setThickness(thickness);
    line.setColor(look_.color.value_or(name->getTextColor()));
    // The segment runs through the middle of the box, so the stroke fills its height exactly.
    line.addSegment({0, thickness / 2}, {width, thickness / 2});
}

void UnderlinedName::tap() {
    // The box is read at the tap, so it is right even after the label has moved.
    if (const Node* name = getParent()) tapped_(name->getWorldBox());
}
