// Conversations with aliens.

#pragma once

#include "libs/graphics/geometry.h"
#include "libs/time/clock.h"

namespace ovn {

enum class Conversation {
    Videzi,
    Dared,
    Commander,
    Zuz,
    Zivav,
    Rorezezu,
    Zedere,
    Veroz,
    Ravuvuzid,
    Razur,
    Daz,
    Rorar,
    Ozevari,
    Zivizi,
    Vidizir,
    Vudad,
    ZerizuvevProbe,
    Doved,
    Kalvex,
    Vavezaziz,
    Roruze,
    DudoVi,
    TalkingPet,
    ZerizuvevHome,
    KalvexDrone,
    RorarRebels,
    None, ///< For ships that have no script of their own.
};

/// How the conversation screen opens.
enum class CommIntro { CrossFadeSpace, CrossFadeWindow, CrossFadeScreen, FadeIn };

/// The portrait's place on the screen. Only the out-takes of the credits move it.
inline RECT CommWndRect{7, 10, kScreenWidth - 78, kScreenHeight - 133};

// These leave the progress slider and the oscilloscope out of the screen.
inline bool sliderDisabled = false;
inline bool oscillDisabled = false;

/// For the next conversation. Only a fade-in takes a time.
void SetCommIntroMode(CommIntro mode, TimeCount fadeTime = 0);

/// Returns whether a battle followed.
bool InitCommunication(Conversation conversation);

/// Runs the conversation that the adventure has due.
void RaceCommunication();

} // namespace ovn
