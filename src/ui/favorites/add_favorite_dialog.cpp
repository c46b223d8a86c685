/*
 * Asks for a favorite's name, address and folder, then saves it. The constructor copies the folder
 * tree from disk into FFolders, where an item holds its full path under kPathRole, and
 * ChosenFolder reads that path back. accept checks the input, asks before replacing, and closes
 * the dialog only after a successful save. AddFavorite runs the dialog and returns the saved path,
 * or an empty string when nothing was saved.
 */
#include "ui/favorites/add_favorite_dialog.h"

#include <QDialogButtonBox>
#include <QDir>
#include <QFileInfo>
#include <QFormLayout>
#include <QHeaderView>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>
#include <QVBoxLayout>

#include "favorites/bookmark_file.h"
#include "favorites/favorite_files.h"
#include "settings/language.h"
#include "ui/item_menu/item_menu.h"
#include "ui/language/dialog_buttons.h"
#include "ui/language/widget_translation.h"
#include "util/errors.h"

namespace {
const QString kSection = QStringLiteral("FAVORITES");
constexpr int kPathRole = Qt::UserRole;

QString Text(const char* key) { return Language().GetText(kSection, QString::fromLatin1(key)); }

bool AskReplace(QWidget* owner, const QString& name) {
  QMessageBox box(QMessageBox::Question, Text("AddCaption"), Text("ReplacePrompt").replace(QStringLiteral("%s"), name),
                  QMessageBox::NoButton, owner);
  // The name can hold any page title, which might otherwise be read as markup.
  box.setTextFormat(Qt::PlainText);
  QPushButton* yes = box.addButton(Language().GetGlobalText(QStringLiteral("Yes")), QMessageBox::YesRole);
  box.addButton(Language().GetGlobalText(QStringLiteral("No")), QMessageBox::NoRole);
  box.exec();
  // Whatever ends the box other than the Yes button, such as Esc, counts as no.
  return box.clickedButton() == yes;
}
}  // namespace

TfrmAddFavorite::TfrmAddFavorite(const QString& favoritesFolder, const QString& title, const QString& url,
                                 const QString& initialFolder, QWidget* owner)
    : QDialog(owner), FRoot(favoritesFolder), FName(new QLineEdit(this)), FAddress(new QLineEdit(this)),
      FFolders(new QTreeWidget(this)) {
  setObjectName(QStringLiteral("frmAddFavorite"));
  setWindowTitle(QStringLiteral("__AddCaption"));
  ConfirmReplace = [this](const QString& name) { return AskReplace(this, name); };
  FName->setObjectName(QStringLiteral("edtName"));
  // A title of nothing but spaces falls back to the address, so a name is still suggested.
  FName->setText(FavoriteFileName(title.trimmed().isEmpty() ? url : title));
  FName->selectAll();
  FAddress->setObjectName(QStringLiteral("edtAddress"));
  FAddress->setText(url);
  FFolders->setObjectName(QStringLiteral("tvFolders"));
  FFolders->setHeaderHidden(true);
  auto* rootItem = new QTreeWidgetItem(FFolders, {Language().GetText(kSection, QStringLiteral("FavoritesRoot"))});
  rootItem->setData(0, kPathRole, FRoot);
  FillFolders(rootItem, FRoot, 1);
  rootItem->setExpanded(true);
  // The root is the fallback when the wanted folder is not in the tree.
  FFolders->setCurrentItem(rootItem);
  // The comparison below is an exact text match, so the path is normalized first: "C:/Fav/News/"
  // becomes "C:/Fav/News", the form absoluteFilePath gives.
  const QString wanted = QDir::cleanPath(initialFolder);
  for (QTreeWidgetItemIterator it(FFolders); *it; ++it)
    if ((*it)->data(0, kPathRole).toString() == wanted) FFolders->setCurrentItem(*it);

  auto* newFolder = new QPushButton(QStringLiteral("__NewFolder"), this);
  newFolder->setObjectName(QStringLiteral("btnNewFolder"));
  connect(newFolder, &QPushButton::clicked, this, &TfrmAddFavorite::NewFolder);
  QDialogButtonBox* buttons = OkCancelButtons(this, "btnOK", "btnCancel", true);
  buttons->addButton(newFolder, QDialogButtonBox::ActionRole);

  auto* form = new QFormLayout;
  form->addRow(QStringLiteral("__AddName"), FName);
  form->addRow(QStringLiteral("__AddAddress"), FAddress);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(form);
  layout->addWidget(FFolders, 1);
  layout->addWidget(buttons);
  resize(440, 380);
  TranslateForm(this, QStringLiteral("FAVORITES"));
}

// Adds the subfolders of one folder and calls itself for each; the root's own subfolders are depth
// 1. The limit ends the recursion even where a link leads back to a folder above. A folder that
// cannot be read simply gets no children.
void TfrmAddFavorite::FillFolders(QTreeWidgetItem* item, const QString& folder, int depth) {
  if (depth > kMaxBookmarkDepth) return;
  const QDir dir(folder);
  for (const QFileInfo& info : dir.entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name | QDir::IgnoreCase)) {
    auto* child = new QTreeWidgetItem(item, {info.fileName()});
    child->setData(0, kPathRole, info.absoluteFilePath());
    FillFolders(child, info.absoluteFilePath(), depth + 1);
  }
}

QString TfrmAddFavorite::ChosenFolder() const {
  const QTreeWidgetItem* item = FFolders->currentItem();
  return item ? item->data(0, kPathRole).toString() : FRoot;
}

void TfrmAddFavorite::NewFolder() {
  // The constructor always makes the root item, so there is a parent even with nothing selected.
  QTreeWidgetItem* parent = FFolders->currentItem() ? FFolders->currentItem() : FFolders->topLevelItem(0);
  const QString path = NewFavoritesFolder(this, parent->data(0, kPathRole).toString());
  if (path.isEmpty()) return;
  // The one new item is added by hand, so the tree keeps its expanded folders. It goes after its
  // siblings, not in name order, and becomes current so that the favorite is saved there.
  auto* child = new QTreeWidgetItem(parent, {QFileInfo(path).fileName()});
  child->setData(0, kPathRole, path);
  parent->setExpanded(true);
  FFolders->setCurrentItem(child);
}

void TfrmAddFavorite::accept() {
  // The same fallback as in the constructor, for a name the user has emptied.
  const QString name = FavoriteFileName(FName->text().trimmed().isEmpty() ? FAddress->text() : FName->text());
  const QString folder = ChosenFolder();
  if (FAddress->text().trimmed().isEmpty()) {
    FAddress->setFocus();
    // Returning without QDialog::accept keeps the dialog open; the same holds for a refused
    // replacement and a failed save, so the input is not lost.
    return;
  }
  if (QFileInfo::exists(FavoritePath(folder, name)) && !ConfirmReplace(name)) return;
  try {
    // FSavedPath is set only when the save does not throw, and before the dialog ends, since
    // AddFavorite reads it right after exec.
    FSavedPath = SaveFavorite(folder, name, FAddress->text().trimmed());
  } catch (const EFileError& error) {
    TellFavoritesProblem(this, error.Message());
    return;
  }
  QDialog::accept();
}

QString AddFavorite(QWidget* owner, const QString& favoritesFolder, const QString& title, const QString& url,
                    const QString& initialFolder) {
  if (favoritesFolder.isEmpty()) {
    TellFavoritesProblem(owner, Text("NoFavoritesFolder"));
    return {};
  }
  TfrmAddFavorite dialog(favoritesFolder, title, url, initialFolder.isEmpty() ? favoritesFolder : initialFolder, owner);
  return dialog.exec() == QDialog::Accepted ? dialog.SavedPath() : QString();
}
