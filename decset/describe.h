#ifndef DECSET_DESCRIBE_H_
#define DECSET_DESCRIBE_H_

#include <ostream>
#include <string>

namespace decset {

/// `decset --describe`: the whole interface as one JSON document, for the
/// tools made from it (the completion, the manual's synopsis, the page's
/// lists): the commands with their operands, options and report formats,
/// every option, the bitstream formats with their extensions and whether
/// they are read and written, the setting words and the devices.
void Describe(const std::string& version, std::ostream& out);

}  // namespace decset

#endif  // DECSET_DESCRIBE_H_
