#pragma once

#include <QStringList>

#include "browsing/engine/page_dialogs.h"

// The name filters for the types a page accepts (MIME types, "type/*" and
// extensions such as ".pdf"): one filter of every accepted pattern, then all
// files. Types that name no known pattern are left out.
QStringList FileChooserFilters(const QStringList& acceptedTypes);

// Lets the person choose the files (or folder, or file to save) a page asks
// for. Returns the chosen paths, none when cancelled.
QStringList ChooseFilesForPage(const TPageDialogContext& context, TFileChooserMode mode, const QStringList& oldFiles,
                               const QStringList& acceptedTypes);
