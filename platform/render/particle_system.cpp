#include "platform/render/particle_system.h"

#include <algorithm>
#include <cmath>

#include "platform/core/random.h"
#include "platform/render/camera.h"
#include "platform/render/renderer.h"
#include "platform/render/sprite.h"
#include "platform/scene/game_object.h"
#include "platform/scene/time.h"

namespace sk {

namespace {
constexpr float kGravity = 9.81f;
}

void ParticleSystem::Start() {
    if (playOnAwake && !everPlayed_) Play();
}

void ParticleSystem::Play() {
    playing_ = emitting_ = everPlayed_ = true;
    cycleTime_ = 0;
    emitDebt_ = 0;
    burstDone_.assign(bursts.size(), false);
    // Room for about as many particles as can live at once, so that emitting in the middle of a
    // fight does not grow the list: the steady stream eight times over, as plays overlap, and the
    // bursts of a play every physics step for a whole lifetime (hit sparks are played on every
    // contact, so their plays pile up).
    float bursted = 0;
    for (const Burst& b : bursts) bursted += static_cast<float>(b.count);
    const float playsPerLifetime = std::max(8.0f, std::ceil(startLifetime.max / Time::fixedDelta()));
    const float wanted = 8 * emissionRate * startLifetime.max + playsPerLifetime * bursted + 16;
    const size_t room = static_cast<size_t>(std::min(static_cast<float>(maxParticles), wanted));
    if (particles_.capacity() < room) particles_.reserve(room);
    // Bursts at time zero go off at once, so a one-shot effect shows on the frame it is played.
    for (size_t i = 0; i < bursts.size(); ++i)
        if (bursts[i].time <= 0) {
            Emit(bursts[i].count);
            burstDone_[i] = true;
        }
}

void ParticleSystem::Stop(bool clear) {
    emitting_ = false;
    if (clear) Clear();
    if (particles_.empty()) playing_ = false;
}

void ParticleSystem::Clear() { particles_.clear(); }

void ParticleSystem::Emit(int count) {
    const int room = std::max(0, maxParticles) - static_cast<int>(particles_.size());
    count = std::min(count, room);
    if (count <= 0) return;
    const Transform& t = transform();
    Vec2 origin = t.position();
    Vec2 up = t.up(), right = t.right();
    // Drawn from a copy of the game's generator, put back after: the same numbers in the same
    // order, but the state stays in registers while a burst is made.
    Random rng = Random::Global();
    for (int i = 0; i < count; ++i) {
        Particle p;
        if (shape == Shape::Circle) {
            float a = rng.Range(0.0f, 2 * kPi);
            Vec2 dir{std::cos(a), std::sin(a)};
            p.position = origin + dir * (radius * std::sqrt(rng.Value()));
            p.velocity = dir * startSpeed.Pick(rng);
        } else {
            float a = rng.Range(-angle, angle);
            p.position = origin + right * rng.Range(-radius, radius);
            p.velocity = Vec2::Rotate(up, a) * startSpeed.Pick(rng);
        }
        p.lifetime = std::max(1e-3f, startLifetime.Pick(rng));
        p.size = std::max(0.0f, startSize.Pick(rng));
        particles_.push_back(p);
    }
    Random::Global() = rng;
}

void ParticleSystem::Update() { Simulate(Time::delta()); }

Vec2 ParticleSystem::VelocityOf(const Particle& p) const {
    return p.velocity + Vec2{0, -kGravity * gravityModifier} * p.age;
}

Vec2 ParticleSystem::PositionOf(const Particle& p) const {
    return p.position + (p.velocity + Vec2{0, -0.5f * kGravity * gravityModifier} * p.age) * p.age;
}

void ParticleSystem::Simulate(float dt) {
    if (dt <= 0) return;
    if (!emitting_ && particles_.empty()) {
        playing_ = false;
        return;
    }
    // Age the living first, so that new particles start at age 0. Ages add up frame by frame
    // as they always have: when a particle dies decides the count, and the count gates emission.
    // Particles mostly die oldest first, so the dead are usually a run at the front, which goes
    // in one move; others close ranks in their order.
    const size_t count = particles_.size();
    size_t dead = 0, leading = 0;
    for (size_t i = 0; i < count; ++i) {
        Particle& p = particles_[i];
        p.age += dt;
        if (p.age >= p.lifetime && ++dead == i + 1) leading = dead;
    }
    if (dead == leading)
        particles_.erase(particles_.begin(), particles_.begin() + static_cast<std::ptrdiff_t>(dead));
    else
        particles_.erase(std::remove_if(particles_.begin(), particles_.end(),
                                        [](const Particle& p) { return p.age >= p.lifetime; }),
                         particles_.end());

    if (emitting_) {
        float cycle = std::max(duration, 1e-3f);
        float end = cycleTime_ + dt;
        while (emitting_) {
            float stepEnd = std::min(end, cycle);
            emitDebt_ += emissionRate * (stepEnd - cycleTime_);
            for (size_t i = 0; i < bursts.size(); ++i)
                if (!burstDone_[i] && bursts[i].time <= stepEnd) {
                    Emit(bursts[i].count);
                    burstDone_[i] = true;
                }
            cycleTime_ = stepEnd;
            if (end < cycle) break;
            // The cycle is over: start another or stop emitting.
            end -= cycle;
            cycleTime_ = 0;
            if (!loop) {
                emitting_ = false;
                cycleTime_ = cycle;
                break;
            }
            std::fill(burstDone_.begin(), burstDone_.end(), false);
        }
        int whole = static_cast<int>(emitDebt_);
        if (whole > 0) {
            Emit(whole);
            emitDebt_ -= static_cast<float>(whole);
        }
    }
    if (!emitting_ && particles_.empty()) playing_ = false;
}

void ParticleSystem::DrawWorld(Renderer& renderer, const Camera& camera) {
    if (particles_.empty()) return;
    static const std::shared_ptr<Sprite> dot = Sprite::SoftCircle(0.35f);
    const Sprite& s = sprite ? *sprite : *dot;
    float ppu = camera.pixelsPerUnit();
    for (const Particle& p : particles_) {
        float f = std::clamp(p.age / p.lifetime, 0.0f, 1.0f);
        Color c = startColor * Color::Lerp(Color::White(), endColor, f);
        if (c.a <= 0.002f) continue;
        float size = p.size * mathf::Lerp(1.0f, endSize, f) * ppu;
        renderer.DrawSprite(s, camera.WorldToScreenPoint(PositionOf(p)), {size, size}, 0, c);
    }
}

}  // namespace sk
