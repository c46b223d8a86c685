#pragma once

#include <QString>

class TRegHive;

// The page-content switches, kept as "yes"/"no" text values of the engine's
// settings key (RegistryPaths::kEngineMainKey).
enum class TPageOption { Images, Videos, Sounds, Animations, DisableScriptDebugger };

struct TPageOptionValues {
  bool Images = true;
  bool Videos = true;
  bool Sounds = true;
  bool Animations = true;
  bool operator==(const TPageOptionValues&) const = default;
};

// Reads and writes the switches. A value is on exactly when it reads "yes"
// (letter case counts); an absent value is its default (on, and off for
// DisableScriptDebugger).
class TIEOptions {
 public:
  explicit TIEOptions(TRegHive& hive) : FHive(hive) {}

  bool Get(TPageOption option) const;
  // Writes "yes" or "no"; answers whether the stored value changed (only
  // then is it written).
  bool Set(TPageOption option, bool on);
  TPageOptionValues Values() const;

  // Tells every process of the user that the engine's settings changed
  // (TSettingsAnnouncements).
  void Announce();

 private:
  TRegHive& FHive;
};
