/*
 * Shows the KelionGroups folder as a tree and turns mouse, keyboard and menu input into opening,
 * renaming, trashing or refreshing. Double click and Enter meet in OpenIfGroup, which passes group
 * files alone to the host. The context menu stores its node in groupNode, and its actions read
 * that node when they run. Nothing is listed until Reload sets the tree's root folder. Changes are
 * announced through GroupsChanged, so the page needs no knowledge of the window's menu.
 */
#include "sidebar/groups_page.h"

#include <QAction>
#include <QFile>
#include <QFileInfo>
#include <QInputDialog>
#include <QKeyEvent>
#include <QMenu>
#include <QMetaMethod>
#include <QStyle>
#include <QToolBar>
#include <QVBoxLayout>

#include "groups/kelion_group_file.h"
#include "settings/data_files.h"
#include "settings/language.h"
#include "sidebar/folder_tree.h"
#include "sidebar/group_rename.h"
#include "sidebar/slider_host.h"

namespace {
QString Text(const char* key) { return Language().GetText("KELIONBAR", key); }
}  // namespace

TGroupsPage::TGroupsPage(TSliderHost& host, QWidget* parent)
    : QWidget(parent), FHost(host), shKelionGroups(new TFolderTree(QStringLiteral(".kgf"))), pmKelionGroups(new QMenu(this)) {
  setObjectName(QStringLiteral("tsKelionGroups"));
  auto* column = new QVBoxLayout(this);
  column->setContentsMargins(0, 0, 0, 0);
  column->setSpacing(0);
  auto* bar = new QToolBar(this);
  bar->setIconSize(QSize(16, 16));
  bar->addAction(QIcon::fromTheme(QStringLiteral("view-refresh"), style()->standardIcon(QStyle::SP_BrowserReload)),
                 Text("Refresh"), this, [this] {
                   Reload();
                   Q_EMIT GroupsChanged(false);
                 });
  bar->addAction(QIcon::fromTheme(QStringLiteral("folder-new"), style()->standardIcon(QStyle::SP_FileDialogNewFolder)),
                 Text("NewFolder"), this, [this] {
                   // An empty result from NewFolder counts as nothing created, so no change is
                   // announced.
                   if (!shKelionGroups->NewFolder(Text("NewFolderName")).isEmpty()) Q_EMIT GroupsChanged(false);
                 });
  column->addWidget(bar);
  column->addWidget(shKelionGroups, 1);
  shKelionGroups->setObjectName(QStringLiteral("shKelionGroups"));
  shKelionGroups->setSelectionBehavior(QAbstractItemView::SelectRows);
  shKelionGroups->setExpandsOnDoubleClick(true);
  shKelionGroups->setContextMenuPolicy(Qt::CustomContextMenu);
  // Key presses are delivered to the focused tree and not to this page, so the page has to watch
  // them through eventFilter.
  shKelionGroups->installEventFilter(this);
  connect(shKelionGroups, &QTreeView::doubleClicked, this, &TGroupsPage::OpenIfGroup);
  connect(shKelionGroups, &QWidget::customContextMenuRequested, this, &TGroupsPage::ShowContextMenu);
  // Kept as a replaceable function so that RenameNode can run without a modal dialog; ok turns
  // false when the user cancels.
  AskNewName = [this](const QString& proposed, bool& ok) {
    return QInputDialog::getText(this, Text("RenameKelionGroup"), Text("RenameKelionGroupPrompt"), QLineEdit::Normal,
                                 proposed, &ok);
  };
}

void TGroupsPage::Reload() {
  FLoaded = true;
  shKelionGroups->SetRootFolder(KelionGroupsFolder());
}

bool TGroupsPage::eventFilter(QObject* watched, QEvent* event) {
  if (watched == shKelionGroups && event->type() == QEvent::KeyPress) {
    const int key = static_cast<QKeyEvent*>(event)->key();
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
      OpenIfGroup(shKelionGroups->currentIndex());
      // Returning true stops the key here, so the tree does not also act on it.
      return true;
    }
  }
  return QWidget::eventFilter(watched, event);
}

void TGroupsPage::OpenIfGroup(const QModelIndex& index) {
  const QString path = shKelionGroups->PathOf(index);
  // Folders are filtered out because a double click on one already expands it through the tree's
  // own setting.
  if (index.isValid() && !shKelionGroups->IsFolder(index) && IsKelionGroupFile(path)) FHost.OpenKelionGroup(path);
}

// Tells whether anybody listens to a signal, so the menu offers a command only when it would have
// an effect. The text must be Qt's normalized signature, "SendGroupRequested(QString)" without
// const or reference; any other spelling gives index -1 and the command stays hidden.
bool TGroupsPage::Receives(const char* signal) const {
  const int index = metaObject()->indexOfSignal(signal);
  return index >= 0 && isSignalConnected(metaObject()->method(index));
}

void TGroupsPage::ShowContextMenu(const QPoint& pos) {
  const QModelIndex index = shKelionGroups->indexAt(pos);
  if (!index.isValid()) return;
  shKelionGroups->setCurrentIndex(index);
  // popup() returns before an action is chosen, so the node is kept in a persistent index: it
  // follows its row if the model shifts, and turns invalid if the row goes, which the node
  // commands check first.
  groupNode = index;
  const bool group = !shKelionGroups->IsFolder(index) && IsKelionGroupFile(shKelionGroups->PathOf(index));
  pmKelionGroups->clear();
  pmKelionGroups->addAction(Text("GroupOpen"), this, [this] { OpenNode(groupNode); });
  if (group && Receives("OrganizeGroupRequested(QString)"))
    pmKelionGroups->addAction(Text("GroupOrganize"), this,
                              [this] { Q_EMIT OrganizeGroupRequested(shKelionGroups->PathOf(groupNode)); });
  pmKelionGroups->addAction(Text("GroupRename"), this, [this] { RenameNode(groupNode); });
  pmKelionGroups->addAction(Text("GroupDelete"), this, [this] { DeleteNode(groupNode); });
  if (group && Receives("SendGroupRequested(QString)"))
    pmKelionGroups->addAction(Text("GroupSend"), this,
                              [this] { Q_EMIT SendGroupRequested(shKelionGroups->PathOf(groupNode)); });
  pmKelionGroups->addSeparator();
  pmKelionGroups->addAction(Text("Refresh"), this, [this] {
    Reload();
    Q_EMIT GroupsChanged(false);
  });
  pmKelionGroups->popup(shKelionGroups->viewport()->mapToGlobal(pos));
}

void TGroupsPage::OpenNode(const QModelIndex& index) {
  if (!index.isValid()) return;
  if (shKelionGroups->IsFolder(index))
    shKelionGroups->expand(index);
  else
    OpenIfGroup(index);
}

// A folder is renamed in place; a group file by a question, keeping ".kgf".
// A name in use is refused by the file system and nothing changes.
void TGroupsPage::RenameNode(const QModelIndex& index) {
  if (!index.isValid()) return;
  if (shKelionGroups->IsFolder(index)) {
    shKelionGroups->edit(index);
    Q_EMIT GroupsChanged(false);
    return;
  }
  const QString path = shKelionGroups->PathOf(index);
  bool ok = false;
  const QString answer = AskNewName(ProposedGroupName(QFileInfo(path).fileName()), ok);
  const QString target = ok ? RenamedGroupPath(path, answer) : QString();
  // A cancelled question, an unusable answer and a failed rename all end here without a signal. An
  // unchanged name does too: "news" gives back the path of "news.kgf", and QFile::rename refuses a
  // target that exists.
  if (target.isEmpty() || !QFile::rename(path, target)) return;
  Reload();
  Q_EMIT GroupsChanged(false);
}

void TGroupsPage::DeleteNode(const QModelIndex& index) {
  if (!index.isValid()) return;
  // Read before the move, because afterwards the index may no longer stand for an existing item.
  // The value becomes rebuildNow: a trashed folder asks for the menu at once, a trashed file only
  // marks it out of date.
  const bool folder = shKelionGroups->IsFolder(index);
  if (!QFile::moveToTrash(shKelionGroups->PathOf(index))) return;
  Q_EMIT GroupsChanged(folder);
}
