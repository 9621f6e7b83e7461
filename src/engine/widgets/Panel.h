#pragma once

#include "engine/render/Picture.h"
#include "engine/scene/Node.h"

/// A container with an optional background: `<panel>`. It takes touches only when made touchable.
class Panel : public Node {
public:
    explicit Panel(Size size = {});

    /// Stretched over the panel. An empty name removes it.
    void setPicture(std::string_view name);
    /// Drawn behind the picture.
    void setBackgroundColor(Color color);
    Color getBackgroundColor() const { return background_; }
    bool hasPicture() const { return picture_ != nullptr; }
    const Picture* picture() const { return picture_; }

    bool configure(const Attribute& attribute) override;

protected:
    Ref<Node> cloneSelf() const override;
    void draw(Canvas& canvas) const override;
    void onEnter() override;

private:
    /// Begins painting the picture as it will be drawn, while the screen is still being built.
    void paintAhead() const;

    const Picture* picture_ = nullptr;
    Color background_ = Color::Clear;
};
