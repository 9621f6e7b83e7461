#pragma once

#include "engine/render/Artwork.h"
#include "engine/theme/Recipe.h"

/// Paints a recipe. Frames stretch with the size asked for; borders, icons and captions keep their
/// proportions.
class RecipeArtwork : public Artwork {
public:
    explicit RecipeArtwork(Recipe recipe) : recipe_(std::move(recipe)) {}
    ~RecipeArtwork() override { endPaintingAhead(); }

protected:
    int bleed(int width, int height) const override;
    Bitmap paint(int width, int height) const override;
    /// Captions are painted by the faces of the main thread, and keep their recipe there.
    std::optional<Size> paintsElsewhere(int width, int height) const override;

private:
    float pixelsPerPoint(int width, int height) const;

    Recipe recipe_;
};
