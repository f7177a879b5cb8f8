// The kind of asset `picture KEY [DRAWING]`; docs/content.md describes its lines.

#include "picture/colour_table.h"
#include "picture/palette.h"
#include "picture/picture_file.h"

namespace ovn::content {

namespace {

constexpr int kHalf = 128;

/// The `finish` lines that apply to the size named `size`, then trimming.
Image Finished(Easel easel, std::string_view size = "")
{
    const Statement& picture = easel.picture;
    // A line without words runs at every size, one with words only at the sizes it names.
    for (const Statement& line : picture.body)
        if (line.keyword == "finish" && (line.words.empty() || line.hasWord(size)))
            easel.run(line.body);
    // Asked only after the finish lines have run, since a step can itself set `inexact`, as
    // `nebula` does.
    if (picture.find("collides") && easel.inexact)
        picture.fail("a picture that collides takes its shape from 'master', not from 'layer'");
    // MakePaletted and MaskDigest ask of a pixel only whether its alpha is zero, so soft edges
    // have to be settled before either sees the image.
    if (picture.find("collides") || picture.find("paletted"))
        Harden(easel.image, kHalf);
    // An image with nothing left after trimming becomes a single pixel at the origin, so a blank
    // frame still has a width and a height and keeps its number among the frames.
    const Image image = easel.keepsBox ? easel.image : Trimmed(easel.image);
    return image.box().empty() ? Image({0, 0, 1, 1}) : image;
}

/// Paints the first frame again for each `cel`, with its changes, and cuts all the cels to the one
/// rectangle in which any of them differs from it.
std::vector<Image> PaintAnimation(Job& job, const Statement& animation, const Image& rest)
{
    animation.allowBody({"cel"});
    std::vector<Image> cels;
    // Without words the area starts empty and grows in the loop; with words it is the given
    // rectangle, and no pixels are compared.
    RECT area = animation.words.empty() ? RECT{} : RectOf(animation);
    for (const Statement& cel : animation.body) {
        cel.allowBody({"change"});
        // What stands on the `cel` line itself is added as a last `change`, after those of its
        // body, so a cel with a single change needs no body.
        std::vector<Statement> changes = cel.body;
        changes.push_back({cel.file, cel.line, "change", cel.words, cel.options});
        cels.push_back(
            Finished(PaintFrame(job, job.asset(), job.asset().require("frame"), changes)));
        if (animation.words.empty())
            rest.forEach([&](int x, int y, COLOR pixel) {
                if (pixel != cels.back().at(x, y))
                    area = Cover(area, {x, y, 1, 1});
            });
    }
    if (area.empty())
        animation.fail("no cel changes anything");
    // The cut waits until the last cel is painted, because each of them can still widen the area.
    for (Image& cel : cels)
        cel = Reframed(cel, area);
    return cels;
}

// The brightness becomes the index, whatever the hue, and entry n of the palette is grey n. A
// pixel of brightness 100 gets index 100 and shows as Rgb(100, 100, 100). The slot stays at -1
// unless MakePaletted replaces the frame.
Frame WithBrightnessAsIndex(Image image)
{
    Frame frame{.image = std::move(image)};
    for (const COLOR pixel : frame.image.pixels())
        frame.indexes.push_back(static_cast<std::uint8_t>(Brightness(pixel)));
    for (int level = 0; level <= kFull; ++level)
        frame.palette[level] = Rgb(level, level, level);
    return frame;
}

/// The frames of the size named `size`, which is `reduction` times smaller than they are painted.
std::vector<Frame> PaintFrames(Job& job, std::string_view size, int reduction)
{
    std::vector<Frame> frames;
    for (const Statement& line : job.asset().body) {
        if (line.keyword == "frame") {
            const auto paint = [&] { return PaintFrame(job, job.asset(), line); };
            // The key is the place the frame will take. It is the same at each size, since
            // `frames` starts empty on every call.
            Easel easel = job.once(std::to_string(frames.size()), paint);
            // Shrinking comes before the finish lines, so these work on the pixels of the final
            // size.
            if (reduction > 1)
                easel.image = Shrunk(easel.image, reduction);
            Image image = Finished(easel, size);
            frames.push_back(easel.indexed ? WithBrightnessAsIndex(image) : Frame{image});
        } else if (line.keyword == "animation") {
            // The cels repeat the first frame, so that has to exist. The second size already has a
            // reduction of 2, so a picture with several sizes fails here.
            if (frames.empty() || reduction > 1)
                line.fail("an animation follows a frame, in a picture of one size");
            // PaintAnimation runs once, before the first turn of the loop, so its reference to the
            // first frame is out of use by the time push_back may move the frames.
            for (Image& cel : PaintAnimation(job, line, frames.front().image))
                frames.push_back({std::move(cel)});
        }
    }
    return frames;
}

/// The colours of a paletted picture: those of another table, or the kept ones and a choice.
std::vector<COLOR> ColoursFor(Job& job, const Statement& paletted, const std::vector<Frame>& frames)
{
    // The last entry of the other table's map is left out, because that index is the hole. `keep`
    // and `colours` are not read in this case.
    if (const auto like = paletted.option("like")) {
        const Palette map = PaintMap(job, job.use(*like, paletted).require("map"), {});
        return {map.begin(), map.begin() + kTransparentIndex};
    }
    std::vector<COLOR> colours;
    if (const auto kept = paletted.option("keep"))
        colours = Easel{job, job.asset()}.colours(paletted, *kept);
    const int count = paletted.integer("colours", kTransparentIndex);
    // The count includes the kept colours: with colours=64 and 16 kept, 48 are chosen. The
    // subtraction below is unsigned and would wrap if more were kept than counted.
    if (count > kTransparentIndex || count < std::ssize(colours))
        paletted.fail("the colours do not fit a palette");
    std::vector<Image> images;
    for (const Frame& frame : frames)
        images.push_back(frame.image);
    for (const COLOR colour : ChooseColours(images, count - colours.size()))
        colours.push_back(colour);
    return colours;
}

// Replaces the chosen frames by paletted ones that share one palette, and adds a colour table if
// asked. The colours are chosen from all the frames, even those that the `frames` option leaves
// out. CheckFrames has to run first.
void MakePaletted(Job& job, const Statement& paletted, std::vector<Frame>& frames)
{
    paletted.allowOptions({"table", "like", "keep", "colours", "dither", "frames"});
    paletted.allowBody({"map"});
    ColourMatcher matcher(ColoursFor(job, paletted, frames), paletted.integer("dither", 0));
    Palette palette;
    // Copied from the matcher, so that the numbers `match` returns and the entries of the palette
    // agree.
    std::copy(matcher.colours().begin(), matcher.colours().end(), palette.begin());
    palette[kTransparentIndex] = kHoleColour;

    const int slot = paletted.words.empty() ? -1 : paletted.integer(0);
    const Statement& main = job.use("colortable.main", paletted);
    // The list's last number is taken as its highest, so it has to ascend: with 0..7, slot 8
    // fails. A picture without a slot has -1 and passes.
    if (slot > main.toIntegers(main.word(1)).back())
        paletted.fail("colortable.main does not install this slot");

    // CheckFrames has made sure of at least one frame, so this range is never "0..-1".
    const std::string all = "0.." + std::to_string(frames.size() - 1);
    for (const int index : paletted.toIntegers(paletted.option("frames").value_or(all))) {
        Frame& frame = frames.at(index);
        // Building the frame anew drops indexes that WithBrightnessAsIndex may have left, so the
        // loop below appends to an empty list. Frames that are not listed keep what they had.
        frame = {.image = frame.image, .palette = palette, .colourMapSlot = slot};
        frame.image.forEach([&](int x, int y, COLOR pixel) {
            frame.indexes.push_back(static_cast<std::uint8_t>(
                pixel.a == 0 ? kTransparentIndex : matcher.match(pixel, x, y)));
        });
    }

    if (const auto table = paletted.option("table")) {
        std::vector<Palette> maps;
        for (const Statement& map : paletted.body)
            maps.push_back(PaintMap(job, map, palette));
        // A table without `map` lines gets the plain palette as its one map.
        if (maps.empty())
            maps.push_back(palette);
        AddColourTable(job, std::string(*table), {paletted.integer(0)}, maps);
    }
}

// Runs for each size, after trimming, so a limit applies to the boxes as they will be stored. A
// frame exactly as large as its limit passes.
void CheckFrames(const Statement& picture, const std::vector<Frame>& frames)
{
    picture.require("frame");
    if (const Statement* count = picture.find("count"); count && count->integer(0) != ssize(frames))
        count->fail("there are " + std::to_string(frames.size()) + " frames");
    for (const Statement& limit : picture.body) {
        if (limit.keyword != "limit")
            continue;
        for (const int index : limit.toIntegers(limit.word(0))) {
            const RECT& box = frames.at(index).image.box();
            if (box.width > limit.integer(1) || box.height > limit.integer(2))
                limit.fail("frame " + std::to_string(index) + " is " + std::to_string(box.width) +
                           " by " + std::to_string(box.height));
        }
    }
}

/// Covers all that decides a collision: sizes, hot spots and solid pixels.
std::uint64_t MaskDigest(const std::vector<Frame>& frames)
{
    std::string shapes;
    for (const Frame& frame : frames) {
        const RECT& box = frame.image.box();
        // The space keeps the numbers apart; without it, 1 and 12 would read the same as 11 and 2.
        for (const int number : {box.x, box.y, box.width, box.height})
            shapes += std::to_string(number) + ' ';
        for (const COLOR pixel : frame.image.pixels())
            shapes += pixel.a == 0 ? '.' : '#';
    }
    return Digest(shapes);
}

void BuildPicture(Job& job)
{
    const Statement& picture = job.asset();
    picture.allowBody(
        {"frame", "animation", "finish", "sizes", "paletted", "collides", "count", "limit"});
    const Statement* sizes = picture.find("sizes");
    int reduction = 1;
    // Without a `sizes` line there is one turn with an empty name, and the key is then the plain
    // name of the asset.
    for (const std::string& size : sizes ? sizes->words : std::vector<std::string>{""}) {
        const std::string key = sizes ? job.name() + "." + size : job.name();
        std::vector<Frame> frames = PaintFrames(job, size, reduction);
        CheckFrames(picture, frames);
        if (const Statement* paletted = picture.find("paletted"))
            MakePaletted(job, *paletted, frames);
        // Only the first size counts for collisions. MakePaletted leaves the images as they are,
        // so the digest is the same before and after it.
        if (picture.find("collides") && reduction == 1)
            job.addMaskDigest(key, MaskDigest(frames));
        AddPicture(job, key, frames);
        // Sizes are listed from large to small: three names give reductions of 1, 2 and 4, each
        // taken from the full painting and not from the size before.
        reduction *= 2;
    }
}

const AssetKind kPicture("picture", BuildPicture);

} // namespace

} // namespace ovn::content
