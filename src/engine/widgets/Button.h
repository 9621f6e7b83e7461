#pragma once

#include "engine/text/Label.h"
#include "engine/widgets/Image.h"

/// A picture with a title and an icon that answers to a press: `<button>`. Give it a handler with `onClick`.
///
/// Three states are independent. *Touchable* decides whether it takes touches and never changes the look;
/// *bright* only changes the look; a button that is not *enabled* is both deaf and dull.
class Button : public Image {
public:
    enum class TitlePlace { Inside, Below };

    /// In the theme's default style.
    Button();
    explicit Button(std::string_view picture);

    /// Without these the normal picture is shown darker, grey, and as it is. An empty name removes one.
    void setPressedPicture(std::string_view name);
    void setDisabledPicture(std::string_view name);
    void setSelectedPicture(std::string_view name);
    /// Left of the title, or in the middle when the title is empty or below.
    void setIcon(std::string_view name);
    void setSelectedIcon(std::string_view name);

    /// A title that is too wide is drawn smaller.
    void setTitleText(std::string_view text);
    std::string getTitleText() const;
    void setTitleColor(Color color);
    void setTitleFontSize(float points);
    void setTitlePlace(TitlePlace place);
    Label& getTitleLabel();

    void setEnabled(bool enabled) override;
    void setBright(bool bright);
    bool isBright() const { return bright_; }
    /// The look of the current tab. It wins over the dull look.
    void setSelected(bool selected);
    bool isSelected() const { return selected_; }
    /// By how much the button grows while it is pressed: 0.1 is a tenth, 0 not at all.
    void setZoomScale(float zoom);

    /// Attributes that a button does not know go to its title.
    bool configure(const Attribute& attribute) override;

protected:
    struct Unstyled {};
    explicit Button(Unstyled);

    Ref<Node> cloneSelf() const override;
    void onCloned(const Node& source) override;
    void draw(Canvas& canvas) const override;
    void onSizeChanged() override;
    void onPressedChanged(bool pressed) override;
    Size naturalSize() const override;
    void paintAhead() const override;

private:
    bool isDull() const { return !selected_ && !(bright_ && isEnabled()); }
    bool hasTitleInside() const;
    const Picture* currentPicture() const;
    Size iconSize() const;
    /// `box` as the press shows it.
    Rect zoomed(const Rect& box) const;
    void refreshLook();
    void placeContent();

    const Picture* pressedPicture_ = nullptr;
    const Picture* disabledPicture_ = nullptr;
    const Picture* selectedPicture_ = nullptr;
    const Picture* icon_ = nullptr;
    const Picture* selectedIcon_ = nullptr;
    Ref<Label> title_;
    TitlePlace titlePlace_ = TitlePlace::Inside;
    Size givenIconSize_;
    Rect iconBox_;
    float zoom_ = 0;
    bool bright_ = true;
    bool selected_ = false;
    bool pressed_ = false;
    bool greyed_ = false;
};

/// Whether `node` takes touches as a control that a player taps: a touchable button, or any touchable node
/// no larger than a twentieth of the screen that holds something (an icon that opens an activity, a tab, a
/// cell) or is a picture or a text. A larger touchable node that is no button is a catcher, which keeps
/// touches from what lies beneath it (a popup's backdrop, a panel's), and a panel or node with nothing in it
/// is the ground or the hit area of what its holder draws over it. What keeps clear of controls, folds them
/// or checks them asks this, so that they agree on what a control is.
bool isControl(const Node& node);
