// A node that keeps solid shapes (dots, circles, polygons, segments) and draws them each frame.
#pragma once

#include <vector>

#include "engine/base/Color.h"
#include "engine/render/BlendFunc.h"
#include "engine/scene/Node.h"

namespace engine {

class DrawNode : public Node {
  public:
    // `lineWidth` is the default width of polygon borders.
    static DrawNode* create(float lineWidth = 1.0f);

    void drawDot(const Vec2& position, float radius, const Color4F& color);
    // `angle` turns the first vertex (radians); `segments` at least 3.
    void drawSolidCircle(const Vec2& center, float radius, float angle, unsigned segments,
                         const Color4F& color);
    void drawSolidCircle(const Vec2& center, float radius, float angle, unsigned segments,
                         float scaleX, float scaleY, const Color4F& color);
    // A convex polygon filled with `fill` and, when borderWidth > 0, edged with `border`.
    void drawPolygon(const Vec2* vertices, int count, const Color4F& fill, float borderWidth,
                     const Color4F& border);
    void drawSolidPoly(const Vec2* vertices, unsigned count, const Color4F& color);
    void drawSolidRect(const Vec2& origin, const Vec2& destination, const Color4F& color);
    void drawTriangle(const Vec2& p1, const Vec2& p2, const Vec2& p3, const Color4F& color);
    // A thick line with round ends, `radius` half its width.
    void drawSegment(const Vec2& from, const Vec2& to, float radius, const Color4F& color);
    void clear();

    void setLineWidth(float width) { lineWidth_ = width; }
    float getLineWidth() const { return lineWidth_; }
    void setBlendFunc(const BlendFunc& blend) { blend_ = blend; }
    const BlendFunc& getBlendFunc() const { return blend_; }

    void draw(Renderer& renderer, const AffineTransform& nodeToWorld) override;

  protected:
    DrawNode() = default;

  private:
    struct Shape {
        std::vector<Vec2> triangles;
        Color4F color;
    };
    void addFan(const std::vector<Vec2>& convex, const Color4F& color);

    std::vector<Shape> shapes_;
    float lineWidth_ = 1.0f;
    BlendFunc blend_ = BlendFunc::ALPHA_PREMULTIPLIED;
};

}  // namespace engine
