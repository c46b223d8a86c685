#include "shell/open_tabs/run_marker.h"

#include <QFile>

#include "settings/data_files.h"
#include "settings/list_file.h"
#include "util/errors.h"

namespace {
const QString kUncleanEnds = QStringLiteral("UncleanEnds");
}

TRunMarker::TRunMarker() : FPath(DataFolder() + QStringLiteral("running.dat")) {}

int TRunMarker::Begin() {
  int uncleanEnds = 0;
  if (QFile::exists(FPath)) {
    // A marker left behind is one more unclean end; one that cannot be read
    // or was cut short still counts as that one.
    uncleanEnds = 1;
    try {
      uncleanEnds += qMax(0, TNameValueList(LoadListFile(FPath)).ValueOf(kUncleanEnds).toInt());
    } catch (const EFileError&) {
    }
  }
  SaveListFile(FPath, {kUncleanEnds + u'=' + QString::number(uncleanEnds)});
  return uncleanEnds;
}

void TRunMarker::EndCleanly() { QFile::remove(FPath); }
