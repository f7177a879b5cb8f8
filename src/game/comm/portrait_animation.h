// The rules by which an alien's portrait moves: ambient animations with random pauses, the mouth,
// and the transition into and out of talking. It draws nothing itself.

#pragma once

#include "game/comm/descriptor.h"

namespace ovn {

/// What one step asks of the screen.
struct PortraitUpdate {
    struct ColorFade {
        int entry = 0;
        int duration = 0;
    };

    std::vector<int> frames; ///< To be stamped in this order.
    std::vector<ColorFade> fades;
};

/// The background and its still overlays.
std::vector<int> StillPortraitFrames(const COMM_DESC& desc);

class PortraitAnimator {
public:
    /// Follows the changes that are made to `desc` meanwhile.
    explicit PortraitAnimator(COMM_DESC& desc);

    PortraitUpdate step(int elapsed, bool fullRedraw);

    /// These two begin a change, and `isSettling` holds until it is complete.
    void startTalking();
    void stopTalking();
    [[nodiscard]] bool isSettling() const;

private:
    struct Sequence {
        int alarm = 0;     ///< Ticks until the next change.
        int direction = 0; ///< 0 while stopped.
        int cel = 0;
        int nextCel = 0;
        int celsLeft = 0;
        bool changed = false;

        /// Counts the alarm down.
        bool isDue(int elapsed);
    };

    /// It keeps to the cels with which it started, though the speaker may change meanwhile.
    struct SpeechSequence : Sequence {
        COMM_ANIM_DESC animation;
        bool shown = false;
    };

    static bool showNextCel(Sequence& sequence, const COMM_ANIM_DESC& animation);
    bool advanceAmbient(int elapsed);
    void advanceTalking(int elapsed);
    void advanceMouth(int elapsed);
    void closeMouth();
    bool advanceTransition(int elapsed);
    PortraitUpdate collectChanges(bool fullRedraw);

    COMM_DESC& desc_;
    std::vector<Sequence> ambient_;
    SpeechSequence mouth_;
    SpeechSequence transition_;
    std::uint32_t running_ = 0; ///< A bit for each ambient animation in mid-cycle.
};

} // namespace ovn
