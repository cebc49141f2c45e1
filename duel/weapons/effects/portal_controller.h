// One of the two portals of the portal gun: while its partner is open, a marked weapon piece that
// enters comes out of the partner, and a fighter who enters is carried there whole, untouchable
// for 8 steps; both portals then rest for 50 steps. The closed look shows while the partner is shut.
#pragma once
#include <cstdint>

#include "platform/audio/audio_clip.h"
#include "platform/core/math.h"
#include "platform/scene/component.h"
#include "platform/scene/object.h"

namespace sk {
class AudioSource;
}

namespace sk::duel {

class PortalController final : public Component {
public:
    Ref<PortalController> AutrePortal;     // the other portal
    Ref<GameObject> ParentStick;           // the fighter being carried
    Vec2 DistanceToTeleport;             // from this portal to the other
    int TimeRecup = 0;                     // steps during which entries are ignored
    int time = 0;
    int timeToDesactive = 250;             // lifetime in steps
    int TimeUndoRotation = 0;              // steps until a carried fighter is whole again
    uint32_t ContraitePortail = 0;         // constraints of a piece being passed
    Ref<GameObject> PortalFermer;          // the closed-portal look
    Ref<GameObject> Eclat;                 // a flash at the exit as something comes out (look only)
    Ref<AudioSource> source;
    AudioClipPtr PowerAbility1;

    void OnTriggerEnter2D(Collider2D* other) override;

private:
    void OnEnable() override;
    void OnDisable() override;
    void FixedUpdate() override;
    bool PartnerOpen() const;
    void FlashAt(Vec2 at);
    void Restore();
};

}  // namespace sk::duel
