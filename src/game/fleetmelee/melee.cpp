/*
 * Runs the menu of the fleet fights, from loading the saved teams and controls to storing them
 * again. MeleeMenu repeats DoMelee, which turns Select into act on the focused item and other keys
 * into navigate; screen_ holds the focus and teams shared with the editor and with MeleeLink. A
 * fight starts when both teams have ships and the link agrees, and afterwards the menu appears
 * again unless the game is being left.
 */
#include "game/fleetmelee/melee.h"

#include "game/battle/battle.h"
#include "game/battle/counters.h"
#include "game/battle/space.h"
#include "game/fleetmelee/fleet_editor.h"
#include "game/fleetmelee/melee_link.h"
#include "game/fleetmelee/netplay/netplay.h"
#include "game/fleetmelee/pick_grids.h"
#include "game/shell/menu_keys.h"
#include "game/shell/sounds.h"
#include "game/state/glob_data.h"
#include "libs/graphics/color_map.h"
#include "libs/graphics/fade.h"

#include <algorithm>

namespace ovn {
namespace {

constexpr TimeCount kFadeTime = kOneSecond / 2;
constexpr TimeCount kIdleBeforeComputersFight = 10 * kOneSecond;
constexpr int kPlanetTypeCount = kFinalBattleWell;

/// The player whose half of the menu an item is in.
constexpr int PlayerOf(MeleeItem item)
{
    // Relies on the order of MeleeItem: what comes before Battle belongs to player 1, the rest to
    // player 0.
    return item < MeleeItem::Battle ? 1 : 0;
}

constexpr bool IsControl(MeleeItem item)
{
    return item == MeleeItem::ControlTop || item == MeleeItem::ControlBottom;
}

void FadeToBlack()
{
    FadeScreenAndWait(Fade::ToBlack, kFadeTime);
    FlushColorXForms();
}

void nextControlType(int player)
{
    ControlFlags& control = PlayerControl[player];
    if (control.has(kNetworkControl))
        closePlayerNetworkConnection(player);
    // A control that is not in the list makes find return the end, which like the last entry leads
    // to the first one.
    const auto* current = std::ranges::find(kLocalControls, control);
    control = current < &kLocalControls.back() ? current[1] : kLocalControls.front();
}

class MeleeMenu {
public:
    MeleeMenu()
    {
        const MeleeConfig config = LoadMeleeConfig();
        PlayerControl = config.controls;
        for (int team = 0; team < kTeamCount; ++team)
            screen_.setup.setTeam(team, config.teams[team]);
    }

    void run()
    {
        FlushInput();
        appear();
        RunMeleeLoop(screen_, kUsualMenuSounds, [this] { return DoMelee(); });
        StopMusic();
        SaveMeleeConfig({PlayerControl, {screen_.setup.team(0), screen_.setup.team(1)}});
    }

private:
    void appear()
    {
        PlayMusic(screen_.music, Repeat::Yes);
        screen_.focus = MeleeItem::Battle;
        DrawMeleeScreen(screen_);
        FadeScreen(Fade::ToColor, kFadeTime);
        idleSince_ = GetTimeCounter();
    }

    bool DoMelee()
    {
        // Two computers left alone for over ten seconds fight by themselves; the focus is moved
        // first because act takes the focused item.
        const bool isIdle =
            BothAreComputers() && GetTimeCounter() - idleSince_ > kIdleBeforeComputersFight;
        if (isIdle)
            focusOn(MeleeItem::Battle);
        const bool acts = isIdle || Pulsed(MenuControl::Select);
        if (acts)
            act(item());
        // This is also the key that has just ended a wait for the peer.
        if (!acts || (item() == MeleeItem::Battle && !Pulsed(MenuControl::Cancel)))
            navigate();
        // Taken after act, since a dialog or an editor may have outlasted the idle limit.
        if (acts)
            idleSince_ = GetTimeCounter();
        link_.releaseLostPlayers();
        return true;
    }

    void navigate()
    {
        const POINT step = PulsedDirection();
        // Left enters at the last row and column, the edge from which Right leaves DoEdit.
        if (Pulsed(MenuControl::Cancel))
            DoEdit(screen_, {});
        else if (step.x < 0)
            DoEdit(screen_, {.row = kTeamRows - 1, .column = kTeamColumns - 1});
        else if (step.y != 0)
            focusOn(std::clamp(static_cast<MeleeItem>(static_cast<int>(item()) + step.y),
                               MeleeItem::NetworkTop, MeleeItem::Quit));
        else
            return;
        idleSince_ = GetTimeCounter();
    }

    void focusOn(MeleeItem next)
    {
        // Status text belongs to the control items, so it is cleared on coming and going; focus is
        // set last because item() must still give the old one here.
        if (IsControl(item()) || IsControl(next))
            screen_.setStatus("");
        if (IsControl(next) && PlayerControl[PlayerOf(next)].has(kNetworkControl))
            link_.showStatus(PlayerOf(next));
        screen_.focus = next;
    }

    void act(MeleeItem chosen)
    {
        using enum MeleeItem;
        const int player = PlayerOf(chosen);
        switch (chosen) {
        case NetworkTop:
        case NetworkBottom:
            if (link_.connect(player))
                screen_.focus = Battle;
            return;
        case ControlTop:
        case ControlBottom:
            screen_.setStatus("");
            return nextControlType(player);
        case SaveTop:
        case SaveBottom:
            if (hasShips(TeamOf(player)))
                return DoSaveTeam(screen_.setup.team(TeamOf(player)), teams_);
            return PlayMenuSound(MenuSound::Error);
        case LoadTop:
        case LoadBottom:
            return DoLoadTeam(screen_, teams_, TeamOf(player));
        case Battle:
            if (!hasShips(0) || !hasShips(1))
                PlayMenuSound(MenuSound::Error);
            else if (link_.agreeToFight())
                fight();
            return;
        case Quit:
            return GameActivity.raise(ACTF_ABORT);
        }
    }

    void fight()
    {
        // Music and screen fade over the same half second. The volume goes back up only after
        // StopMusic, so the old tune is not heard again and the next one is.
        FadeMusic(0, kFadeTime);
        FadeToBlack();
        StopMusic();
        FadeMusic(kNormalMusicVolume, 0);

        SetPlayerInputAll();
        {
            // The scope keeps the pick grids alive for the whole battle and drops them before the
            // menu returns.
            const PickGrids grids(screen_.setup);
            load_gravity_well(ToWord(ZEB_Random()) % kPlanetTypeCount);
            ovn::Battle();
            free_gravity_well();
        }
        ClearPlayerInputAll();
        if (GameActivity.has(ACTF_ABORT))
            return;

        FadeToBlack();
        GameActivity.set(ACT_MELEE);
        FlushInput();
        appear();
    }

    // std::get throws while focus holds a TeamPlace; DoEdit sets it back to Battle before it
    // returns.
    [[nodiscard]] MeleeItem item() const { return std::get<MeleeItem>(screen_.focus); }
    [[nodiscard]] bool hasShips(int team) const
    {
        return MeleeTeam_getValue(screen_.setup.team(team)) != 0;
    }

    MeleeScreenState screen_{NetworkOutbox()};
    // Built after screen_, to which it refers, so this order must stay.
    MeleeLink link_{screen_};
    TeamList teams_;
    TimeCount idleSince_ = 0;
};

} // namespace

void Melee()
{
    InitGlobData();
    InitSpace();
    // The menu is a temporary, so it is gone before UninitSpace.
    MeleeMenu().run();
    UninitSpace();
    FlushInput();
}

} // namespace ovn
