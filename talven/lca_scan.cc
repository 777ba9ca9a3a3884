#include "talven/lca_scan.h"

#include <algorithm>

#include "common/format.h"

namespace talven {

namespace {

bool Contains(const std::string& line, const char* text) {
  return line.find(text) != std::string::npos;
}

// The decoder line of a fast decoder net line, or 0 when it is none. All
// three tests run on every line; the highest-numbered output mark wins.
int DecoderLineOf(const std::string& line) {
  bool addnet = line.compare(0, 7, "Addnet ") == 0;
  bool decoder_pin = Contains(line, " DEC.");
  int decoderline = 0;
  if (Contains(line, ".O1 ")) decoderline = 1;
  if (Contains(line, ".O2 ")) decoderline = 2;
  if (Contains(line, ".O3 ")) decoderline = 3;
  if (Contains(line, ".O4 ")) decoderline = 4;
  return addnet && decoder_pin ? decoderline : 0;
}

// The name starts in column 8; a '/' starts it afresh, a blank or an
// underscore ends it, and so does column 240.
std::string NetNameOf(const std::string& line) {
  std::string name;
  for (size_t i = 7; i < line.size() && i < 240; ++i) {
    char c = line[i];
    if (c == ' ' || c == '_') break;
    if (c == '/') {
      name.clear();
    } else {
      name.push_back(c);
    }
  }
  return name;
}

}  // namespace

int SearchDeviceType(common::TextReader& flca) {
  int devicetype = 0;
  std::string line;
  flca.ReadLine(&line);  // line 1 never names the device
  for (int count = 0; count <= 5 && devicetype == 0; ++count) {
    flca.ReadLine(&line);
    if (Contains(line, "Design")) {
      if (Contains(line, "4003")) devicetype = 1;
      if (Contains(line, "4005")) devicetype = 2;
    }
  }
  return devicetype;
}

int SearchDecoder(common::TextReader& flca, DecoderTable* decodertable,
                  common::Console& console) {
  decodertable->clear();
  std::string line;
  flca.ReadLine(&line);
  // A last line without a line end sets the condition while it is read, and
  // so is not examined.
  while (!flca.eof()) {
    int decoderline = DecoderLineOf(line);
    if (decoderline != 0) {
      decodertable->push_back(
          {NetNameOf(line), static_cast<int16_t>(decoderline)});
    }
    flca.ReadLine(&line);
  }

  std::string listing;
  for (const XDECODER& row : *decodertable) {
    listing += " NetName = ";
    listing += row.decodername;
    listing += " ";
    listing += common::Format("    Line = %d \n ", row.decline);
  }
  listing +=
      common::Format(" There are %d fast decoder net in this LCA file. \n",
                     static_cast<int>(decodertable->size()));
  console.Write(listing);
  return decodertable->empty() ? -1 : 0;
}

int Getline(std::string_view cline, const DecoderTable& decodertable) {
  for (auto row = decodertable.rbegin(); row != decodertable.rend(); ++row) {
    const std::string& name = row->decodername;
    if (name.size() == cline.size() &&
        std::equal(cline.begin(), cline.end(), name.begin())) {
      return row->decline;
    }
  }
  return 0;
}

}  // namespace talven
