#pragma once

#include "app/views/stage/View.h"

class Widget_ResPlusList;

/// The super weapon tab: spirit stones raise the weapon of the character, which takes a new form every ten
/// levels; the player may hide its look on the character.
class Widget_Equip_ShenBing : public View {
public:
    /// The skeleton of a form's weapon for a job.
    static std::string weaponSkeleton(int career);

protected:
    void onEnter() override;

private:
    void showState(const Json& state);
    void onUpgraded(const Json& data);
    void onShowFlag(const Json& data);
    void switchLook();
    void setNamePicture(std::string_view name, int form, int career);
    void showForm(std::string_view slot, int form, int career, int& shown);

    int currentForm_ = 0;
    int nextForm_ = 0;
    Ref<Widget_ResPlusList> material_;
};
