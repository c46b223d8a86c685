#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QThread>

#include "platform/good_copies.h"
#include "platform/registry.h"

namespace {
const QString kRoot = "HKEY_CURRENT_USER";
const QString kKey = "Software\\Quandrell\\Varkelion\\CurrentVersion";

class RegistryTest : public ::testing::Test {
 protected:
  QString HivePath() const { return FDir.path() + "/user.reg"; }
  QByteArray FileBytes(const QString& path) const {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
  }
  QString FileText() const { return QString::fromUtf8(FileBytes(HivePath())); }
  void WriteFile(const QByteArray& bytes) const {
    QFile file(HivePath());
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
  }
  QStringList CorruptCopies() const {
    return QDir(FDir.path()).entryList({"user.reg.*.corrupt"}, QDir::Files);
  }

  QTemporaryDir FDir;
};

TEST_F(RegistryTest, EveryValueTypeSurvivesTheFile) {
  const QList<std::pair<QString, TRegValue>> values = {
      {"", TRegValue::String("")},
      {"Quotes", TRegValue::String(R"(say "hi" to C:\Temp\ a=b)")},
      {"Non-ASCII", TRegValue::String(QString::fromUtf8("Grüße – 日本 €"))},
      {"Two lines", TRegValue::String("first\r\nsecond")},
      {"Name with \"quotes\" = and \\", TRegValue::String("x")},
      {"Expand", TRegValue::ExpandString(QString::fromUtf8("%HOME%\\Fav é"))},
      {"Zero", TRegValue::FromDWord(0)},
      {"Answer", TRegValue::FromDWord(42)},
      {"Max", TRegValue::FromDWord(0xFFFFFFFFu)},
      {"Bytes", TRegValue::Binary(QByteArray("\x00\x7f\x80\xff", 4))},
      {"No bytes", TRegValue::Binary({})},
  };
  {
    TRegHive writer(HivePath(), kRoot);
    for (const auto& [name, value] : values) writer.WriteValue(kKey, name, value);
  }
  TRegHive reader(HivePath(), kRoot);
  for (const auto& [name, value] : values) {
    SCOPED_TRACE(name.toStdString());
    EXPECT_EQ(reader.Value(kKey, name), value);
  }
  const QString text = FileText();
  EXPECT_TRUE(text.startsWith("REGEDIT4\n\n[HKEY_CURRENT_USER\\Software]\n")) << qPrintable(text);
  EXPECT_TRUE(text.contains("\n@=\"\"\n"));
  EXPECT_TRUE(text.contains(R"("Quotes"="say \"hi\" to C:\\Temp\\ a=b")"));
  EXPECT_TRUE(text.contains("\"Answer\"=dword:0000002a\n"));
  EXPECT_TRUE(text.contains("\"Bytes\"=hex:00,7f,80,ff\n"));
  EXPECT_TRUE(text.contains("\"Expand\"=hex(2):25,48,4f,4d,45,25,5c,46,61,76,20,c3,a9,00\n"));
  EXPECT_TRUE(text.contains(QString::fromUtf8("\"Non-ASCII\"=\"Grüße – 日本 €\"")));
}

TEST_F(RegistryTest, AWriteKeepsTheHiveAsAGoodCopy) {
  TRegHive hive(HivePath(), kRoot);
  hive.WriteString(kKey, "First", "1");
  hive.WriteString(kKey, "Second", "2");
  const QString copy = QString::fromUtf8(FileBytes(GoodCopyPath(HivePath(), 1)));
  EXPECT_TRUE(copy.contains("\"First\"=\"1\"")) << qPrintable(copy);
  EXPECT_FALSE(copy.contains("Second")) << "the second write came within the minute";
}

TEST_F(RegistryTest, NamesMatchIgnoringCaseAndKeepTheirFirstSpelling) {
  TRegHive hive(HivePath(), kRoot);
  hive.WriteString("Software\\Quandrell\\Varkelion", "ShowGo", "1");
  hive.WriteString("SOFTWARE\\QUANDRELL\\VARKELION", "SHOWGO", "0");
  hive.CreateKey("software\\quandrell\\Extra");

  TRegHive reader(HivePath(), kRoot);
  EXPECT_EQ(reader.ReadString("software\\QUANDRELL\\varkelion", "showgo"), "0");
  EXPECT_EQ(reader.ValueNames("Software\\Quandrell\\Varkelion"), QStringList{"ShowGo"});
  EXPECT_EQ(reader.SubKeyNames("SOFTWARE"), QStringList{"Quandrell"});
  EXPECT_EQ(reader.SubKeyNames("Software\\Quandrell"), (QStringList{"Varkelion", "Extra"}));
  EXPECT_TRUE(FileText().contains("[HKEY_CURRENT_USER\\Software\\Quandrell\\Extra]\n"));
  EXPECT_FALSE(FileText().contains("SHOWGO"));
}

TEST_F(RegistryTest, EnumerationFollowsFileOrder) {
  TRegHive hive(HivePath(), kRoot);
  for (const QString name : {"zulu", "alpha", "mike"}) {
    hive.WriteDWord(kKey, name, 1);
    hive.CreateKey(kKey + "\\" + name);
  }
  hive.WriteDWord(kKey, "alpha", 2);  // a change keeps the value's place

  TRegHive reader(HivePath(), kRoot);
  EXPECT_EQ(reader.ValueNames(kKey), (QStringList{"zulu", "alpha", "mike"}));
  EXPECT_EQ(reader.SubKeyNames(kKey), (QStringList{"zulu", "alpha", "mike"}));
}

TEST_F(RegistryTest, DeletingAKeyDeletesItsSubtreeOnly) {
  TRegHive hive(HivePath(), kRoot);
  hive.WriteString("A\\B\\C", "deep", "1");
  hive.WriteString("A\\B", "mid", "1");
  hive.WriteString("A\\BC", "sibling", "1");
  hive.WriteString("A", "top", "1");

  EXPECT_TRUE(hive.DeleteKey("a\\b"));
  EXPECT_FALSE(hive.DeleteKey("A\\B"));
  EXPECT_TRUE(hive.DeleteValue("A", "TOP"));
  EXPECT_FALSE(hive.DeleteValue("A", "top"));

  TRegHive reader(HivePath(), kRoot);
  EXPECT_FALSE(reader.KeyExists("A\\B\\C"));
  EXPECT_FALSE(reader.KeyExists("A\\B"));
  EXPECT_EQ(reader.SubKeyNames("A"), QStringList{"BC"});
  EXPECT_EQ(reader.ReadString("A\\BC", "sibling"), "1");
  EXPECT_TRUE(reader.ValueNames("A").isEmpty());
}

TEST_F(RegistryTest, MissingDataReadsAsAbsentWithoutCreatingAFile) {
  TRegHive hive(HivePath(), kRoot);
  EXPECT_FALSE(hive.KeyExists(kKey));
  EXPECT_TRUE(hive.ValueNames(kKey).isEmpty());
  EXPECT_TRUE(hive.SubKeyNames(kKey).isEmpty());
  EXPECT_EQ(hive.ReadString(kKey, "Missing"), std::nullopt);
  EXPECT_EQ(hive.ReadDWord(kKey, "Missing"), std::nullopt);
  EXPECT_FALSE(QFile::exists(HivePath()));
}

TEST_F(RegistryTest, ReadingAnotherTypeThrowsNamingTheValue) {
  TRegHive hive(HivePath(), kRoot);
  hive.WriteDWord(kKey, "Count", 3);
  hive.WriteString(kKey, "Title", "x");
  hive.WriteExpandString(kKey, "Path", "%HOME%");

  EXPECT_EQ(hive.ReadString(kKey, "Path"), "%HOME%");  // expandable text is text
  try {
    hive.ReadString(kKey, "Count");
    FAIL() << "no type error";
  } catch (const ERegistryTypeError& error) {
    EXPECT_TRUE(error.Message().contains(kKey + "\\Count")) << qPrintable(error.Message());
  }
  EXPECT_THROW(hive.ReadDWord(kKey, "Title"), ERegistryTypeError);
  EXPECT_THROW(hive.ReadBinary(kKey, "Count"), ERegistryTypeError);
}

TEST_F(RegistryTest, AWriteTheDiskRefusesThrowsNamingValueAndFile) {
  QFile blocker(FDir.path() + "/not-a-folder");
  ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
  const QString path = blocker.fileName() + "/user.reg";
  TRegHive hive(path, kRoot);
  try {
    hive.WriteString(kKey, "Title", "x");
    FAIL() << "no write error";
  } catch (const ERegistryWriteError& error) {
    EXPECT_TRUE(error.Message().contains(kKey + "\\Title")) << qPrintable(error.Message());
    EXPECT_TRUE(error.Message().contains(path)) << qPrintable(error.Message());
  }
  EXPECT_EQ(hive.ReadString(kKey, "Title"), std::nullopt);
}

TEST_F(RegistryTest, ReadsAHandWrittenRegeditFile) {
  WriteFile(
      "REGEDIT4\r\n"
      "\r\n"
      "; written by hand, not continued \\\r\n"
      "[HKEY_CURRENT_USER\\Software\\Test]   \r\n"
      "@=\"default\"\r\n"
      "\"Blob\"=hex:01,02,03,04,05,06,07,08,09,0a,0b,0c,0d,0e,0f,10,11,12,13,14,15,\\\r\n"
      "  16,17,18,19,1a\r\n"
      "\"Expand\"=hex(2):25,55,53,45,52,25,\\\r\n"
      "  00\r\n"
      "\"Plain\"=hex(1):61,62,00\r\n"
      "\"Flags\"=dword:0000FFFF\r\n"
      "\r\n"
      "\r\n"
      "[HKEY_CURRENT_USER\\Software\\Test\\Sub]\r\n"
      "\"Latin\"=\"caf\xE9\"\r\n");
  TRegHive hive(HivePath(), kRoot);
  QByteArray blob;
  for (int i = 1; i <= 0x1a; ++i) blob.append(char(i));
  EXPECT_EQ(hive.ReadString("Software\\Test", ""), "default");
  EXPECT_EQ(hive.ReadBinary("Software\\Test", "Blob"), blob);
  EXPECT_EQ(hive.Value("Software\\Test", "Expand"), TRegValue::ExpandString("%USER%"));
  EXPECT_EQ(hive.Value("Software\\Test", "Plain"), TRegValue::String("ab"));
  EXPECT_EQ(hive.ReadDWord("Software\\Test", "Flags"), 0xFFFFu);
  EXPECT_EQ(hive.ReadString("Software\\Test\\Sub", "Latin"), QString::fromUtf8("café"));  // Windows-1252 file
  EXPECT_EQ(hive.SubKeyNames("Software"), QStringList{"Test"});
  EXPECT_TRUE(CorruptCopies().isEmpty());
}

TEST_F(RegistryTest, ADamagedHiveIsKeptAsideAndTheHiveStartsEmpty) {
  const QList<std::pair<const char*, QByteArray>> damaged = {
      {"no header", "[HKEY_CURRENT_USER\\Software]\n\"a\"=\"b\"\n"},
      {"value before any key", "REGEDIT4\n\n\"a\"=\"b\"\n"},
      {"malformed dword", "REGEDIT4\n\n[HKEY_CURRENT_USER\\A]\n\"a\"=dword:xyz\n"},
      {"unterminated text", "REGEDIT4\n\n[HKEY_CURRENT_USER\\A]\n\"a\"=\"b\n"},
      {"text after the quote", "REGEDIT4\n\n[HKEY_CURRENT_USER\\A]\n\"a\"=\"b\" junk\n"},
      {"bad hex byte", "REGEDIT4\n\n[HKEY_CURRENT_USER\\A]\n\"a\"=hex:01,2g\n"},
      {"key of another hive", "REGEDIT4\n\n[HKEY_LOCAL_MACHINE\\A]\n"},
      {"binary garbage", QByteArray("\x7f" "ELF\x02\x01\x00\x00garbage", 16)},
      {"line break in a key name", "REGEDIT4\n\n[HKEY_CURRENT_USER\\A\rB]\n"},
      {"line break in a value name", "REGEDIT4\n\n[HKEY_CURRENT_USER\\A]\n\"a\rb\"=\"c\"\n"},
      {"key path of 513 levels", "REGEDIT4\n\n[HKEY_CURRENT_USER" + QByteArray("\\a").repeated(513) + "]\n"},
      {"key path of 100000 levels", "REGEDIT4\n\n[HKEY_CURRENT_USER" + QByteArray("\\a").repeated(100000) + "]\n"},
      {"key path over 16 KB", "REGEDIT4\n\n[HKEY_CURRENT_USER\\" + QByteArray(16 * 1024 + 1, 'k') + "]\n"},
  };
  QList<THiveDamage> told;
  SetHiveDamageListener([&](const THiveDamage& damage) { told.append(damage); });
  for (const auto& [name, bytes] : damaged) {
    SCOPED_TRACE(name);
    for (const QString& copy : CorruptCopies()) QFile::remove(FDir.path() + "/" + copy);
    WriteFile(bytes);
    told.clear();

    TRegHive hive(HivePath(), kRoot);
    EXPECT_TRUE(hive.SubKeyNames("").isEmpty());
    ASSERT_EQ(CorruptCopies().size(), 1);
    const QString copy = FDir.path() + "/" + CorruptCopies().first();
    EXPECT_EQ(FileBytes(copy), bytes);
    ASSERT_EQ(told.size(), 1) << "the person is told once";
    EXPECT_EQ(told.first().File, HivePath());
    EXPECT_EQ(told.first().Copy, copy);
    EXPECT_FALSE(told.first().Reason.isEmpty());

    hive.WriteString("A", "fresh", "1");
    EXPECT_EQ(FileBytes(copy), bytes);
    EXPECT_EQ(TRegHive(HivePath(), kRoot).ReadString("A", "fresh"), "1");
  }
  SetHiveDamageListener({});
}

// Every save of the hive takes its lock, so a temporary file found under it
// is what a killed save left; the next write removes it and nothing else.
TEST_F(RegistryTest, AWriteRemovesTheTemporaryFileOfAKilledSave) {
  WriteFile("REGEDIT4\n\n[HKEY_CURRENT_USER\\Software]\n\"a\"=\"old\"\n");
  for (const char* name : {"user.reg.Ab12Cd", "user.reg.2026-01-01T000000.corrupt", "machine.reg.Ab12Cd"}) {
    QFile file(FDir.path() + "/" + name);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("REGEDIT4\n");
  }
  TRegHive hive(HivePath(), kRoot);
  hive.WriteString("Software", "a", "new");
  EXPECT_EQ(QDir(FDir.path()).entryList(QDir::Files),
            QStringList({"machine.reg.Ab12Cd", "registry.seq", "user.reg", "user.reg.2026-01-01T000000.corrupt",
                         "user.reg.good1", "user.reg.lock"}))
      << "the write's good copy stays beside the hive";
  EXPECT_EQ(hive.ReadString("Software", "a"), "new");
}

// Only a save's own temporary name goes: files beside the hive that differ
// from it in case, length or the characters after the dot stay.
TEST_F(RegistryTest, AWriteLeavesFilesNamedAlmostLikeATemporaryFile) {
  const QStringList kept = {"USER.REG.Ab12Cd", "user.reg.ab.cde", "user.reg.ab-cde", "user.reg.Ab12Cde",
                            "user.reg.good1"};
  for (const QString& name : kept) {
    QFile file(FDir.path() + "/" + name);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  }
  TRegHive hive(HivePath(), kRoot);
  hive.WriteString("Software", "a", "new");
  const QStringList present = QDir(FDir.path()).entryList(QDir::Files);
  for (const QString& name : kept) EXPECT_TRUE(present.contains(name)) << qPrintable(name);
}

TEST_F(RegistryTest, EmptyOrBlankFilesAreEmptyHives) {
  for (const QByteArray& bytes : {QByteArray(), QByteArray("\n \r\n"), QByteArray("REGEDIT4\n")}) {
    WriteFile(bytes);
    EXPECT_TRUE(TRegHive(HivePath(), kRoot).SubKeyNames("").isEmpty());
  }
  EXPECT_TRUE(CorruptCopies().isEmpty());
}

TEST_F(RegistryTest, SeesAndKeepsWhatAnotherInstanceWrote) {
  TRegHive first(HivePath(), kRoot);
  TRegHive second(HivePath(), kRoot);
  EXPECT_EQ(first.ReadString(kKey, "Shared"), std::nullopt);

  second.WriteString(kKey, "Shared", "1");
  EXPECT_EQ(first.ReadString(kKey, "Shared"), "1");
  second.WriteString(kKey, "Shared", "2");  // same size, same instant: still seen
  EXPECT_EQ(first.ReadString(kKey, "Shared"), "2");

  second.WriteString(kKey, "Other", "x");
  first.WriteString(kKey, "Mine", "y");  // without reading first
  EXPECT_EQ(second.ValueNames(kKey), (QStringList{"Shared", "Other", "Mine"}));
}

TEST_F(RegistryTest, TwoProcessesWritingAtOnceLoseNothing) {
  const QString writer = QCoreApplication::applicationDirPath() + "/registry_writer";
  const int count = 150;
  QProcess one, two;
  one.start(writer, {HivePath(), "one-", QString::number(count)});
  two.start(writer, {HivePath(), "two-", QString::number(count)});
  for (QProcess* process : {&one, &two}) {
    ASSERT_TRUE(process->waitForFinished(120000));
    EXPECT_EQ(process->exitCode(), 0) << process->readAllStandardError().constData();
  }

  TRegHive hive(HivePath(), kRoot);
  EXPECT_EQ(hive.ValueNames("Software\\Concurrent").size(), 2 * count);
  for (int i = 0; i < count; ++i) {
    EXPECT_EQ(hive.ReadString("Software\\Concurrent", "one-" + QString::number(i)), QString::number(i));
    EXPECT_EQ(hive.ReadString("Software\\Concurrent", "two-" + QString::number(i)), QString::number(i));
  }
}

TEST_F(RegistryTest, AWriteOfAnotherProcessIsSeenByTheNextRead) {
  TRegHive hive(HivePath(), kRoot);
  hive.WriteString("Software\\Concurrent", "p-0", "old");
  EXPECT_EQ(hive.ReadString("Software\\Concurrent", "p-0"), "old");

  QProcess writer;
  writer.start(QCoreApplication::applicationDirPath() + "/registry_writer", {HivePath(), "p-", "1"});
  ASSERT_TRUE(writer.waitForFinished(30000));
  ASSERT_EQ(writer.exitCode(), 0) << writer.readAllStandardError().constData();
  EXPECT_EQ(hive.ReadString("Software\\Concurrent", "p-0"), "0");
}

TEST_F(RegistryTest, AFileEditedByHandIsSeenSoon) {
  TRegHive hive(HivePath(), kRoot);
  hive.WriteString(kKey, "Title", "written");
  EXPECT_EQ(hive.ReadString(kKey, "Title"), "written");

  WriteFile("REGEDIT4\n\n[HKEY_CURRENT_USER\\" + kKey.toUtf8() + "]\n\"Title\"=\"edited by hand\"\n");
  std::optional<QString> seen;
  for (int tries = 0; tries < 500 && seen != "edited by hand"; ++tries) {
    QThread::msleep(10);
    seen = hive.ReadString(kKey, "Title");
  }
  EXPECT_EQ(seen, "edited by hand");
}

TEST_F(RegistryTest, ADamagedCounterFileIsLeftAloneAndWritesAreStillSeenAtOnce) {
  const QList<std::pair<const char*, QByteArray>> damaged = {
      {"too short", "abc"},
      {"too long", QByteArray(100, 'x')},
      {"a folder", {}},
      {"a link elsewhere", {}},
  };
  for (const auto& [name, bytes] : damaged) {
    SCOPED_TRACE(name);
    QTemporaryDir dir;
    const QString counter = dir.path() + "/registry.seq";
    if (QByteArray(name) == "a folder") {
      ASSERT_TRUE(QDir().mkdir(counter));
    } else if (QByteArray(name) == "a link elsewhere") {
      ASSERT_TRUE(QFile::link(dir.path() + "/elsewhere", counter));
    } else {
      QFile file(counter);
      ASSERT_TRUE(file.open(QIODevice::WriteOnly));
      file.write(bytes);
    }

    TRegHive first(dir.path() + "/user.reg", kRoot);
    TRegHive second(dir.path() + "/user.reg", kRoot);
    EXPECT_EQ(first.ReadString(kKey, "Shared"), std::nullopt);
    second.WriteString(kKey, "Shared", "1");
    EXPECT_EQ(first.ReadString(kKey, "Shared"), "1");
    second.WriteString(kKey, "Shared", "2");
    EXPECT_EQ(first.ReadString(kKey, "Shared"), "2");

    EXPECT_EQ(FileBytes(counter), bytes);
    EXPECT_FALSE(QFile::exists(dir.path() + "/elsewhere"));
  }
}

TEST_F(RegistryTest, UpdateAppliesSeveralChangesInOneWrite) {
  TRegHive hive(HivePath(), kRoot);
  hive.WriteString(kKey, "Old", "1");
  hive.Update([](TRegHiveData& data) {
    data.DeleteValue(kKey, "Old");
    data.SetValue(kKey, "New", TRegValue::FromDWord(7));
  });
  TRegHive reader(HivePath(), kRoot);
  EXPECT_EQ(reader.ValueNames(kKey), QStringList{"New"});
  EXPECT_EQ(reader.ReadDWord(kKey, "New"), 7u);
}

TEST_F(RegistryTest, ANameTheFileCannotHoldIsRefusedAndTheFileStaysIntact) {
  TRegHive hive(HivePath(), kRoot);
  hive.WriteString(kKey, "Kept", "1");
  EXPECT_THROW(hive.WriteString(kKey, "bad\nname", "1"), ERegistryWriteError);
  EXPECT_THROW(hive.CreateKey("Software\\bad\r\nkey"), ERegistryWriteError);
  EXPECT_THROW(hive.CreateKey(QString("a\\").repeated(512) + "a"), ERegistryWriteError);
  EXPECT_THROW(hive.WriteString(QString(16 * 1024 + 1, u'k'), "x", "1"), ERegistryWriteError);
  EXPECT_EQ(TRegHive(HivePath(), kRoot).ValueNames(kKey), QStringList{"Kept"});
  EXPECT_TRUE(CorruptCopies().isEmpty());
}

// Each row is written twice through one spelling of its key and read back in
// another process's view of the file through a second spelling.
TEST_F(RegistryTest, EveryKeyNameAndValueReadsBackAsWritten) {
  struct TRoundTrip {
    const char* Case;
    QString Key;
    QString ReadKey;
    QString Name;
    TRegValue Value;
  };
  const QString deepest = QString("d\\").repeated(511) + "d";
  const QList<TRoundTrip> rows = {
      {"text with a NUL inside", "K\\Nul\\1", "K\\Nul\\1", "a", TRegValue::String(QString("a") + QChar(0) + "b")},
      {"text ending in a NUL", "K\\Nul\\2", "K\\Nul\\2", "b", TRegValue::String(QString("ab") + QChar(0))},
      {"text of one NUL", "K\\Nul\\3", "K\\Nul\\3", "c", TRegValue::String(QString(QChar(0)))},
      {"expandable text with a NUL", "K\\Nul\\4", "K\\Nul\\4", "d", TRegValue::ExpandString(QString("%A%") + QChar(0) + "x")},
      {"a name with a NUL", "K\\Nul\\5", "K\\Nul\\5", QString("n") + QChar(0) + "m", TRegValue::String("v")},
      {"text with a NUL that starts with a byte-order mark", "K\\Nul\\6", "K\\Nul\\6", "e",
       TRegValue::String(QChar(0xFEFF) + QString("x") + QChar(0) + "y")},
      {"text with line breaks", "K\\Lines", "K\\Lines", "a", TRegValue::String("a\r\nb\nc\r")},
      {"quotes and backslashes", "K\\Quotes", "K\\Quotes", R"(a "b" \c\)", TRegValue::String(R"(\"x\" \\)")},
      {"a name of @", "K\\At", "K\\At", "@", TRegValue::String("not the default value")},
      {"a key with ] and ; and =", "K\\[a];b=c", "k\\[A];B=C", "a", TRegValue::String("1")},
      {"blanks around names", "K\\ padded ", "K\\ padded ", " n ", TRegValue::String(" v ")},
      {"non-ASCII", QString::fromUtf8("K\\Größe\\日本"), QString::fromUtf8("k\\GRÖßE\\日本"), QString::fromUtf8("€ é"),
       TRegValue::String(QString::fromUtf8("Grüße – 日本 €"))},
      {"an empty component", "K\\\\Empty\\\\\\Inside", "K\\Empty\\Inside", "a", TRegValue::String("1")},
      {"backslashes around the key", "\\K\\Around\\", "K\\Around", "a", TRegValue::String("1")},
      {"the deepest key allowed", deepest, deepest, "a", TRegValue::FromDWord(1)},
  };
  for (const TRoundTrip& row : rows) {
    SCOPED_TRACE(row.Case);
    TRegHive writer(HivePath(), kRoot);
    writer.WriteString(row.Key, row.Name, "first");
    writer.WriteValue(row.Key, row.Name, row.Value);
    EXPECT_EQ(writer.Value(row.Key, row.Name), row.Value);

    TRegHive reader(HivePath(), kRoot);
    EXPECT_EQ(reader.Value(row.ReadKey, row.Name), row.Value);
    EXPECT_EQ(reader.ValueNames(row.ReadKey), QStringList{row.Name});
  }
  TRegHive reader(HivePath(), kRoot);
  EXPECT_EQ(reader.SubKeyNames("K"), (QStringList{"Nul", "Lines", "Quotes", "At", "[a];b=c", " padded ",
                                                  QString::fromUtf8("Größe"), "Empty", "Around"}));
  EXPECT_EQ(reader.SubKeyNames("K\\Empty"), QStringList{"Inside"});
  EXPECT_EQ(reader.SubKeyNames("K\\Nul"), (QStringList{"1", "2", "3", "4", "5", "6"}));
  QStringList keyLines = FileText().split('\n').filter(QRegularExpression("^\\["));
  const qsizetype written = keyLines.size();
  keyLines.removeDuplicates();
  EXPECT_EQ(keyLines.size(), written) << "a key written twice";
  EXPECT_TRUE(CorruptCopies().isEmpty());
}
}  // namespace
