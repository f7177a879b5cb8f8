// What the starbase's outfit screen and its shipyard have in common.

#pragma once

#include "assets/texts/game.h"
#include "game/shell/sounds.h"
#include "game/shell/status_menu.h"

#include <functional>

namespace ovn {

/// A screen's music, which stops when the screen is left.
class ScreenMusic {
public:
    explicit ScreenMusic(std::string_view key) : music_(LoadMusicInstance(key)) {}
    ~ScreenMusic() { StopMusic(); }
    ScreenMusic(const ScreenMusic&) = delete;
    ScreenMusic& operator=(const ScreenMusic&) = delete;

    void play() const { PlayMusic(music_, Repeat::Yes); }
    [[nodiscard]] Music* get() const { return music_.get(); }

private:
    MUSIC_REF music_;
};

/// Cross-fades to the flagship's frame, with the menu and whatever `drawWindow` puts in the space
/// window.
void OpenDepartment(GameText name, MENU_STATE menu, const std::function<void()>& drawWindow);

/// Runs the menu until the player leaves or the game ends. It sees to the game menu itself, and
/// hands the other items to `choose`.
void RunDepartmentMenu(MENU_STATE menu, const std::function<void(MenuItem)>& choose);

/// Runs a part of a screen until `pass` gives false, or the game is aborted.
void RunUntilDone(const std::function<bool()>& pass);

/// Plays the error sound for a deal that was refused. Returns `accepted`.
bool ComplainUnless(bool accepted);

/// Shows something that is for sale in the menu box; with no picture, an empty box.
void DrawOffer(FRAME picture = nullptr, int price = 0, FRAME ship = nullptr);

} // namespace ovn
