// Any text as a notation token: parsed, written back and parsed again without a fault.
#include <cstdint>
#include <string>

#include "data/SongNoteModel.h"
#include "engine/base/Log.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool quiet = (tf::setLogSink([](tf::LogLevel, const std::string&) {}), true);
    (void)quiet;
    const std::string token(reinterpret_cast<const char*>(data), size);
    SongNoteModel* note = SongNoteModel::create(token);
    if (!note) return 0;
    SongNoteModel* again = SongNoteModel::create(note->toJson());
    if (again) again->release();
    SongNoteModel* copy = SongNoteModel::create(*note);
    copy->release();
    (void)GetDurationStr(note->getNoteBeats());
    note->release();
    return 0;
}
