/*
 * Holds a clip's samples, given outright or made by a generator on first use, and measures how
 * loud a stretch of them is. Length and sample count are known from the start, so timing works
 * without the samples. PeakWithin does not trigger the making; once samples exist it condenses
 * them into block peaks, kept for later calls.
 */
#include "platform/audio/audio_clip.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdlib>

namespace sk {
namespace {
std::atomic<uint64_t> nextSerial{1};
constexpr size_t kPeakBlock = 256;  // about 6 ms at 44.1 kHz
}

// The rate is raised to at least 1 because length() divides by it.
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

float AudioClip::PeakWithin(float from, float seconds, bool wrap) const {
    if (!made() || samples_.empty()) return 0;
    if (blockPeaks_.empty()) {
        blockPeaks_.resize((samples_.size() + kPeakBlock - 1) / kPeakBlock, 0.0f);
        for (size_t i = 0; i < samples_.size(); ++i) {
            float level = std::abs(static_cast<float>(samples_[i])) / 32767.0f;
            float& block = blockPeaks_[i / kPeakBlock];
            block = std::max(block, level);
        }
    }
    // Blocks per second: at 44100 Hz about 172.3, so 0.2 seconds from the start reads blocks 0 to
    // 35. Rounding outwards may include a little more sound, but misses none.
    const double rate = static_cast<double>(sampleRate_) / kPeakBlock;
    const long blocks = static_cast<long>(blockPeaks_.size());
    long first = static_cast<long>(std::floor(std::max(from, 0.0f) * rate));
    long last = static_cast<long>(std::ceil((std::max(from, 0.0f) + std::max(seconds, 0.0f)) * rate));
    if (!wrap) {
        // A stretch beyond the end reads the last block.
        first = std::min(first, blocks - 1);
        last = std::min(last, blocks - 1);
    } else {
        last = std::min(last, first + blocks - 1);  // once round the clip is all of it
    }
    float peak = 0;
    for (long b = first; b <= last; ++b) peak = std::max(peak, blockPeaks_[static_cast<size_t>(b % blocks)]);
    return peak;
}

float AudioClip::length() const { return static_cast<float>(sampleCount_) / static_cast<float>(sampleRate_); }

}  // namespace sk
