#ifndef FORMATS_EBP_WRITER_H_
#define FORMATS_EBP_WRITER_H_

#include <string>
#include <string_view>

#include "common/text_writer.h"
#include "xc4000/decoder_bits.h"

namespace formats {

/// What the 34-line EBP header names.
struct EbpHeader {
  std::string output;   ///< the output file's name, as opened
  std::string control;  ///< file1 as typed
  std::string lca;      ///< file2 as typed
  const xc4000::Device* device;
  std::string timestamp;  ///< with its own newline
};

/// Writes the EBP file: the header, then one entry per control-file item.
class EbpWriter {
 public:
  explicit EbpWriter(common::TextWriter& out) : out_(out) {}

  void WriteHeader(const EbpHeader& header);
  /// "; " and the rest of a "#" control line, which keeps its own line end.
  void WriteComment(const std::string& text);
  /// "%s label  byte \n".
  void WriteLabel(const std::string& label);
  /// The bit0 line, naming |signal| (a token: no whitespace in it), and the
  /// bit1 line of one record.
  void WriteRecordBlock(std::string_view signal,
                        const xc4000::RecordBits& bits);

 private:
  common::TextWriter& out_;
};

}  // namespace formats

#endif  // FORMATS_EBP_WRITER_H_
