// An alien's speech: lines are spliced into one track, which is played with one subtitle page after
// another. A line whose voice clip is missing becomes silence, as long as its text takes to read.
// All of this is for the game thread, and without a track it does nothing.

#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace ovn {

/// Runs whenever a page begins, also after a seek. It runs on the stream task or the game thread
/// with the track locked, so it must not call the track player.
using PageCallback = void (*)();

/// Appends a line, each text line of which is a page. With an empty `clip` the text is added to the
/// last page instead. `timestamps` lists the lengths in milliseconds of all pages but the last;
/// when it is empty they are estimated.
void SpliceTrack(std::string_view clip, std::string_view text, std::string_view timestamps = {},
                 PageCallback callback = nullptr);

/// Appends short clips, such as the words of a number, and adds `text` to the last page. The next
/// line spliced carries on with that page.
void SpliceMultiTrack(std::span<const std::string_view> clips, std::string_view text);

void PlayTrack();

/// Stops the speech and throws the track away.
void StopTrack();

/// Skips to the end.
void JumpTrack();

void PauseTrack();
void ResumeTrack();

/// The number of the line that is being decoded, from 1, or 0 once the track has ended. Decoding
/// runs up to eight buffers ahead of what is heard, so this moves on to the next line before the
/// last page of this one has gone; GetTrackSubtitle() follows what is heard.
int PlayingTrack();

void FastReverse_Smooth();
void FastForward_Smooth();
void FastReverse_Page();
void FastForward_Page();

/// How far the speech has come, on a scale from 0 to `units`.
int GetTrackPosition(int units);

/// The page that is showing, or nothing.
std::string GetTrackSubtitle();

/// All pages of the track, in order.
std::vector<std::string> GetTrackSubtitles();

} // namespace ovn
