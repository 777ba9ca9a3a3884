#include "talven/control_loop.h"

#include "common/failure.h"
#include "talven/record_fields.h"
#include "talven/token_peek.h"

namespace talven {

namespace {

bool Is(std::string_view token, char mark) {
  return token.size() == 1 && token[0] == mark;
}

bool IsMark(std::string_view token) {
  return Is(token, '#') || Is(token, ':') || Is(token, '$');
}

// Longer than any buffer of a record: no control file holds such a token,
// and a file without whitespace (/dev/zero) would be read whole into one.
constexpr size_t kTokenLimit = size_t{64} << 10;
// So a token that the peek finds whole in a block is within it.
static_assert(common::ByteSource::kBlockSize <= kTokenLimit,
              "a block holds no token past the limit");

// ReadToken() of a token up to kTokenLimit; a longer one ends the run with
// the file-format message.
bool ReadField(common::TextReader& fpi, std::string* token) {
  const bool got = fpi.ReadToken(token, kTokenLimit);
  if (token->size() > kTokenLimit) throw common::Failure(kFormatError);
  return got;
}

// Checks one data record in the order row, column, edge, driver, net, and
// writes its record block.
void HandleRecord(std::string_view signal, std::string_view clb,
                  std::string_view io, std::string_view edge,
                  std::string_view cline, const DecoderTable& decodertable,
                  const xc4000::Device& device, formats::EbpWriter& fpo) {
  int nrow = row(clb, device.grid) - 1;
  int ncol = col(clb, device.grid) - 1;
  int nedge = GetEdge(edge);
  int nio = GetIo(io);
  int line = Getline(cline, decodertable);
  if (line == 0) {
    throw common::Failure(" Can not find this " + std::string(cline) +
                          " net in LCA. \n");
  }
  fpo.WriteRecordBlock(
      signal, xc4000::ComputeRecordBits(device, nrow, ncol, nedge, nio, line));
}

}  // namespace

void RunControlLoop(common::TextReader& fpi, formats::EbpWriter& fpo,
                    const DecoderTable& decodertable,
                    const xc4000::Device& device) {
  std::string leading, clb, io, edge, cline, byteLabel, ch;
  std::string_view tokens[5];
  for (;;) {
    // Most records lie whole in the read block, with whitespace behind:
    // then they are handled in place, and no read of theirs can meet the
    // end of the file.
    if (const size_t length = PeekTokens(fpi, tokens, 5)) {
      if (!IsMark(tokens[0])) {
        HandleRecord(tokens[0], tokens[1], tokens[2], tokens[3], tokens[4],
                     decodertable, device, fpo);
        fpi.Skip(length);
        continue;
      }
    }
    // The end of the file is tested only here, at the head of an item: a
    // leading token that runs into the end is dropped, while the last field
    // of a record or a label may run into it and is still handled.
    ReadField(fpi, &leading);
    if (fpi.eof()) break;
    if (Is(leading, '#')) {
      fpi.ReadLine(&ch);
      fpo.WriteComment(ch);
    } else if (Is(leading, ':')) {
      if (!ReadField(fpi, &byteLabel)) throw common::Failure(kFormatError);
      fpo.WriteLabel(byteLabel);
      fpi.ReadLine(&ch);
    } else if (Is(leading, '$')) {
      fpi.ReadLine(&ch);
    } else {
      if (!ReadField(fpi, &clb) || !ReadField(fpi, &io) ||
          !ReadField(fpi, &edge) || !ReadField(fpi, &cline)) {
        throw common::Failure(kFormatError);
      }
      HandleRecord(leading, clb, io, edge, cline, decodertable, device, fpo);
    }
  }
}

}  // namespace talven
