/*
 * Keeps recent stream bytes in a ring and estimates by the clock which of them is being heard.
 * append writes at the tail, moveHead marks where the playing buffer starts and when, and the
 * oscilloscope reads from playPosition on through frameAt.
 */
#include "libs/sound/scope_ring.h"

#include <algorithm>
#include <array>

namespace ovn {
namespace {

// Also keeps the ring from being empty, which the remainders below rely on.
constexpr std::size_t kSpareBytes = 256;

} // namespace

ScopeRing::ScopeRing(std::size_t queueSize) : data_(queueSize + kSpareBytes) {}

void ScopeRing::append(ByteSpan piece)
{
    while (!piece.empty()) {
        const std::size_t count = std::min(piece.size(), data_.size() - tail_);
        std::copy_n(piece.begin(), count, &data_[tail_]);
        tail_ = (tail_ + count) % data_.size();
        piece = piece.subspan(count);
    }
}

void ScopeRing::moveHead(std::size_t played)
{
    head_ = (head_ + played) % data_.size();
    headTime_ = GetTimeCounter();
}

std::size_t ScopeRing::playPosition(const PcmFormat& format) const
{
    const std::uint64_t frames =
        std::uint64_t{format.rate} * (GetTimeCounter() - headTime_) / kOneSecond;
    const std::uint64_t played = frames * format.frameSize();
    // If the clock has run past the whole ring, the start of the buffer serves instead. The result
    // may lie beyond the end, since frameAt wraps it.
    return played > data_.size() ? head_ : head_ + played;
}

int ScopeRing::frameAt(std::size_t position, const PcmFormat& format) const
{
    int sum = 0;
    for (std::size_t channel = 0; channel < format.channels; ++channel) {
        std::array<std::uint8_t, sizeof(std::int16_t)> sample{};
        for (std::size_t i = 0; i < sample.size(); ++i)
            sample[i] = data_[(position + channel * format.sampleSize + i) % data_.size()];
        sum += SampleAt(sample.data(), format);
    }
    return sum;
}

} // namespace ovn
