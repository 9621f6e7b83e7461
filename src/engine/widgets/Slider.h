#pragma once

#include "engine/widgets/Sprite.h"
#include "engine/widgets/Uncopied.h"

/// A thumb on a horizontal track that picks a whole number from 0 to a maximum: `<slider>`.
class Slider : public Sprite {
public:
    Slider();

    void setValue(int value);
    int getValue() const { return value_; }
    /// 100 at first.
    void setMaxValue(int maximum);
    int getMaxValue() const { return maximum_; }

    /// Hears each change that the player makes, not those of `setValue`.
    void onChanged(Callback<void(int value)> callback) { changed_ = std::move(callback); }
    /// The player let go of the thumb.
    void onReleased(Callback<void(int value)> callback) { released_ = std::move(callback); }

    bool configure(const Attribute& attribute) override;

protected:
    Ref<Node> cloneSelf() const override;
    void draw(Canvas& canvas) const override;
    Size naturalSize() const override;
    TouchClaim touchBegan(const Touch& touch) override;
    void touchMoved(const Touch& touch) override;
    void touchEnded(const Touch& touch) override;
    bool keepsTouch() const override { return true; }
    void paintAhead() const override;

private:
    /// The line along which the middle of the thumb travels.
    Rect trackBox() const;
    void follow(const Touch& touch);

    const Picture* track_ = nullptr;
    const Picture* thumb_ = nullptr;
    int value_ = 0;
    int maximum_ = 100;
    Uncopied<Callback<void(int)>> changed_;
    Uncopied<Callback<void(int)>> released_;
};
