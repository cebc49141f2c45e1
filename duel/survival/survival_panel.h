// The survival run's end panel on the display: the run's score and the best one, REPLAY, and
// REVIVE for a rewarded video, all hidden until a survival bar empties.
#pragma once

namespace sk {
class TextMesh;
class Transform;
}  // namespace sk

namespace sk::duel {

struct SurvivalPanel {
    TextMesh* scoreText = nullptr;       // "Text Score"
    TextMesh* bestScoreText = nullptr;   // "Best Text Score"
};

SurvivalPanel PlaceSurvivalPanel(Transform* hudRoot);

}  // namespace sk::duel
