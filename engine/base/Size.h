// A width and height in design points.
#pragma once

namespace engine {

// Pairs a width with a height for scaling and exact comparison; negative values are not rejected.
struct Size {
    float width = 0.0f;
    float height = 0.0f;

    constexpr Size() = default;
    constexpr Size(float w, float h) : width(w), height(h) {}

    constexpr Size operator*(float s) const { return {width * s, height * s}; }
    constexpr Size operator/(float s) const { return {width / s, height / s}; }
    constexpr bool operator==(const Size& o) const {
        return width == o.width && height == o.height;
    }

    static const Size ZERO;
};

// Defined outside the struct because Size is still incomplete inside its own body.
inline constexpr Size Size::ZERO{0.0f, 0.0f};

}  // namespace engine
