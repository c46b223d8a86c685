#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

// The machine's memory as the lifecycle rules see it.
struct TMemoryFigures {
  qint64 TotalBytes = 0;
  // What can be had without swapping: free memory plus caches the system
  // may drop.
  qint64 AvailableBytes = 0;
};

class TMemoryStatus {
 public:
  virtual ~TMemoryStatus() = default;
  // Empty when the figures cannot be read.
  virtual std::optional<TMemoryFigures> Figures() const = 0;
};

// MemTotal and MemAvailable of a /proc/meminfo text; empty when either is
// missing or unreadable.
std::optional<TMemoryFigures> ParseMemInfo(const QByteArray& text);

// Reads the figures from the kernel's /proc/meminfo at every call.
class TProcMemoryStatus : public TMemoryStatus {
 public:
  explicit TProcMemoryStatus(QString path = QStringLiteral("/proc/meminfo")) : FPath(std::move(path)) {}
  std::optional<TMemoryFigures> Figures() const override;

 private:
  QString FPath;
};
