// A looping piece of music or an ambience bed on an AudioSource of the same object. It fades in
// when its sound starts; when the scene that made it is left, it lives on just long enough to
// fade out under the next scene's sound, so music cross-fades from scene to scene. A new scene
// that brings the very same clip while it still sounds keeps the one already playing (a scene
// that reloads itself does not restart its music): the newcomer removes its own object.
//
// Whatever sets the source's volume (a volume slider, a scene helper) keeps doing so: the track
// scales that volume by its fade each frame.
#pragma once
#include <string>
#include <vector>

#include "platform/scene/component.h"

namespace sk {

class AudioSource;

class MusicTrack final : public Component {
public:
    enum class Layer { Music, Ambience };
    Layer layer = Layer::Music;
    float fadeSeconds = 1.5f;   // unscaled seconds from silence to full and back
    // A stand-in sounds only while no other music track does (the piece that lives for the
    // whole run and gives way to a scene's own music); it never leaves with a scene.
    bool standIn = false;

    float fade() const { return fade_; }        // 0..1, the share of the volume heard now
    bool leaving() const { return leaving_; }   // its scene is gone; it fades out and goes
    static const std::vector<MusicTrack*>& Live();  // every track of the running engine

    ~MusicTrack() override;

protected:
    void Awake() override;
    void LateUpdate() override;

private:
    AudioSource* source() const;
    bool Sounding() const;              // playing a piece of music that is not on its way out
    bool OtherMusicSounding() const;

    std::string name_;       // the object's name while it belongs to a scene
    long scene_ = 0;         // the engine's scene load count when it came
    float fade_ = 0;
    float base_ = 1;         // the volume others set on the source
    float written_ = -1;     // what the track last set
    bool leaving_ = false;
    bool handedOver_ = false;  // a copy of a track already playing, on its way out at once
};

}  // namespace sk
