// A sound: mono 16-bit PCM samples at a sample rate. Clips are made by code at start-up (see
// clip_synth.h) and shared between sources, so they are held by shared pointer.
#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace sk {

class AudioClip {
public:
    AudioClip(std::string name, int sampleRate, std::vector<int16_t> samples);

    const std::string& name() const { return name_; }
    int sampleRate() const { return sampleRate_; }              // samples per second, at least 1
    const std::vector<int16_t>& samples() const { return samples_; }
    float length() const;                                        // seconds at pitch 1
    uint64_t serial() const { return serial_; }                  // unique per clip in this process

private:
    std::string name_;
    int sampleRate_;
    std::vector<int16_t> samples_;
    uint64_t serial_;
};

using AudioClipPtr = std::shared_ptr<const AudioClip>;

}  // namespace sk
