#include "settings/option_mirror.h"

#include "settings/options.h"

namespace {
QString NameOf(const char* name) { return QString::fromLatin1(name); }
}  // namespace

void TOptionMirror::Read(std::initializer_list<TBoolOption> options) {
  for (const TBoolOption option : options)
    FRead.insert(NameOf(OptionRecord(option).Name), TVKOptions::BoolText(FOptions.GetBool(option)));
}

void TOptionMirror::Read(std::initializer_list<TIntOption> options) {
  for (const TIntOption option : options)
    FRead.insert(NameOf(OptionRecord(option).Name), TVKOptions::IntText(option, FOptions.GetInt(option)));
}

void TOptionMirror::Store(TBoolOption option, bool value) {
  Queue(NameOf(OptionRecord(option).Name), TVKOptions::BoolText(value));
}

void TOptionMirror::Store(TIntOption option, qint32 value) {
  Queue(NameOf(OptionRecord(option).Name), TVKOptions::IntText(option, value));
}

void TOptionMirror::Queue(const QString& name, const QString& text) {
  const auto read = FRead.constFind(name);
  if (read != FRead.constEnd() && *read == text) return;
  FChanged.append({name, text});
}

void TOptionMirror::Commit() {
  FOptions.WriteStrValues(FChanged);
  for (const auto& [name, text] : std::exchange(FChanged, {})) FRead.insert(name, text);
}
