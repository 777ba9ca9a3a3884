#ifndef TESTS_SUPPORT_EBP_TEXT_H_
#define TESTS_SUPPORT_EBP_TEXT_H_

#include <string>

#include "common/text_writer.h"
#include "formats/ebp_writer.h"
#include "xc4000/decoder_bits.h"

namespace testing_support {

/// The two DB lines of a record block, written by talven's own writer.
inline std::string EbpBlock(const std::string& signal,
                            const xc4000::RecordBits& bits) {
  std::string text;
  auto out = common::TextWriter::ToString(&text);
  formats::EbpWriter(*out).WriteRecordBlock(signal, bits);
  out->Close();
  return text;
}

/// An .ebp file of |device| ("XC4003") with |body| after its device line.
inline std::string EbpText(const std::string& device, const std::string& body) {
  return "; ------------------------------------------------------------ \r\n"
         ";    Device type    : " +
         device + " chip \r\n" + body;
}

}  // namespace testing_support

#endif  // TESTS_SUPPORT_EBP_TEXT_H_
