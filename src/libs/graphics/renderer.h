// The main thread's half of drawing: carries out commands on the screens, and presents what they
// changed.

#pragma once

#include "libs/graphics/draw_command.h"

namespace ovn {

class Renderer {
public:
    void execute(const ZEB_DrawCommand& command);

    /// The part of the main screen that has been drawn on but not yet presented.
    [[nodiscard]] std::optional<RECT> dirtyBox() const { return dirtyBox_; }

    void presentDrawing();

    /// Presents a frame if a fade or transition has moved on. Returns whether one had.
    bool presentEffects();

private:
    void run(const command::Shape auto& shape);
    void run(const command::Copy& copy);
    void run(const command::CopyToImage& copy);
    void run(const command::Scissor& scissor);
    void run(const command::SetMipmap& link);
    void run(const command::Delete&) {}
    void run(const command::SendSignal& signal);
    void run(const command::ReinitVideo& request);

    void markDirty(const RECT& area);
    void present(const ScreenEffects& effects);
    void logFrameRate();

    std::optional<RECT> scissor_;
    std::optional<RECT> dirtyBox_;
    ScreenEffects shownEffects_;

    TimeCount lastFrameTime_ = 0;
    TimeCount ticksSinceReport_ = 0;
    int framesSinceReport_ = 0;
};

} // namespace ovn
