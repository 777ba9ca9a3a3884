/*
 * Writes the result of a check either as one JSON object or as lines of text. Both forms draw on
 * the same two inputs, the facts of the file and the structure that the scan found, and change
 * neither. The JSON form writes its whole set of top-level keys whatever was found, with null for
 * what is not known, and returns early. The text form leaves out the lines that would have nothing
 * to say, and ends with the verdict.
 */
#include "decset/report.h"
#include "decset/report_fields.h"
#include "decset/words.h"

namespace decset {

// A structure without a layout is accepted, as for a file that could not be read: device is then
// null, and each use of the layout below stands behind a test for it.
void WriteCheck(const std::string& rbt, const FileFacts& file,
                const Structure& s, Format format, std::ostream& out) {
  // The device's figures mean something only where the file is one.
  const xc4000::Device* device = s.fits_neither ? nullptr : s.layout;
  if (format == Format::kJson) {
    JsonWriter json(out);
    json.Object();
    json.Field("bitstream", JsonText(rbt));
    json.Field("format", file.format ? Json(formats::FormatName(*file.format))
                                     : Json(nullptr));
    json.Field("bit_order", file.order
                                ? Json(formats::BitOrderName(*file.order))
                                : Json(nullptr));
    json.Key("bit_header");
    // The key is already written, so both branches must supply a value, or the object would be
    // malformed.
    if (file.bit_header) {
      json.Object();
      json.Field("design", JsonName(file.bit_header->design));
      json.Field("part", JsonName(file.bit_header->part));
      json.Field("date", JsonName(file.bit_header->date));
      json.Field("time", JsonName(file.bit_header->time));
      json.End();
    } else {
      json.Value(nullptr);
    }
    json.Field("device", device ? Json(device->name) : Json(nullptr));
    json.Key("devices_of_layout");
    // An array of one or two names: the device's own and, where it has one, its twin's.
    if (device) {
      json.Array();
      json.Value(device->name);
      if (device->twin) json.Value(device->twin);
      json.End();
    } else {
      json.Value(nullptr);
    }
    json.Field("bytes_behind_stream", OrNull(file.bytes_behind_stream));
    json.Field("checked_as_named", s.named);
    // Null rather than a number where the header was not read, so that a reader does not take an
    // unread count for a real one.
    json.Field("length_count",
               s.header_read() ? Json(s.length_count) : Json(nullptr));
    json.Field("quendar_length_count", OrNull(s.quendar_length_count));
    json.Field("bits", s.bits);
    json.Field("frames", device ? Json(device->frames) : Json(nullptr));
    json.Field("bits_per_frame",
               device ? Json(device->bits_per_frame()) : Json(nullptr));
    // A value is given only where it holds for the frames read. Where the fields vary this is
    // null, and frames_with_other_check carries the count of those that differ.
    json.Field("error_check", s.constant_check() && !s.error_check.empty()
                                  ? Json(s.error_check)
                                  : Json(nullptr));
    json.Field("frames_with_other_check", s.frames_with_other_check);
    json.Field("frames_read", s.frames_read);
    json.Field("start_bits", s.start_bits);
    json.Field("postamble", s.postamble);
    json.Field("fill_bits", s.fill_bits);
    json.Field("ok", s.ok());
    json.Field("fault", s.ok() ? Json(nullptr)
                               : JsonText(Located(s.fault_place, s.fault)));
    json.End();
    return;
  }
  // The order of these tests matters: the last two branches read s.layout and need the null case
  // gone, and a file that fits no layout must not be headed with a device's name.
  if (s.layout == nullptr) {
    out << HeadingName(rbt) << ": no bitstream\n";
  } else if (s.fits_neither) {
    out << HeadingName(rbt) << ": a bitstream of no layout that decset knows\n";
  } else if (s.named) {
    out << HeadingName(rbt) << ": checked as an " << s.layout->name
        << " bitstream" << (s.cut_short ? ", cut short\n" : "\n");
  } else {
    out << HeadingName(rbt) << ": " << s.layout->Names() << " bitstream"
        << (s.cut_short ? ", cut short\n" : "\n");
  }
  if (file.format) {
    out << "  file format       " << formats::FormatDescription(*file.format);
    // The bit order is told only behind a known format, as the second half of the same line.
    if (file.order) {
      out << ", "
          << (*file.order == formats::BitOrder::kMsbFirst
                  ? "first bit in each byte's most significant bit"
                  : "bit-swapped: first bit in each byte's least "
                    "significant bit");
    }
    out << "\n";
  }
  if (file.bit_header) {
    out << "  design            " << file.bit_header->design << "\n"
        << "  part              " << file.bit_header->part << "\n"
        << "  date              " << file.bit_header->date << "\n"
        << "  time              " << file.bit_header->time << "\n";
  }
  // What was read of the frames, where that was not all of them.
  const std::string frames_read =
      s.frames_read == 1
          ? "the 1 frame read"
          : "each of the " + std::to_string(s.frames_read) + " frames read";
  // Without a layout and a header that was read, none of the lines from the length count to the
  // fill appear, and the verdict follows directly.
  if (s.layout != nullptr && s.header_read()) {
    // The byte count is rounded up, since a stream may end within a byte: 12 bits give (12 + 7) /
    // 8 = 2 bytes.
    out << "  length count      " << s.length_count << " bits, "
        << (s.length_count + 7) / 8 << " bytes: "
        << (s.length_agrees ? "agrees with the " : "differs from the ")
        << s.bits << " bits present\n";
    // A null device here means a layout that the file does not fit. Its frame figures are left
    // out, while the length count and the lines further down still appear.
    if (device != nullptr) {
      out << "  frames            " << device->frames << " of "
          << device->bits_per_frame() << " bits\n";
      out << "  start bits        ";
      // A failed start bit is told first, whatever number of frames was read. Only then do the
      // branches tell all frames, none and some apart, so that a stream cut short is not said to
      // be good in every frame.
      if (!s.start_bits_read) {
        out << "not all read as 0\n";
      } else if (s.all_frames) {
        out << "0 in every frame\n";
      } else if (s.frames_read == 0) {
        out << "none read\n";
      } else {
        out << "0 in " << frames_read << "\n";
      }
    }
    out << "  error-check field ";
    // Tested before constant_check(), so that a file with no field read is not shown with a blank
    // value.
    if (s.error_check.empty()) {
      out << "none read\n";
    } else if (s.constant_check()) {
      out << s.error_check
          << (s.all_frames ? " in every frame" : " in " + frames_read) << "\n";
    } else {
      // Here error_check is the value the others are compared with, and the count is of the frames
      // that carry a different one.
      out << "varies: "
          << Counted(s.frames_with_other_check, "frame carries", "frames carry")
          << " another than " << s.error_check << " (a CRC)\n";
    }
    // A missing postamble is called wrong only if the stream has at least the layout's total of
    // bits. A shorter stream gets "not read".
    out << "  postamble         "
        << (s.postamble                   ? "01111111"
            : s.bits >= s.layout->total() ? "wrong"
                                          : "not read")
        << "\n";
    out << "  fill              " << s.fill_bits << " bits\n";
  }
  // Written on every path of the text form, including those that skipped the lines above.
  out << "  " << (s.ok() ? "ok" : "fault: " + Located(s.fault_place, s.fault))
      << "\n";
}

}  // namespace decset
