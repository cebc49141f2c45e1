// Whose fighter is whose: the markers and the side colours hold over several rounds while the
// bodies change colour, and the keys that steer each fighter in each kind of duel.
#include <set>

#include "duel/barre.h"
#include "duel/control/player_direction.h"
#include "duel/endgame.h"
#include "duel/fighter_marker.h"
#include "duel_fixture.h"
#include "platform/physics/collider.h"
#include "platform/render/sprite_renderer.h"
#include "platform/render/text_mesh.h"
#include "platform/render/ui/joystick.h"

namespace sk::duel::test {
namespace {

// Call this only once the arena is open: the marker and a TextMesh somewhere under it must already
// exist.
std::string Caption(const char* marker) {
    return GameObject::Find(marker)->GetComponentInChildren<TextMesh>()->text;
}
Color CaptionColor(const char* marker) { return GameObject::Find(marker)->GetComponentInChildren<TextMesh>()->color; }
// Reads the sprite on the bar's own object, not the frame's, and finds both even while they are
// inactive.
Color BarColor(const char* frame) {
    return GameObject::FindIncludingInactive(frame)->GetComponentInChildren<barre>(true)->gameObject()->GetComponent<SpriteRenderer>()->color;
}

TEST_F(DuelTest, MarkersAndSideColoursHoldOverRoundsWhileBodiesChange) {
    struct Mode {
        bool onePlayer, autoplay;
        const char *left, *right;
    };
    for (const Mode& mode : {Mode{true, false, "YOU", "CPU"}, Mode{false, false, "P1", "P2"}, Mode{true, true, "CPU", "CPU"}}) {
        // Set before the arena opens, so that the first round is already built for this mode.
        BattleGameManager::Ensure()->OnePlayer = mode.onePlayer;
        OpenArena(3, {.autoplay = mode.autoplay});
        // Taken once and read in every round, so the manager has to outlive the arena reloads.
        BattleGameManager* m = BattleGameManager::instance.get();
        std::set<int> bodies;
        for (int round = 0; round < 3; ++round) {
            Step();
            SCOPED_TRACE(::testing::Message() << mode.left << " round " << round);
            EXPECT_EQ(Caption("MarkerLeft"), mode.left);
            EXPECT_EQ(Caption("MarkerRight"), mode.right);
            EXPECT_EQ(CaptionColor("MarkerLeft"), TeamColor(false));
            EXPECT_EQ(CaptionColor("MarkerRight"), TeamColor(true));
            EXPECT_EQ(BarColor("BarreGauche"), TeamColor(false));
            EXPECT_EQ(BarColor("BarreDroite"), TeamColor(true));
            // The marker rides over its own fighter's head.
            const Vec2 over = GameObject::Find("MarkerRight")->transform().position() - Part("Tete (3)")->transform().position();
            EXPECT_NEAR(over.x, 0, 1e-4f);
            EXPECT_GT(over.y, 1);
            // Packs the pair of skins into one number, so skins 3 and 12 give 312; pairs stay
            // distinct while the right skin is below 100.
            bodies.insert(m->player1Skin * 100 + m->player2Skin);
            // The right fighter falls out; the arena reloads for the next round.
            GameObject::Find("endgame")->GetComponent<endgame>()->OnTriggerEnter2D(Part("Jambe d")->GetComponent<Collider2D>());
            // The reference turns null when the old arena's marker is destroyed, which is the sign
            // that the reload happened. It must be taken before stepping, or it could already name
            // the next round's marker. The wait gives up after 300 steps.
            Ref<GameObject> marker = GameObject::Find("MarkerLeft");
            for (int i = 0; marker && i < 300; ++i) Step();
            ASSERT_FALSE(marker);
        }
        // Three rounds need only two different pairs, so one repeated draw still passes.
        EXPECT_GT(bodies.size(), 1u);  // the bodies' colours were drawn anew
        // The step lets the destruction take effect, so the next mode's Ensure() starts from a new
        // manager.
        Object::Destroy(m->gameObject());
        Step();
    }
}

TEST_F(DuelTest, ArrowKeysSteerTheOnlyHumanAndTheSecondPlayerWithTwo) {
    struct Case {
        bool onePlayer, leftUser;
        sk::Key key;
        bool leftMoves, rightMoves;
    };
    // With one player both keys steer the left fighter, whatever LeftUser says; with two, the
    // arrow goes to the right fighter and D to the left.
    const Case cases[] = {
        {true, true, sk::Key::RightArrow, true, false},  {true, true, sk::Key::D, true, false},
        {true, false, sk::Key::RightArrow, true, false}, {true, false, sk::Key::D, true, false},
        {false, true, sk::Key::RightArrow, false, true}, {false, true, sk::Key::D, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.onePlayer << c.leftUser << static_cast<int>(c.key));
        BattleGameManager* m = BattleGameManager::Ensure();
        m->OnePlayer = c.onePlayer;
        m->LeftUser = c.leftUser;
        OpenArena(3);
        Step();
        Key(c.key, true);
        Step(3);
        const PlayerDirection* left = Part("bout")->GetComponent<PlayerDirection>();
        const PlayerDirection* right = Part("bout2")->GetComponent<PlayerDirection>();
        // Comparing truth values also catches a fighter that moves when it should not.
        EXPECT_EQ(left->direction.x > 0.5f, c.leftMoves);
        // With one player the right fighter is the computer's and may aim anywhere, so rightMoves
        // is not checked.
        if (!c.onePlayer) {
            EXPECT_EQ(right->direction.x > 0.5f, c.rightMoves);
        }
        // The keys steer: no touch stick is drawn.
        for (const char* name : {"Left Joystick", "Right Joystick"})
            if (GameObject* stick = GameObject::Find(name)) {
                EXPECT_FALSE(stick->GetComponent<Joystick>()->shown()) << name;
            }
        // A key still held would steer in the next case as well and hide a failure of that case's
        // own key.
        Key(c.key, false);
        Step();
    }
}

}  // namespace
}  // namespace sk::duel::test
