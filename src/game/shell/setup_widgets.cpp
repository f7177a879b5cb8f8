/*
 * Fills the widgets of the setup menu with words from a string table, read once from front to
 * back. Only its position tells what an entry means, so the reading steps must follow the order of
 * the table, and one entry too many or too few shifts all that come after it. EntryReader keeps
 * the position and ends the program when the entries run out or a checked number of lines is
 * wrong. Entries left over at the end bring no more than a warning.
 */
#include "game/shell/setup_widgets.h"

#include "libs/log/log.h"
#include "libs/strings/text_scanner.h"
#include "libs/strings/utf8.h"

namespace ovn {

namespace {

/// Reads the entries of the table one after another, each as its lines.
class EntryReader {
public:
    // Keeps a reference, so the table must outlive the reader.
    explicit EntryReader(const StringTable& table) : table_(table) {}

    /// Names what is read from here on, for the message when the table ends too early.
    void beginSection(const char* name) { section_ = name; }

    [[nodiscard]] int remaining() const { return table_.count() - next_; }

    TextLines lines(std::size_t most = kMostLines)
    {
        if (remaining() == 0)
            log_fatal("PANIC: String table cut short while reading %s", section_);
        TextLines result;
        // Each call uses up one whole entry, even when `most` cuts it short. The lines beyond the
        // limit are dropped.
        for (TextScanner text(table_.text(next_++)); !text.atEnd() && result.size() < most;)
            result.emplace_back(text.upTo('\n'));
        return result;
    }

    TextLines toolTip() { return lines(kToolTipLines); }

    TextLines exactly(std::size_t count, const char* what)
    {
        TextLines result = lines();
        if (result.size() != count)
            log_fatal("PANIC: Incorrect number of %s", what);
        return result;
    }

    /// Reads an entry that has one line for each of `items`.
    template <class Items, class Item>
    void names(Items& items, std::string Item::*name, const char* what)
    {
        // The number of lines is checked before the loop, so there is a text for each item.
        const TextLines texts = exactly(items.size(), what);
        for (std::size_t i = 0; Item & item : items)
            item.*name = texts[i++];
    }

private:
    static constexpr std::size_t kMostLines = 100;
    static constexpr std::size_t kToolTipLines = 3;

    const StringTable& table_;
    int next_ = 0;
    const char* section_ = "";
};

void ReadScreens(EntryReader& reader, SetupArray<SetupScreen, WIDGET_MENU_SCREEN>& screens)
{
    // One title serves all the screens, while the subtitles have a line for each.
    const TextLines title = reader.lines();
    for (WIDGET_MENU_SCREEN& screen : screens)
        screen.title = title.empty() ? "" : title.front();
    reader.names(screens, &WIDGET_MENU_SCREEN::subtitle, "Menu Subtitles");
}

void ReadChoices(EntryReader& reader, SetupArray<SetupChoice, WIDGET_CHOICE>& choices)
{
    reader.beginSection("choices");
    reader.names(choices, &WIDGET_CHOICE::category, "Choice Options");
    for (int number = 0; WIDGET_CHOICE & choice : choices) {
        // Each choice takes one entry for the names of its options and then one tool tip for each
        // option, so the six options of the scaler take seven entries. A change to OptionCount
        // therefore needs a matching change in the table.
        const int count = OptionCount(static_cast<SetupChoice>(number++));
        choice.options.resize(static_cast<std::size_t>(count));
        reader.names(choice.options, &CHOICE_OPTION::text, "Choice Options");
        for (CHOICE_OPTION& option : choice.options)
            option.toolTip = reader.toolTip();
    }
}

} // namespace

SetupWidgets::SetupWidgets(const StringTable& texts)
{
    // The title, the subtitles and the categories of the choices, which are the first three
    // entries read.
    constexpr int kIndexEntries = 3;
    EntryReader reader(texts);
    if (reader.remaining() < kIndexEntries)
        log_fatal("PANIC: Setup string table too short to even hold all indices!");

    ReadScreens(reader, screens);
    ReadChoices(reader, choices);

    reader.beginSection("sliders");
    reader.names(sliders, &WIDGET_SLIDER::category, "Slider Options");
    for (WIDGET_SLIDER& slider : sliders)
        slider.toolTip = reader.toolTip();

    reader.beginSection("buttons");
    reader.names(buttons, &WIDGET_BUTTON::text, "Button Options");
    for (WIDGET_BUTTON& button : buttons)
        button.toolTip = reader.toolTip();

    reader.beginSection("labels");
    // Read only to check its number of lines against the labels. The text of each label comes from
    // an entry of its own after this one.
    reader.exactly(labels.size(), "Label Options");
    for (WIDGET_LABEL& label : labels)
        label.lines = reader.lines();

    reader.beginSection("text entries");
    templateName.category = reader.exactly(1, "Text Entries").front();
    templateName.value =
        utf8StringCopy(reader.exactly(1, "Text Entries").front(), templateName.maxBytes + 1);

    reader.beginSection("control entries");
    reader.names(controls, &WIDGET_CONTROLENTRY::category, "Control Entries");

    if (reader.remaining() > 0)
        log_add(LogLevel::Warning, "WARNING: Setup strings had %d garbage entries at the end.",
                reader.remaining());
}

} // namespace ovn
