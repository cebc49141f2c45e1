// A looping piece of music or an ambience bed on an AudioSource of the same object. It fades in
// when its sound starts; when the scene that made it is left, it lives on just long enough to
// fade out under the next scene's sound, so music cross-fades from scene to scene. A new scene
// that wants the very same clip while it still sounds takes the one already playing over
// (Continue), so a scene that reloads itself does not restart its music.
//
// Whatever sets the source's volume (a volume slider, a scene helper) keeps doing so: the track
// scales that volume by its fade each frame.
#pragma once
#include <string>
#include <vector>

#include "platform/audio/audio_clip.h"
#include "platform/scene/component.h"

namespace sk {

class AudioSource;

class MusicTrack final : public Component {
public:
    static constexpr const char* kFadingName = "(fading)";  // its object's name once its scene is gone
    enum class Layer { Music, Ambience };
    Layer layer = Layer::Music;
    float fadeSeconds = 1.5f;   // unscaled seconds from silence to full and back
    // A stand-in sounds only while no other music track does (the piece that lives for the
    // whole run and gives way to a scene's own music); it never leaves with a scene.
    bool standIn = false;

    float fade() const { return fade_; }        // 0..1, the share of the volume heard now
    bool leaving() const { return leaving_; }   // its scene is gone; it fades out and goes
    static const std::vector<MusicTrack*>& Live();  // every track of the running engine
    // For a scene being built: a track of an earlier scene playing `clip` on `layer` joins this
    // scene under `name` and plays on. An ambience bed of another clip joins as well: it dips
    // to silence and comes back with `clip` (one bed at a time, in the memory it already has).
    // False when there is none; the scene places its own.
    static bool Continue(const AudioClipPtr& clip, Layer layer, const std::string& name);

    ~MusicTrack() override;

protected:
    void Awake() override;
    void LateUpdate() override;

private:
    AudioSource* source() const;
    bool Sounding() const;              // playing a piece of music that is not on its way out
    bool OtherMusicSounding() const;

    AudioClipPtr next_;      // the clip an ambience bed turns to once it has faded out
    std::string name_;       // the object's name while it belongs to a scene
    long scene_ = 0;         // the engine's scene load count when it came
    float fade_ = 0;
    float base_ = 1;         // the volume others set on the source
    float written_ = -1;     // what the track last set
    bool leaving_ = false;
};

}  // namespace sk
