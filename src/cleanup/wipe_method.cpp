#include "cleanup/wipe_method.h"

namespace {
using P = TPassPattern;

QList<TPassPattern> Rotations(std::uint8_t a, std::uint8_t b, std::uint8_t c) {
  return {P::Triple(a, b, c), P::Triple(b, c, a), P::Triple(c, a, b)};
}

// Peter Gutmann's sequence: four random passes, the patterns aimed at the
// encodings of older drives, four random passes again.
QList<TPassPattern> GutmannPasses() {
  QList<TPassPattern> passes(4, P::RandomBytes());
  passes << P::Fill(0x55) << P::Fill(0xAA);
  passes << Rotations(0x92, 0x49, 0x24);
  for (int byte = 0x00; byte <= 0xFF; byte += 0x11) passes << P::Fill(static_cast<std::uint8_t>(byte));
  passes << Rotations(0x92, 0x49, 0x24);
  passes << Rotations(0x6D, 0xB6, 0xDB);
  passes << QList<TPassPattern>(4, P::RandomBytes());
  return passes;
}
}  // namespace

TWipeMethod WipeMethodFromOption(int value) {
  return value >= 0 && value <= 2 ? static_cast<TWipeMethod>(value) : TWipeMethod::OnePass;
}

QList<TPassPattern> PassPlan(TWipeMethod method, bool finalFile) {
  switch (method) {
    case TWipeMethod::OnePass:
      return {P::Fill(0x00)};
    case TWipeMethod::ThreePasses: {
      QList<TPassPattern> passes = {P::Fill(0x00), P::Fill(0xFF), P::RandomBytes()};
      if (finalFile) passes << P::Fill(0x00);
      return passes;
    }
    case TWipeMethod::Gutmann: {
      QList<TPassPattern> passes = GutmannPasses();
      if (finalFile) passes << P::Fill(0x00);
      return passes;
    }
  }
  return {P::Fill(0x00)};
}
