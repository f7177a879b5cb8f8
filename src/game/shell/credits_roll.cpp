/*
 * Moves a strip of pictures by whole pixels, and adds or drops pieces at its ends as they enter or
 * leave the view. Each step moves, brakes and then refills, and returns a delay that makes the
 * average speed match the rate. The strip keeps at least one piece, because the refills find the
 * next entry from those at its ends.
 */
#include "game/shell/credits_roll.h"

#include "libs/graphics/draw.h"

#include <cstdlib>

namespace ovn {

namespace {

constexpr int kStartRate = 9;
constexpr int kMaxRate = 130;
constexpr int kMaxStepsPerSecond = 36;

// The blank space at which the text begins to slow down.
constexpr int kSlackAbove = kScreenHeight / 20;
constexpr int kSlackBelow = kScreenHeight / 25;

} // namespace

CreditsRoll::CreditsRoll(int entryCount, std::function<DRAWABLE(int entry)> render)
    : entryCount_(entryCount), render_(std::move(render)), rate_(kStartRate)
{
    // The text comes in from below an empty screen.
    pieces_.push_back({.entry = -1, .height = kScreenHeight});
}

void CreditsRoll::accelerate(int direction)
{
    // The change grows with the speed: from 9 one call forward gives 9 + 9 / 5 + 1 = 11, and from
    // 0 it gives 1, so a resting roll can start again.
    rate_ = std::clamp(rate_ + direction * (std::abs(rate_) / 5 + 1), -kMaxRate, kMaxRate);
}

TimeCount CreditsRoll::step()
{
    const int speed = std::abs(rate_);
    // Rounding up keeps to at most 36 steps a second: rate 9 moves 1 pixel every 1/9 second, rate
    // 130 moves 4 every 4/130.
    const int pixels = (speed + kMaxStepsPerSecond - 1) / kMaxStepsPerSecond;
    const bool forward = rate_ > 0;

    const int previousBottom = bottom();
    top_ += forward ? -pixels : pixels;
    brakeAtEnds(previousBottom);
    // Nothing has moved at rest, and the division below would be by zero.
    if (speed == 0)
        return kOneSecond;

    if (forward)
        refillBelow();
    else
        refillAbove();
    return static_cast<TimeCount>(pixels) * kOneSecond / static_cast<TimeCount>(speed);
}

void CreditsRoll::draw() const
{
    int y = top_;
    for (const Piece& piece : pieces_) {
        if (piece.picture)
            DrawStamp({{0, y}, piece.picture.first()});
        y += piece.height;
    }
}

int CreditsRoll::bottom() const
{
    int y = top_;
    for (const Piece& piece : pieces_)
        y += piece.height;
    return y;
}

void CreditsRoll::brakeAtEnds(int previousBottom)
{
    if (top_ > kSlackAbove) {
        if (rate_ < 0)
            rate_ += 1 - rate_ / 10;
    } else if (kScreenHeight - previousBottom > kSlackBelow) {
        // Rate 130 falls by 14 and rate 9 by 1, so the rate reaches 0 without passing it.
        if (rate_ > 0)
            rate_ -= 1 + rate_ / 10;
        running_ = rate_ != 0;
    } else {
        running_ = true;
    }
}

void CreditsRoll::refillBelow()
{
    for (int entry = pieces_.back().entry + 1; bottom() < kScreenHeight && entry < entryCount_;) {
        if (std::optional<Piece> piece = makePiece(entry++))
            pieces_.push_back(std::move(*piece));
    }
    if (pieces_.size() > 1 && top_ + pieces_.front().height <= 0) {
        // The next piece becomes the first, so the top moves down by the height removed and
        // nothing shifts on screen.
        top_ += pieces_.front().height;
        pieces_.pop_front();
    }
}

void CreditsRoll::refillAbove()
{
    for (int entry = pieces_.front().entry - 1; top_ > 0 && entry >= 0;) {
        if (std::optional<Piece> piece = makePiece(entry--)) {
            top_ -= piece->height;
            pieces_.push_front(std::move(*piece));
        }
    }
    if (pieces_.size() > 1 && bottom() - pieces_.back().height >= kScreenHeight)
        pieces_.pop_back();
}

std::optional<CreditsRoll::Piece> CreditsRoll::makePiece(int entry) const
{
    DRAWABLE picture = render_(entry);
    const int height = GetFrameExtent(picture.first()).height;
    if (height == 0)
        return std::nullopt;
    return Piece{entry, height, std::move(picture)};
}

} // namespace ovn
