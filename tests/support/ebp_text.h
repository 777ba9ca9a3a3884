#ifndef TESTS_SUPPORT_EBP_TEXT_H_
#define TESTS_SUPPORT_EBP_TEXT_H_

#include <string>

#include "common/text_writer.h"
#include "talven/bit_position.h"
#include "talven/ebp_writer.h"

namespace testing_support {

/// The two DB lines of a record block, written by talven's own writer.
inline std::string EbpBlock(const std::string& signal,
                            const talven::RecordBits& bits) {
  std::string text;
  auto out = common::TextWriter::ToString(&text);
  talven::EbpWriter(*out).WriteRecordBlock(signal, bits);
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
