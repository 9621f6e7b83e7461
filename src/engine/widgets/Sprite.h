#pragma once

#include "engine/render/Picture.h"
#include "engine/scene/Node.h"

/// The theme's picture of that name. An empty name gives null; so does an unknown one, which is reported.
const Picture* optionalPicture(std::string_view name);

/// A picture that keeps its proportions: `<sprite>`. It has the picture's natural size until it is given one,
/// and then fits the picture into that.
class Sprite : public Node {
public:
    explicit Sprite(std::string_view picture = {});

    /// An empty name shows nothing; an unknown one is reported as an error.
    void setPicture(std::string_view name);
    const std::string& getPictureName() const { return pictureName_; }

    void setContentSize(Size size) override;
    /// Forgets a size that code gave it.
    void useNaturalSize();

    bool configure(const Attribute& attribute) override;

protected:
    Ref<Node> cloneSelf() const override;
    void draw(Canvas& canvas) const override;
    void onEnter() override;
    void resizeByLayout(Size size) override;

    const Picture* picture() const { return picture_; }
    /// Where a picture of that size lies when it is fitted into the node.
    Rect fitted(Size natural) const;
    virtual Size naturalSize() const;
    /// Follows `naturalSize`, unless the node was given a size.
    void refreshSize();
    bool isSized() const { return sizedByCode_ || hasLayoutWidth_; }
    /// Begins painting the pictures as `draw` will draw them, while the screen is still being built: a
    /// class that draws otherwise than its picture fitted into its box paints ahead what it draws.
    virtual void paintAhead() const;

private:
    const Picture* picture_ = nullptr;
    std::string pictureName_;
    bool sizedByCode_ = false;
    bool hasLayoutWidth_ = false;
};
