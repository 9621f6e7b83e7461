/*
 * Turns a canvas's finished mesh into a bitmap on the processor. Batches are walked in drawing
 * order, since later quads blend over earlier ones, and their quads are split into two triangles.
 * Within a triangle, three edge weights taken at a pixel's centre decide whether it is covered,
 * and the same weights then interpolate the texture position and the tint.
 */
#include "engine/render/Rasterizer.h"

#include <algorithm>

#include "engine/render/Canvas.h"

namespace {

/// Positions are fixed-point, so that triangles that share an edge cover each pixel exactly once.
constexpr int64_t kSubpixels = 256;

struct Point {
    int64_t x, y;
};

Point fixed(const Vertex& vertex) {
    return {std::llround(vertex.x * kSubpixels), std::llround(vertex.y * kSubpixels)};
}

/// Twice the signed area of the triangle.
int64_t area(Point a, Point b, Point c) {
    // Positive when a, b, c run clockwise on the screen, y being down: (0,0), (1,0), (0,1) gives
    // 1.
    return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
}

/// A pixel exactly on an edge belongs to the triangle only when that is a top or left edge.
int64_t leastWeight(Point from, Point to) {
    // Weights are integers, so a least of 1 shuts out just the exact edge. The two triangles of a
    // quad walk their diagonal in opposite directions and so get 0 and 1: a translucent quad is
    // not blended twice along it.
    return to.y < from.y || (to.y == from.y && to.x > from.x) ? 0 : 1;
}

/// The page's bitmap may end above its last row, which nothing has reached.
Color sample(const Atlas::Page& page, float u, float v) {
    const Bitmap& texture = page.bitmap;
    // Texel centres lie at halves: on a page 256 wide, u = 10.5/256 gives x = 10, which is texel
    // 10 unmixed.
    const float x = std::clamp(u * page.width - 0.5f, 0.f, texture.width - 1.f);
    const float y = std::clamp(v * page.height - 0.5f, 0.f, texture.height - 1.f);
    const int left = static_cast<int>(x);
    const int top = static_cast<int>(y);
    const int right = std::min(left + 1, texture.width - 1);
    const int bottom = std::min(top + 1, texture.height - 1);
    return mix(mix(texture.at(left, top), texture.at(right, top), x - left),
               mix(texture.at(left, bottom), texture.at(right, bottom), x - left), y - top);
}

void drawTriangle(Bitmap& target, const Atlas::Page& page, Vertex a, Vertex b, Vertex c) {
    // Swapped whole, b and c keep their own colour and texture position, and weights inside the
    // triangle come out positive.
    if (area(fixed(a), fixed(b), fixed(c)) < 0) std::swap(b, c);
    const Point pa = fixed(a), pb = fixed(b), pc = fixed(c);
    const auto whole = static_cast<float>(area(pa, pb, pc));
    if (whole == 0) return;
    const int left = std::max(0, static_cast<int>(std::min({a.x, b.x, c.x})));
    const int top = std::max(0, static_cast<int>(std::min({a.y, b.y, c.y})));
    const int right = std::min(target.width - 1, static_cast<int>(std::max({a.x, b.x, c.x})));
    const int bottom = std::min(target.height - 1, static_cast<int>(std::max({a.y, b.y, c.y})));
    const int64_t leastA = leastWeight(pb, pc), leastB = leastWeight(pc, pa), leastC = leastWeight(pa, pb);
    const bool oneColor = a.color == b.color && a.color == c.color;

    for (int y = top; y <= bottom; ++y) {
        for (int x = left; x <= right; ++x) {
            const Point center{x * kSubpixels + kSubpixels / 2, y * kSubpixels + kSubpixels / 2};
            const int64_t wa = area(pb, pc, center), wb = area(pc, pa, center), wc = area(pa, pb, center);
            if (wa < leastA || wb < leastB || wc < leastC) continue;
            const float fb = wb / whole, fc = wc / whole;
            const Color texel = sample(page, a.u + (b.u - a.u) * fb + (c.u - a.u) * fc,
                                       a.v + (b.v - a.v) * fb + (c.v - a.v) * fc);
            if (texel.a == 0) continue;
            // With weights of 1/4, 1/4 and 1/2, a and b mix half and half, then half of c comes
            // in. The floor of 1 prevents 0/0 at corner c.
            const Color tint =
                oneColor ? a.color
                         : mix(mix(a.color, b.color, float(wb) / std::max<int64_t>(wa + wb, 1)), c.color, fc);
            const Color color = multiply(texel, tint);
            Color& pixel = target.at(x, y);
            // Alpha sets just the share of the new colour; mixing towards an opaque one keeps an
            // opaque background opaque.
            pixel = mix(pixel, color.withAlpha(255), color.a / 255.f);
        }
    }
}

}  // namespace

Bitmap rasterize(const Canvas& canvas) {
    const Size size = canvas.pixelSize();
    Bitmap target(static_cast<int>(size.width), static_cast<int>(size.height), Color::Black);
    for (const Mesh::Batch& batch : canvas.mesh().batches()) {
        const Atlas::Page& page = canvas.atlas().pages()[batch.page];
        const std::span<const Vertex> vertices = canvas.mesh().vertices(batch);
        for (size_t i = 0; i < vertices.size(); i += Mesh::kQuadVertices) {
            drawTriangle(target, page, vertices[i], vertices[i + 1], vertices[i + 2]);
            drawTriangle(target, page, vertices[i], vertices[i + 2], vertices[i + 3]);
        }
    }
    return target;
}
