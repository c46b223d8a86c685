/*
 * Keeps the program's token among the value names of a machine key and turns those names into
 * user-agent products. The names carry the content, not the data stored under them.
 * SetUserAgentToken changes the key, UserAgentProducts reads it through ProductToken, and
 * UserAgentWithProducts joins the result to the engine's text.
 */
#include "integration/user_agent.h"

#include "platform/registry.h"
#include "platform/registry_paths.h"

namespace {
constexpr int kShortestOwnToken = 9;
constexpr char kTokenData[] = "IEAK";

bool IsOwnToken(const QString& name) {
  return name.size() >= kShortestOwnToken &&
         (name.startsWith(QLatin1String("WendoBrowse"), Qt::CaseInsensitive) ||
          name.startsWith(QLatin1String("Varkelion"), Qt::CaseInsensitive));
}

// RFC 9110 token characters, "/" between product and version.
QString ProductToken(const QString& name) {
  QString text = name.trimmed();
  // Only the last blank becomes "/"; earlier ones are dropped by the filter below, so "My App 2.0"
  // gives "MyApp/2.0".
  const int blank = text.lastIndexOf(u' ');
  if (blank > 0) text[blank] = u'/';
  QString product;
  for (QChar c : text)
    if ((c.isLetterOrNumber() && c.unicode() < 128) || QStringLiteral("!#$%&'*+-.^_`|~/").contains(c)) product += c;
  return product;
}
}  // namespace

void SetUserAgentToken(TRegHive& machine, bool add) {
  const QString key = QString::fromLatin1(RegistryPaths::kUserAgentPostPlatform);
  const QStringList names = machine.ValueNames(key);
  // The names were copied into a list beforehand, so deleting values does not disturb this walk.
  for (auto name = names.crbegin(); name != names.crend(); ++name)
    if (IsOwnToken(*name)) machine.DeleteValue(key, *name);
  const QString token = QString::fromLatin1(kUserAgentToken);
  if (add && machine.ReadString(key, token).value_or(QString()).isEmpty())
    machine.WriteString(key, token, QString::fromLatin1(kTokenData));
}

QStringList UserAgentProducts(const TRegHive& machine) {
  QStringList products;
  for (const QString& name : machine.ValueNames(QString::fromLatin1(RegistryPaths::kUserAgentPostPlatform))) {
    const QString product = ProductToken(name);
    // A name whose product part has only dropped characters leaves something like "/1.0", which
    // names no product.
    if (!product.isEmpty() && !product.startsWith(u'/')) products << product;
  }
  return products;
}

QString UserAgentWithProducts(const QString& engineDefault, const QStringList& products) {
  if (products.isEmpty()) return engineDefault;
  return engineDefault + u' ' + products.join(u' ');
}
