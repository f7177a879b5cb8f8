// Saving the running adventure and bringing one back. A failure of either changes nothing: the
// slot keeps its earlier file, and the running game goes on as it was.

#pragma once

#include "game/adventure/saves/save_format.h"

namespace ovn {

inline constexpr int kSaveSlotCount = 50;

/// Two digits.
std::string SlotNumber(int slot);

/// In saveDir.
std::string SaveFileName(int slot);

bool SaveGame(int slot);

/// Nothing for a slot that is empty or unreadable.
std::optional<SUMMARY_DESC> LoadGameSummary(int slot);

/// Replaces the running game's records, and leaves in NextActivity where the loaded one goes on.
/// The caller then raises ACTF_LOAD.
bool LoadGame(int slot);

// The same with a file's contents in memory.
std::vector<std::uint8_t> SerializeGame();
bool RestoreGame(ByteSpan file);

} // namespace ovn
