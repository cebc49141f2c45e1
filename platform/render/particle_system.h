// World-space particles: emitted from a circle or a cone at the object, moved by their speed and
// gravity in game time, fading (and optionally shrinking) over their lifetime. Emitted and aged
// in Update with Random::Global(), so runs stay reproducible; where a particle is follows from
// its age when it is drawn, so a frame only ages them, and drawing changes nothing.
#pragma once
#include <memory>
#include <vector>

#include "platform/core/color.h"
#include "platform/core/math.h"
#include "platform/core/random.h"
#include "platform/render/world_renderer.h"

namespace sk {

class Sprite;

// A value picked uniformly between min and max (both included) per particle.
struct ParticleRange {
    float min = 0, max = 0;
    constexpr ParticleRange() = default;
    constexpr ParticleRange(float v) : min(v), max(v) {}
    constexpr ParticleRange(float lo, float hi) : min(lo), max(hi) {}
    float Pick(Random& rng = Random::Global()) const { return min == max ? min : rng.Range(min, max); }
};

class ParticleSystem final : public WorldRenderer {
public:
    enum class Shape { Circle, Cone };
    struct Particle {
        Vec2 position, velocity;    // at emission: world units, per second
        float age = 0, lifetime = 1, size = 0.2f;  // seconds, seconds, world units
    };
    struct Burst {
        float time = 0;             // seconds into each cycle
        int count = 10;
    };

    // Emission
    float duration = 1;             // seconds per cycle
    bool loop = true;               // start a new cycle after each one
    bool playOnAwake = true;        // starts playing on the first frame
    float emissionRate = 10;        // particles per second while playing
    std::vector<Burst> bursts;
    int maxParticles = 1000;        // emission stops while this many are alive

    // Where and how particles start
    Shape shape = Shape::Circle;
    float radius = 0.1f;            // world units: the disc (Circle) or the half-width of the mouth (Cone)
    float angle = 25;               // Cone: degrees either side of the object's up
    ParticleRange startLifetime{1, 1};   // seconds
    ParticleRange startSpeed{2, 2};      // world units per second
    ParticleRange startSize{0.2f, 0.2f}; // world units across
    Color startColor = Color::White();
    float gravityModifier = 0;      // times the world's gravity (9.81 down)

    // Over the lifetime the colour is multiplied from white towards endColor, the size towards endSize.
    Color endColor{1, 1, 1, 0};     // fade out by default
    float endSize = 1;              // size multiplier at the end of life

    std::shared_ptr<Sprite> sprite; // null: a soft round dot

    void Play();                    // restarts the cycle (keeps living particles)
    void Stop(bool clear = false);  // stops emitting; living particles run out unless cleared
    void Clear();                   // removes every particle
    void Emit(int count);           // emits now, playing or not
    bool isPlaying() const { return playing_; }
    bool isEmitting() const { return emitting_; }
    int particleCount() const { return static_cast<int>(particles_.size()); }
    float time() const { return cycleTime_; }   // seconds into the current cycle
    const std::vector<Particle>& particles() const { return particles_; }
    // Where a particle is now and how fast it goes: from its emission, on a parabola under gravity.
    Vec2 PositionOf(const Particle& p) const;
    Vec2 VelocityOf(const Particle& p) const;

    void DrawWorld(Renderer& renderer, const Camera& camera) override;

private:
    void Start() override;
    void Update() override;
    void Simulate(float dt);

    std::vector<Particle> particles_;
    float cycleTime_ = 0, emitDebt_ = 0;
    std::vector<bool> burstDone_;
    bool playing_ = false, emitting_ = false, everPlayed_ = false;
};

}  // namespace sk
