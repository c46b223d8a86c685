/*
 * Stores a list of addresses as numbered registry values, with ValueName giving loading and saving
 * the same numbering from 1.
 */
#include "integration/typed_urls.h"

#include "integration/shared_registry.h"
#include "platform/registry.h"
#include "platform/registry_paths.h"

namespace {
QString ValueName(int position) { return QStringLiteral("url%1").arg(position); }
}  // namespace

QStringList LoadTypedUrls(int count) {
  QStringList urls;
  for (int position = 1; position <= count; ++position) {
    const QString url = ReadSharedString(Registry().CurrentUser(), RegistryPaths::kTypedUrlsKey, ValueName(position));
    if (url.isEmpty()) break;
    urls += url;
  }
  return urls;
}

void SaveTypedUrls(const QStringList& urls) {
  const QString key = RegistryPaths::kTypedUrlsKey;
  Registry().CurrentUser().Update([&](TRegHiveData& data) {
    // Deleting the key first clears leftovers of a longer list: after saving two addresses over
    // three, url3 would otherwise still be loaded.
    data.DeleteKey(key);
    data.CreateKey(key);
    for (int i = 0; i < urls.size(); ++i) data.SetValue(key, ValueName(i + 1), TRegValue::String(urls[i]));
  });
}
