// The duel's heads-up display, hung under the arena camera and kept the same size on screen
// whatever the camera's zoom: both health bars along the top (each drains toward its outer
// end, either side of the victory counters), each side's charge gauge under its bar, and the
// rating prompt.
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

// Builds the display under `camera`.
DuelHud PlaceDuelHud(Transform* camera);

// The rating prompt "Rate" with its answers "Yes" and "No", hidden until a zone shows it.
void PlaceRatingPrompt(Transform* hudRoot);

}  // namespace sk::duel
