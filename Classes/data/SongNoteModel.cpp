// The score notation parser and writer.
#include "data/SongNoteModel.h"

namespace {
int letterUnits(char c) {
    switch (c) {
        case 'G':
            return 256;
        case 'H':
            return 128;
        case 'I':
            return 64;
        case 'J':
            return 32;
        case 'K':
            return 16;
        case 'L':
            return 8;
        case 'M':
            return 4;
        case 'N':
            return 2;
        case 'O':
            return 1;
        default:
            return 0;
    }
}
}  // namespace

int SongNoteModel::getDurationByChar(const std::string& duration) {
    int sum = 0;
    for (char c : duration) {
        int units = letterUnits(c);
        // A hostile token of millions of "G"s must not overflow.
        if (sum > (1 << 30) - units) return 1 << 30;
        sum += units;
    }
    return sum;
}

SongNoteModel* SongNoteModel::create(const std::string& token) {
    auto* note = new SongNoteModel();
    note->m_NoteStr = token;
    std::string name;
    std::string duration;
    bool inDuration = false;
    auto closeName = [&](bool counts) {
        note->m_noteNames.push_back(name == "O" ? std::string("mute") : name);
        if (counts) note->m_Length += 1.0f;
        name.clear();
    };
    for (char c : token) {
        switch (c) {
            case '(':
                break;
            case '<':
            case '>':
                name.clear();
                break;
            case '&':
            case ')':
                closeName(true);
                break;
            case '~':
                closeName(false);
                note->m_isGliding = true;
                break;
            case '[':
                if (!name.empty()) closeName(true);
                inDuration = true;
                break;
            case ']':
                note->m_NoteBeats = getDurationByChar(duration);
                inDuration = false;
                break;
            default:
                if (inDuration) {
                    duration += c;
                } else {
                    name += c;
                }
                break;
        }
    }
    for (const std::string& n : note->m_noteNames) {
        if (n == "mute" || n == "empty") note->m_isEmpty = true;
    }
    return note;
}

SongNoteModel* SongNoteModel::createEmpty(int beats) {
    auto* note = new SongNoteModel();
    note->m_NoteBeats = beats;
    note->m_isEmpty = true;
    return note;
}

SongNoteModel* SongNoteModel::create(const SongNoteModel& other) {
    auto* note = new SongNoteModel();
    note->m_NoteBeats = other.m_NoteBeats;
    note->m_PlayTime = other.m_PlayTime;
    note->m_Length = other.m_Length;
    note->m_TileLength = other.m_TileLength;
    note->m_TileIndex = other.m_TileIndex;
    note->m_PeriodModel = other.m_PeriodModel;
    note->m_NoteStr = other.m_NoteStr;
    note->m_noteNames = other.m_noteNames;
    return note;
}

void SongNoteModel::copyAllFrom(const SongNoteModel& other) {
    m_PlayTime = other.m_PlayTime;
    m_Length = other.m_Length;
    m_NoteBeats = other.m_NoteBeats;
    m_PeriodModel = other.m_PeriodModel;
    m_NoteStr = other.m_NoteStr;
    m_TileIndex = other.m_TileIndex;
    m_TileLength = other.m_TileLength;
    m_isEmpty = other.m_isEmpty;
    m_isGliding = other.m_isGliding;
    m_noteNames = other.m_noteNames;
}

std::string SongNoteModel::toJson() const {
    if (m_noteNames.empty()) return std::string();
    std::string out;
    if (m_noteNames.size() == 1) {
        out = m_noteNames[0];
    } else {
        out = "(";
        for (size_t i = 0; i < m_noteNames.size(); ++i) {
            if (i > 0) out += '&';
            out += m_noteNames[i];
        }
        out += ')';
    }
    out += '[';
    out += GetDurationStr(m_NoteBeats);
    out += ']';
    return out;
}

std::string GetDurationStr(int beats) {
    std::string out;
    if (beats <= 0) return out;
    out.append(static_cast<size_t>(beats / 256), 'G');
    int rest = beats % 256;
    static const char letters[] = "HIJKLMNO";
    int value = 128;
    for (int i = 0; i < 8; ++i, value >>= 1) {
        if (rest >= value) {
            out += letters[i];
            rest %= value;
        }
    }
    return out;
}
