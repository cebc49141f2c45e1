/*
 * Answers ray, point and circle queries against the Box2D world and forwards the settings to
 * PhysicsWorld. A query checks its input, syncs the world so that moved objects are found where
 * they are now, and asks Box2D for candidate fixtures, which Accepts filters by trigger state and
 * layer. Overlap queries run through Finder, which adds an exact shape test to the box search.
 * Rays run through Cast, which joins the colliders around the origin with those met along the way.
 */
#include "platform/physics/physics2d.h"

#include <algorithm>

#include "platform/physics/box2d_bridge.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics_world.h"
#include "platform/physics/rigidbody.h"
#include "platform/scene/game_object.h"

namespace sk {
namespace {
// Rays longer than this are cut: Box2D's tree works in floats, and nothing in a scene is farther.
constexpr float kMaxRayLength = 1e5f;

// The world as it is now: pending colliders attached, moved objects' bodies where they are.
PhysicsWorld& SyncedWorld() {
    PhysicsWorld& w = PhysicsWorld::Get();
    // So a query is more than a read: it can attach pending colliders and move bodies.
    w.SyncTransforms();
    return w;
}

// The layer comes from the object itself, not from the collider's layer_ that contact filtering
// uses, so a layer changed since the last step counts at once. A mask of 4 accepts layer 2 alone.
bool Accepts(const PhysicsWorld& w, b2Fixture* f, uint32_t mask) {
    Collider2D* c = ColliderOf(f);
    if (!c || (f->IsSensor() && !w.queriesHitTriggers())) return false;
    return ((mask >> c->gameObject()->layer()) & 1u) != 0;
}

// Every accepted fixture whose box meets `box` and for which `test` holds, in Box2D's order.
template <typename Test>
class Finder final : public b2QueryCallback {
public:
    Finder(const PhysicsWorld& w, uint32_t mask, bool firstOnly, Test test)
        : w_(w), mask_(mask), firstOnly_(firstOnly), test_(test) {}
    // Returning true tells Box2D to go on and false ends the query, so a rejected fixture must
    // return true even when only one result is wanted.
    bool ReportFixture(b2Fixture* f) override {
        if (!Accepts(w_, f, mask_) || !test_(f)) return true;
        Collider2D* c = ColliderOf(f);
        // Box2D reports a fixture once for each child shape whose box matches, so the same
        // collider can come up again.
        if (std::find(found.begin(), found.end(), c) == found.end()) found.push_back(c);
        return !firstOnly_;
    }
    std::vector<Collider2D*> found;

private:
    const PhysicsWorld& w_;
    uint32_t mask_;
    bool firstOnly_;
    Test test_;
};

// The box only narrows the search: Box2D compares it with enlarged boxes, so `test` has to decide.
template <typename Test>
std::vector<Collider2D*> Find(PhysicsWorld& w, b2AABB box, uint32_t mask, bool firstOnly, Test test) {
    Finder<Test> finder(w, mask, firstOnly, test);
    w.b2world().QueryAABB(&finder, box);
    return std::move(finder.found);
}

std::vector<Collider2D*> CollidersAt(PhysicsWorld& w, Vec2 point, uint32_t mask, bool firstOnly) {
    b2Vec2 p = ToB2(point);
    b2AABB box;
    // The margin just gives the search box some size; TestPoint still checks the exact point.
    box.lowerBound = p - b2Vec2(1e-4f, 1e-4f);
    box.upperBound = p + b2Vec2(1e-4f, 1e-4f);
    return Find(w, box, mask, firstOnly, [p](b2Fixture* f) { return f->TestPoint(p); });
}

std::vector<Collider2D*> CollidersInCircle(PhysicsWorld& w, Vec2 center, float radius, uint32_t mask, bool firstOnly) {
    b2CircleShape circle;
    // A negative radius counts as 0, which leaves a single point. The circle sits at its own
    // origin and xf carries it to `center`.
    circle.m_radius = std::max(0.0f, radius);
    b2Transform xf(ToB2(center), b2Rot(0));
    b2AABB box;
    box.lowerBound = ToB2(center) - b2Vec2(circle.m_radius, circle.m_radius);
    box.upperBound = ToB2(center) + b2Vec2(circle.m_radius, circle.m_radius);
    return Find(w, box, mask, firstOnly, [&](b2Fixture* f) {
        return b2TestOverlap(&circle, 0, f->GetShape(), 0, xf, f->GetBody()->GetTransform());
    });
}

// The hit for a ray that starts inside a collider. No surface is crossed, so the point is the
// origin and the normal faces back along the ray.
RaycastHit2D HitInside(Collider2D* c, Vec2 origin, Vec2 dir) {
    RaycastHit2D h;
    h.collider = c;
    h.point = origin;
    h.normal = -dir;
    h.rigidbody = c->attachedRigidbody();
    return h;
}

class RayCollector final : public b2RayCastCallback {
public:
    RayCollector(const PhysicsWorld& w, uint32_t mask, bool all, float length)
        : w_(w), mask_(mask), all_(all), length_(length) {}
    // Box2D takes the return value as an order: -1 ignores this fixture, 1 carries on with the
    // full ray, and a fraction cuts the ray there.
    float ReportFixture(b2Fixture* f, const b2Vec2& point, const b2Vec2& normal, float fraction) override {
        if (!Accepts(w_, f, mask_)) return -1;  // look through it
        RaycastHit2D h;
        h.collider = ColliderOf(f);
        h.point = FromB2(point);
        h.normal = FromB2(normal);
        h.fraction = fraction;
        h.distance = fraction * length_;
        h.rigidbody = h.collider->attachedRigidbody();
        if (all_) {
            hits.push_back(h);
            return 1;
        }
        // Replacing is right because the ray was cut at the previous hit. Fixtures do not come in
        // order of distance: one at fraction 0.6 may be followed by one at 0.3, which takes its
        // place.
        if (hits.empty()) hits.push_back(h);
        else hits[0] = h;
        return fraction;  // only nearer hits from here on
    }
    std::vector<RaycastHit2D> hits;

private:
    const PhysicsWorld& w_;
    uint32_t mask_;
    bool all_;
    float length_;
};

std::vector<RaycastHit2D> Cast(Vec2 origin, Vec2 direction, float distance, uint32_t mask, bool all) {
    std::vector<RaycastHit2D> hits;
    // NaN has to be refused here, as std::clamp would let it through. An infinite distance is fine
    // and is cut to kMaxRayLength; a negative one becomes 0, which leaves only the test at the
    // origin.
    if (!CheckFinite(origin, "ray origin") || !CheckFinite(direction, "ray direction") || std::isnan(distance)) return hits;
    PhysicsWorld& w = SyncedWorld();
    Vec2 dir = direction.Normalized();
    float length = std::clamp(distance, 0.0f, kMaxRayLength);
    // Box2D's ray cast does not report a solid shape that the ray starts in, so those colliders
    // are found with a point query.
    if (w.queriesStartInColliders())
        for (Collider2D* c : CollidersAt(w, origin, mask, !all)) hits.push_back(HitInside(c, origin, dir));
    // Box2D asserts that a ray has length, so a zero direction or distance must stop here. For a
    // single cast, a collider around the origin is already the nearest answer.
    if (dir == Vec2{} || length <= 0 || (!all && !hits.empty())) return hits;
    RayCollector rays(w, mask, all, length);
    w.b2world().RayCast(&rays, ToB2(origin), ToB2(origin + dir * length));
    for (const RaycastHit2D& h : rays.hits) {
        // A collider that is already listed, such as one holding the origin, gets no second entry.
        bool inside = std::any_of(hits.begin(), hits.end(), [&](const RaycastHit2D& o) { return o.collider == h.collider; });
        if (!inside) hits.push_back(h);
    }
    // Hits arrive in tree order, so they are sorted here; equal distances keep the order in which
    // they were collected.
    std::stable_sort(hits.begin(), hits.end(), [](const RaycastHit2D& a, const RaycastHit2D& b) { return a.distance < b.distance; });
    return hits;
}
}  // namespace

// Null after a miss, when the hit has no collider.
GameObject* RaycastHit2D::gameObject() const { return collider ? collider->gameObject() : nullptr; }

void Physics2D::IgnoreLayerCollision(int a, int b, bool ignore) { PhysicsWorld::Get().IgnoreLayerCollision(a, b, ignore); }
bool Physics2D::GetIgnoreLayerCollision(int a, int b) { return PhysicsWorld::Get().GetIgnoreLayerCollision(a, b); }
uint32_t Physics2D::GetLayerCollisionMask(int layer) { return PhysicsWorld::Get().LayerCollisionMask(layer); }
Vec2 Physics2D::gravity() { return PhysicsWorld::Get().gravity(); }
void Physics2D::SetGravity(Vec2 g) { PhysicsWorld::Get().SetGravity(g); }
bool Physics2D::queriesHitTriggers() { return PhysicsWorld::Get().queriesHitTriggers(); }
void Physics2D::SetQueriesHitTriggers(bool on) { PhysicsWorld::Get().SetQueriesHitTriggers(on); }
bool Physics2D::queriesStartInColliders() { return PhysicsWorld::Get().queriesStartInColliders(); }
void Physics2D::SetQueriesStartInColliders(bool on) { PhysicsWorld::Get().SetQueriesStartInColliders(on); }

// Without `all`, Cast returns at most one hit; a miss gives a default RaycastHit2D.
RaycastHit2D Physics2D::Raycast(Vec2 origin, Vec2 direction, float distance, uint32_t layerMask) {
    std::vector<RaycastHit2D> hits = Cast(origin, direction, distance, layerMask, false);
    return hits.empty() ? RaycastHit2D{} : hits.front();
}

std::vector<RaycastHit2D> Physics2D::RaycastAll(Vec2 origin, Vec2 direction, float distance, uint32_t layerMask) {
    return Cast(origin, direction, distance, layerMask, true);
}

// When several colliders hold the point, the first one Box2D reports is returned, which says
// nothing about drawing order or distance.
Collider2D* Physics2D::OverlapPoint(Vec2 point, uint32_t layerMask) {
    if (!CheckFinite(point, "query point")) return nullptr;
    std::vector<Collider2D*> found = CollidersAt(SyncedWorld(), point, layerMask, true);
    return found.empty() ? nullptr : found.front();
}

Collider2D* Physics2D::OverlapCircle(Vec2 center, float radius, uint32_t layerMask) {
    // An infinite radius is refused, unlike an infinite ray distance, which is cut.
    if (!CheckFinite(center, "query centre") || !CheckFinite(radius, "query radius")) return nullptr;
    std::vector<Collider2D*> found = CollidersInCircle(SyncedWorld(), center, radius, layerMask, true);
    return found.empty() ? nullptr : found.front();
}

// Order follows Box2D's search, not distance from the centre.
std::vector<Collider2D*> Physics2D::OverlapCircleAll(Vec2 center, float radius, uint32_t layerMask) {
    if (!CheckFinite(center, "query centre") || !CheckFinite(radius, "query radius")) return {};
    return CollidersInCircle(SyncedWorld(), center, radius, layerMask, false);
}

}  // namespace sk
