/*
 * Splits the text into rows in one pass, with i as the read position and line as the current line
 * number. An inner loop consumes a quoted cell whole, and errors carry the line where the fault
 * was met or the quote opened.
 */
#include "engine/localization/Csv.h"

namespace sd {

std::vector<CsvRow> ParseCsv(std::string_view text) {
  if (text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);
  std::vector<CsvRow> rows;
  CsvRow row{1, {}};
  std::string cell;
  int line = 1;
  size_t i = 0;
  auto endRow = [&] {
    row.cells.push_back(std::move(cell));
    cell.clear();
    const bool blank = row.cells.size() == 1 && row.cells[0].empty();
    if (!blank) rows.push_back(std::move(row));
    row = CsvRow{line, {}};
  };
  while (i < text.size()) {
    // A quote opens a quoted cell only at the cell's start; in a"b it is an ordinary character.
    if (cell.empty() && text[i] == '"') {
      const int opened = line;
      ++i;
      for (;;) {
        if (i >= text.size()) throw CsvError(opened, "a quoted cell opened here is never closed");
        if (text[i] == '"') {
          if (i + 1 < text.size() && text[i + 1] == '"') {
            cell += '"';
            i += 2;
            continue;
          }
          ++i;
          break;
        }
        if (text[i] == '\n') ++line;
        cell += text[i++];
      }
      if (i < text.size() && text[i] != ',' && text[i] != '\n' && !text.substr(i).starts_with("\r\n"))
        throw CsvError(line, "text after the closing quote of a cell");
      continue;
    }
    const char c = text[i];
    if (c == ',') {
      row.cells.push_back(std::move(cell));
      cell.clear();
      ++i;
    } else if (c == '\n' || text.substr(i).starts_with("\r\n")) {
      i += c == '\n' ? 1 : 2;
      // Counted before endRow, which stamps the next row with this line.
      ++line;
      endRow();
    } else {
      cell += c;
      ++i;
    }
  }
  // The last row may lack a line break.
  if (!cell.empty() || !row.cells.empty()) endRow();
  return rows;
}

}  // namespace sd
