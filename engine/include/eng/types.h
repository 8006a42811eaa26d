// Value types of the platform layer: points, sizes, rectangles, colours, 2D transforms.
#pragma once

#include <cstdint>

namespace eng {

struct Vec2 {
    float x = 0;
    float y = 0;

    constexpr Vec2() = default;
    constexpr Vec2(float x_, float y_) : x(x_), y(y_) {}

    constexpr Vec2 operator+(Vec2 o) const { return {x + o.x, y + o.y}; }
    constexpr Vec2 operator-(Vec2 o) const { return {x - o.x, y - o.y}; }
    constexpr Vec2 operator*(float s) const { return {x * s, y * s}; }
    constexpr Vec2& operator+=(Vec2 o) { x += o.x; y += o.y; return *this; }
    constexpr Vec2& operator-=(Vec2 o) { x -= o.x; y -= o.y; return *this; }
    constexpr bool operator==(const Vec2&) const = default;
    float length() const;
    float distance(Vec2 o) const { return (*this - o).length(); }
};

struct Size {
    float width = 0;
    float height = 0;
    constexpr bool operator==(const Size&) const = default;
};

// Axis-aligned rectangle; origin is the bottom-left corner (y up).
// Edge rule: inclusive on every edge, so a zero-size box at a point counts as hit
// and two boxes that only touch intersect.
struct Rect {
    Vec2 origin;
    Size size;

    constexpr Rect() = default;
    constexpr Rect(float x, float y, float w, float h) : origin(x, y), size{w, h} {}
    constexpr Rect(Vec2 o, Size s) : origin(o), size(s) {}

    constexpr float min_x() const { return origin.x; }
    constexpr float max_x() const { return origin.x + size.width; }
    constexpr float min_y() const { return origin.y; }
    constexpr float max_y() const { return origin.y + size.height; }
    constexpr float mid_x() const { return origin.x + size.width / 2; }
    constexpr float mid_y() const { return origin.y + size.height / 2; }

    // Edges included; a box with no area (a node of scale 0, a zero width or height) holds
    // no point, so a node that has not grown yet takes no touch.
    constexpr bool has_area() const { return size.width != 0 && size.height != 0; }
    constexpr bool contains(Vec2 p) const {
        return has_area() && p.x >= min_x() && p.x <= max_x() && p.y >= min_y() && p.y <= max_y();
    }
    constexpr bool intersects(const Rect& o) const {
        // Written as plain comparisons so that a box at NaN meets nothing.
        return o.min_x() <= max_x() && o.max_x() >= min_x() && o.min_y() <= max_y() && o.max_y() >= min_y();
    }
    constexpr bool operator==(const Rect&) const = default;
};

struct Color3B {
    uint8_t r = 255, g = 255, b = 255;
    constexpr bool operator==(const Color3B&) const = default;
};

struct Color4B {
    uint8_t r = 255, g = 255, b = 255, a = 255;
    constexpr bool operator==(const Color4B&) const = default;
};

struct Color4F {
    float r = 1, g = 1, b = 1, a = 1;
    constexpr bool operator==(const Color4F&) const = default;
};

// 2D affine transform: x' = a*x + c*y + tx, y' = b*x + d*y + ty.
struct Affine {
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    static constexpr Affine identity() { return {}; }
    Vec2 apply(Vec2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    // this * o: apply o first, then this.
    Affine then_after(const Affine& o) const;
    Affine inverse() const;  // identity-safe: a singular transform inverts to identity
    Rect apply(const Rect& r) const;  // axis-aligned box of the transformed rectangle
};

}  // namespace eng
