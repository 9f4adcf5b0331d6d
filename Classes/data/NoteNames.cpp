// The note-name table.
#include "data/NoteNames.h"

const std::array<const char*, kNoteNameCount>& noteNameTable() {
    static const std::array<const char*, kNoteNameCount> names = {
        "A-2", "#A-2",  "B-2",                                                                      //
        "C-1", "#C-1",  "D-1",  "#D-1", "E-1", "F-1", "#F-1", "G-1", "#G-1", "A-1", "#A-1", "B-1",  //
        "C-0", "#C-0",  "D-0",  "#D-0", "E-0", "F-0", "#F-0", "G-0", "#G-0", "A-0", "#A-0", "B-0",  //
        "c",   "#c",    "d",    "#d",   "e",   "f",   "#f",   "g",   "#g",   "a",   "#a",   "b",    //
        "c1",  "#c1",   "d1",   "#d1",  "e1",  "f1",  "#f1",  "g1",  "#g1",  "a1",  "#a1",  "b1",   //
        "c2",  "#c2",   "d2",   "#d2",  "e2",  "f2",  "#f2",  "g2",  "#g2",  "a2",  "#a2",  "b2",   //
        "c3",  "#c3",   "d3",   "#d3",  "e3",  "f3",  "#f3",  "g3",  "#g3",  "a3",  "#a3",  "b3",   //
        "c4",  "#c4",   "d4",   "#d4",  "e4",  "f4",  "#f4",  "g4",  "#g4",  "a4",  "#a4",  "b4",   //
        "c5",  "empty", "mute",
    };
    return names;
}

bool isSilentNoteName(const std::string& name) { return name == "empty" || name == "mute"; }
