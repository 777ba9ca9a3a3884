#ifndef TALVEN_EBP_WRITER_H_
#define TALVEN_EBP_WRITER_H_

#include <string>

#include "common/text_writer.h"
#include "talven/bit_position.h"

namespace talven {

/// What the 34-line EBP header names.
struct EbpHeader {
  std::string output;     ///< the output file's name, as opened
  std::string control;    ///< file1 as typed
  std::string lca;        ///< file2 as typed
  const Device* device;
  std::string timestamp;  ///< with its own newline
};

void WriteEbpHeader(common::TextWriter& out, const EbpHeader& header);

/// "; " and the rest of a "#" control line, which keeps its own line end.
void WriteComment(common::TextWriter& out, const std::string& text);

/// "%s label  byte \n".
void WriteLabel(common::TextWriter& out, const std::string& label);

/// The bit0 line, naming |signal|, and the bit1 line of one record.
void WriteRecordBlock(common::TextWriter& out, const std::string& signal,
                      const RecordBits& bits);

}  // namespace talven

#endif  // TALVEN_EBP_WRITER_H_
