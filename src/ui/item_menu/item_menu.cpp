#include "ui/item_menu/item_menu.h"

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QDialogButtonBox>
#include <QFile>
#include <QFileInfo>
#include <QFormLayout>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QUrl>

#include "favorites/favorite_files.h"
#include "platform/launcher.h"
#include "settings/language.h"
#include "ui/language/dialog_buttons.h"
#include "ui/language/widget_translation.h"
#include "util/errors.h"
#include "util/internet_shortcut.h"

namespace {
const QString kSection = QStringLiteral("FAVORITES");

QString Text(const char* key) { return Language().GetText(kSection, QString::fromLatin1(key)); }

// One line of text asked for, with the buttons in the program's language.
// Empty when cancelled.
QString AskText(QWidget* owner, const QString& caption, const QString& prompt, const QString& proposed) {
  QInputDialog dialog(owner);
  dialog.setWindowTitle(caption);
  dialog.setLabelText(prompt);
  dialog.setTextValue(proposed);
  dialog.setOkButtonText(Language().GetGlobalText(QStringLiteral("OK")));
  dialog.setCancelButtonText(Language().GetGlobalText(QStringLiteral("Cancel")));
  return dialog.exec() == QDialog::Accepted ? dialog.textValue() : QString();
}

// A text of the section with "%s" standing for `what`.
QString TextAbout(const char* key, const QString& what) { return Text(key).replace(QStringLiteral("%s"), what); }
}  // namespace

void TellFavoritesProblem(QWidget* owner, const QString& message) {
  QMessageBox box(QMessageBox::Warning, Language().GetText(kSection, QStringLiteral("Caption")), message,
                  QMessageBox::NoButton, owner);
  box.setTextFormat(Qt::PlainText);
  box.addButton(Language().GetGlobalText(QStringLiteral("OK")), QMessageBox::AcceptRole);
  box.exec();
}

namespace {
void Tell(QWidget* owner, const QString& message) { TellFavoritesProblem(owner, message); }
}  // namespace

QString ItemAddress(const QString& path) {
  if (IsInternetShortcut(path) && QFileInfo(path).isFile()) return ShortcutTarget(path);
  return QUrl::fromLocalFile(path).toString();
}

TItemMenu::TItemMenu(const QString& path, TItemHost host, QWidget* owner, const QList<QAction*>& extra)
    : QMenu(owner), FPath(path), FHost(std::move(host)), FOwner(owner) {
  setObjectName(QStringLiteral("pmItem"));
  if (!FHost.OpenFile) FHost.OpenFile = [](const QString& file) { OpenDocument(file); };
  const bool shortcut = IsInternetShortcut(path) && QFileInfo(path).isFile();
  const auto add = [this](const char* name, const char* key, const std::function<void()>& run) {
    QAction* action = addAction(QString::fromLatin1(key));
    action->setObjectName(QString::fromLatin1(name));
    connect(action, &QAction::triggered, this, run);
    return action;
  };
  setDefaultAction(add("miItemOpen", "__ItemOpen", [this] { Open(false); }));
  if (shortcut) add("miItemOpenNewTab", "__ItemOpenNewTab", [this] { Open(true); });
  addSeparator();
  add("miItemCopyAddress", "__ItemCopyAddress", [this] { CopyAddress(); });
  add("miItemRename", "__ItemRename", [this] { RenameItem(FOwner, FPath); });
  add("miItemDelete", "__ItemDelete", [this] { DeleteItem(FOwner, FPath); });
  addSeparator();
  add("miItemProperties", "__ItemProperties", [this] { TfrmItemProperties(FPath, FOwner).exec(); });
  if (!extra.isEmpty()) {
    addSeparator();
    addActions(extra);
  }
  TranslateMenu(this, QStringLiteral("FAVORITES"));
}

void TItemMenu::Open(bool newTab) {
  if (IsInternetShortcut(FPath) && QFileInfo(FPath).isFile()) {
    const QString target = ShortcutTarget(FPath);
    if (!target.isEmpty() && FHost.OpenAddress) FHost.OpenAddress(target, newTab);
  } else {
    FHost.OpenFile(FPath);
  }
}

void TItemMenu::CopyAddress() { QGuiApplication::clipboard()->setText(ItemAddress(FPath)); }

bool ShowItemMenu(const QString& path, QWidget* owner, const QPoint& globalPos, const TItemHost& host,
                  const QList<QAction*>& extra) {
  if (path.isEmpty() || !QFileInfo::exists(path)) return false;
  TItemMenu menu(path, host, owner, extra);
  return menu.exec(globalPos) != nullptr;
}

bool RenameItem(QWidget* owner, const QString& path) {
  const QString name = AskText(owner, Text("RenameCaption"), Text("RenamePrompt"), EditableName(path));
  if (name.trimmed().isEmpty() || name.trimmed() == EditableName(path)) return false;
  if (RenameKeepingExtension(path, name)) return true;
  Tell(owner, TextAbout("RenameFailed", name.trimmed()));
  return false;
}

QString NewFavoritesFolder(QWidget* owner, const QString& parent) {
  const QString name = AskText(owner, Text("NewFolderCaption"), Text("NewFolderPrompt"), Text("NewFolderName"));
  if (name.trimmed().isEmpty()) return {};
  try {
    return MakeFavoritesFolder(parent, name);
  } catch (const EFileError& error) {
    Tell(owner, error.Message());
    return {};
  }
}

bool DeleteItem(QWidget* owner, const QString& path) {
  if (QFile::moveToTrash(path)) return true;
  Tell(owner, TextAbout("DeleteFailed", QFileInfo(path).fileName()));
  return false;
}

TfrmItemProperties::TfrmItemProperties(const QString& path, QWidget* owner)
    : QDialog(owner), FPath(path), FTarget(new QLineEdit(this)) {
  setObjectName(QStringLiteral("frmItemProperties"));
  setWindowTitle(QStringLiteral("__PropertiesCaption"));
  const QFileInfo info(path);
  const bool shortcut = IsInternetShortcut(path) && info.isFile();
  FTarget->setObjectName(QStringLiteral("edtTarget"));
  FTarget->setText(shortcut ? ShortcutTarget(path) : QDir::toNativeSeparators(path));
  FTarget->setReadOnly(!shortcut);
  FTarget->setMinimumWidth(360);
  auto* name = new QLabel(shortcut ? info.completeBaseName() : info.fileName(), this);
  name->setObjectName(QStringLiteral("lblName"));
  name->setTextFormat(Qt::PlainText);
  auto* folder = new QLabel(QDir::toNativeSeparators(info.absolutePath()), this);
  folder->setObjectName(QStringLiteral("lblFolder"));
  folder->setTextFormat(Qt::PlainText);
  auto* form = new QFormLayout(this);
  form->addRow(QStringLiteral("__PropName"), name);
  form->addRow(shortcut ? QStringLiteral("__PropTarget") : QStringLiteral("__PropLocation"), FTarget);
  form->addRow(QStringLiteral("__PropFolder"), folder);
  QDialogButtonBox* buttons = OkCancelButtons(this, "btnOK", "btnCancel", false);
  form->addRow(buttons);
  TranslateForm(this, QStringLiteral("FAVORITES"));
}

void TfrmItemProperties::accept() {
  if (!FTarget->isReadOnly() && FTarget->text().trimmed() != ShortcutTarget(FPath)) {
    try {
      WriteInternetShortcut(FPath, FTarget->text());
    } catch (const EFileError& error) {
      Tell(this, error.Message());
      return;
    }
  }
  QDialog::accept();
}
