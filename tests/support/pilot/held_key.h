// A flight key that the pilot keeps down for as long as a course calls for it.

#pragma once

#include "support/pilot/pilot.h"

#include <utility>

namespace ovn {

class HeldKey {
public:
    HeldKey(Pilot& pilot, FlightControl control) : pilot_(pilot), key_{control} {}
    ~HeldKey() { set(false); }
    HeldKey(const HeldKey&) = delete;
    HeldKey& operator=(const HeldKey&) = delete;

    void set(bool down)
    {
        if (down != std::exchange(down_, down))
            down ? pilot_.press(key_) : pilot_.release(key_);
    }

private:
    Pilot& pilot_;
    FlightKey key_;
    bool down_ = false;
};

} // namespace ovn
