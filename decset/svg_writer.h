#ifndef DECSET_SVG_WRITER_H_
#define DECSET_SVG_WRITER_H_

#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

namespace decset {

/// Text with the five XML special characters written as entities, so that
/// any name is safe inside an element or an attribute.
std::string XmlEscaped(const std::string& text);

/// A small writer of an SVG document: elements with attributes, nested, and
/// text, every attribute value and text escaped. (No XML library that Debian
/// keeps builds for the Windows program too.)
class SvgWriter {
 public:
  using Attributes = std::vector<std::pair<std::string, std::string>>;

  SvgWriter(double width, double height);

  /// An element that holds others until End().
  void Open(const std::string& name, const Attributes& attributes);
  void End();
  /// An element without content.
  void Empty(const std::string& name, const Attributes& attributes);
  /// An element that holds only |text|.
  void Text(const std::string& name, const Attributes& attributes,
            const std::string& text);

  /// The document, every element closed.
  std::string Finish();

 private:
  void Start(const std::string& name, const Attributes& attributes);

  std::string out_;
  std::vector<std::string> open_;
};

/// A number for an attribute: at most two decimals, no trailing zeros.
std::string Coordinate(double value);

}  // namespace decset

#endif  // DECSET_SVG_WRITER_H_
