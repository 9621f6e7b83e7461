/*
 * Maps the tag names of a layout to functions that make the matching nodes, through one constant
 * table. `LayoutBuilder` looks up a tag's name here, calls the entry's `create`, applies styles
 * and attributes to the new node and passes `isContainer` on to the `Arranger`.
 */
#include "engine/layout/Elements.h"

#include "engine/animation/Effect.h"
#include "engine/text/AtlasLabel.h"
#include "engine/text/RichText.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/CheckBox.h"
#include "engine/widgets/ColorLayer.h"
#include "engine/widgets/EditBox.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Line.h"
#include "engine/widgets/ListView.h"
#include "engine/widgets/PageView.h"
#include "engine/widgets/Panel.h"
#include "engine/widgets/ProgressBar.h"
#include "engine/widgets/RadialProgress.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/Slider.h"
#include "engine/widgets/Sprite.h"
#include "engine/widgets/TableView.h"
#include "engine/widgets/WebView.h"

namespace {

constexpr bool kContainer = true;

// Gives the widget types one function signature, so that the table can hold plain pointers. A
// `Ref<T>` must convert to `Ref<Node>`.
template <class T>
Ref<Node> create() {
    return make<T>();
}

// Rows without a third value keep the default of false. The search stops at the first match, so a
// second row with the same name would not be reached.
constexpr Element kElements[] = {
    {"node", create<Node>, kContainer},
    {"drawing", create<Effect>},
    {"text", create<Label>},
    {"rich", create<RichText>},
    {"digits", create<AtlasLabel>},
    {"panel", create<Panel>, kContainer},
    {"color", create<ColorLayer>, kContainer},
    {"sprite", create<Sprite>},
    {"image", create<Image>},
    {"button", create<Button>},
    {"checkbox", create<CheckBox>},
    {"slider", create<Slider>},
    {"bar", create<ProgressBar>},
    {"radial", create<RadialProgress>},
    {"line", create<Line>},
    {"scroll", create<ScrollView>, kContainer},
    {"list", create<ListView>, kContainer},
    {"pages", create<PageView>, kContainer},
    {"table", create<TableView>, kContainer},
    {"web", create<WebView>, kContainer},
    {"edit", create<EditBox>},
};

}  // namespace

const Element* findElement(std::string_view name) {
    for (const Element& element : kElements) {
        // The table is static, so the pointer stays valid and the caller owns nothing.
        if (element.name == name) return &element;
    }
    return nullptr;
}
