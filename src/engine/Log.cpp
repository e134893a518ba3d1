/*
 * Turns each message into printable text, prints it to stderr when its level reaches the print
 * level, and hands the same text to the listeners whatever the level. The listener list, print
 * level and id counter are function-local statics, built on first use, so static objects in other
 * source files can log or listen before main starts.
 */
#include "engine/Log.h"

#include <algorithm>
#include <cstdio>
#include <utility>
#include <vector>

namespace engine {
namespace {

struct Entry {
  int id;
  Log::Listener listener;
};

std::vector<Entry>& Listeners() {
  static std::vector<Entry> listeners;
  return listeners;
}

LogLevel& PrintLevel() {
  static LogLevel level = LogLevel::Info;
  return level;
}

int& NextId() {
  static int id = 0;
  return id;
}

const char* Prefix(LogLevel level) {
  switch (level) {
    case LogLevel::Info: return "";
    case LogLevel::Warning: return "warning: ";
    case LogLevel::Error: return "error: ";
  }
  return "";
}

// Length of the well-formed UTF-8 sequence starting at text[at], or 0 when none does.
std::size_t Utf8SequenceLength(std::string_view text, std::size_t at) {
  // Plain char may be signed, and without the cast a byte such as 0xC3 would compare as negative.
  const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
  const unsigned char lead = byte(at);
  if (lead < 0x80) return 1;
  std::size_t length = 0;
  unsigned char low = 0x80, high = 0xBF;  // allowed range of the second byte
  // 0xC0 and 0xC1 could only begin overlong forms, so they are no leads. The narrowed second-byte
  // ranges keep out the remaining overlong forms, surrogates and code points above U+10FFFF.
  if (lead >= 0xC2 && lead <= 0xDF) length = 2;
  else if (lead == 0xE0) length = 3, low = 0xA0;
  else if (lead >= 0xE1 && lead <= 0xEC) length = 3;
  else if (lead == 0xED) length = 3, high = 0x9F;  // no surrogates
  else if (lead >= 0xEE && lead <= 0xEF) length = 3;
  else if (lead == 0xF0) length = 4, low = 0x90;
  else if (lead >= 0xF1 && lead <= 0xF3) length = 4;
  else if (lead == 0xF4) length = 4, high = 0x8F;
  else return 0;
  // A sequence cut off by the end of the text counts as malformed; this test also keeps the reads
  // below in bounds.
  if (at + length > text.size()) return 0;
  if (byte(at + 1) < low || byte(at + 1) > high) return 0;
  for (std::size_t i = 2; i < length; ++i)
    if (byte(at + i) < 0x80 || byte(at + i) > 0xBF) return 0;
  return length;
}

void AppendEscaped(std::string& out, unsigned char byte) {
  static const char kHex[] = "0123456789ABCDEF";
  out += "\\x";
  out += kHex[byte >> 4];
  out += kHex[byte & 0xF];
}

}  // namespace

std::string Log::Printable(std::string_view text, std::size_t maxBytes) {
  std::string out;
  out.reserve(std::min(text.size(), maxBytes) + 16);
  std::size_t at = 0;
  while (at < text.size()) {
    const unsigned char lead = static_cast<unsigned char>(text[at]);
    std::size_t length = Utf8SequenceLength(text, at);
    const bool control = length == 1 && (lead < 0x20 || lead == 0x7F) && lead != '\n' && lead != '\t';
    const std::size_t written = length == 0 || control ? 4 : length;
    // Tested with the size as written, four bytes for an escape, so neither a character nor an
    // escape is ever split at the limit.
    if (out.size() + written > maxBytes) break;
    if (length == 0 || control) {
      AppendEscaped(out, lead);
      // Only the bad byte is passed over and decoding resumes at the next one: 0xC3 followed by
      // "A" gives \xC3A.
      length = 1;
    } else {
      out.append(text.substr(at, length));
    }
    at += length;
  }
  // The note is added on top of maxBytes, so a cut result may be longer than the limit.
  if (at < text.size()) out += "... (" + std::to_string(text.size()) + " bytes in all)";
  return out;
}

void Log::Info(const std::string& message) { Write(LogLevel::Info, message); }
void Log::Warning(const std::string& message) { Write(LogLevel::Warning, message); }
void Log::Error(const std::string& message) { Write(LogLevel::Error, message); }

void Log::Write(LogLevel level, const std::string& raw) {
  const std::string message = Printable(raw);
  if (level >= PrintLevel()) std::fprintf(stderr, "%s%s\n", Prefix(level), message.c_str());
  // A copy, so a listener may add or remove listeners while it is called.
  std::vector<Entry> snapshot = Listeners();
  // A listener removed by an earlier one in this loop is still called for this message, and one
  // added now first hears the next.
  for (auto& entry : snapshot) entry.listener(level, message);
}

int Log::AddListener(Listener listener) {
  // Ids start at 1, which leaves -1 free for LogWatch to mean that it has stopped.
  int id = ++NextId();
  Listeners().push_back({id, std::move(listener)});
  return id;
}

void Log::RemoveListener(int id) {
  auto& listeners = Listeners();
  for (auto it = listeners.begin(); it != listeners.end(); ++it) {
    if (it->id == id) {
      listeners.erase(it);
      return;
    }
  }
}

void Log::SetPrintLevel(LogLevel level) { PrintLevel() = level; }

}  // namespace engine
