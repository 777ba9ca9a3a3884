#ifndef DECSET_DECODER_MAP_H_
#define DECSET_DECODER_MAP_H_

#include <functional>
#include <string>
#include <vector>

#include "decset/decoder_lines.h"
#include "decset/report.h"
#include "decset/structure.h"

namespace decset {

/// What the caption of a map names.
struct MapCaption {
  std::string title;
  std::string ebp;
  std::string rbt;
  std::string date;  ///< such as 2026-12-22
};

/// One self-contained SVG document of the CLB array of |layout| with its
/// four edges of four decoder lines, a mark for every connection that show
/// lists (its shape the driver, its colour and glyph the setting, its
/// signal beside it and a tooltip), each decoder line with its term from
/// |lines| as its tooltip, a legend, and the terms beneath, given to
/// |write| piece by
/// piece as it is drawn. Names from the .ebp are read as code page 437;
/// the title and the file names are kept when they are UTF-8.
void DecoderMap(const xc4000::Device& layout,
                const std::vector<ShownConnection>& shown,
                const std::vector<DecoderLine>& lines,
                const MapCaption& caption,
                const std::function<void(const std::string&)>& write);

}  // namespace decset

#endif  // DECSET_DECODER_MAP_H_
