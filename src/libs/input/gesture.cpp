/*
 * Converts gestures to and from the text of key files, and makes the shorter text that players
 * see. Parsing takes one word at a time: the first chooses between a key and a joystick, and the
 * steps after it hand on empty optionals once something does not fit, which VControl_ParseGesture
 * finally turns into a gesture of type None. The direction tables serve both reading and writing,
 * so the two spellings stay the same. Nothing is kept between calls.
 */
#include "libs/input/gesture.h"

#include "libs/input/key_names.h"
#include "libs/log/log.h"
#include "libs/strings/text_scanner.h"

#include <SDL_joystick.h>

#include <algorithm>
#include <cstdio>
#include <optional>
#include <span>

namespace ovn {
namespace {

// Text beyond this many characters is ignored, and a word longer than the next limit is cut,
// without a warning.
constexpr std::size_t kMaxTextSize = 256;
constexpr std::size_t kMaxWordSize = 63;

/// Gestures come from resource values, which have no line numbers to report.
constexpr int kNoLine = -1;

struct NamedDirection {
    std::string_view name;
    int direction;
};

// The last of each is also how a direction that has no name is written.
constexpr NamedDirection kAxisDirections[] = {{"positive", 1}, {"negative", -1}};
// These are single bits. A diagonal such as SDL_HAT_RIGHTUP matches no entry, so NameOf writes it
// as "right".
constexpr NamedDirection kHatDirections[] = {
    {"up", SDL_HAT_UP}, {"down", SDL_HAT_DOWN}, {"left", SDL_HAT_LEFT}, {"right", SDL_HAT_RIGHT}};

std::string NameOf(int direction, std::span<const NamedDirection> names)
{
    const auto found = std::ranges::find(names, direction, &NamedDirection::direction);
    return std::string(found != names.end() ? found->name : names.back().name);
}

/// Each step logs what it missed and gives nothing.
class GestureParser {
public:
    explicit GestureParser(std::string_view text) : words_(text.substr(0, kMaxTextSize)) {}

    std::optional<VControl_Gesture> gesture()
    {
        const std::string_view device = word();
        if (EqualIgnoringCase(device, "key"))
            return key();
        if (EqualIgnoringCase(device, "joystick"))
            return joystickInput();
        return expected("key' or 'joystick");
    }

private:
    std::optional<VControl_Gesture> key()
    {
        // Copied because the name is a view, which need not end in the null that the log's %s
        // relies on. A code of 0 means that the name is unknown.
        const std::string name(word());
        if (const int symbol = VControl_name2code(name))
            return KeyGesture(symbol);
        log_add(LogLevel::Warning, "VControl: Illegal key name '%s' on config file line %d",
                name.c_str(), kNoLine);
        return std::nullopt;
    }

    std::optional<VControl_Gesture> joystickInput()
    {
        // The words must be read in this order, and nothing more is read after the first failure,
        // so only that one is logged. "joystick 0 axis 1 negative" gives joystick 0, an axis,
        // index 1 and direction -1.
        const std::optional<int> joystick = number();
        const std::optional<GestureType> type = joystick ? joystickPart() : std::nullopt;
        const std::optional<int> index = type ? number() : std::nullopt;
        const std::optional<int> way = index ? directionOf(*type) : std::nullopt;
        if (!way)
            return std::nullopt;
        return VControl_Gesture{*type, *joystick, *index, *way};
    }

    std::optional<GestureType> joystickPart()
    {
        const std::string_view part = word();
        if (EqualIgnoringCase(part, "axis"))
            return GestureType::Axis;
        if (EqualIgnoringCase(part, "button"))
            return GestureType::Button;
        if (EqualIgnoringCase(part, "hat"))
            return GestureType::Hat;
        return expected("axis', 'button', or 'hat");
    }

    std::optional<int> directionOf(GestureType type)
    {
        if (type == GestureType::Axis)
            return direction(kAxisDirections, "positive' or 'negative");
        if (type == GestureType::Hat)
            return direction(kHatDirections, "left', 'right', 'up' or 'down");
        // A button has no direction, so no further word is read for it.
        return 0;
    }

    std::optional<int> direction(std::span<const NamedDirection> names, const char* choices)
    {
        const std::string_view given = word();
        for (const NamedDirection& named : names) {
            if (EqualIgnoringCase(given, named.name))
                return named.direction;
        }
        return expected(choices);
    }

    /// A missing number counts as 0.
    std::optional<int> number()
    {
        TextScanner digits(word());
        // An empty word gives 0 with nothing left over, so "joystick 0 button" means button 0.
        // Anything left after the digits makes the word invalid.
        const int value = digits.number().value_or(0);
        if (digits.atEnd())
            return value;
        log_add(LogLevel::Warning, "VControl: Expected integer on config line %d", kNoLine);
        return std::nullopt;
    }

    std::string_view word() { return words_.word().substr(0, kMaxWordSize); }

    // The format supplies the outermost quotes, which is why callers leave them out: "key' or
    // 'joystick" is logged as 'key' or 'joystick'. The result converts to whichever optional the
    // caller returns.
    static std::nullopt_t expected(const char* choices)
    {
        log_add(LogLevel::Warning, "VControl: Expected '%s' on config file line %d", choices,
                kNoLine);
        return std::nullopt;
    }

    TextScanner words_;
};

} // namespace

VControl_Gesture VControl_ParseGesture(std::string_view text)
{
    const std::optional<VControl_Gesture> gesture = GestureParser(text).gesture();
    if (!gesture)
        std::printf("Error parsing %s\n", std::string(text).c_str());
    return gesture.value_or(VControl_Gesture{});
}

std::string VControl_DumpGesture(const VControl_Gesture& gesture)
{
    const std::string joystick = "joystick " + std::to_string(gesture.joystick);
    const std::string index = std::to_string(gesture.index);
    switch (gesture.type) {
    case GestureType::Key:
        // For a key, DescribeGesture gives the bare name, so changing how it shows keys would also
        // change what is written to key files.
        return "key " + DescribeGesture(gesture);
    case GestureType::Axis:
        return joystick + " axis " + index + " " + NameOf(gesture.direction, kAxisDirections);
    case GestureType::Button:
        // Counted from 0, unlike in DescribeGesture: index 2 is written as "button 2" but shown as
        // B3.
        return joystick + " button " + index;
    case GestureType::Hat:
        return joystick + " hat " + index + " " + NameOf(gesture.direction, kHatDirections);
    case GestureType::None:
        break;
    }
    return {};
}

std::string DescribeGesture(const VControl_Gesture& gesture)
{
    const std::string joystick = "[J" + std::to_string(gesture.joystick);
    const std::string index = std::to_string(gesture.index);
    switch (gesture.type) {
    case GestureType::Key:
        return std::string(VControl_code2name(gesture.index));
    case GestureType::Axis:
        return joystick + " A" + index + (gesture.direction > 0 ? " +]" : " -]");
    // The sum is made in long long so that the largest int index does not overflow.
    case GestureType::Button:
        // Pads number their buttons from 1.
        return joystick + " B" + std::to_string(gesture.index + 1LL) + "]";
    case GestureType::Hat:
        // The hat's direction appears as SDL's number, so up on the first hat of joystick 0 is
        // "[J0 H0 1]".
        return joystick + " H" + index + " " + std::to_string(gesture.direction) + "]";
    case GestureType::None:
        break;
    }
    return {};
}

} // namespace ovn
