// Conversations with aliens.

#pragma once

namespace ovn {

enum class Conversation { DudoVi = 21 };

/// Returns whether a battle followed.
bool InitCommunication(Conversation conversation);

/// Runs the conversation that the adventure has due.
void RaceCommunication();

} // namespace ovn
