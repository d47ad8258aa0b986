// Draw-node shapes become triangle fans; each shape draws in one call with its own colour.
#include "engine/render/DrawNode.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/render/Renderer.h"

namespace engine {

namespace {

constexpr unsigned DOT_SEGMENTS = 24;
constexpr unsigned CAP_SEGMENTS = 12;

uint8_t toByte(float v) {
    return static_cast<uint8_t>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f);
}

}  // namespace

DrawNode* DrawNode::create(float lineWidth) {
    DrawNode* node = initAndAutorelease(new DrawNode());
    if (node) {
        node->lineWidth_ = lineWidth;
    }
    return node;
}

void DrawNode::addFan(const std::vector<Vec2>& convex, const Color4F& color) {
    if (convex.size() < 3) {
        return;
    }
    Shape shape;
    shape.color = color;
    shape.triangles.reserve((convex.size() - 2) * 3);
    for (size_t i = 1; i + 1 < convex.size(); ++i) {
        shape.triangles.push_back(convex[0]);
        shape.triangles.push_back(convex[i]);
        shape.triangles.push_back(convex[i + 1]);
    }
    shapes_.push_back(std::move(shape));
}

void DrawNode::drawDot(const Vec2& position, float radius, const Color4F& color) {
    drawSolidCircle(position, radius, 0.0f, DOT_SEGMENTS, color);
}

void DrawNode::drawSolidCircle(const Vec2& center, float radius, float angle, unsigned segments,
                               const Color4F& color) {
    drawSolidCircle(center, radius, angle, segments, 1.0f, 1.0f, color);
}

void DrawNode::drawSolidCircle(const Vec2& center, float radius, float angle, unsigned segments,
                               float scaleX, float scaleY, const Color4F& color) {
    segments = std::max(segments, 3u);
    std::vector<Vec2> points;
    points.reserve(segments);
    const float step = 2.0f * std::numbers::pi_v<float> / static_cast<float>(segments);
    for (unsigned i = 0; i < segments; ++i) {
        const float a = angle + step * static_cast<float>(i);
        points.push_back(
            {center.x + radius * std::cos(a) * scaleX, center.y + radius * std::sin(a) * scaleY});
    }
    addFan(points, color);
}

void DrawNode::drawPolygon(const Vec2* vertices, int count, const Color4F& fill, float borderWidth,
                           const Color4F& border) {
    if (!vertices || count < 3) {
        return;
    }
    if (fill.a > 0.0f) {
        addFan(std::vector<Vec2>(vertices, vertices + count), fill);
    }
    if (borderWidth > 0.0f && border.a > 0.0f) {
        for (int i = 0; i < count; ++i) {
            drawSegment(vertices[i], vertices[(i + 1) % count], borderWidth * 0.5f, border);
        }
    }
}

void DrawNode::drawSolidPoly(const Vec2* vertices, unsigned count, const Color4F& color) {
    drawPolygon(vertices, static_cast<int>(count), color, 0.0f, Color4F::TRANSPARENT);
}

void DrawNode::drawSolidRect(const Vec2& origin, const Vec2& destination, const Color4F& color) {
    const Vec2 corners[] = {
        origin, {destination.x, origin.y}, destination, {origin.x, destination.y}};
    drawSolidPoly(corners, 4, color);
}

void DrawNode::drawTriangle(const Vec2& p1, const Vec2& p2, const Vec2& p3, const Color4F& color) {
    shapes_.push_back({{p1, p2, p3}, color});
}

void DrawNode::drawSegment(const Vec2& from, const Vec2& to, float radius, const Color4F& color) {
    const Vec2 direction = to - from;
    if (radius <= 0.0f) {
        return;
    }
    if (direction.lengthSquared() <= 0.0f) {
        drawDot(from, radius, color);
        return;
    }
    // One convex capsule: a half circle around `to`, then one around `from`.
    const float base = direction.angle();
    std::vector<Vec2> capsule;
    for (unsigned i = 0; i <= CAP_SEGMENTS; ++i) {
        const float a = base - std::numbers::pi_v<float> / 2 +
                        std::numbers::pi_v<float> * static_cast<float>(i) / CAP_SEGMENTS;
        capsule.push_back(to + Vec2(std::cos(a), std::sin(a)) * radius);
    }
    for (unsigned i = 0; i <= CAP_SEGMENTS; ++i) {
        const float a = base + std::numbers::pi_v<float> / 2 +
                        std::numbers::pi_v<float> * static_cast<float>(i) / CAP_SEGMENTS;
        capsule.push_back(from + Vec2(std::cos(a), std::sin(a)) * radius);
    }
    addFan(capsule, color);
}

void DrawNode::clear() {
    shapes_.clear();
}

void DrawNode::draw(Renderer& renderer, const AffineTransform& nodeToWorld) {
    const float opacity = getDisplayedOpacity() / 255.0f;
    const Color3B tint = getDisplayedColor();
    for (const Shape& shape : shapes_) {
        const Color4B color{
            toByte(shape.color.r * tint.r / 255.0f), toByte(shape.color.g * tint.g / 255.0f),
            toByte(shape.color.b * tint.b / 255.0f), toByte(shape.color.a * opacity)};
        renderer.drawTriangles(shape.triangles, nodeToWorld, color, blend_);
    }
}

}  // namespace engine
