/*
 * Holds the vector and angle functions that are not inline in the header; angles go in and out in
 * degrees.
 */
#include "platform/core/math.h"

namespace sk {

Vec2 Vec2::MoveTowards(Vec2 from, Vec2 to, float maxStep) {
    Vec2 d = to - from;
    float len = d.Length();
    // The second test avoids dividing by a length near zero.
    if (len <= maxStep || len < 1e-6f) return to;
    return from + d * (maxStep / len);
}

float Vec2::SignedAngle(Vec2 a, Vec2 b) {
    // Cross product over dot product: from (1, 0) to (0, 1) gives 90.
    return std::atan2(a.x * b.y - a.y * b.x, Dot(a, b)) * kRad2Deg;
}

Rotation2 Rotation2::FromDegrees(float degrees) {
    float r = degrees * kDeg2Rad;
    return {std::cos(r), std::sin(r)};
}

Vec2 Vec2::Rotate(Vec2 v, float degrees) { return Rotation2::FromDegrees(degrees).Apply(v); }

namespace mathf {
float WrapAngle(float d) {
    d = std::fmod(d, 360.0f);
    // fmod keeps the sign, so both sides need a correction: 270 becomes -90, -190 becomes 170.
    if (d >= 180.0f) d -= 360.0f;
    if (d < -180.0f) d += 360.0f;
    return d;
}
// Takes the short way round and does not wrap the result: 350 to 10 at 0.5 gives 360.
float LerpAngle(float a, float b, float t) { return a + DeltaAngle(a, b) * Clamp01(t); }
float MoveTowards(float from, float to, float maxStep) {
    if (std::fabs(to - from) <= maxStep) return to;
    return from + Sign(to - from) * maxStep;
}
}  // namespace mathf

}  // namespace sk
