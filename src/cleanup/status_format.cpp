#include "cleanup/status_format.h"

std::optional<QString> ApplyFormat(const QString& format, const QVariantList& arguments) {
  QString result;
  qsizetype next = 0;
  for (qsizetype at = 0; at < format.size(); ++at) {
    if (format[at] != u'%') {
      result += format[at];
      continue;
    }
    if (++at >= format.size()) return std::nullopt;
    const QChar kind = format[at];
    if (kind == u'%') {
      result += u'%';
      continue;
    }
    if (next >= arguments.size()) return std::nullopt;
    const QVariant& argument = arguments[next++];
    if (kind == u'd' && argument.canConvert<qlonglong>() && argument.typeId() != QMetaType::QString)
      result += QString::number(argument.toLongLong());
    else if (kind == u's')
      result += argument.toString();
    else
      return std::nullopt;
  }
  if (next != arguments.size()) return std::nullopt;
  return result;
}
