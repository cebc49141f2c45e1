// The lightsaber: a sabre in each hand. Releasing the ultimate on the main sabre joins the two
// into one double-bladed sabre (the other hand's sabre goes, the main blade grows a second
// edge, hits harder and turns all the way round in the hand) or splits them again. Once a
// second the main sabre may charge a force power, spent with the next release: a lightning
// strike along the aim (its hit lasts 9 steps) or a force punch. A release on the other sabre
// only makes its sound and waits out its cooldown.
#pragma once
#include "platform/audio/audio_clip.h"
#include "platform/core/math.h"
#include "platform/scene/component.h"
#include "platform/scene/object.h"

namespace sk {
class AudioSource;
class BoxCollider2D;
class HingeJoint2D;
class Joystick;
class Rigidbody2D;
class SpriteRenderer;
}  // namespace sk

namespace sk::duel {

class BattleGameManager;
class PlayerDirection;
class WeaponCollisionManager;

class lightsab final : public Component {
public:
    static constexpr int kCooldown = 10;
    static constexpr float kDoubleImpulse = 15;       // the double blade's extra pull along the aim
    static constexpr int kPowerDraw = 15;             // PowerRandom draws 0..14
    static constexpr int kLightning = 3, kForcePunch = 5;

    // The blade's collider, hit tuning and hand limits in each form.
    struct Form {
        Vec2 offset, size;
        float DAMAGE, chocpowerMember, chocpowerSmallMember, chocpowerWeapon;
        float limit;                                  // degrees either way in the hand
    };
    static constexpr Form kSingle{{0, -0.0724f}, {0.27f, 5.011055f}, 0.025f, 13, 17, 4.5f, 90};
    static constexpr Form kDouble{{0, -1.610428f}, {0.27f, 8.0871f}, 0.06f, 17, 22, 6.5f, 180};

    bool PlayerOneOrTwo = false;
    bool isBlue = true;
    bool MainSabre = false;                           // the sabre in the main hand
    bool DoubleActive = false;
    Ref<BattleGameManager> gManag;
    Ref<PlayerDirection> DirPlayer;
    Ref<Joystick> leftJoystick, rightJoystick;
    Ref<Rigidbody2D> rb;
    Ref<GameObject> AutreSabre;                       // the sabre in the other hand
    Ref<GameObject> doubleSabreApp;                   // the double blade's look
    Ref<WeaponCollisionManager> saberStat;
    Ref<HingeJoint2D> mainHing;
    Ref<GameObject> forceEclair, forceEclairPower;    // lightning: charged look, strike
    Ref<GameObject> forcePunch, forcePunchPower;      // force punch: charged look, strike
    Ref<SpriteRenderer> ImageIsReady;
    Vec2 direction, Power;
    float maniment = 60;
    int Cooldown = 0, timeFirsAtt = 0;
    int power = 0;
    bool powerAcitavtion = false;                     // a force power is charged
    bool PowerhitReady = false, directionChosen = false, JoystickOnZero = false;
    Ref<AudioSource> source;
    AudioClipPtr PowerAbility, PowerAbilityElectric, PowerAbilityForcePunch;

    void PowerRandom();
    // The draw's outcome: 3 charges the lightning, 5 the force punch, the rest nothing.
    void Charge(int drawn);

    const MessageTable* messages() const override { return &kMessages; }

private:
    static const MessageTable kMessages;
    void Start() override;
    void FixedUpdate() override;
    void Release();
    void SetForm(const Form& f);
    void Strike(GameObject* charged, GameObject* strike, const AudioClipPtr& clip, float volume);
};

}  // namespace sk::duel
