// The advertising placements of a battle scene: the inactive "AdCaller", which the battle's
// interstitial requests from its end screens switch on (so each is reported as "Ads"); the backdrop "BannerBack" on
// "Canvas" behind the standard banner (which also moves "ButtonPause" aside); and in survival a
// break for an interstitial every few minutes of a run, announced by a "Show Ad in: N" label.
#pragma once

namespace sk::arena {

constexpr float kSurvivalAdBreakSeconds = 180;

// Call after the battle's canvas is placed.
void PlaceBattleAds(bool survival);

}  // namespace sk::arena
