/*
 * Executes the steps of a frame on an Easel's image. PaintFrame starts the work, and run finds the
 * procedure registered for each keyword and calls it. A procedure that makes a new part gives it
 * to put, which runs the nested steps on an inner Easel and blends the outcome into the outer
 * image, so parts can nest to any depth. The other functions turn a step's words and options into
 * colours, placements and rectangles for those procedures.
 */
#include "picture/easel.h"

#include <charconv>
#include <cmath>

namespace ovn::content {

namespace {

Blend BlendOf(const Statement& step)
{
    static const std::map<std::string_view, Blend> kBlends = {
        {"over", Blend::Over},         {"under", Blend::Under}, {"add", Blend::Add},
        {"multiply", Blend::Multiply}, {"onto", Blend::Onto},   {"erase", Blend::Erase},
        {"mask", Blend::Mask}};
    const auto blend = kBlends.find(step.option("blend").value_or("over"));
    // The return below reads the iterator, so it relies on fail not coming back.
    if (blend == kBlends.end())
        step.fail("there is no such blend");
    return blend->second;
}

COLOR HexColour(const Statement& step, std::string_view text)
{
    // The first character is dropped unseen, so shades in the palette need their "#" as well.
    // "#f80" grows to ff8800, then to ff8800ff, which is opaque.
    std::string digits(text.substr(1));
    if (digits.size() == 3)
        digits = {digits[0], digits[0], digits[1], digits[1], digits[2], digits[2]};
    if (digits.size() == 6)
        digits += "ff";
    std::uint32_t value = 0;
    const char* end = digits.data() + digits.size();
    // Parsing stops at the first character that is not a hex digit, so the end must be reached for
    // the text to count.
    if (digits.size() != 8 || std::from_chars(digits.data(), end, value, 16).ptr != end)
        step.fail("'" + std::string(text) + "' is not a colour");
    return Rgb(value >> 24, value >> 16 & 0xFF, value >> 8 & 0xFF, value & 0xFF);
}

} // namespace

void Easel::run(const std::vector<Statement>& steps)
{
    for (const Statement& step : steps) {
        const auto paint = job.lookUp<void(Easel&, const Statement&)>(step.keyword);
        if (!paint)
            step.fail("there is no step called '" + step.keyword + "'");
        paint(*this, step);
    }
}

void Easel::put(Image part, const Statement& step)
{
    // The inner easel starts with its flags unset, and just `inexact` is carried back. A `box` or
    // `indexed` among the nested steps therefore leaves the outer frame's flags alone.
    Easel inner{.job = job, .picture = picture, .image = std::move(part), .changes = changes};
    inner.run(step.body);
    // Paint that only recolours what is there cannot move an edge.
    const Blend blend = BlendOf(step);
    inexact |= inner.inexact && blend != Blend::Onto && blend != Blend::Multiply;
    Compose(image, inner.image, blend, Amount(step.number("opacity", 1)));
}

COLOR Easel::colour(const Statement& step, std::string_view text) const
{
    const std::vector<COLOR> found = colours(step, text);
    // A bare ramp name passes if that ramp has a single shade.
    if (found.size() != 1)
        step.fail("'" + std::string(text) + "' is not one colour");
    return found.front();
}

std::vector<COLOR> Easel::colours(const Statement& step, std::string_view text) const
{
    std::vector<COLOR> result;
    for (const std::string_view name : Split(text, ',')) {
        if (name.starts_with('#')) {
            result.push_back(HexColour(step, name));
            continue;
        }
        // The palette is looked up for named colours alone, so hex colours work without one. A
        // name with a range, such as "brass.0..2", gives those shades in order.
        const std::size_t dot = name.find('.');
        const Statement* ramp = job.use("palette", step).find(name.substr(0, dot));
        if (!ramp)
            step.fail("the palette has no '" + std::string(name) + "'");
        if (dot == name.npos)
            for (const std::string& shade : ramp->words)
                result.push_back(HexColour(*ramp, shade));
        else
            for (const int shade : step.toIntegers(name.substr(dot + 1)))
                result.push_back(HexColour(*ramp, ramp->word(shade)));
    }
    // Callers can count on at least one colour, which Along needs.
    if (result.empty())
        step.fail("a colour is missing");
    return result;
}

Placement PlacementOf(const Statement& step)
{
    Placement placement{.degrees = step.number("rotate", 0)};
    std::tie(placement.scaleX, placement.scaleY) = step.pair("scale", 1, 1);
    std::tie(placement.pivotX, placement.pivotY) = step.pair("about", 0, 0);
    std::tie(placement.offsetX, placement.offsetY) = step.pair("at", 0, 0);
    if (placement.scaleX == 0 || placement.scaleY == 0)
        step.fail("a scale cannot be 0");
    return placement;
}

// Halves round away from zero: 1.5,-0.5 becomes 2,-1.
POINT PointOption(const Statement& step, std::string_view name)
{
    const auto [x, y] = step.pair(name, 0, 0);
    return {static_cast<int>(std::lround(x)), static_cast<int>(std::lround(y))};
}

RECT RectOf(const Statement& step)
{
    const RECT rect{step.integer(0), step.integer(1), step.integer(2), step.integer(3)};
    if (rect.empty())
        step.fail("the rectangle is empty");
    return rect;
}

// With three stops, three quarters of kFull scales to 1.5 * kFull: stop 1, mixed halfway to stop
// 2. At kFull itself the index is already the last stop, and the min keeps its neighbour in range.
// A single stop gives its own colour everywhere. The list must not be empty.
COLOR Along(const std::vector<COLOR>& stops, int position)
{
    const int scaled = std::clamp(position, 0, kFull) * static_cast<int>(stops.size() - 1);
    const std::size_t stop = scaled / kFull;
    return Mix(stops[stop], stops[std::min(stop + 1, stops.size() - 1)], scaled % kFull);
}

// The returned easel refers to the job, the picture and the changes without owning them, so all
// three must outlive it.
Easel PaintFrame(Job& job, const Statement& picture, const Statement& frame,
                 std::span<const Statement> changes)
{
    Easel easel{.job = job, .picture = picture, .changes = changes};
    // Words on the `frame` line itself act as a `layer` step that runs first. It carries the
    // frame's file and line but no body, since the steps below the frame run afterwards on the
    // whole image.
    if (!frame.words.empty())
        easel.run({{frame.file, frame.line, "layer", frame.words, frame.options}});
    easel.run(frame.body);
    return easel;
}

} // namespace ovn::content
