#include "tests/harness/tour/Frames.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <vector>

#include "engine/render/Rasterizer.h"
#include "engine/scene/Director.h"

namespace {

/// A picture sampled from another place of the atlas rounds otherwise, and one shown at many sizes is
/// painted at fewer as its paintings grow, then stretched: a canvas that has drawn long shows it some
/// levels apart from a fresh one. A part drawn where it no longer stands, or as it no longer is, differs by
/// far more.
constexpr int kSamplingSlack = 24;
/// In pixels: a corner worked out along another way of transforms may round otherwise.
constexpr float kCornerSlack = 1.f / 256;

bool alike(Color one, Color other) {
    const auto near = [](uint8_t a, uint8_t b) { return std::abs(a - b) <= kSamplingSlack; };
    return near(one.r, other.r) && near(one.g, other.g) && near(one.b, other.b) && near(one.a, other.a);
}

void drawOn(Canvas& canvas, float pixelsPerPoint) {
    Director& director = Director::getInstance();
    canvas.begin(director.getVisibleSize(), pixelsPerPoint);
    director.draw(canvas);
}

/// A quad of a frame, with the page that it samples.
struct DrawnQuad {
    const Atlas::Page* page;
    const Vertex* corners;
};

std::vector<DrawnQuad> quadsOf(const Canvas& canvas) {
    std::vector<DrawnQuad> quads;
    quads.reserve(static_cast<size_t>(canvas.mesh().quadCount()));
    const std::vector<Atlas::Page>& pages = canvas.atlas().pages();
    for (const Mesh::Batch& batch : canvas.mesh().batches()) {
        const std::span<const Vertex> vertices = canvas.mesh().vertices(batch);
        for (size_t i = 0; i < vertices.size(); i += Mesh::kQuadVertices)
            quads.push_back({&pages[static_cast<size_t>(batch.page)], &vertices[i]});
    }
    return quads;
}

/// The texels of its page that a quad's corners sample, as the rasterizer reads them; none where the page
/// holds none.
struct Texels {
    int left = 0, top = 0, width = 0, height = 0;
};

Texels texelsOf(const DrawnQuad& quad) {
    const Bitmap& texture = quad.page->bitmap;
    if (texture.empty()) return {};
    float left = INFINITY, top = INFINITY, right = -INFINITY, bottom = -INFINITY;
    for (int i = 0; i < Mesh::kQuadVertices; ++i) {
        const float x = quad.corners[i].u * quad.page->width - 0.5f;
        const float y = quad.corners[i].v * quad.page->height - 0.5f;
        left = std::min(left, x);
        right = std::max(right, x);
        top = std::min(top, y);
        bottom = std::max(bottom, y);
    }
    const auto within = [](float at, int size) { return std::clamp(static_cast<int>(at), 0, size - 1); };
    const int first = within(left, texture.width), firstRow = within(top, texture.height);
    return {first, firstRow, within(right, texture.width) + 2 - first,
            within(bottom, texture.height) + 2 - firstRow};
}

/// Whether the two quads lie alike and sample alike texels: then they draw the same pixels.
bool drawAlike(const DrawnQuad& one, const DrawnQuad& other) {
    for (int i = 0; i < Mesh::kQuadVertices; ++i) {
        const Vertex& a = one.corners[i];
        const Vertex& b = other.corners[i];
        if (std::abs(a.x - b.x) > kCornerSlack || std::abs(a.y - b.y) > kCornerSlack || a.color != b.color)
            return false;
    }
    const Texels texels = texelsOf(one);
    const Texels others = texelsOf(other);
    if (texels.width != others.width || texels.height != others.height) return false;
    const Bitmap& page = one.page->bitmap;
    const Bitmap& otherPage = other.page->bitmap;
    for (int y = 0; y < texels.height; ++y) {
        for (int x = 0; x < texels.width; ++x) {
            const int column = std::min(texels.left + x, page.width - 1);
            const int row = std::min(texels.top + y, page.height - 1);
            const int otherColumn = std::min(others.left + x, otherPage.width - 1);
            const int otherRow = std::min(others.top + y, otherPage.height - 1);
            if (!alike(page.at(column, row), otherPage.at(otherColumn, otherRow))) return false;
        }
    }
    return true;
}

/// Whether the two frames hold the same quads, in the same order, drawn from the same pixels: then they show
/// the same, and need not be rasterized to tell.
bool drawAlike(const Canvas& one, const Canvas& other) {
    const std::vector<DrawnQuad> quads = quadsOf(one);
    const std::vector<DrawnQuad> others = quadsOf(other);
    if (one.pixelSize() != other.pixelSize() || quads.size() != others.size()) return false;
    for (size_t i = 0; i < quads.size(); ++i) {
        if (!drawAlike(quads[i], others[i])) return false;
    }
    return true;
}

}  // namespace

void PlayedFrames::draw() {
    drawOn(canvas_, pixelsPerPoint_);
}

Bitmap PlayedFrames::shown() {
    if (canvas_.frame() == 0) draw();
    return rasterize(canvas_);
}

std::optional<Box> PlayedFrames::differenceFromAFreshDrawing() {
    if (canvas_.frame() == 0) draw();
    Canvas fresh(Canvas::Output::Pixels);
    drawOn(fresh, pixelsPerPoint_);
    if (drawAlike(canvas_, fresh)) return std::nullopt;
    const Bitmap frame = rasterize(canvas_);
    const Bitmap drawn = rasterize(fresh);
    int left = frame.width, top = frame.height, right = -1, bottom = -1;
    for (int y = 0; y < frame.height; ++y) {
        for (int x = 0; x < frame.width; ++x) {
            if (alike(frame.at(x, y), drawn.at(x, y))) continue;
            left = std::min(left, x);
            right = std::max(right, x);
            top = std::min(top, y);
            bottom = std::max(bottom, y);
        }
    }
    if (right < 0) return std::nullopt;
    // From pixels, the top row first, to points, y up.
    const float height = Director::getInstance().getVisibleSize().height;
    return Box{left / pixelsPerPoint_, height - (bottom + 1) / pixelsPerPoint_, (right + 1) / pixelsPerPoint_,
               height - top / pixelsPerPoint_};
}
