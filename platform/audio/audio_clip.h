// A sound: mono 16-bit PCM samples at a sample rate. Clips are made by code at start-up (see
// clip_synth.h) and shared between sources, so they are held by shared pointer.
#pragma once
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace sk {

class AudioClip {
public:
    using Generator = std::function<std::vector<int16_t>()>;

    AudioClip(std::string name, int sampleRate, std::vector<int16_t> samples);
    // A clip of `sampleCount` samples that `generate` makes the first time they are asked for:
    // a run without a sound device (headless, tests) never spends time on them.
    AudioClip(std::string name, int sampleRate, size_t sampleCount, Generator generate);

    const std::string& name() const { return name_; }
    int sampleRate() const { return sampleRate_; }              // samples per second, at least 1
    const std::vector<int16_t>& samples() const;                 // made on the first call (main thread)
    size_t sampleCount() const { return sampleCount_; }          // without making them
    float length() const;                                        // seconds at pitch 1
    uint64_t serial() const { return serial_; }                  // unique per clip in this process
    bool made() const { return !generate_; }                     // the samples exist already
    // Highest level (0..1 of full scale) between `from` and `from + seconds` into the clip, read
    // round the end when `wrap`; 0 while the samples are not made (nothing can sound then).
    float PeakWithin(float from, float seconds, bool wrap) const;

private:
    std::string name_;
    int sampleRate_;
    size_t sampleCount_;
    mutable std::vector<int16_t> samples_;
    mutable Generator generate_;  // empty once the samples are made
    mutable std::vector<float> blockPeaks_;  // per kPeakBlock samples, made on the first PeakWithin
    uint64_t serial_;
};

using AudioClipPtr = std::shared_ptr<const AudioClip>;

}  // namespace sk
