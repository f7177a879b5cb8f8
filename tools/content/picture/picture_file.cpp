/*
 * Stores a picture as PNG files with a text description, and reads it back from a finished
 * product. Each line of the description holds a file name, the transparency, a colour map slot and
 * the hot spot, and AddPicture and ReadPicture must agree on that order.
 */
#include "picture/picture_file.h"

#include "picture/png_file.h"

#include <sstream>

namespace ovn::content {

namespace {

/// What a description says of transparency, when it does not name an index.
constexpr int kOpaque = -1;
constexpr int kAsLoaded = -2;

int Transparency(const Frame& frame)
{
    // Frames without indexes are written as full-colour PNGs, so no palette index can stand for
    // their holes.
    if (frame.indexes.empty())
        return kAsLoaded;
    const std::vector<COLOR>& pixels = frame.image.pixels();
    const bool hasHoles = std::any_of(pixels.begin(), pixels.end(), [](COLOR c) { return !c.a; });
    return hasHoles ? kTransparentIndex : kOpaque;
}

} // namespace

void AddPicture(Job& job, const std::string& key, const std::vector<Frame>& frames)
{
    const std::string stem = job.pathOf(key);
    // Without a slash, rfind gives npos, and adding 1 wraps to 0, which keeps the whole name.
    const std::size_t folderLength = stem.rfind('/') + 1;
    std::map<std::string, std::string> pathOfPng; // Frames that look alike share a file.
    std::ostringstream description;
    for (const Frame& frame : frames) {
        const RECT& box = frame.image.box();
        const std::string png = frame.indexes.empty()
                                    ? EncodePng(frame.image)
                                    : EncodePalettedPng(box.extent(), frame.indexes, frame.palette);
        // The number counts the distinct files so far, and emplace keeps the first path for equal
        // bytes: frames A, B, A get -0, -1 and -0.
        const std::string newPath = stem + "-" + std::to_string(pathOfPng.size()) + ".png";
        const std::string& path = pathOfPng.emplace(png, newPath).first->second;
        job.addFile(path, png);
        description << path.substr(folderLength) << ' ' << Transparency(frame) << ' '
                    << frame.colourMapSlot << ' ' << -box.x << ' ' << -box.y << '\n';
    }
    job.addFile(stem + ".ani", description.str());
    job.addKey(key, "GFXRES", stem + ".ani");
}

std::vector<Image> ReadPicture(const Product& product, const std::string& path)
{
    std::vector<Image> frames;
    std::istringstream description(product.files.at(path));
    std::string name;
    int transparency = 0;
    int slot = 0;
    // Fields are split at whitespace, so file names cannot contain any. The loop stops at the
    // first incomplete line.
    for (POINT hotSpot; description >> name >> transparency >> slot >> hotSpot.x >> hotSpot.y;) {
        const std::string& png = product.files.at(path.substr(0, path.rfind('/') + 1) + name);
        Image& frame = frames.emplace_back(DecodePng(png));
        // AddPicture wrote the box's corner negated, so negating it again puts the frame back in
        // place.
        frame.move(-hotSpot);
        if (transparency == kTransparentIndex)
            std::replace(frame.pixels().begin(), frame.pixels().end(), kHoleColour, kTransparent);
    }
    return frames;
}

} // namespace ovn::content
