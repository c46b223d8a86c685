/*
 * Gives each command its icon by one of two routes: a few are painted here with QPainter, the
 * others are looked up by name in the icon themes. CommandIcon chooses the route. Nothing is
 * cached, so each call paints or searches again, and since pixmaps are involved the application
 * object must exist first.
 */
#include "shell/chrome/command_icons.h"

#include <QPainter>
#include <QPalette>
#include <QPixmap>
#include <functional>

namespace {
struct TThemeIcon {
  TCommand Command;
  // Separated by single spaces, because ThemeIcon splits the string at each one.
  const char* Names;  // freedesktop icon names, the most telling first
};

// A command without a row here, and without a drawing of its own in CommandIcon, gets a null icon.
// Commands may share a name, as Stop and StopAll do.
constexpr TThemeIcon kThemeIcons[] = {
    {TCommand::NewTab, "tab-new document-new"},
    {TCommand::NewInstance, "window-new"},
    {TCommand::Open, "document-open"},
    {TCommand::ReopenLast, "document-open-recent"},
    {TCommand::OpenFile, "document-open"},
    {TCommand::Close, "tab-close window-close"},
    {TCommand::CloseAllKeepCurrent, "tab-close-other"},
    {TCommand::SaveAs, "document-save-as"},
    {TCommand::PageSetup, "document-page-setup"},
    {TCommand::Print, "document-print"},
    {TCommand::PrintPreview, "document-print-preview"},
    {TCommand::SendLink, "mail-send"},
    {TCommand::SendPage, "mail-send"},
    {TCommand::ExploreDataFolder, "folder-open"},
    {TCommand::Properties, "document-properties"},
    {TCommand::Exit, "application-exit"},
    {TCommand::Cut, "edit-cut"},
    {TCommand::Copy, "edit-copy"},
    {TCommand::Paste, "edit-paste"},
    {TCommand::SelectAll, "edit-select-all"},
    {TCommand::Find, "edit-find"},
    {TCommand::Back, "go-previous"},
    {TCommand::Forward, "go-next"},
    {TCommand::Home, "go-home"},
    {TCommand::Search, "system-search"},
    {TCommand::Stop, "process-stop"},
    {TCommand::StopAll, "process-stop"},
    {TCommand::Refresh, "view-refresh"},
    {TCommand::RefreshAll, "view-refresh"},
    {TCommand::ViewSource, "text-html"},
    {TCommand::FullScreen, "view-fullscreen"},
    {TCommand::LoadImages, "image-x-generic"},
    {TCommand::ProgramOptions, "preferences-system"},
    {TCommand::Cleanup, "edit-clear"},
    {TCommand::HelpTopics, "help-contents"},
    {TCommand::Support, "help-faq"},
    {TCommand::EmailUpdates, "mail-message-new"},
    {TCommand::About, "help-about"},
    {TCommand::ShowFavorites, "bookmarks user-bookmarks"},
    {TCommand::AddFavorite, "bookmark-new"},
    {TCommand::ReadMail, "mail-unread"},
    {TCommand::SecurityMenu, "security-high"},
};

constexpr int kDrawnSize = 32;

// A picture drawn in the palette's text colour on a transparent square.
QIcon Drawn(const std::function<void(QPainter&, const QColor&)>& draw) {
  QPixmap pixmap(kDrawnSize, kDrawnSize);
  // A new pixmap has undefined contents, so it is cleared before painting. The drawing functions
  // use coordinates from 0 to 32 on this square.
  pixmap.fill(Qt::transparent);
  QPainter painter(&pixmap);
  painter.setRenderHint(QPainter::Antialiasing);
  // The colour is read at drawing time; an icon already handed out does not follow a later palette
  // change.
  draw(painter, QPalette().color(QPalette::WindowText));
  return QIcon(pixmap);
}

// Two letters "A", a large and a small one: the size of the page's text.
QIcon TextSizeIcon() {
  return Drawn([](QPainter& painter, const QColor& ink) {
    QFont font = painter.font();
    font.setBold(true);
    font.setPixelSize(26);
    painter.setFont(font);
    painter.setPen(ink);
    painter.drawText(QRect(0, 2, 20, 28), Qt::AlignLeft | Qt::AlignBottom, QStringLiteral("A"));
    font.setPixelSize(15);
    painter.setFont(font);
    // The small letter's box starts at x 18, two pixels inside the large one's, and ends at y 29
    // instead of 30.
    painter.drawText(QRect(18, 2, 14, 27), Qt::AlignLeft | Qt::AlignBottom, QStringLiteral("A"));
  });
}

// A window with its left pane marked: the side bar.
QIcon SideBarIcon() {
  return Drawn([](QPainter& painter, const QColor& ink) {
    painter.setPen(QPen(ink, 2));
    painter.drawRoundedRect(QRectF(3, 5, 26, 22), 2, 2);
    // The frame's pen is 2 wide and centred on x 3 and y 5, so it covers up to 4 and 6, where this
    // fill begins. The fill ends at x 13, and the dividing line is drawn afterwards to cover that
    // edge.
    painter.fillRect(QRectF(4, 6, 9, 20), QColor(0x3d, 0x7a, 0xd4));
    painter.drawLine(QPointF(13, 6), QPointF(13, 26));
  });
}

// Three stacked tabs, crossed out: close every tab.
QIcon CloseAllIcon() {
  return Drawn([](QPainter& painter, const QColor& ink) {
    painter.setPen(QPen(ink, 1.5));
    // Counts down so that the rear page is painted first: layer 2 starts at 11, layer 1 at 7, and
    // the white layer 0 at 3 lands on top.
    for (int layer = 2; layer >= 0; --layer) {
      const QRectF page(3 + layer * 4, 3 + layer * 4, 18, 18);
      painter.setBrush(layer == 0 ? QColor(0xff, 0xff, 0xff) : QColor(0xe0, 0xe0, 0xe0));
      painter.drawRect(page);
    }
    painter.setPen(QPen(QColor(0xc0, 0x1c, 0x28), 3, Qt::SolidLine, Qt::RoundCap));
    // The cross runs from 7 to 17, centred on 12, the middle of the front page, which spans 3 to
    // 21.
    painter.drawLine(QPointF(7, 7), QPointF(17, 17));
    painter.drawLine(QPointF(17, 7), QPointF(7, 17));
  });
}

// The first of the names that the desktop's theme or the fallback theme has.
QIcon ThemeIcon(TCommand command) {
  for (const TThemeIcon& icon : kThemeIcons) {
    if (icon.Command != command) continue;
    // NewTab tries tab-new, then document-new. Each lookup covers the desktop's theme and the
    // fallback theme, so a first name found only in the fallback wins over a second name the
    // desktop's theme has.
    for (const QString& name : QString::fromLatin1(icon.Names).split(u' ')) {
      const QIcon found = QIcon::fromTheme(name);
      if (!found.isNull()) return found;
    }
  }
  // Reached when the command has no row or none of its names was found.
  return QIcon();
}
}  // namespace

// Sets only the fallback, so the desktop's own choice of theme stays in force.
void InstallFallbackIconTheme() { QIcon::setFallbackThemeName(QString::fromLatin1(kFallbackIconTheme)); }

QIcon CommandIcon(TCommand command) {
  switch (command) {
    case TCommand::TextSize0:
    case TCommand::TextSize1:
    case TCommand::TextSize2:
    case TCommand::TextSize3:
    case TCommand::TextSize4:
      return TextSizeIcon();
    case TCommand::KelionBar:
      return SideBarIcon();
    case TCommand::CloseAll:
      return CloseAllIcon();
    // A command newly added to the enum lands here without a compiler warning and has no picture
    // until it gets a table row or a case above.
    default:
      return ThemeIcon(command);
  }
}
