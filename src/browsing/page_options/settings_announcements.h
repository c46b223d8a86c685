#pragma once

#include <QObject>
#include <QTimer>

class TRegHive;

// The notice that the engine's settings (page options, zones, offline)
// changed, reaching every browser process of the user: the announcing one
// counts a value of the registry up, and each process watches that value.
// The registry's shared change counter makes the watch cost next to nothing
// while nothing changes.
void AnnounceSettingsChange(TRegHive& hive);

class TSettingsAnnouncements : public QObject {
  Q_OBJECT

 public:
  static constexpr int kPollMs = 300;

  explicit TSettingsAnnouncements(TRegHive& hive, QObject* parent = nullptr);

  // Looks at the counter now; Announced follows when it moved.
  void Check();

 Q_SIGNALS:
  // Once per change seen, however many announcements it gathers.
  void Announced();

 private:
  quint32 Count() const;

  TRegHive& FHive;
  quint32 FSeen = 0;
  QTimer FTimer;
};
