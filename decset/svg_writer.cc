/*
 * Builds an SVG document as indented text in a buffer and hands it to a callback in pieces, so a
 * large drawing need not be held whole. The constructor opens the root element; a stack of open
 * names gives both the indentation and the closing tags. Finish() has to come last, since without
 * it the tail of the buffer is not sent.
 */
#include "decset/svg_writer.h"

#include <cstdio>

namespace decset {

namespace {

std::string XmlEscaped(const std::string& text) {
  std::string out;
  for (char c : text) {
    switch (c) {
      case '&':
        out += "&amp;";
        break;
      case '<':
        out += "&lt;";
        break;
      case '>':
        out += "&gt;";
        break;
      case '"':
        out += "&quot;";
        break;
      case '\'':
        out += "&apos;";
        break;
      default:
        // Control characters have no place in XML 1.0.
        if (static_cast<unsigned char>(c) < 0x20 && c != '\t' && c != '\n' &&
            c != '\r') {
          out += "\xef\xbf\xbd";  // U+FFFD
        } else {
          out += c;
        }
    }
  }
  return out;
}

}  // namespace

std::string Coordinate(double value) {
  char text[32];
  std::snprintf(text, sizeof text, "%.2f", value);
  std::string s = text;
  while (s.back() == '0') s.pop_back();
  // 100.00 loses its zeros up to the point and then the point, so the zeros of 100 stay. -0.001
  // prints as -0.00 and trims to -0, hence the check below.
  if (s.back() == '.') s.pop_back();
  return s == "-0" ? "0" : s;
}

SvgWriter::SvgWriter(double width, double height,
                     std::function<void(const std::string&)> write)
    : write_(std::move(write)) {
  out_ = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
  Open("svg",
       {{"xmlns", "http://www.w3.org/2000/svg"},
        {"width", Coordinate(width)},
        {"height", Coordinate(height)},
        {"viewBox", "0 0 " + Coordinate(width) + " " + Coordinate(height)},
        {"font-family", "sans-serif"}});
}

void SvgWriter::Start(const std::string& name, const Attributes& attributes) {
  // Checked only before an element begins, so a piece ends at a line end and can run somewhat past
  // 65,536 characters.
  if (out_.size() >= (1 << 16)) Flush();
  out_ += std::string(2 * open_.size(), ' ') + "<" + name;
  for (const auto& [key, value] : attributes) {
    out_ += " " + key + "=\"" + XmlEscaped(value) + "\"";
  }
}

void SvgWriter::Open(const std::string& name, const Attributes& attributes) {
  Start(name, attributes);
  out_ += ">\n";
  open_.push_back(name);
}

void SvgWriter::End() {
  // Needs an open element. The name comes off the stack before the indentation is computed, so the
  // closing tag lines up with its opening one.
  const std::string name = open_.back();
  open_.pop_back();
  out_ += std::string(2 * open_.size(), ' ') + "</" + name + ">\n";
}

void SvgWriter::Empty(const std::string& name, const Attributes& attributes) {
  Start(name, attributes);
  out_ += "/>\n";
}

void SvgWriter::Text(const std::string& name, const Attributes& attributes,
                     const std::string& text) {
  Start(name, attributes);
  out_ += ">" + XmlEscaped(text) + "</" + name + ">\n";
}

void SvgWriter::Flush() {
  if (!out_.empty()) write_(out_);
  out_.clear();
}

void SvgWriter::Finish() {
  while (!open_.empty()) End();
  Flush();
}

}  // namespace decset
