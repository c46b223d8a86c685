#pragma once

#include <QString>
#include <QVariantList>
#include <optional>

// Applies a format of the language file: each "%d" takes the next argument
// as a number, each "%s" as text, "%%" is a percent sign. Nothing when the
// format does not fit the arguments (too few or too many places, a number
// place for a text), so that the caller can leave its label as it was.
std::optional<QString> ApplyFormat(const QString& format, const QVariantList& arguments);
