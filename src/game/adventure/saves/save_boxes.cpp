/*
 * Draws a bordered text box sized to its string and hands back the pixels beneath it. One box is
 * left for the caller to remove, while the other waits for a button and then restores the screen
 * itself.
 */
#include "game/adventure/saves/save_boxes.h"

#include "game/adventure/flagship/window_frame.h"
#include "game/shell/game_text.h"
#include "game/shell/waiting.h"

namespace ovn {
namespace {

SavedArea DrawBox(std::string_view string, POINT baseline)
{
    constexpr int kMargin = 4;
    constexpr COLOR kInk = {165, 165, 165};

    const FontGuard font(VantrelFont);
    const TEXT text = {baseline, string, Align::Center};
    const RECT box = TextRect(text).grownBy(kMargin);
    // Taken before anything is drawn, or restoring would bring back the box itself.
    SavedArea covered = SaveContextFrame(box);

    const BatchGuard batch;
    DrawVantrelBox(box, {2, kPanelLight, kPanelShade}, kPanelGrey);
    font_DrawText(text, kInk);
    return covered;
}

} // namespace

SavedArea ConfirmSaveLoad(SaveOrLoad action)
{
    constexpr int kHalfTextHeight = 3;
    const RECT clip = GetContextClipRect();
    return DrawBox(GameString(action == SaveOrLoad::Save ? GameText::Saving : GameText::Loading),
                   {clip.width / 2, clip.height / 2 + kHalfTextHeight});
}

void SaveProblem()
{
    // Lives outside the block because the box is drawn and removed under two separate holds of the
    // context, with none held during the wait.
    SavedArea covered;
    {
        const ContextGuard context(ScreenContext);
        covered = DrawBox(GameString(GameText::SaveFailed),
                          {kSpaceWindow.width / 2, kSpaceWindow.height / 2});
    }
    FlushGraphics();
    WaitForAnyButton(Press::New, kForever, ResetInput::No);

    const ContextGuard context(ScreenContext);
    covered.restore();
}

} // namespace ovn
