// The duel's heads-up display, hung under the arena camera and kept the same size on screen
// whatever the camera's zoom: both health bars along the top (each drains toward its outer
// end, either side of the victory counters), each side's charge gauge under its bar, and the
// rating prompt. Whatever else must keep its place on screen (the end message) hangs under its
// root.
#pragma once

namespace sk {
class GameObject;
class SpriteRenderer;
class Transform;
}  // namespace sk

namespace sk::duel {

class barre;

struct DuelHud {
    GameObject* root = nullptr;              // scaled with the camera's zoom
    GameObject* barFrame[2] = {};            // "BarreGauche", "BarreDroite" (inactive without health bars)
    barre* bar[2] = {};                      // the left and right health bars
    SpriteRenderer* gauge[2] = {};           // the charge gauges
};

// Builds the display under `camera`; the victory counters `scores` (left, right, the dash
// between them) move into it, between the bars.
DuelHud PlaceDuelHud(Transform* camera, GameObject* const (&scores)[3]);

// The rating prompt "Rate" with its answers "Yes" and "No", hidden until a zone shows it.
void PlaceRatingPrompt(Transform* hudRoot);

}  // namespace sk::duel
