#include <QKeyEvent>

#include "browsing/browser_wrapper/kelion_browser.h"

namespace {
// Elements in which Backspace edits rather than goes back.
bool IsEditingTag(const QString& tag) {
  return tag == QLatin1String("INPUT") || tag == QLatin1String("TEXTAREA") || tag == QLatin1String("OBJECT");
}
}  // namespace

bool TKelionBrowser::eventFilter(QObject* watched, QEvent* event) {
  switch (event->type()) {
    case QEvent::KeyPress:
      return HandleKeyPress(static_cast<const QKeyEvent&>(*event));
    case QEvent::Wheel:
      Q_EMIT OnScroll();
      return false;
    default:
      return QWidget::eventFilter(watched, event);
  }
}

bool TKelionBrowser::FocusIsEditable() const {
  const TWebDocument* document = FocusedDocument();
  return document && (IsEditingTag(document->FocusedTag()) || document->FocusedEditable());
}

// The engine handles every key itself (arrows, Page Up/Down and Tab move the
// caret or the focus as the element wants); what it no longer does is going
// back with Backspace outside an editable field.
bool TKelionBrowser::HandleKeyPress(const QKeyEvent& key) {
  const bool alt = key.modifiers().testFlag(Qt::AltModifier);
  if (key.key() == Qt::Key_Alt) {
    // Alt alone starts a menu accelerator; it is no key of the page.
  } else if (alt || key.key() == Qt::Key_Return || key.key() == Qt::Key_Enter) {
    Q_EMIT OnLaunchKey();
  } else {
    Q_EMIT OnNoLaunchKey();
  }

  if (key.key() == Qt::Key_F5) Q_EMIT OnRefresh();

  if (key.key() != Qt::Key_Backspace || alt || FocusIsEditable()) return false;
  if (key.modifiers().testFlag(Qt::ShiftModifier)) {
    if (ForwardEnabled()) FBrowser->GoForward();
  } else if (BackEnabled()) {
    FBrowser->GoBack();
  }
  return true;
}
