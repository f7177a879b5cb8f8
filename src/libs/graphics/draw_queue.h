// The queue that carries drawing from the game's threads to the main thread, which alone touches
// the screens. Each command is executed once, in order.

#pragma once

#include "libs/graphics/draw_command.h"

namespace ovn {

/// Makes the calling thread the renderer; the display must be open. Before this call and after its
/// opposite, commands are dropped and deletions happen at once.
void Init_DrawCommandQueue();
void Uninit_DrawCommandQueue();

/// One step of the renderer: executes the commands that are not in an open batch, and presents the
/// result. With nothing to do it yields.
void ZEB_FlushGraphics();

/// A command that draws is cut by the current context's clip. When the queue is full, this
/// cancels all batches and waits for room.
void ZEB_EnqueueDrawCommand(ZEB_DrawCommand command);

inline void ZEB_DrawScreen_Copy(const RECT& area, Screen source, Screen target)
{
    ZEB_EnqueueDrawCommand(command::Copy{area, source, target});
}

/// Frees something that queued commands may still point to.
inline void ZEB_DrawScreen_Delete(std::shared_ptr<const void> object)
{
    if (object)
        ZEB_EnqueueDrawCommand(command::Delete{std::move(object)});
}

/// A mode that cannot be set is logged, and the old one stays.
inline void ZEB_DrawScreen_ReinitVideo(const VideoMode& mode)
{
    ZEB_EnqueueDrawCommand(command::ReinitVideo{mode});
}

} // namespace ovn
