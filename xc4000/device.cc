/*
 * Constant geometry of the six members, with linear searches that turn a bitstream length or a
 * name into a pointer to one of these static objects, or nullptr.
 */
#include "xc4000/device.h"

#include <cctype>

namespace xc4000 {

// Frames grow from the right edge of the array to the left, bit positions
// from the bottom edge to the top.
const XBIT base4003[10] = {
    {366, 104}, {330, 94}, {294, 84}, {258, 74}, {222, 64},
    {185, 53},  {149, 43}, {113, 33}, {77, 23},  {41, 13},
};

// Neighbours lie 36 frames and 10 bits apart, except across the middle, where entry 6 to 7 steps
// 37 and 11 (294 to 257, 84 to 73).
const XBIT base4005[14] = {
    {510, 144}, {474, 134}, {438, 124}, {402, 114}, {366, 104},
    {330, 94},  {294, 84},  {257, 73},  {221, 63},  {185, 53},
    {149, 43},  {113, 33},  {77, 23},   {41, 13},
};

const Device kXC4003 = {"XC4003", base4003, 10, 126, 428, "XC4003H"};
const Device kXC4005 = {"XC4005", base4005, 14, 166, 572, "XC4005H"};
const Device kXC4003H = {"XC4003H", nullptr, 10, 126, 428, "XC4003"};
const Device kXC4005H = {"XC4005H", nullptr, 14, 166, 572, "XC4005"};
const Device kXC4003A = {"XC4003A", nullptr, 10, 122, 374};
const Device kXC4005A = {"XC4005A", nullptr, 14, 162, 502};
const Device* const kLayouts[4] = {&kXC4003A, &kXC4003, &kXC4005A, &kXC4005};

const Device* const kDevices[6] = {&kXC4003, &kXC4003H, &kXC4003A,
                                   &kXC4005, &kXC4005H, &kXC4005A};

const Device* LayoutOfLength(uint64_t bits) {
  for (const Device* layout : kLayouts) {
    // An XC4003 stream has 40 + 428 * 126 + 8 = 53976 bits; its H twin totals the same, so
    // kLayouts lists only one.
    if (layout->total() == bits) return layout;
  }
  return nullptr;
}

const Device* FindDevice(const std::string& name) {
  std::string upper;
  for (char c : name) {
    // toupper is undefined for negative char values, hence the unsigned cast.
    upper += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  }
  for (const Device* device : kDevices) {
    if (upper == device->name) return device;
  }
  return nullptr;
}

}  // namespace xc4000
