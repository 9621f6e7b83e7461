#include "app/views/common/doll/AvatarString.h"
#include "app/views/common/doll/RoleFigure.h"
#include "app/views/stage/UIRootView.h"
#include "app/views/stage/Window.h"
#include "core/MainPlayerModel.h"
#include "engine/layout/Layout.h"
#include "engine/text/Label.h"
#include "engine/widgets/Sprite.h"
#include "tests/harness/tour/Steps.h"

namespace {

// RoleFigure: the player's doll, a castle's holders from their records, a vacant post and a hero.
class FigureGallery : public Window {
    void onOpen() override {
        addChild(parseLayout(R"(
            <panel style="shade"><include file="common/DialogFrame" size="900 520" lab_title.text="人物形象">
              <node row="12" left="20" right="20" top="64" bottom="20">
                <repeat as="key caption" values="self,本人 | chief,城主 | manager,副城主 | hero,英雄">
                  <panel name="{key}" style="inset" size="204 420">
                    <sprite picture="figure/backdrop" at="50% 216" scale="0.72"/>
                    <node name="figure" at="50% 218" scale="0.72"/>
                    <text name="name" top="12" font-size="20"/>
                    <text text="{caption}" style="caption" bottom="16"/>
                  </panel>
                </repeat>
              </node>
            </include></panel>)"));
        figureIn("self").showLook(FigureLook::ofMainPlayer());
        find<Label>("self/name").setString(MainPlayerModel::getInstance().getName());
        showHolder("chief", "墨尘|1|1|3301|3402|374|8903|8902");
        showHolder("manager", "");
        const FigureLook hero{.sex = Sex::FEMALE, .hair = 2, .weapon = 3311, .wing = 375};
        figureIn("hero").showLook(hero, kHeroLayers);
        find<Label>("hero/name").setString("青鸾");
    }

    RoleFigure& figureIn(const std::string& stand) { return find(stand + "/figure").add<RoleFigure>(); }

    void showHolder(const std::string& stand, std::string_view record) {
        const std::optional<AvatarString> holder = AvatarString::parse(record);
        find<Label>(stand + "/name").setString(holder ? holder->name : "虚位以待");
        if (holder) return figureIn(stand).showLook(holder->look, kAvatarLayers);
        find(stand + "/figure").addChild(make<Sprite>("equip8000.png")).setOpacity(60);
    }
};

}  // namespace

TOUR_CALL(figureGallery) {
    UIRootView::addDialog(make<FigureGallery>());
}
