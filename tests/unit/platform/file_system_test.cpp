/*
 * Checks how program paths with drive letters become host paths, how the file layer reads and
 * writes through them, and how text moves between Windows-1252 and UTF-8. The drive map tests set
 * environment variables through EnvVar first and build the map afterwards, because the map is
 * taken from the environment. The Files tests leave the environment out: SetUp seeds three files
 * in a TempDir, and Make roots the drives there. They mostly act through a program path and then
 * look at the disk through the host path, so a wrong spelling on disk fails the test too. The
 * encoding tests need no files.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <optional>

#include "platform/drive_map.h"
#include "platform/encoding.h"
#include "platform/file_system.h"
#include "support/test_support.h"

namespace vont {
namespace {

using testing::TempDir;
namespace fs = std::filesystem;

// Sets an environment variable for the length of a test and puts the old value back.
class EnvVar {
 public:
  // A null value unsets the variable, so a test can rule out whatever the developer's own
  // environment holds.
  EnvVar(const char* name, const char* value) : m_name(name) {
    // Copied into a string before setenv runs, since the pointer from getenv may no longer be
    // valid once the environment changes.
    if (const char* old = std::getenv(name)) m_old = old;
    if (value) setenv(name, value, 1);
    else unsetenv(name);
  }
  // Guards in one test are destroyed in reverse order, so two guards on the same variable would
  // still end at the value from before the first.
  ~EnvVar() {
    if (m_old) setenv(m_name, m_old->c_str(), 1);
    else unsetenv(m_name);
  }

 private:
  // Borrowed, not copied: the name must outlive the guard, which the string literals used here do.
  const char* m_name;
  // Empty means the variable was not set, which is different from set to an empty text; the
  // destructor unsets it in the first case only.
  std::optional<std::string> m_old;
};

// ---- drive map -------------------------------------------------------------------------

TEST(DriveMap, RootMapsEveryLetterToItsLowerCaseFolder) {
  DriveMap m = DriveMap::WithRoot("/r");
  EXPECT_EQ(m.HostFolder('C'), "/r/c");
  EXPECT_EQ(m.HostFolder('q'), "/r/q");
  // Mapped as 'Q' and looked up as 'q': the case of the letter does not matter on either side. The
  // other letters keep their folder below the root.
  m.Map('Q', "/mnt/cruise");
  EXPECT_EQ(m.HostFolder('q'), "/mnt/cruise");
  EXPECT_EQ(m.HostFolder('C'), "/r/c");
}

TEST(DriveMap, EnvironmentRootWinsOverTheUserFile) {
  TempDir t;
  t.Write("cfg/vont/drives.cfg", "C=/elsewhere\n");
  EnvVar root("VONT_ROOT", t.str().c_str());
  // The joined path is a temporary that dies with this statement. That is enough, because setenv
  // copies the value into the environment.
  EnvVar cfg("XDG_CONFIG_HOME", (t / "cfg").c_str());
  EnvVar nomap("VONT_NO_USER_MAP", nullptr);
  DriveMap m = DriveMap::FromEnvironment();
  // The user file sends C to /elsewhere, so this result can only come from VONT_ROOT.
  EXPECT_EQ(m.HostFolder('C'), t / "c");
}

TEST(DriveMap, UserFileMapsLettersAndTheRestGoToTheDefaultFolder) {
  TempDir t;
  // Only the C and q lines are valid. The q line also shows that a lower-case letter, a colon
  // after it, blanks around the value and a CR at the end are accepted. Two letters, a digit, an
  // empty value and a line without an equals sign are passed over without spoiling the rest.
  t.Write("cfg/vont/drives.cfg",
          "# the ship's drives\r\n"
          "C=/home/me/vont-c\r\n"
          "q: =  /mnt/cruise  \r\n"
          "\r\n"
          "XY=/nope\n"
          "1=/nope\n"
          "R=\n"
          "no equals sign\n");
  // Must be unset here, since a root from the outer environment would win over the user file.
  EnvVar root("VONT_ROOT", nullptr);
  EnvVar nomap("VONT_NO_USER_MAP", nullptr);
  EnvVar cfg("XDG_CONFIG_HOME", (t / "cfg").c_str());
  EnvVar data("XDG_DATA_HOME", (t / "data").c_str());
  EXPECT_EQ(DriveMap::UserMapFile(), t / "cfg/vont/drives.cfg");
  DriveMap m = DriveMap::FromEnvironment();
  EXPECT_EQ(m.HostFolder('c'), "/home/me/vont-c");
  EXPECT_EQ(m.HostFolder('Q'), "/mnt/cruise");
  // "R=" names no folder, so R is treated as unmapped and goes to the default place below
  // XDG_DATA_HOME.
  EXPECT_EQ(m.HostFolder('R'), t / "data/vont/drives/r");
  // Shows that "XY=/nope" was not read as a mapping for X.
  EXPECT_EQ(m.HostFolder('X'), t / "data/vont/drives/x");
}

// The folder of a letter in its default place is the one folder the file layer makes itself;
// a mapped letter's folder and any folder below a drive must be there.
TEST(DriveMap, OnlyADefaultDriveFolderIsMadeOnTheFirstWrite) {
  TempDir t;
  t.Write("cfg/vont/drives.cfg", "C=" + (t / "mapped") + "\n");
  EnvVar root("VONT_ROOT", nullptr);
  EnvVar nomap("VONT_NO_USER_MAP", nullptr);
  EnvVar cfg("XDG_CONFIG_HOME", (t / "cfg").c_str());
  EnvVar data("XDG_DATA_HOME", (t / "data").c_str());
  FileSystem files(DriveMap::FromEnvironment());
  // C is mapped to a folder that does not exist. The write has to fail rather than create it, as
  // the next line checks.
  EXPECT_FALSE(files.WriteLines("C:\\x.txt", {"x"}));
  EXPECT_FALSE(fs::exists(t / "mapped"));
  // R is in its default place, but SUB below it is missing, and a write makes no folder below the
  // drive.
  EXPECT_FALSE(files.WriteLines("R:\\SUB\\x.txt", {"x"}));
  EXPECT_FALSE(fs::exists(t / "data/vont/drives/r/SUB"));
  // The same drive without a subfolder: now data/vont/drives/r is made and the file is written
  // into it.
  EXPECT_TRUE(files.WriteLines("R:\\x.txt", {"x"}));
  EXPECT_EQ(t.Read("data/vont/drives/r/x.txt"), "x\r\n");
}

TEST(DriveMap, WithoutXdgVariablesTheHomeFoldersAreUsed) {
  TempDir t;
  t.Write(".config/vont/drives.cfg", "Q=/mnt/q\n");
  EnvVar root("VONT_ROOT", nullptr);
  EnvVar nomap("VONT_NO_USER_MAP", nullptr);
  EnvVar home("HOME", t.str().c_str());
  // Both XDG variables have to be unset, or the folders would be looked up there and not below
  // HOME.
  EnvVar cfg("XDG_CONFIG_HOME", nullptr);
  EnvVar data("XDG_DATA_HOME", nullptr);
  DriveMap m = DriveMap::FromEnvironment();
  EXPECT_EQ(m.HostFolder('Q'), "/mnt/q");
  EXPECT_EQ(m.HostFolder('C'), t / ".local/share/vont/drives/c");
}

TEST(DriveMap, NoUserMapIgnoresTheFile) {
  TempDir t;
  t.Write("cfg/vont/drives.cfg", "C=/home/me/vont-c\n");
  EnvVar root("VONT_ROOT", nullptr);
  // Apart from this variable the set-up is one in which the file would map C, so the default
  // folder below shows that the file was not used.
  EnvVar nomap("VONT_NO_USER_MAP", "1");
  EnvVar cfg("XDG_CONFIG_HOME", (t / "cfg").c_str());
  EnvVar data("XDG_DATA_HOME", (t / "data").c_str());
  EXPECT_EQ(DriveMap::FromEnvironment().HostFolder('C'), t / "data/vont/drives/c");
}

// ---- resolving program paths ----------------------------------------------------------

class Files : public ::testing::Test {
 protected:
  // The names are in mixed case on purpose, so that program paths in another case differ from the
  // disk. The last name holds é as the two UTF-8 bytes C3 A9, while a program path has it as one
  // Windows-1252 byte.
  void SetUp() override {
    t.Write("c/Vont/VONT.cfg", "x\r\n");
    t.Write("q/CODES/0701/LOGS/0701005SLog.csv", "log\r\n");
    t.Write("c/Vont/Caf\xC3\xA9.txt", "utf8 name\r\n");
  }
  TempDir t;
  FileSystem Make() { return FileSystem(DriveMap::WithRoot(t.str())); }
};

// Each part of a path that exists takes the spelling on disk: Q:\codes\0701\logs becomes
// q/CODES/0701/LOGS below the root. Slashes work like backslashes, and a separator at the end is
// dropped.
TEST_F(Files, ResolvesNamesWithoutRegardToCase) {
  FileSystem fsys = Make();
  struct Case {
    const char* program;
    std::string host;
  } cases[] = {
      {"C:\\VONT\\VONT.cfg", t / "c/Vont/VONT.cfg"},
      {"c:\\vont\\vont.CFG", t / "c/Vont/VONT.cfg"},
      {"Q:\\codes\\0701\\logs\\0701005slog.csv", t / "q/CODES/0701/LOGS/0701005SLog.csv"},
      {"Q:/Codes/0701/Logs/", t / "q/CODES/0701/LOGS"},
      {"C:\\VONT\\CAF\xC9.TXT", t / "c/Vont/Caf\xC3\xA9.txt"},         // Windows-1252 É matches é
      {"C:\\VONT\\new\\File.txt", t / "c/Vont/new/File.txt"},          // the missing rest as given
      {"C:\\VONT\\.\\VONT.cfg", t / "c/Vont/VONT.cfg"},
      {"VONT\\VONT.cfg", t / "c/Vont/VONT.cfg"},                        // no drive: the program drive
  };
  for (const auto& c : cases) EXPECT_EQ(fsys.Resolve(c.program), c.host) << c.program;
  EXPECT_TRUE(fsys.FileExists("c:\\vont\\vont.cfg"));
  EXPECT_TRUE(fsys.IsFolder("Q:\\CODES\\0701\\logs\\"));
  // The path names a folder that exists, so FileExists must tell files from folders and not just
  // test for existence.
  EXPECT_FALSE(fsys.FileExists("Q:\\CODES\\0701\\logs\\"));
}

// A ".." removes the part before it, and at the top of the drive it removes nothing.
TEST_F(Files, DotDotNeverClimbsAboveTheDrive) {
  FileSystem fsys = Make();
  EXPECT_EQ(fsys.Resolve("C:\\..\\..\\..\\etc\\passwd"), t / "c/etc/passwd");
  // The first ".." cancels VONT and the second has nothing left to cancel, so q is looked for
  // inside drive C and not beside it.
  EXPECT_EQ(fsys.Resolve("C:\\VONT\\..\\..\\q\\CODES"), t / "c/q/CODES");
  // There is no folder sub on disk; the ".." takes it away all the same, so the pair leaves no
  // trace in the result.
  EXPECT_EQ(fsys.Resolve("C:\\VONT\\sub\\..\\VONT.cfg"), t / "c/Vont/VONT.cfg");
  // The seeded file on Q would be found here if ".." could step from the folder c to its neighbour
  // q.
  EXPECT_FALSE(fsys.FileExists("C:\\..\\q\\CODES\\0701\\LOGS\\0701005SLog.csv"));
}

// A path that starts with a slash is already a host path: no drive folder is put in front of it.
TEST_F(Files, HostAbsolutePathsAreUsedAsTheyAre) {
  FileSystem fsys = Make();
  std::string host = t / "q/CODES/0701/LOGS/0701005SLog.csv";
  EXPECT_EQ(fsys.Resolve(host), host);
  EXPECT_EQ(*fsys.ReadLines(host), std::vector<std::string>{"log"});
}

TEST_F(Files, WritingReusesTheExistingSpelling) {
  FileSystem fsys = Make();
  // On a case-sensitive disk, a write that took the name as given would miss the existing file, so
  // the old VONT.cfg would keep its text.
  ASSERT_TRUE(fsys.WriteLines("C:\\vont\\vont.cfg", {"new"}));
  EXPECT_EQ(t.Read("c/Vont/VONT.cfg"), "new\r\n");
  EXPECT_FALSE(t.Has("c/vont"));
  // A new file in existing folders: the folders keep their spelling on disk, and the file gets the
  // name just as the caller wrote it.
  ASSERT_TRUE(fsys.WriteLines("Q:\\Codes\\0701\\logs\\0701006SLog.csv", {"six"}));
  EXPECT_EQ(t.Read("q/CODES/0701/LOGS/0701006SLog.csv"), "six\r\n");
  ASSERT_TRUE(fsys.AppendLines("Q:\\CODES\\0701\\LOGS\\0701005slog.CSV", {"more"}));
  EXPECT_EQ(t.Read("q/CODES/0701/LOGS/0701005SLog.csv"), "log\r\nmore\r\n");
  // only the two spellings on disk
  std::vector<std::string> names = fsys.List("Q:\\codes\\0701\\logs");
  // The vectors are compared in order, so this also fixes the order in which List returns the
  // names.
  EXPECT_EQ(names, (std::vector<std::string>{"0701005SLog.csv", "0701006SLog.csv"}));
}

// ---- reading lines --------------------------------------------------------------------

TEST(SplitLines, AcceptsEveryLineEnd) {
  // CR LF, LF and CR each end a line, and CR LF counts as one end. An end at the very end of the
  // text adds no further empty line, but two ends in a row give an empty one. "a\n\r\nb\rc" thus
  // gives a, an empty line, b and c. The case with a zero byte passes its length, because the text
  // would otherwise stop at that byte.
  struct Case {
    std::string bytes;
    std::vector<std::string> lines;
  } cases[] = {
      {"", {}},
      {"a", {"a"}},
      {"a\r\nb\r\n", {"a", "b"}},
      {"a\r\nb", {"a", "b"}},
      {"a\nb\n", {"a", "b"}},
      {"a\rb\r", {"a", "b"}},
      {"a\r\n\r\nb\r\n", {"a", "", "b"}},
      {"a\n\nb", {"a", "", "b"}},
      {"a\r\rb", {"a", "", "b"}},
      {"\r\n", {""}},
      {"a\n\r\nb\rc", {"a", "", "b", "c"}},
      {std::string("x\0y\r\n", 5), {std::string("x\0y", 3)}},
  };
  // PrintToString escapes the control characters, so a failure shows which line ends were in the
  // case.
  for (const auto& c : cases) EXPECT_EQ(FileSystem::SplitLines(c.bytes), c.lines) << ::testing::PrintToString(c.bytes);
}

// No value is different from an empty list: callers can tell a file that could not be read from
// one without lines.
TEST_F(Files, ReadLinesOfAMissingFileIsNothing) {
  FileSystem fsys = Make();
  EXPECT_FALSE(fsys.ReadLines("C:\\VONT\\missing.txt").has_value());
  EXPECT_FALSE(fsys.ReadLines("Q:\\CODES\\0701\\LOGS").has_value());  // a folder
  EXPECT_FALSE(fsys.ReadBytes("Z:\\nothing").has_value());
}

TEST_F(Files, LongLinesAreReadWhole) {
  FileSystem fsys = Make();
  std::string big(100000, 'x');
  // The second long line has no line end, so the last piece of the file is checked at full length
  // too.
  t.Write("c/Vont/big.txt", big + "\r\n" + big);
  auto lines = fsys.ReadLines("C:\\VONT\\big.txt");
  ASSERT_TRUE(lines);
  ASSERT_EQ(lines->size(), 2u);
  EXPECT_EQ((*lines)[1].size(), 100000u);
}

// ---- writing --------------------------------------------------------------------------

// Whether any temp or lock file of the file layer is left below the folder.
bool LeftoversBelow(const fs::path& folder) {
  for (const auto& e : fs::recursive_directory_iterator(folder)) {
    // Only the entry's own name is tested, so the path of the temporary folder itself cannot cause
    // a match.
    std::string name = e.path().filename().string();
    if (name.find(".vont-tmp.") != std::string::npos || name.find(".vont-lock") != std::string::npos) return true;
  }
  return false;
}

TEST_F(Files, WriteLinesEndsEveryLineWithCrLfAndLeavesNoTemporaryFile) {
  FileSystem fsys = Make();
  // Makes new and deep in one call; a later write would not make them.
  ASSERT_TRUE(fsys.MakeFolder("Q:\\CODES\\0701\\new\\deep\\"));
  ASSERT_TRUE(fsys.WriteLines("Q:\\CODES\\0701\\new\\deep\\x.txt", {"one", "", "caf\xE9"}));
  EXPECT_EQ(t.Read("q/CODES/0701/new/deep/x.txt"), "one\r\n\r\ncaf\xE9\r\n");  // bytes kept as given
  // Writing no lines replaces the three old ones with an empty file of zero bytes.
  ASSERT_TRUE(fsys.WriteLines("Q:\\CODES\\0701\\new\\deep\\x.txt", {}));
  EXPECT_EQ(t.Read("q/CODES/0701/new/deep/x.txt"), "");
  EXPECT_FALSE(LeftoversBelow(t.path()));
}

TEST_F(Files, Utf8LfLinesAreConvertedFromTheCodePageAndEndInLfAlone) {
  FileSystem fsys = Make();
  // In this format é (E9) becomes C3 A9 and ü (FC) becomes C3 BC, and each line, the last one
  // included, ends in a single LF.
  ASSERT_TRUE(fsys.WriteLines("C:\\VONT\\x_hy1.csv", {"BOTTLE", "# caf\xE9 f\xFCr", "END_DATA"}, TextFormat::Utf8Lf));
  EXPECT_EQ(t.Read("c/Vont/x_hy1.csv"), "BOTTLE\n# caf\xC3\xA9 f\xC3\xBCr\nEND_DATA\n");
  // The default stays the program's own: the code page's bytes and CR LF.
  ASSERT_TRUE(fsys.WriteLines("C:\\VONT\\y.txt", {"caf\xE9"}));
  EXPECT_EQ(t.Read("c/Vont/y.txt"), "caf\xE9\r\n");
}

TEST_F(Files, AFailedWriteLeavesTheOldFile) {
  FileSystem fsys = Make();
  fs::create_directories(t.path() / "c/Vont/folder");
  EXPECT_FALSE(fsys.WriteLines("C:\\VONT\\folder", {"x"}));  // a folder stands there
  EXPECT_TRUE(fs::is_directory(t.path() / "c/Vont/folder"));
  // From here on writes to this file are made to fail, so the next call takes the failure path
  // while the old text is on disk.
  fsys.FailWritesUnder("C:\\VONT\\VONT.cfg");
  EXPECT_FALSE(fsys.WriteLines("C:\\VONT\\VONT.cfg", {"lost"}));
  EXPECT_EQ(t.Read("c/Vont/VONT.cfg"), "x\r\n");
  // Covers both failed writes above: neither may leave a temp or lock file behind.
  EXPECT_FALSE(LeftoversBelow(t.path()));
}

TEST_F(Files, AppendCreatesAndExtends) {
  FileSystem fsys = Make();
  ASSERT_TRUE(fsys.MakeFolder("Q:\\CODES\\0701\\csv"));
  ASSERT_TRUE(fsys.AppendLines("Q:\\CODES\\0701\\csv\\BTL.csv", {"h1,h2"}));
  // Another spelling of folder and file extends BTL.csv instead of starting a second file beside
  // it.
  ASSERT_TRUE(fsys.AppendLines("Q:\\CODES\\0701\\CSV\\btl.csv", {"1,2", "3,4"}));
  EXPECT_EQ(t.Read("q/CODES/0701/csv/BTL.csv"), "h1,h2\r\n1,2\r\n3,4\r\n");
  t.Write("c/Vont/noend.txt", "a");
  ASSERT_TRUE(fsys.AppendLines("C:\\VONT\\noend.txt", {"b"}));
  EXPECT_EQ(t.Read("c/Vont/noend.txt"), "ab\r\n");  // bytes appended as they are
}

TEST_F(Files, RenameFailsWhenTheNewNameIsTaken) {
  FileSystem fsys = Make();
  t.Write("q/CODES/0701/LOGS/old.csv", "old\r\n");
  // The new name differs from the existing 0701005SLog.csv in case only, yet counts as taken. The
  // check matters because a plain rename on the host would make a second file here, and with equal
  // spelling would replace the old one.
  EXPECT_FALSE(fsys.Rename("Q:\\CODES\\0701\\LOGS\\old.csv", "Q:\\CODES\\0701\\LOGS\\0701005SLOG.csv"));
  EXPECT_EQ(t.Read("q/CODES/0701/LOGS/old.csv"), "old\r\n");
  EXPECT_EQ(t.Read("q/CODES/0701/LOGS/0701005SLog.csv"), "log\r\n");
  EXPECT_FALSE(fsys.Rename("Q:\\CODES\\0701\\LOGS\\missing.csv", "Q:\\CODES\\0701\\LOGS\\m2.csv"));
  // A missing folder is a failure; the file layer makes none.
  EXPECT_FALSE(fsys.Rename("Q:\\CODES\\0701\\LOGS\\OLD.csv", "Q:\\CODES\\0701\\LOGS\\backup\\old0705.csv"));
  EXPECT_FALSE(t.Has("q/CODES/0701/LOGS/backup"));
  ASSERT_TRUE(fsys.MakeFolder("Q:\\CODES\\0701\\LOGS\\backup"));
  // The same call that failed above succeeds once the folder exists, and OLD.csv finds old.csv.
  ASSERT_TRUE(fsys.Rename("Q:\\CODES\\0701\\LOGS\\OLD.csv", "Q:\\CODES\\0701\\LOGS\\backup\\old0705.csv"));
  EXPECT_FALSE(t.Has("q/CODES/0701/LOGS/old.csv"));
  EXPECT_EQ(t.Read("q/CODES/0701/LOGS/backup/old0705.csv"), "old\r\n");
}

TEST_F(Files, CopyAndRemove) {
  FileSystem fsys = Make();
  ASSERT_TRUE(fsys.Copy("C:\\vont\\vont.cfg", "C:\\VONT\\VONT.bak"));
  EXPECT_EQ(t.Read("c/Vont/VONT.bak"), "x\r\n");
  EXPECT_TRUE(fsys.Remove("C:\\VONT\\vont.BAK"));
  EXPECT_FALSE(t.Has("c/Vont/VONT.bak"));
  EXPECT_FALSE(fsys.Copy("C:\\VONT\\missing", "C:\\VONT\\x"));
}

// ---- failing writes, as on an unreachable network share --------------------------------

TEST_F(Files, FailAndHealWritesUnderAFolder) {
  FileSystem fsys = Make();
  // Naming the drive covers everything below it. The calls that follow show that each kind of
  // change is refused while reads go on.
  fsys.FailWritesUnder("Q:\\");
  EXPECT_TRUE(fsys.WritesFail("q:\\codes\\0701\\logs\\x.csv"));
  EXPECT_FALSE(fsys.WriteLines("Q:\\CODES\\0701\\LOGS\\x.csv", {"x"}));
  EXPECT_FALSE(fsys.AppendLines("Q:\\CODES\\0701\\LOGS\\0701005SLog.csv", {"x"}));
  EXPECT_FALSE(fsys.Rename("Q:\\CODES\\0701\\LOGS\\0701005SLog.csv", "Q:\\CODES\\0701\\LOGS\\y.csv"));
  // The source is on a drive that still works; a failing target alone is enough to refuse the
  // rename.
  EXPECT_FALSE(fsys.Rename("C:\\VONT\\VONT.cfg", "Q:\\VONT.cfg"));
  EXPECT_FALSE(fsys.Remove("Q:\\CODES\\0701\\LOGS\\0701005SLog.csv"));
  EXPECT_FALSE(fsys.MakeFolder("Q:\\CODES\\0701\\salt"));
  EXPECT_FALSE(fsys.Copy("C:\\VONT\\VONT.cfg", "Q:\\x.cfg"));
  EXPECT_FALSE(t.Has("q/CODES/0701/LOGS/x.csv"));
  EXPECT_FALSE(t.Has("q/CODES/0701/salt"));
  // reading still works, and the other drive is untouched
  EXPECT_EQ(*fsys.ReadLines("Q:\\CODES\\0701\\LOGS\\0701005SLog.csv"), std::vector<std::string>{"log"});
  EXPECT_EQ(t.Read("q/CODES/0701/LOGS/0701005SLog.csv"), "log\r\n");
  EXPECT_TRUE(fsys.WriteLines("C:\\VONT\\local.csv", {"x"}));
  // Given in the other case than in FailWritesUnder, and it still lifts the failure.
  fsys.HealWritesUnder("q:\\");
  EXPECT_TRUE(fsys.WriteLines("Q:\\CODES\\0701\\LOGS\\x.csv", {"x"}));
}

// The failure applies to whole path parts, so LOGS covers LOGS\a.csv but neither LOGSX\a.csv nor a
// file in the parent folder.
TEST_F(Files, FailingOneFolderLeavesItsNeighbours) {
  FileSystem fsys = Make();
  fsys.FailWritesUnder("Q:\\CODES\\0701\\LOGS");
  ASSERT_TRUE(fsys.MakeFolder("Q:\\CODES\\0701\\LOGSX"));
  EXPECT_FALSE(fsys.WriteLines("Q:\\CODES\\0701\\LOGS\\a.csv", {"a"}));
  EXPECT_TRUE(fsys.WriteLines("Q:\\CODES\\0701\\LOGSX\\a.csv", {"a"}));  // a name that only starts the same
  EXPECT_TRUE(fsys.WriteLines("Q:\\CODES\\0701\\a.csv", {"a"}));
}

TEST_F(Files, FailingAFolderThatDoesNotExistYetMatchesAnySpelling) {
  FileSystem fsys = Make();
  // With no such folder on disk there is no spelling to adopt, so the match itself has to ignore
  // case and the separator at the end.
  fsys.FailWritesUnder("Q:\\CODES\\0701\\salt\\");
  EXPECT_FALSE(fsys.WriteLines("Q:\\CODES\\0701\\SALT\\0701005.sal", {"x"}));
  // The write above would fail for want of the folder anyway. This call is the real proof, since
  // making the folder works once the failure is lifted.
  EXPECT_FALSE(fsys.MakeFolder("Q:\\CODES\\0701\\SALT"));
  EXPECT_FALSE(t.Has("q/CODES/0701/SALT"));
  fsys.HealWritesUnder("Q:\\CODES\\0701\\Salt");
  ASSERT_TRUE(fsys.MakeFolder("Q:\\CODES\\0701\\SALT"));
  EXPECT_TRUE(fsys.WriteLines("Q:\\CODES\\0701\\SALT\\0701005.sal", {"x"}));
}

TEST_F(Files, FailingOneFile) {
  FileSystem fsys = Make();
  // A single file can be named as well as a folder; its neighbour in the same folder stays
  // writable.
  fsys.FailWritesUnder("Q:\\CODES\\0701\\LOGS\\0701005SLog.csv");
  EXPECT_FALSE(fsys.AppendLines("Q:\\codes\\0701\\logs\\0701005slog.csv", {"x"}));
  EXPECT_TRUE(fsys.WriteLines("Q:\\CODES\\0701\\LOGS\\0701005SLogI.csv", {"x"}));
}

// ---- Windows-1252 ----------------------------------------------------------------------

TEST(Encoding, Cp1252AndUtf8) {
  // Each pair is checked in both directions, so it must convert without loss. One byte may become
  // two or three: B0 gives C2 B0, while 80, the euro sign, gives E2 82 AC.
  struct Case {
    std::string cp1252, utf8;
  } cases[] = {
      {"plain", "plain"},
      {"\x80", "\xE2\x82\xAC"},         // euro sign
      {"caf\xE9", "caf\xC3\xA9"},       // é
      {"\xB0", "\xC2\xB0"},             // degree sign
      {"\x93q\x94", "\xE2\x80\x9Cq\xE2\x80\x9D"},
      {"\x8A\x9F", "\xC5\xA0\xC5\xB8"},  // Š Ÿ
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Cp1252ToUtf8(c.cp1252), c.utf8);
    EXPECT_EQ(Utf8ToCp1252(c.utf8), c.cp1252);
  }
  // bytes 0x81, 0x8D, 0x8F, 0x90, 0x9D have no character and travel as C1 controls
  EXPECT_EQ(Utf8ToCp1252(Cp1252ToUtf8("\x81\x9D")), "\x81\x9D");
  // what Windows-1252 cannot hold, and broken UTF-8, become "?"
  EXPECT_EQ(Utf8ToCp1252("\xC4\x80"), "?");           // Ā
  // One "?" stands for the whole three-byte character, not for each byte, and the x after it is
  // kept.
  EXPECT_EQ(Utf8ToCp1252("\xE6\x97\xA5x"), "?x");     // 日
  EXPECT_EQ(Utf8ToCp1252("a\xFFz"), "a?z");
  EXPECT_EQ(Utf8ToCp1252("a\xC3"), "a?");             // cut short
  // C3 calls for a second byte, but "(" cannot be one. Only C3 is replaced, and "(" is read again
  // as a character of its own.
  EXPECT_EQ(Utf8ToCp1252("\xC3(z"), "?(z");
}

// Most accented letters lie 20 hex below their small form, as E9 to C9, but 9A, 9C and 9E move by
// 10 hex and FF goes to 9F. F7 must be left out: 20 hex less would turn ÷ into ×.
TEST(Encoding, UpperCaseByTheCodePage) {
  struct Case {
    std::string in, out;
  } cases[] = {
      {"abc xyz 09", "ABC XYZ 09"}, {"\xE9\xE0\xFC", "\xC9\xC0\xDC"},  // é à ü
      {"\xFF", "\x9F"},             // ÿ to Ÿ
      {"\x9A\x9C\x9E", "\x8A\x8C\x8E"},
      {"\xF7\xDF\xB5", "\xF7\xDF\xB5"},  // ÷ ß µ stay
      {"ABC\xC9", "ABC\xC9"},
  };
  for (const auto& c : cases) EXPECT_EQ(UpperCp1252(c.in), c.out) << c.in;
}

}  // namespace
}  // namespace vont
