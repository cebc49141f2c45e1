#include "platform/audio/music_track.h"

#include <algorithm>
#include <cmath>

#include "platform/audio/audio_source.h"
#include "platform/scene/engine.h"
#include "platform/scene/game_object.h"

namespace sk {
namespace {
std::vector<MusicTrack*>& Tracks() {
    static std::vector<MusicTrack*> tracks;
    return tracks;
}
}  // namespace

const std::vector<MusicTrack*>& MusicTrack::Live() { return Tracks(); }

MusicTrack::~MusicTrack() {
    auto& all = Tracks();
    all.erase(std::remove(all.begin(), all.end(), this), all.end());
}

AudioSource* MusicTrack::source() const { return gameObject() ? gameObject()->GetComponent<AudioSource>() : nullptr; }

bool MusicTrack::Sounding() const {
    const AudioSource* s = source();
    return !leaving_ && !standIn && layer == Layer::Music && s && s->isPlaying();
}

bool MusicTrack::OtherMusicSounding() const {
    for (const MusicTrack* t : Tracks())
        if (t != this && t->Sounding()) return true;
    return false;
}

bool MusicTrack::Continue(const AudioClipPtr& clip, Layer layer, const std::string& name) {
    Engine* engine = Engine::CurrentOrNull();
    if (!engine || !clip) return false;
    auto joins = [&](MusicTrack* t, bool sameClip) {
        AudioSource* s = t->source();
        return !t->standIn && t->layer == layer && s && s->isPlaying() && t->scene_ != engine->sceneLoads() &&
               (s->clip == clip) == sameClip;
    };
    MusicTrack* found = nullptr;
    for (MusicTrack* t : Tracks())
        if (joins(t, true)) found = t;
    if (!found && layer == Layer::Ambience)
        for (MusicTrack* t : Tracks())
            if (joins(t, false)) found = t;
    if (!found) return false;
    found->scene_ = engine->sceneLoads();
    found->leaving_ = false;
    found->name_ = name;
    found->gameObject()->name = name;
    found->next_ = found->source()->clip == clip ? nullptr : clip;
    return true;
}

void MusicTrack::Awake() {
    Engine& engine = Engine::Current();
    scene_ = engine.sceneLoads();
    name_ = gameObject()->name;
    AudioSource* mine = source();
    if (mine) {
        mine->bus = AudioBus::Music;  // music and ambience beds alike follow the music volume
        base_ = mine->volume;
        mine->volume = written_ = 0;  // silent until the first fade step
    }
    Tracks().push_back(this);
    engine.DontDestroyOnLoad(gameObject());
}

void MusicTrack::LateUpdate() {
    AudioSource* s = source();
    if (!s) return;
    Engine& engine = Engine::Current();
    if (s->volume != written_) base_ = s->volume;
    if (!standIn && !leaving_ && engine.sceneLoads() != scene_) {
        leaving_ = true;
        gameObject()->name = kFadingName;  // the new scene's lookups find its own
    }
    if (next_ && fade_ <= 0) {
        s->clip = std::move(next_);
        s->Play();
    }
    float target = 1;
    if (leaving_ || next_ || (standIn && OtherMusicSounding())) target = 0;
    if (!s->isPlaying() && !leaving_) fade_ = 0;  // a sound started later fades in from silence
    else {
        float step = fadeSeconds > 0 ? engine.unscaledDelta() / fadeSeconds : 1.0f;
        fade_ = target > fade_ ? std::min(target, fade_ + step) : std::max(target, fade_ - step);
    }
    if (leaving_ && fade_ <= 0) {
        s->Stop();
        Object::Destroy(gameObject());
    }
    // Equal power: the sum of two crossing tracks keeps its loudness.
    s->volume = written_ = base_ * std::sin(1.5707963f * fade_);
}

}  // namespace sk
