/*
 * Counts the engine's downloads that are not finished, going through the whole list on each call.
 */
#include "browsing/downloads/active_downloads.h"

#include <algorithm>

#include "browsing/engine/download.h"

int ActiveDownloadCount() {
  const QList<TDownload*> downloads = EngineDownloads().Downloads();
  return int(std::count_if(downloads.cbegin(), downloads.cend(), [](const TDownload* d) { return !d->IsFinished(); }));
}
