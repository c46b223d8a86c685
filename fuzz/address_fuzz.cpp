// What typed text and the keyword lists' templates become: the text is
// typed into the address box, given to OpenLocation, and used as a
// translation, tool and search template.
#include "address/location_text.h"
#include "address/typed_history.h"
#include "address/typed_input.h"
#include "address/url_templates.h"
#include "fuzz_input.h"
#include "settings/list_file.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const QString text = QString::fromUtf8(InputBytes(data, size));
  const QStringList lines = text.split('\n');
  const QString page = QStringLiteral("https://www.example.co.uk/a?b=1");

  const QString location = ResolveLocationText(text, {QStringLiteral("S=https://s.test/?q=%s")});
  FUZZ_CHECK(location.isEmpty() == text.trimmed().isEmpty());
  ResolveLocationText(text, lines);

  const TNameValueList lists(lines);
  const TTypedTarget target = ResolveTyped(lines.value(0), lists, lists);
  FUZZ_CHECK((target.Kind == TTypedKind::Nothing) == lines.value(0).trimmed().isEmpty());
  TEnterAffixes affixes;
  affixes.CtrlPre = lines.value(1);
  affixes.CtrlPost = lines.value(2);
  FUZZ_CHECK(WithEnterAffixes(lines.value(0), Qt::ControlModifier, affixes).startsWith(affixes.CtrlPre));

  try {
    FormatTranslation(text, page);
  } catch (const ETemplateFormatError&) {
  }
  FillToolTemplate(text, page);
  FillToolTemplate(page, text);
  FillSearchTemplate(text, text);

  if (const auto completion = CompleteInline(lines, lines.value(0)))
    FUZZ_CHECK(completion->SelStart <= completion->Text.size() && completion->Item < lines.size());
  TTypedHistory history(lines);
  history.Navigated(text, true);
  FUZZ_CHECK(history.Items().size() <= TTypedHistory::kLength);
  return 0;
}
