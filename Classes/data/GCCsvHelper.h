// Reads a comma-separated asset file into rows of text cells.
#pragma once

#include <string>
#include <vector>

class GCCsvHelper {
  public:
    GCCsvHelper();

    // Forgets any earlier file, then reads the asset at path. False when it cannot be found or read.
    bool openAndResolveFile(const std::string& path);
    // Reads already loaded text (the same rules as a file).
    void resolveText(const std::string& text);
    // The cell's text; "" outside the rows, the column count, or a short row.
    const std::string& getData(unsigned int row, unsigned int column) const;

    size_t getRowCount() const { return m_rows.size(); }
    int getColumnCount() const { return m_columnCount; }

    // Steps of the reader.
    void rowSplit(std::vector<std::string>& lines, const std::string& text, char delimiter) const;
    void fieldSplit(std::vector<std::string>& fields, std::string line) const;
    // Reads a quoted field starting at index (the quote); gives the index after it.
    size_t getFieldWithQuoted(const std::string& line, size_t index, std::string& field) const;
    size_t getFieldNoQuoted(const std::string& line, size_t index, std::string& field) const;

  private:
    std::string m_separators;
    std::vector<std::vector<std::string>> m_rows;
    int m_columnCount = 0;
};
