#pragma once

#include <QList>
#include <array>
#include <cstdint>

// How a file's content is overwritten before it is deleted.
enum class TWipeMethod {
  OnePass = 0,     // zeros
  ThreePasses = 1, // zeros, ones, random
  Gutmann = 2,     // Gutmann's 35 passes
};

// An option value outside the known methods gives the one-pass method.
TWipeMethod WipeMethodFromOption(int value);

// The content of one pass: random bytes, or a one- or three-byte pattern
// repeated over the whole file.
struct TPassPattern {
  bool Random = false;
  std::array<std::uint8_t, 3> Bytes{};  // a one-byte pattern repeats its byte three times

  static TPassPattern Fill(std::uint8_t byte) { return {false, {byte, byte, byte}}; }
  static TPassPattern Triple(std::uint8_t a, std::uint8_t b, std::uint8_t c) { return {false, {a, b, c}}; }
  static TPassPattern RandomBytes() { return {true, {}}; }
  bool operator==(const TPassPattern&) const = default;
};

// The passes of a method, in order. A final file (one the engine keeps
// appending to, "index.dat") gets a last pass of zeros with the three-pass
// and Gutmann methods.
QList<TPassPattern> PassPlan(TWipeMethod method, bool finalFile);
