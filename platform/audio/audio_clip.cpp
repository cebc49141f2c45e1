/*
 * Stores a clip's samples, or a generator that is run once on first use, while the length is known
 * from the start.
 */
#include "platform/audio/audio_clip.h"

#include <algorithm>
#include <atomic>

namespace sk {
namespace {
std::atomic<uint64_t> nextSerial{1};
}

// The count is read before the samples are moved out because sampleCount_ is declared before
// samples_; keep that order. A rate of at least 1 keeps length() from dividing by zero.
AudioClip::AudioClip(std::string name, int sampleRate, std::vector<int16_t> samples)
    : name_(std::move(name)), sampleRate_(std::max(sampleRate, 1)), sampleCount_(samples.size()),
      samples_(std::move(samples)), serial_(nextSerial++) {}

AudioClip::AudioClip(std::string name, int sampleRate, size_t sampleCount, Generator generate)
    : name_(std::move(name)), sampleRate_(std::max(sampleRate, 1)), sampleCount_(sampleCount),
      generate_(std::move(generate)), serial_(nextSerial++) {}

const std::vector<int16_t>& AudioClip::samples() const {
    if (generate_) {
        samples_ = generate_();
        samples_.resize(sampleCount_);  // the length told before stays the clip's length
        generate_ = nullptr;
    }
    return samples_;
}

float AudioClip::length() const { return static_cast<float>(sampleCount_) / static_cast<float>(sampleRate_); }

}  // namespace sk
