// Renders SVG drawings, in which one user unit is one pixel of the game.

#pragma once

#include "picture/image.h"

#include <memory>
#include <string>

namespace ovn::content {

class Svg {
public:
    /// `name` is for messages.
    Svg(std::string name, std::string_view source);

    /// The element with this id, or all of the drawing for an empty one, as far as it lies within
    /// the view box.
    Image render(const std::string& id, const Placement& placement = {}) const;

private:
    struct Document;

    std::string name_;
    std::shared_ptr<Document> document_;
};

} // namespace ovn::content
