// The resource types of pictures and fonts. docs/drawing.md describes their files.

#pragma once

namespace ovn {

/// Registers "GFXRES" and "FONTRES".
void InstallGraphicResTypes();

} // namespace ovn
