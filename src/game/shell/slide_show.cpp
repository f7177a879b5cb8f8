#include "game/shell/slide_show.h"

#include "game/shell/kernel.h"
#include "game/shell/modal_loop.h"
#include "game/shell/slide_painter.h"
#include "game/shell/sounds.h"
#include "libs/file/directories.h"
#include "libs/graphics/fade.h"
#include "libs/log/log.h"
#include "libs/strings/text_scanner.h"

#include <utility>

namespace ovn {

namespace {

constexpr int kMaxCallDepth = 16;
constexpr TimeCount kPollInterval = 10;

/// Whether a command ends an open batch before it runs.
enum class Unbatch : bool { No, Yes };

template <class Performer>
struct Command {
    std::string_view word;
    void (Performer::*perform)(std::string_view operands);
    Unbatch unbatch = Unbatch::No;
};

constexpr std::array<Command<SlidePainter>, 16> kDrawingCommands = {{
    {"DIMS", &SlidePainter::setDimensions},
    {"FONT", &SlidePainter::selectFont},
    {"ANI", &SlidePainter::loadPictures},
    {"TC", &SlidePainter::setTextColor},
    {"TBC", &SlidePainter::setTraceColor},
    {"TFC", &SlidePainter::setFadeColor},
    {"TVA", &SlidePainter::setVerticalAlignment},
    {"TE", &SlidePainter::setTextEffect},
    {"TEXT", &SlidePainter::drawText},
    {"TFI", &SlidePainter::fadeTextIn, Unbatch::Yes},
    {"TFO", &SlidePainter::fadeTextOut, Unbatch::Yes},
    {"SAVEBG", &SlidePainter::saveBackground},
    {"RESTBG", &SlidePainter::restoreBackground},
    {"DRAW", &SlidePainter::drawPicture},
    {"LINE", &SlidePainter::drawLine},
    {"CLS", &SlidePainter::clear, Unbatch::Yes},
}};

template <class Performer, std::size_t count>
const Command<Performer>* FindCommand(const std::array<Command<Performer>, count>& commands,
                                      std::string_view word)
{
    const auto found = std::ranges::find_if(
        commands, [word](const auto& command) { return EqualIgnoringCase(command.word, word); });
    return found == commands.end() ? nullptr : &*found;
}

/// Scripts give times in milliseconds.
std::optional<TimeCount> ReadTime(std::string_view operands)
{
    const auto ms = TextScanner(operands).number<std::uint32_t>();
    return ms ? std::optional(TicksFromMs(*ms)) : std::nullopt;
}

bool SkipPressed()
{
    return Pulsed(MenuControl::Select) || Pulsed(MenuControl::Special) ||
           Pulsed(MenuControl::Right);
}

/// Gives a show the screen context without a font, and afterwards puts back its font and clip.
class Stage {
public:
    Stage()
    {
        const ContextGuard context(ScreenContext);
        clip_ = GetContextClipRect();
        font_ = SetContextFont(nullptr);
        SetContextBackGroundColor(kBlack);
    }

    ~Stage()
    {
        const ContextGuard context(ScreenContext);
        SetContextFont(font_);
        SetContextClipRect(clip_);
    }

    Stage(const Stage&) = delete;
    Stage& operator=(const Stage&) = delete;

private:
    RECT clip_;
    FONT font_;
};

class SlideShow {
public:
    SlideShow(const StringTable& script, int depth) : script_(script), depth_(depth) {}

    void play()
    {
        SetMenuSounds(kNoMenuSounds);
        DoInput([this] { return pass(); }, ResetInput::Yes);
        batch_.reset();

        SleepThreadUntil(FadeMusic(0, kOneSecond));
        StopMusic();
        FadeMusic(kNormalMusicVolume, 0);
    }

private:
    struct Batch {
        GraphicsGuard lock;
        BatchGuard batch;
    };

    struct Pause {
        TimeCount until = 0;
        bool skippable = false;
    };

    struct Movie {
        int frame = 0;
        int lastFrame = 0;
        TimeCount frameTime = 0;
    };

    bool pass()
    {
        if (Pulsed(MenuControl::Cancel) || GameActivity.has(ACTF_ABORT))
            return false;
        if (movie_)
            stepMovie();
        else if (pause_)
            stepPause();
        else
            return readLines();
        return true;
    }

    /// Goes on to the next command that waits. Returns false at the end of the script.
    bool readLines()
    {
        while (!pause_ && !movie_ && !std::exchange(isPassOver_, false)) {
            if (nextLine_ == script_.count())
                return false;
            execute(script_.text(nextLine_++));
        }
        return true;
    }

    void stepPause()
    {
        if (GetTimeCounter() >= pause_->until || (pause_->skippable && SkipPressed()))
            pause_.reset();
        else
            SleepThread(kPollInterval);
    }

    void stepMovie()
    {
        {
            const ContextGuard context(ScreenContext);
            painter_.drawMovieFrame(movie_->frame);
        }
        const bool skipped = SkipPressed();
        if (!skipped)
            SleepThread(movie_->frameTime);
        if (skipped || movie_->frame++ == movie_->lastFrame)
            movie_.reset();
    }

    void execute(std::string_view line)
    {
        static constexpr std::array<Command<SlideShow>, 12> kFlowCommands = {{
            {"MUSIC", &SlideShow::startMusic},
            {"WAIT", &SlideShow::wait, Unbatch::Yes},
            {"SYNC", &SlideShow::sync, Unbatch::Yes},
            {"RESYNC", &SlideShow::resync},
            {"DSYNC", &SlideShow::syncAfterLast, Unbatch::Yes},
            {"BATCH", &SlideShow::openBatch},
            {"UNBATCH", &SlideShow::closeBatch},
            {"FTC", &SlideShow::fade<Fade::ToColor>, Unbatch::Yes},
            {"FTB", &SlideShow::fade<Fade::ToBlack>, Unbatch::Yes},
            {"FTW", &SlideShow::fade<Fade::ToWhite>, Unbatch::Yes},
            {"CALL", &SlideShow::call, Unbatch::Yes},
            {"MOVIE", &SlideShow::startMovie, Unbatch::Yes},
        }};

        TextScanner scanner(line);
        const std::string_view word = scanner.word();
        const std::string_view operands = scanner.afterSeparator();
        if (const auto* flow = FindCommand(kFlowCommands, word)) {
            prepareFor(flow->unbatch);
            (this->*flow->perform)(operands);
        } else if (const auto* drawing = FindCommand(kDrawingCommands, word)) {
            prepareFor(drawing->unbatch);
            const ContextGuard context(ScreenContext);
            (painter_.*drawing->perform)(operands);
        }
    }

    void prepareFor(Unbatch unbatch)
    {
        if (unbatch == Unbatch::Yes && batch_) {
            batch_.reset();
            TaskSwitch();
        }
    }

    void openBatch(std::string_view)
    {
        if (!batch_)
            batch_ = std::make_unique<Batch>();
    }

    void closeBatch(std::string_view) { batch_.reset(); }

    void startMusic(std::string_view file)
    {
        if (music_)
            StopMusic();
        music_ = LoadMusicFile(file);
        PlayMusic(music_, Repeat::No);
    }

    void wait(std::string_view operands)
    {
        if (const auto time = ReadTime(operands))
            pause_ = {.until = GetTimeCounter() + *time, .skippable = true};
    }

    void sync(std::string_view operands)
    {
        if (const auto time = ReadTime(operands)) {
            lastSync_ = start_ + *time;
            pause_ = {.until = lastSync_};
        }
    }

    void resync(std::string_view) { start_ = lastSync_ = GetTimeCounter(); }

    void syncAfterLast(std::string_view operands)
    {
        if (const auto time = ReadTime(operands))
            pause_ = {.until = lastSync_ + *time};
    }

    template <Fade kind>
    void fade(std::string_view operands)
    {
        constexpr TimeCount kRest = kOneSecond / 10;
        if (const auto time = ReadTime(operands))
            pause_ = {.until = FadeScreen(kind, *time) + kRest};
        else
            isPassOver_ = true;
    }

    void call(std::string_view file)
    {
        if (depth_ >= kMaxCallDepth) {
            log_add(LogLevel::Warning, "Warning: Slide scripts are nested too deeply to CALL '%s'.",
                    std::string(file).c_str());
        } else if (const StringTablePtr script = LoadStringTableFile(contentDir, file)) {
            SlideShow(*script, depth_ + 1).play();
            // Back to the loop, which ends this show too if the game has been aborted.
            pause_ = Pause{};
        }
    }

    void startMovie(std::string_view operands)
    {
        TextScanner scanner(operands);
        const auto rate = scanner.number<TimeCount>();
        const auto first = scanner.number<std::uint16_t>();
        const auto last = scanner.number<std::uint16_t>();
        if (rate > 0U && first && last >= first)
            movie_ = {*first, *last, kOneSecond / *rate};
        else
            log_add(LogLevel::Warning, "Bad MOVIE command '%s'", std::string(operands).c_str());
    }

    const StringTable& script_;
    const int depth_;
    int nextLine_ = 0;

    Stage stage_;
    SlidePainter painter_;
    MUSIC_REF music_;
    std::unique_ptr<Batch> batch_;

    TimeCount start_ = GetTimeCounter();
    TimeCount lastSync_ = start_;
    std::optional<Pause> pause_;
    std::optional<Movie> movie_;
    bool isPassOver_ = false; ///< The loop is to have a pass before the next line is read.
};

} // namespace

void ShowSlidePresentation(const StringTable& script)
{
    SlideShow(script, 1).play();
}

} // namespace ovn
