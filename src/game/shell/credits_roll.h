// The scrolling of the credits: a strip of pictures, of which only those in view exist, and a speed
// that runs out at both ends.

#pragma once

#include "libs/graphics/frame.h"
#include "libs/time/clock.h"

#include <deque>
#include <functional>

namespace ovn {

class CreditsRoll {
public:
    /// `render` makes the picture of an entry, or nothing for one that is to be skipped.
    CreditsRoll(int entryCount, std::function<DRAWABLE(int entry)> render);

    /// In pixels a second; the text moves up while it is positive.
    [[nodiscard]] int rate() const { return rate_; }

    /// False while the text rests at its end.
    [[nodiscard]] bool running() const { return running_; }

    /// Forward for 1 and backward for -1, by more the faster the text is moving.
    void accelerate(int direction);

    /// Moves the text one step, and returns the time until the next is due.
    TimeCount step();

    /// Onto the current context.
    void draw() const;

private:
    struct Piece {
        int entry = 0;
        int height = 0;
        DRAWABLE picture{};
    };

    /// Where the last piece ends, from the top of the view.
    [[nodiscard]] int bottom() const;

    void brakeAtEnds(int previousBottom);
    void refillBelow();
    void refillAbove();
    [[nodiscard]] std::optional<Piece> makePiece(int entry) const;

    int entryCount_;
    std::function<DRAWABLE(int entry)> render_;
    std::deque<Piece> pieces_;
    /// Where the first piece starts, from the top of the view.
    int top_ = 0;
    int rate_;
    bool running_ = true;
};

} // namespace ovn
