// Scene-wide physics settings and queries of the running engine: the layer matrix, gravity and
// ray, point and circle queries. Layer masks are bitmasks: bit n stands for layer n.
#pragma once
#include <cstdint>
#include <limits>
#include <vector>

#include "platform/core/math.h"
#include "platform/physics/raycast_hit.h"

namespace sk {

class Collider2D;

class Physics2D {
public:
    static constexpr uint32_t AllLayers = 0xFFFFFFFFu;
    static constexpr float Infinity = std::numeric_limits<float>::infinity();

    // Layer matrix: symmetric; changes apply to colliders that already exist.
    static void IgnoreLayerCollision(int layerA, int layerB, bool ignore = true);
    static bool GetIgnoreLayerCollision(int layerA, int layerB);
    static uint32_t GetLayerCollisionMask(int layer);  // the layers `layer` collides with

    static Vec2 gravity();                       // units/s², (0, -9.81) to start with
    static void SetGravity(Vec2 g);
    // Queries see triggers (default true).
    static bool queriesHitTriggers();
    static void SetQueriesHitTriggers(bool on);
    // A ray that starts inside a collider hits it at distance 0 (default true).
    static bool queriesStartInColliders();
    static void SetQueriesStartInColliders(bool on);

    // The nearest collider on the ray from `origin` along `direction` (any length; a zero
    // direction tests the point itself) within `distance` units, on the layers of `layerMask`.
    static RaycastHit2D Raycast(Vec2 origin, Vec2 direction, float distance = Infinity, uint32_t layerMask = AllLayers);
    // Every collider on the ray, nearest first.
    static std::vector<RaycastHit2D> RaycastAll(Vec2 origin, Vec2 direction, float distance = Infinity,
                                                uint32_t layerMask = AllLayers);
    // A collider containing `point`, or null.
    static Collider2D* OverlapPoint(Vec2 point, uint32_t layerMask = AllLayers);
    // A collider touching the circle, or null; and all of them.
    static Collider2D* OverlapCircle(Vec2 center, float radius, uint32_t layerMask = AllLayers);
    static std::vector<Collider2D*> OverlapCircleAll(Vec2 center, float radius, uint32_t layerMask = AllLayers);
};

}  // namespace sk
