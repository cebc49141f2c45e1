// Small 2D math: vectors, angles and the scalar helpers game code needs.
#pragma once
#include <algorithm>
#include <cmath>

namespace sk {

constexpr float kPi = 3.14159265358979323846f;
constexpr float kDeg2Rad = kPi / 180.0f;
constexpr float kRad2Deg = 180.0f / kPi;

struct Vec2 {
    float x = 0, y = 0;
    constexpr Vec2() = default;
    constexpr Vec2(float x_, float y_) : x(x_), y(y_) {}

    constexpr Vec2 operator+(Vec2 o) const { return {x + o.x, y + o.y}; }
    constexpr Vec2 operator-(Vec2 o) const { return {x - o.x, y - o.y}; }
    constexpr Vec2 operator-() const { return {-x, -y}; }
    constexpr Vec2 operator*(float s) const { return {x * s, y * s}; }
    constexpr Vec2 operator/(float s) const { return {x / s, y / s}; }
    constexpr Vec2& operator+=(Vec2 o) { x += o.x; y += o.y; return *this; }
    constexpr Vec2& operator-=(Vec2 o) { x -= o.x; y -= o.y; return *this; }
    constexpr Vec2& operator*=(float s) { x *= s; y *= s; return *this; }
    constexpr bool operator==(const Vec2&) const = default;

    float Length() const { return std::sqrt(x * x + y * y); }
    constexpr float SqrLength() const { return x * x + y * y; }
    Vec2 Normalized() const { float l = Length(); return l > 1e-5f ? Vec2{x / l, y / l} : Vec2{}; }

    static constexpr float Dot(Vec2 a, Vec2 b) { return a.x * b.x + a.y * b.y; }
    static float Distance(Vec2 a, Vec2 b) { return (a - b).Length(); }
    static constexpr Vec2 Lerp(Vec2 a, Vec2 b, float t) { return a + (b - a) * std::clamp(t, 0.0f, 1.0f); }
    static constexpr Vec2 Scale(Vec2 a, Vec2 b) { return {a.x * b.x, a.y * b.y}; }
    // Moves `from` towards `to` by at most `maxStep` units.
    static Vec2 MoveTowards(Vec2 from, Vec2 to, float maxStep);
    // Signed angle in degrees from `a` to `b`, counter-clockwise positive.
    static float SignedAngle(Vec2 a, Vec2 b);
    // Rotates `v` counter-clockwise by `degrees`.
    static Vec2 Rotate(Vec2 v, float degrees);
};
inline constexpr Vec2 operator*(float s, Vec2 v) { return v * s; }

// A turn by an angle in degrees, with its cosine and sine worked out once: Apply gives exactly
// what Vec2::Rotate gives for the same angle.
struct Rotation2 {
    float c = 1, s = 0;
    static Rotation2 FromDegrees(float degrees);
    constexpr Vec2 Apply(Vec2 v) const { return {v.x * c - v.y * s, v.x * s + v.y * c}; }
};

// Scalar helpers with the game's conventions (angles in degrees).
namespace mathf {
inline constexpr float Clamp01(float v) { return std::clamp(v, 0.0f, 1.0f); }
inline constexpr float Lerp(float a, float b, float t) { return a + (b - a) * Clamp01(t); }
inline constexpr float Sign(float v) { return v >= 0 ? 1.0f : -1.0f; }
float WrapAngle(float d);  // d wrapped to [-180, 180)
// Difference b - a wrapped to [-180, 180). Most differences already are, and go back as they are.
inline float DeltaAngle(float a, float b) {
    const float d = b - a;
    return d >= -180.0f && d < 180.0f ? d : WrapAngle(d);
}
float LerpAngle(float a, float b, float t);
float MoveTowards(float from, float to, float maxStep);
// Angle in degrees of the direction (x, y), counter-clockwise from +x.
inline float Atan2Deg(float y, float x) { return std::atan2(y, x) * kRad2Deg; }
}  // namespace mathf

}  // namespace sk
