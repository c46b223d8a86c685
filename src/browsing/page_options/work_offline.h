#pragma once

class QString;
class TRegHive;

// Work offline: while on, pages get nothing from the network. The state is
// the user's, kept in the registry (RegistryPaths::kInternetSettingsKey), so
// every browser process of the user works offline together.
bool IsWorkingOffline(TRegHive& hive);
void SetWorkingOffline(TRegHive& hive, bool offline);

// The addresses that need the network: everything but the program's own
// pages, local files and data held in the address itself.
bool NeedsNetwork(const QString& scheme);
