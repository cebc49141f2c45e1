// The lessons of the first two story battles, laid over the ordinary battle: the hint panels,
// arrows, "tap to continue" prompts and sounds, and the tutorial component that plays them.
// A player who has already won the battle (or autoplay) fights it without the lesson.
#pragma once

namespace sk {
class GameObject;
}

namespace sk::arena {

// Seconds of the fight countdown in a battle with a lesson.
constexpr float kLessonCountdown = 0.5f;

// Whether story level `level` (1 or 2) teaches: lessons are on, autoplay is off and the level
// is not yet won.
bool TutorialWanted(int level);
// Lessons are on unless turned off, e.g. by tests of the plain first battles.
void SetTutorials(bool on);

// Battle 1: the move arrow from the hero's place, the opponent hidden until it is walked.
void PlaceFirstTutorial(GameObject* heroBody, GameObject* opponentBody);
// Battle 2 (on the main camera): drop the weapon, pick up the one the arrow shows, then the
// opponent ("BOT") comes.
void PlaceSecondTutorial(GameObject* camera, GameObject* heroBody, GameObject* opponentBody);

}  // namespace sk::arena
