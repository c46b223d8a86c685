#include "settings/option_values.h"

#include "platform/registry.h"

namespace {

// A value stored with another type than text reads as its default here: the
// dialog must open even when one value was damaged by hand, and storing the
// dialog's choice repairs it.
template <typename TOption, typename TValue, typename TRead>
TValue ReadOrDefault(TOption option, TValue defaultValue, TRead read) {
  try {
    return read(option);
  } catch (const ERegistryTypeError&) {
    return defaultValue;
  }
}

template <typename TOption, typename TValue, typename TDefault>
TValue Lookup(const std::map<TOption, TValue>& values, TOption option, TDefault defaultValue) {
  const auto found = values.find(option);
  return found == values.end() ? TValue(defaultValue) : found->second;
}

}  // namespace

TOptionValues TOptionValues::Read(const TVKOptions& options) {
  TOptionValues values;
  for (std::size_t i = 0; i < std::size(kBoolOptions); ++i) {
    const auto option = static_cast<TBoolOption>(i);
    values.SetBool(option, ReadOrDefault(option, kBoolOptions[i].Default,
                                         [&](TBoolOption o) { return options.GetBool(o); }));
  }
  for (std::size_t i = 0; i < std::size(kIntOptions); ++i) {
    const auto option = static_cast<TIntOption>(i);
    values.SetInt(option, ReadOrDefault(option, kIntOptions[i].Default,
                                        [&](TIntOption o) { return options.GetInt(o); }));
  }
  for (std::size_t i = 0; i < std::size(kStrOptions); ++i) {
    const auto option = static_cast<TStrOption>(i);
    values.SetStr(option, ReadOrDefault(option, QString::fromUtf8(kStrOptions[i].Default),
                                        [&](TStrOption o) { return options.GetStr(o); }));
  }
  try {
    values.AutoCompleteStyle = options.GetAutoCompleteStyle();
  } catch (const ERegistryTypeError&) {
  }
  return values;
}

bool TOptionValues::Bool(TBoolOption option) const { return Lookup(FBools, option, OptionRecord(option).Default); }
void TOptionValues::SetBool(TBoolOption option, bool value) { FBools[option] = value; }

qint32 TOptionValues::Int(TIntOption option) const { return Lookup(FInts, option, OptionRecord(option).Default); }
void TOptionValues::SetInt(TIntOption option, qint32 value) { FInts[option] = value; }

QString TOptionValues::Str(TStrOption option) const {
  return Lookup(FStrs, option, QString::fromUtf8(OptionRecord(option).Default));
}
void TOptionValues::SetStr(TStrOption option, const QString& value) { FStrs[option] = value; }
