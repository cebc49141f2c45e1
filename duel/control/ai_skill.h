// What sets one computer level apart from another beyond its choice weights: how far its aim
// strays, how late it sees where its target went, how soon it comes back to the chase, how it
// plays the weapon it holds (a blade's ultimate saved until the target is within reach, a
// clinch broken off), and how often a weapon that hurts only through its ultimate gets it
// fired. Every value moves with the level, from 0 (clumsy, slow) to 9 (sharp, quick).
#pragma once

namespace sk::duel {

// How the computer plays the weapon its fighter holds.
enum class AiStyle {
    Blade,         // hurts on contact (and anything not listed below)
    Shooter,       // hurts from afar
    UltimateOnly,  // hurts only through its ultimate and needs the computer to fire it (the bomb)
};
AiStyle StyleOf(int weaponCode);

struct AiSkill {
    float aimError;           // degrees: the widest miss of a chase, drawn anew at each decision
    int reactionSteps;        // physics steps by which the computer's sight of its target lags
    int resumeSteps;          // steps a choice other than the chase lasts before it chases again
    int minFirePercent;       // lowest fire chance after a chase with an ultimate-only weapon
    int pressureFirePercent;  // fire chance added per 10 s once a round has lasted 30 s
    int timedFirePercent;     // chance that a blade's fire waits until the target is within reach
    int clinchSteps;          // steps locked together with the other fighter before it may break off
    int breakPercent;         // chance, at a chase, that it breaks off such a clinch

    static AiSkill ForLevel(int level);
};

}  // namespace sk::duel
