/*
 * Reads a text style, made of a colour and a list of tag pairs, and converts the colour to and
 * from hexadecimal. A bad colour or tag pair is reported and reading goes on.
 */
#include "framework/config/RichTextSetting.h"

#include <cmath>
#include <cstdio>

namespace Quillmoor {
namespace {

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// Rounds to the nearest step, so 0.5 becomes 127.5 and then 128, and a byte divided by 255 in
// ParseHexColor comes back unchanged.
int ToByte(float channel) {
  const float clamped = channel < 0.0f ? 0.0f : (channel > 1.0f ? 1.0f : channel);
  return static_cast<int>(std::lround(clamped * 255.0f));
}

}  // namespace

std::string RichTextSetting::ColorHex() const {
  // Eight digits and the terminator; the clamp in ToByte holds each channel to two digits.
  char buffer[9];
  std::snprintf(buffer, sizeof buffer, "%02X%02X%02X%02X", ToByte(color.r), ToByte(color.g), ToByte(color.b),
                ToByte(color.a));
  return buffer;
}

std::optional<glm::vec4> RichTextSetting::ParseHexColor(const std::string& text) {
  std::string digits = !text.empty() && text[0] == '#' ? text.substr(1) : text;
  if (digits.size() != 6 && digits.size() != 8) return std::nullopt;
  // Alpha stays 1 when only six digits are given: "#FF8000" gives 1, 128/255, 0 and 1.
  float channels[4] = {1.0f, 1.0f, 1.0f, 1.0f};
  for (std::size_t i = 0; i < digits.size(); i += 2) {
    const int high = HexDigit(digits[i]), low = HexDigit(digits[i + 1]);
    if (high < 0 || low < 0) return std::nullopt;
    channels[i / 2] = static_cast<float>(high * 16 + low) / 255.0f;
  }
  return glm::vec4(channels[0], channels[1], channels[2], channels[3]);
}

std::optional<RichTextSetting> RichTextSetting::Read(AssetReader& reader) {
  if (!reader.IsObject()) return std::nullopt;
  RichTextSetting setting;
  std::string colorText;
  if (reader.Read("color", colorText)) {
    if (auto color = ParseHexColor(colorText))
      setting.color = *color;
    else
      reader.ReportError("color", "\"" + colorText + "\" is not a colour (#RRGGBBAA)");
  }
  reader.Read("additionalMark", setting.additionalMark);
  // A mark without a closing bracket is reported but stays in the list.
  for (const auto& mark : setting.additionalMark)
    if (mark.find('>') == std::string::npos)
      reader.ReportError("additionalMark", "\"" + mark + "\" is not a tag pair such as <b></b>");
  reader.ReportUnknownKeys();
  return setting;
}

}  // namespace Quillmoor
