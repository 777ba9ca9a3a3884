/*
 * Turns a report format into its fixed lower-case word, falling back to "text" for a value outside
 * the enumeration.
 */
#include "decset/report.h"

namespace decset {

const char* ReportFormatName(Format format) {
  switch (format) {
    case Format::kText:
      return "text";
    case Format::kCsv:
      return "csv";
    case Format::kJson:
      return "json";
    case Format::kSettings:
      return "settings";
  }
  return "text";
}

}  // namespace decset
