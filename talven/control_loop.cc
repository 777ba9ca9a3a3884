#include "talven/control_loop.h"

#include "common/failure.h"
#include "common/format.h"
#include "talven/ebp_writer.h"
#include "talven/record_fields.h"

namespace talven {

void RunControlLoop(common::TextReader& fpi, common::TextWriter& fpo,
                    const DecoderTable& decodertable, const Device& device) {
  std::string leading, clb, io, edge, cline, byteLabel, ch;
  fpi.ReadToken(&leading);
  // The end of the file is tested only here, at the head of an item: a
  // leading token that runs into the end is dropped, while the last field
  // of a record or a label may run into it and is still handled.
  while (!fpi.eof()) {
    if (leading == "#") {
      fpi.ReadLine(&ch);
      WriteComment(fpo, ch);
    } else if (leading == ":") {
      if (!fpi.ReadToken(&byteLabel)) throw common::Failure(kFormatError);
      WriteLabel(fpo, byteLabel);
      fpi.ReadLine(&ch);
    } else if (leading == "$") {
      fpi.ReadLine(&ch);
    } else {
      if (!fpi.ReadToken(&clb) || !fpi.ReadToken(&io) ||
          !fpi.ReadToken(&edge) || !fpi.ReadToken(&cline)) {
        throw common::Failure(kFormatError);
      }
      int nrow = row(clb, device.grid) - 1;
      int ncol = col(clb, device.grid) - 1;
      int nedge = GetEdge(edge);
      int nio = GetIo(io);
      int line = Getline(cline, decodertable);
      if (line == 0) {
        throw common::Failure(" Can not find this " + cline +
                              " net in LCA. \n");
      }
      WriteRecordBlock(fpo, leading,
                       ComputeRecordBits(device, nrow, ncol, nedge, nio, line));
    }
    fpi.ReadToken(&leading);
  }
}

}  // namespace talven
