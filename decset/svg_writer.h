#ifndef DECSET_SVG_WRITER_H_
#define DECSET_SVG_WRITER_H_

#include <functional>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

namespace decset {

/// A small writer of an SVG document: elements with attributes, nested, and
/// text, every attribute value and text escaped. (No XML library that Debian
/// keeps builds for the Windows program too.)
class SvgWriter {
 public:
  using Attributes = std::vector<std::pair<std::string, std::string>>;

  /// The document goes to |write| in pieces as it is written.
  SvgWriter(double width, double height,
            std::function<void(const std::string&)> write);

  /// An element that holds others until End().
  void Open(const std::string& name, const Attributes& attributes);
  void End();
  /// An element without content.
  void Empty(const std::string& name, const Attributes& attributes);
  /// An element that holds only |text| (UTF-8). Every attribute value and
  /// text is escaped: the five XML special characters as entities, and
  /// control characters, which XML 1.0 does not allow, as U+FFFD.
  void Text(const std::string& name, const Attributes& attributes,
            const std::string& text);

  /// Closes every element and sends the rest of the document.
  void Finish();

 private:
  void Start(const std::string& name, const Attributes& attributes);
  void Flush();

  std::function<void(const std::string&)> write_;
  std::string out_;
  std::vector<std::string> open_;
};

/// A number for an attribute: at most two decimals, no trailing zeros.
std::string Coordinate(double value);

}  // namespace decset

#endif  // DECSET_SVG_WRITER_H_
