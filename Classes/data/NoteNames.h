// The 90 note names: the 88 piano keys from the lowest A to the highest C, then the two silent names.
#pragma once

#include <array>
#include <string>

constexpr int kNoteNameCount = 90;
constexpr int kPianoKeyCount = 88;

// Name of note index 0-89; index i below 88 is MIDI note 21 + i.
const std::array<const char*, kNoteNameCount>& noteNameTable();
// True for the names that never sound ("empty" and "mute").
bool isSilentNoteName(const std::string& name);
