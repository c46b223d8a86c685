#include "cleanup/scramble.h"

#include <QRandomGenerator>

QString ScrambleName(const QString& name, const std::function<int(int)>& randomBelow) {
  QString scrambled = name;
  for (QChar& c : scrambled)
    if ((c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z')) c = QChar(u'a' + randomBelow(26));
  return scrambled;
}

QString ScrambleName(const QString& name) {
  return ScrambleName(name, [](int n) { return static_cast<int>(QRandomGenerator::global()->bounded(n)); });
}
