#pragma once

#include <QString>

// The figures of a download as the download window shows them, in the words
// of the language file.

// "512 bytes", "1.5 KB", "12.3 MB", "1.02 GB"; unknown (negative) sizes read
// "Unknown".
QString SizeText(qint64 bytes);
// "received of total", or the received size alone while the total is unknown.
QString ProgressText(qint64 received, qint64 total);
// "1.5 KB/sec"; an unknown rate reads "Estimating…".
QString RateText(double bytesPerSecond);
// "45 sec", "3 min 20 sec", "2 hr 5 min"; unknown reads "Estimating…".
QString TimeLeftText(qint64 seconds);
