// The brush's ink. `Encre` is the flying blob: it links the first fighter or weapon it meets to
// the brush (the wielder drags it about), sets as a fixed steel bar on the scenery, or, after 30
// steps without a catch, becomes a loose box that strikes. `solidInk` relaxes a set piece from a
// plank towards a square block, then shrinks it to side 5.
#pragma once
#include <vector>

#include "platform/audio/audio_clip.h"
#include "platform/scene/component.h"
#include "platform/scene/object.h"

namespace sk {
class AudioSource;
class LineRenderer;
class Rigidbody2D;
class SpriteRenderer;
}  // namespace sk

namespace sk::duel {

class PlayerDirection;

class Encre final : public Component {
public:
    enum State { kFlying = 0, kLinked = 1, kBar = 2, kBox = 3 };
    static constexpr int kBoxAfter = 30;           // steps of flight without a catch
    static constexpr int kDeafSteps = 4;           // contacts are ignored until then

    Ref<LineRenderer> TraitEncre;
    Ref<GameObject> encreOrigin;                   // the brush tip
    Ref<GameObject> traitFin;                      // the line's far end
    int state = kFlying;
    int count = 0;
    Ref<GameObject> Pinceau;                       // the brush, with its distance joint
    std::vector<Ref<GameObject>> Solid;            // the pool of set pieces
    bool Isblue = true;
    float angleRot = 0;
    Ref<Rigidbody2D> CorpsGrab;
    float Dist = 0;
    Ref<PlayerDirection> Dir;
    bool Col = false;
    Ref<AudioSource> source;
    AudioClipPtr PowerAbilityLink, PowerAbilitySolid, PowerAbilityCaisse;

    void OnCollisionEnter2D(const Collision2D& c) override;

private:
    void OnEnable() override;
    void OnDisable() override;
    void FixedUpdate() override;
    void LateUpdate() override;
    void Shown(bool on);                           // the blob's collider and sprite
    void Set(bool asBox);                          // a bar or a box from the first idle piece
};

class solidInk final : public Component {
public:
    float xDim = 0, yDim = 0, DimChanger = 0.5f;
    Ref<SpriteRenderer> Box, barAcier;             // the box look and the steel-bar look

private:
    void Start() override { DimChanger = 0.5f; }
    void OnEnable() override;
    void FixedUpdate() override;
};

}  // namespace sk::duel
