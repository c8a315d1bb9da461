#pragma once
// Comma-separated rows as spreadsheets write them: quoted cells may hold commas, line
// breaks and doubled quotes; rows end with LF or CRLF; a leading byte-order mark is skipped.
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace sd {

struct CsvRow {
  int line = 0;  // where the row starts, from 1
  std::vector<std::string> cells;
};

struct CsvError : std::runtime_error {
  CsvError(int line_, const std::string& what) : std::runtime_error(what), line(line_) {}
  int line;
};

// Blank lines are skipped. Throws CsvError on an unterminated quote or text after a closing quote.
std::vector<CsvRow> ParseCsv(std::string_view text);

}  // namespace sd
