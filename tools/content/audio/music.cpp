// The asset kind `music`: lays a score's sections end to end and gives its voices their channels.

#include "audio/instrument.h"
#include "audio/notation.h"
#include "core/job.h"

#include <algorithm>
#include <cmath>

namespace ovn::content {
namespace {

// Drums are both sampled and struck at this pitch, so they play back as they were sampled.
constexpr int kDrumPitch = 48;
constexpr double kUsualVolume = 48;

// `line` points into the score, which must outlive the voice. The notes of all played sections are
// gathered here, with starts counted from the beginning of the tune.
struct Voice {
    const Statement* line = nullptr;
    std::vector<Note> notes;
};

// `length` is in rows. While sections are being added, it is also the row where the next one
// starts.
struct Performance {
    std::vector<Voice> voices;
    int length = 0;
};

// `user` is the line that asked for the section and is blamed if there is none. Of two sections
// with the same name, the first is taken.
const Statement& FindSection(const Statement& score, const std::string& name, const Statement& user)
{
    for (const Statement& line : score.body)
        if (line.keyword == "section" && line.word(0) == name)
            return line;
    user.fail("there is no section '" + name + "'");
}

// A section's own line of this name, else that of the earlier section which it is a variation of.
const Statement* FindLine(const Statement& score, const Statement& section, std::string_view name)
{
    if (const Statement* line = section.find(name))
        return line;
    const auto baseName = section.option("from");
    if (!baseName)
        return nullptr;
    const Statement& base = FindSection(score, std::string(*baseName), section);
    // Both sections lie in the score's body, so their addresses give their order. Since each step
    // must lead to an earlier section, the recursion ends, and a section cannot vary itself.
    if (&base >= &section)
        section.fail("a variation must come after the section that it varies");
    return FindLine(score, base, name);
}

// The line that `as=section.voice` names.
const Statement& FindBorrowedLine(const Statement& score, const Statement& borrower)
{
    const auto names = Split(borrower.option("as").value_or(""), '.');
    if (names.size() != 2)
        borrower.fail("write as=SECTION.VOICE");
    return FindSection(score, std::string(names[0]), borrower).require(names[1]);
}

// A part with no line is simply silent, so without this check a misspelt voice name would go
// unnoticed.
void CheckVoiceNames(const Statement& section, const std::vector<Voice>& voices)
{
    section.allowOptions({"from", "transpose"});
    for (const Statement& line : section.body) {
        const auto named = [&](const Voice& voice) { return voice.line->word(0) == line.keyword; };
        if (line.keyword != "chords" && std::ranges::none_of(voices, named))
            line.fail("there is no voice '" + line.keyword + "'");
    }
}

std::vector<Note> ReadPart(const Statement& score, const Statement& section, const Statement& voice,
                           const Harmony& harmony, int barLength)
{
    const Statement* line = FindLine(score, section, voice.word(0));
    int transposition = section.integer("transpose", 0);
    // A borrowing line adds its own transposition to the section's: 2 and -5 give -3. Only one
    // step is taken; an `as` or `transpose` on the borrowed line is not looked at here.
    if (line && line->option("as")) {
        transposition += line->integer("transpose", 0);
        line = &FindBorrowedLine(score, *line);
    }
    if (!line || line->hasWord("off"))
        return {};
    // Drums return before the transposition is applied, so a transposed section keeps its drum
    // part.
    if (voice.keyword == "drums")
        return ParseDrums(*line, harmony, barLength);

    std::vector<Note> notes = ParseNotes(*line, harmony, barLength, voice.integer("octave", 4));
    for (Note& note : notes)
        for (int& pitch : note.pitches)
            pitch += transposition;
    return notes;
}

void PlaySection(const Statement& score, const Statement& section, Performance& performance)
{
    CheckVoiceNames(section, performance.voices);
    const auto barLength = static_cast<int>(score.number("beats", 4) * kRowsPerBeat);
    const Statement* chords = FindLine(score, section, "chords");
    if (!chords)
        section.fail("a section needs its chords");
    const Harmony harmony = ParseChords(*chords, barLength);

    for (Voice& voice : performance.voices) {
        for (Note& note : ReadPart(score, section, *voice.line, harmony, barLength)) {
            // The parts are read with starts relative to their section. A section that is played
            // twice is read twice and shifted differently each time.
            note.start += performance.length;
            voice.notes.push_back(std::move(note));
        }
    }
    // Added only after all the voices, which must start at the same row. The chords alone decide
    // how long a section is, not its longest part.
    performance.length += harmony.length;
}

Performance Perform(const Statement& score)
{
    Performance performance;
    for (const Statement& line : score.body)
        if (line.keyword == "voice" || line.keyword == "drums")
            performance.voices.push_back({.line = &line});
    const Statement& order = score.require("play");
    for (const std::string& name : order.words)
        PlaySection(score, FindSection(score, name, order), performance);
    return performance;
}

// Needs at least one pitch. Of an even number it takes the upper middle one: 48, 52, 55 and 60
// give 55.
int MedianPitch(const std::vector<Note>& notes)
{
    std::vector<int> pitches;
    for (const Note& note : notes)
        pitches.insert(pitches.end(), note.pitches.begin(), note.pitches.end());
    std::ranges::sort(pitches);
    return pitches[pitches.size() / 2];
}

// Writes the voices as cells into one module, whose rows are fixed when it is constructed. Each
// drum line takes one channel, and any other voice one for each strand and one for its echo;
// channels are never handed back. The module is complete once every voice has been added.
class Arranger {
public:
    Arranger(Job& job, int length) : job_(job), swing_(job.asset().integer("swing", 0) != 0)
    {
        module_.title = job.name();
        module_.tempo = job.asset().integer("tempo", module_.tempo);
        if (module_.tempo < 32 || module_.tempo > 255)
            job.asset().fail("the tempo must be from 32 to 255");
        // `ring` adds beats of further rows, where echoes and releases can still land after the
        // last section.
        module_.rows.resize(length + job.asset().integer("ring", 0) * kRowsPerBeat);
    }

    void addDrums(const Voice& voice)
    {
        const int channel = takeChannel(*voice.line);
        for (const Note& note : voice.notes) {
            // A drum is a single letter in the notes, and the option of that letter on the voice's
            // line names its instrument.
            const auto name = voice.line->option(std::string(1, note.drum));
            if (!name)
                voice.line->fail(std::string("there is no drum '") + note.drum + "'");
            ModuleCell cell = struck(*voice.line, instrument(*name, kDrumPitch, *voice.line), note);
            cell.pitch = kDrumPitch;
            put(channel, swung(note.start), cell);
        }
    }

    void addVoice(const Voice& voice)
    {
        const Statement& line = *voice.line;
        line.allowOptions({"octave", "volume", "pan", "echo", "ring"});
        const int sampled = instrument(line.word(1), MedianPitch(voice.notes), line);
        // The note with the most pitches sets the number of channels, so a single triad among
        // plain notes makes the voice take three.
        const auto widest =
            std::ranges::max(voice.notes, {}, [](const Note& note) { return note.pitches.size(); });
        for (std::size_t strand = 0; strand < widest.pitches.size(); ++strand)
            addStrand(voice, sampled, strand, 0);
        // The echo is given in quarters of a beat and repeats only the first pitch of each note,
        // which costs one more channel.
        if (const int delay = line.integer("echo", 0) * kRowsPerBeat / 4; delay > 0)
            addStrand(voice, sampled, 0, delay);
    }

    [[nodiscard]] const TrackerModule& module() const { return module_; }

private:
    // One channel's share of a voice: the nth pitch of each of its notes. With a delay, its echo.
    void addStrand(const Voice& voice, int sampled, std::size_t strand, int delay)
    {
        constexpr int kEchoPan = 70;
        const int channel = takeChannel(*voice.line);
        const bool rings = voice.line->integer("ring", 0) != 0;
        for (const Note& note : voice.notes) {
            if (strand >= note.pitches.size())
                continue;
            ModuleCell cell = struck(*voice.line, sampled, note);
            cell.pitch = note.pitches[strand];
            if (cell.pitch < 0 || cell.pitch >= kPitchCount)
                voice.line->fail("a note lies outside c0 to b7");
            if (delay > 0) {
                // The echo has a third of the volume, 48 becoming 16, and lies on the other side
                // from the voice; a centred voice has its echo at 70.
                cell.volume /= 3;
                cell.pan = cell.pan > 0 ? -kEchoPan : kEchoPan;
            }

            const int start = swung(note.start) + delay;
            // The end is swung as well, so that a note still stops exactly where the next one
            // begins.
            const int end = swung(note.start + note.length) + delay;
            put(channel, start, cell);
            // A slide is repeated on each row up to the end of the note.
            for (int row = start + 1; note.slide && row < end; ++row)
                put(channel, row, cell);
            // If the next note starts on this row, it is put later and replaces the release. This
            // relies on the notes being in order of their starts.
            if (!rings)
                put(channel, end, {.kind = ModuleCell::Kind::Release});
        }
    }

    static ModuleCell struck(const Statement& voice, int sampled, const Note& note)
    {
        // A force of 0.5 at the usual volume gives 24. The clamp below keeps even the faintest
        // note at 1.
        const auto volume = static_cast<int>(voice.number("volume", kUsualVolume) * note.force);
        return {.kind = note.slide ? ModuleCell::Kind::Slide : ModuleCell::Kind::Note,
                .instrument = sampled,
                .volume = std::clamp(volume, 1, kFullVolume),
                .pan = std::clamp(voice.integer("pan", 0), -100, 100)};
    }

    // Swing stretches the first half of every beat to two thirds of it.
    [[nodiscard]] int swung(int row) const
    {
        const int offset = row % kRowsPerBeat;
        const bool onASixteenth = offset % (kRowsPerBeat / 4) == 0;
        if (!swing_ || offset == 0 || !onASixteenth)
            return row;
        // The steps fit a beat of 12 rows: offsets 3, 6 and 9 move to 4, 8 and 10. Other offsets,
        // such as those of triplets, stay where they are.
        return row + (offset == kRowsPerBeat / 2 ? 2 : 1);
    }

    void put(int channel, int row, const ModuleCell& cell)
    {
        // Whatever falls behind the last row is dropped, such as the release of a final note when
        // there is no `ring`.
        if (row < std::ssize(module_.rows))
            module_.rows[row][channel] = cell;
    }

    int takeChannel(const Statement& voice)
    {
        if (channelsTaken_ == kModuleChannels)
            voice.fail("the tune needs more than " + std::to_string(kModuleChannels) + " channels");
        return channelsTaken_++;
    }

    // Gives the index of the instrument in the module. One recipe at two root pitches makes two
    // instruments, while voices that agree in both share one.
    int instrument(std::string_view name, int rootPitch, const Statement& user)
    {
        const Statement& recipe = job_.use(name, user);
        auto& instruments = module_.instruments;
        const auto known = std::ranges::find_if(instruments, [&](const ModuleInstrument& sampled) {
            return sampled.name == name && sampled.rootPitch == rootPitch;
        });
        // Computed before the push_back, which may invalidate `known`. For a new instrument it
        // equals the old size, which is where the new one goes.
        const auto index = static_cast<int>(known - instruments.begin());
        if (known == instruments.end())
            instruments.push_back(SampleInstrument(recipe, rootPitch));
        return index;
    }

    Job& job_;
    bool swing_;
    TrackerModule module_;
    int channelsTaken_ = 0;
};

void BuildMusic(Job& job)
{
    job.asset().allowOptions({"tempo", "beats", "swing", "ring"});
    job.asset().allowBody({"voice", "drums", "section", "play"});
    // The whole score is performed first, because the arranger needs its length to size the rows.
    const Performance performance = Perform(job.asset());

    Arranger arranger(job, performance.length);
    for (const Voice& voice : performance.voices) {
        // Checked before arranging, since neither the median pitch nor the widest note exists for
        // an empty voice.
        if (voice.notes.empty())
            voice.line->fail("this voice never plays");
        if (voice.line->keyword == "drums")
            arranger.addDrums(voice);
        else
            arranger.addVoice(voice);
    }
    // The game chooses its decoder by the ending, and the module decoder its loader by the content.
    job.addResource("MUSICRES", ".mod", AsText(EncodeModule(arranger.module())));
}

const AssetKind kMusic("music", BuildMusic);

} // namespace
} // namespace ovn::content
