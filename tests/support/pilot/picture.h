// What the window shows at one moment.

#pragma once

#include "libs/graphics/color.h"
#include "libs/graphics/geometry.h"

#include <string>
#include <vector>

namespace ovn {

class Picture {
public:
    static Picture ofWindow();

    [[nodiscard]] COLOR at(POINT point) const
    {
        return pixels_.at(point.y * size_.width + point.x);
    }
    [[nodiscard]] Picture part(const RECT& area) const;

    [[nodiscard]] int count(COLOR color) const;
    /// The mean of each channel.
    [[nodiscard]] COLOR average() const;
    [[nodiscard]] bool isBlack() const { return count(kBlack) == std::ssize(pixels_); }

    /// Writes a PNG file, with every pixel enlarged `zoom` times.
    void save(const std::string& path, int zoom) const;

    [[nodiscard]] EXTENT size() const { return size_; }
    bool operator==(const Picture&) const = default;

private:
    EXTENT size_;
    std::vector<COLOR> pixels_;
};

} // namespace ovn
