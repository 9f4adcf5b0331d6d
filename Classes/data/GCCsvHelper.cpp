// The CSV reader for the song catalogue and the song names.
#include "data/GCCsvHelper.h"

#include "engine/base/Log.h"
#include "engine/io/FileUtils.h"

namespace {
const std::string kEmpty;
constexpr int kReadAttempts = 3;
}  // namespace

GCCsvHelper::GCCsvHelper() : m_separators(",") {}

bool GCCsvHelper::openAndResolveFile(const std::string& path) {
    m_rows.clear();
    m_columnCount = 0;
    auto* files = tf::FileUtils::getInstance();
    std::string fullPath = files->fullPathForFilename(path);
    if (fullPath.empty()) return false;
    std::string text;
    for (int attempt = 0; attempt < kReadAttempts && text.empty(); ++attempt) {
        text = files->getStringFromFile(fullPath);
    }
    if (text.empty()) return false;
    resolveText(text);
    return true;
}

void GCCsvHelper::resolveText(const std::string& text) {
    m_rows.clear();
    m_columnCount = 0;
    std::vector<std::string> lines;
    rowSplit(lines, text, '\n');
    for (const std::string& line : lines) {
        std::vector<std::string> fields;
        fieldSplit(fields, line);
        if (static_cast<int>(fields.size()) > m_columnCount) m_columnCount = static_cast<int>(fields.size());
        m_rows.push_back(std::move(fields));
    }
}

const std::string& GCCsvHelper::getData(unsigned int row, unsigned int column) const {
    if (row >= m_rows.size() || static_cast<int>(column) >= m_columnCount || column >= m_rows[row].size()) {
        return kEmpty;
    }
    return m_rows[row][column];
}

void GCCsvHelper::rowSplit(std::vector<std::string>& lines, const std::string& text, char delimiter) const {
    size_t pos = 0;
    while (pos < text.size()) {
        while (pos < text.size() && text[pos] == delimiter) ++pos;
        if (pos >= text.size()) break;
        size_t end = text.find(delimiter, pos);
        // A last line without its line feed is kept too.
        if (end == std::string::npos) end = text.size();
        lines.push_back(text.substr(pos, end - pos));
        pos = end;
    }
}

void GCCsvHelper::fieldSplit(std::vector<std::string>& fields, std::string line) const {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.empty()) return;
    size_t index = 0;
    while (true) {
        std::string field;
        size_t next;
        if (index < line.size() && line[index] == '"') {
            next = getFieldWithQuoted(line, index, field);
        } else {
            next = getFieldNoQuoted(line, index, field);
        }
        fields.push_back(std::move(field));
        if (next == std::string::npos) break;
        index = next;
    }
}

size_t GCCsvHelper::getFieldWithQuoted(const std::string& line, size_t index, std::string& field) const {
    if (index >= line.size() || line[index] != '"') {
        TF_LOGW("start char is not quote when call %s", "getFieldWithQuoted");
        return std::string::npos;
    }
    size_t close = line.find('"', index + 1);
    if (close == std::string::npos) {
        field = line.substr(index + 1);
        TF_LOGW("resoleve the line error: no pair quote, line:%s, field:%s, start index:%d", line.c_str(),
                field.c_str(), static_cast<int>(index));
        return std::string::npos;
    }
    field = line.substr(index + 1, close - index - 1);
    size_t sep = line.find_first_of(m_separators, close + 1);
    if (sep == std::string::npos) return std::string::npos;
    return sep + 1;
}

size_t GCCsvHelper::getFieldNoQuoted(const std::string& line, size_t index, std::string& field) const {
    size_t sep = line.find_first_of(m_separators, index);
    if (sep == std::string::npos) {
        field = line.substr(index);
        return std::string::npos;
    }
    field = line.substr(index, sep - index);
    return sep + 1;
}
