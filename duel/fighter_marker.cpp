/*
 * Keeps a caption, a plate and a small pointer over each fighter's head. PlaceFighterMarkers
 * builds one marker per side, and from then on each marker finds its own head, follows it, scales
 * with the camera and refreshes its caption every frame.
 */
#include "duel/fighter_marker.h"

#include "duel/battle_game_manager.h"
#include "duel/body/stickman.h"
#include "duel/control/player_direction.h"
#include "platform/render/camera.h"
#include "platform/render/sprite.h"
#include "platform/render/sprite_renderer.h"
#include "platform/render/text_mesh.h"
#include "platform/scene/game_object.h"

namespace sk::duel {
namespace {

constexpr int kMarkerOrder = 150;      // over the fighters and their weapons, under the display
constexpr float kBaseCamera = 11.69f;  // the duel camera's size at rest: the marker's own size
constexpr float kLift = 1.5f;          // over the head's centre, at rest size

}  // namespace

Color TeamColor(bool right) { return right ? Color(1, 0.45f, 0.4f) : Color(0.3f, 0.8f, 1); }

std::string MarkerCaption(bool right, bool onePlayer, bool computer) {
    // Tested before onePlayer, since in a one-player duel the computer's fighter would otherwise
    // read "YOU" as well.
    if (computer) return "CPU";
    if (onePlayer) return "YOU";
    return right ? "P2" : "P1";
}

// Switches the renderers, not the marker's object: an inactive object would get no LateUpdate and
// could not show itself again.
void FighterMarker::Show(bool on) {
    if (TextMesh* t = caption.get()) t->SetEnabled(on);
    if (SpriteRenderer* s = plate.get()) s->SetEnabled(on);
    if (SpriteRenderer* s = pointer.get()) s->SetEnabled(on);
}

void FighterMarker::LateUpdate() {
    // Searched again each frame until the head exists, so the marker may be placed before the
    // fighters.
    if (!head_) head_ = GameObject::Find(PartName("Tete", right));
    GameObject* head = head_.get();
    if (!head || !head->activeInHierarchy()) {
        Show(false);
        return;
    }
    Show(true);
    // The same size on screen however far the camera zooms out.
    const Camera* cam = Camera::main();
    // At a camera size of 23.38 the zoom is 2: the marker is drawn twice as large and floats 3
    // units over the head instead of 1.5. Without a main camera it keeps its own size.
    const float zoom = cam ? cam->orthographicSize / kBaseCamera : 1;
    transform().SetPosition(head->transform().position() + Vec2{0, kLift * zoom});
    transform().SetLocalScale({zoom, zoom});
    if (TextMesh* t = caption.get()) {
        const BattleGameManager* m = BattleGameManager::instance.get();
        const GameObject* tip = GameObject::Find(right ? "bout2" : "bout");
        const PlayerDirection* aim = tip ? tip->GetComponent<PlayerDirection>() : nullptr;
        // Worked out every frame, so the caption follows a change of the AI flag during the round.
        t->text = MarkerCaption(right, m && m->OnePlayer, aim && aim->AI);
    }
}

void PlaceFighterMarkers() {
    for (bool right : {false, true}) {
        GameObject* g = GameObject::Create(right ? "MarkerRight" : "MarkerLeft");
        auto* marker = g->AddComponent<FighterMarker>();
        marker->right = right;
        GameObject* plate = GameObject::Create("plate", &g->transform());
        plate->transform().SetLocalPosition({0, 0.35f});
        auto* p = plate->AddComponent<SpriteRenderer>();
        p->sprite = Sprite::RoundedBox(0.3f);
        p->size = {2.3f, 1.05f};
        p->color = Color(0, 0, 0, 0.5f);
        p->sortingOrder = kMarkerOrder;
        GameObject* arrow = GameObject::Create("pointer", &g->transform());
        arrow->transform().SetLocalPosition({0, -0.3f});
        // A square turned by 45 degrees serves as the arrow. Its lower corner reaches about -0.6
        // while the plate ends at -0.175, so the lower part sticks out as a point. It is sorted
        // one below the plate, and the caption one above.
        arrow->transform().SetLocalRotation(45);
        auto* a = arrow->AddComponent<SpriteRenderer>();
        a->sprite = Sprite::Box();
        a->size = {0.42f, 0.42f};
        a->color = TeamColor(right);
        a->sortingOrder = kMarkerOrder - 1;
        GameObject* label = GameObject::Create("caption", &g->transform());
        label->transform().SetLocalPosition({0, 0.35f});
        auto* t = label->AddComponent<TextMesh>();
        t->characterSize = 0.8f;
        t->bold = true;
        t->color = TeamColor(right);
        t->sortingOrder = kMarkerOrder + 1;
        marker->caption = t;
        marker->plate = p;
        marker->pointer = a;
    }
}

}  // namespace sk::duel
