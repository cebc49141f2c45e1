#include "platform/audio/audio_clip.h"

#include <algorithm>
#include <atomic>

namespace sk {
namespace {
std::atomic<uint64_t> nextSerial{1};
}

AudioClip::AudioClip(std::string name, int sampleRate, std::vector<int16_t> samples)
    : name_(std::move(name)), sampleRate_(std::max(sampleRate, 1)), samples_(std::move(samples)),
      serial_(nextSerial++) {}

float AudioClip::length() const { return static_cast<float>(samples_.size()) / static_cast<float>(sampleRate_); }

}  // namespace sk
